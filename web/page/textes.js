// The page's texts, from the catalogue (textes/): the core gives them all at start
// (zk_textes); until then, those the page itself needs were put in the page by its assembly.
// Elements name their texts by id: data-texte="Id" for the content, data-texte-<attribute>="Id"
// for an attribute; "&" in a text marks the letter of its keyboard shortcut.

const textes = new Map(Object.entries(JSON.parse(document.getElementById('textes-page')?.textContent || '{}')));

// The text of `id` with its {1}, {2}, … filled in.
export function texteDe(id, ...valeurs) {
  const t = textes.get(id) ?? id;
  return t.replace(/\{(\d+)\}/g, (m, k) => (k >= 1 && k <= valeurs.length ? String(valeurs[k - 1]) : m));
}

// "&A" as an underlined A (the menu's shortcut), the rest as text.
function remplirMnemonique(el, t) {
  const i = t.indexOf('&');
  if (i < 0 || i === t.length - 1) {
    el.textContent = t;
    return;
  }
  const lettre = document.createElement('span');
  lettre.className = 'mnemonique';
  lettre.textContent = t[i + 1];
  el.replaceChildren(t.slice(0, i), lettre, t.slice(i + 2));
}

// Every text named in `racine` set from the catalogue.
export function appliquerTextes(racine = document) {
  for (const el of racine.querySelectorAll('*')) {
    for (const { name, value } of [...el.attributes]) {
      if (!textes.has(value)) continue;
      if (name === 'data-texte') remplirMnemonique(el, textes.get(value));
      else if (name.startsWith('data-texte-')) el.setAttribute(name.slice('data-texte-'.length), textes.get(value));
    }
  }
}

// The core's catalogue in the language in use: one line a text, "id<TAB>text", line breaks as \n.
export function recevoirTextes(M) {
  const lignes = M.ccall('zk_textes', 'string', [], []).split('\n');
  for (const l of lignes) {
    const tab = l.indexOf('\t');
    if (tab > 0) textes.set(l.slice(0, tab), l.slice(tab + 1).replaceAll('\\n', '\n'));
  }
  appliquerTextes();
}
