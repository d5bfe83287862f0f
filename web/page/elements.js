// The window's elements the page's parts share, and the lookup of any other.

// The boxes wait in a template until the map is shown (see demarrage.js): a lookup of one of
// them before that puts them in first.
export const installerBoites = () => {
  const modele = document.getElementById('boites');
  if (modele) modele.replaceWith(modele.content);
};
export const $ = (id) => document.getElementById(id) ?? (installerBoites(), document.getElementById(id));
export const canvas = $('Image');
export const liste = $('ListBox21');
