// The map's zoom and pan in the touch layout. Lengths are CSS pixels of the map's frame
// (#Panel4) unless said otherwise; the canvases keep the size that fits the whole map in the
// frame and are moved and scaled by a CSS transform, so that a gesture costs no repaint. Once it
// ends, the canvas takes the display picture (1×, 2× or 3×) and the size its new scale needs.
import { suivreDensite, LARGEUR_CARTE, HAUTEUR_CARTE } from './carte.js';
import { $, canvas } from './elements.js';
import { etat } from './etat.js';

// CSS pixels per map pixel at the largest zoom. The smallest wilayas are 3 map pixels across:
// 60 CSS pixels, well over a fingertip (34, 9 mm). And a finger's usual error, 8 CSS pixels,
// stays within the map pixel of a wilaya's reference point, some of which are one pixel from
// a border.
export const ECHELLE_MAX = 20;
const calque = $('curseur');

// CSS pixels per map pixel as shown now.
export const echelleCarte = () => etat.tactile.cadrage * etat.tactile.zoom;
export const zoomMax = () => Math.max(1, ECHELLE_MAX / etat.tactile.cadrage);

// The frame's size, and the scale at which the whole map fits in it.
export function mesurer() {
  const t = etat.tactile;
  const cadre = $('Panel4');
  t.largeur = cadre.clientWidth;
  t.hauteur = cadre.clientHeight;
  t.cadrage = Math.max(0.05, Math.min(t.largeur / LARGEUR_CARTE, t.hauteur / HAUTEUR_CARTE));
  t.zoom = Math.min(t.zoom, zoomMax());
  const taille = [`${LARGEUR_CARTE * t.cadrage}px`, `${HAUTEUR_CARTE * t.cadrage}px`];
  for (const c of [canvas, calque]) [c.style.width, c.style.height] = taille;
  placer();
}

// Keeps the map over its frame: centred along a side it does not fill, else with no margin.
function borner(position, taille, place) {
  return taille <= place ? (place - taille) / 2 : Math.min(0, Math.max(place - taille, position));
}

function placer() {
  const t = etat.tactile;
  const k = echelleCarte();
  t.x = borner(t.x, LARGEUR_CARTE * k, t.largeur);
  t.y = borner(t.y, HAUTEUR_CARTE * k, t.hauteur);
  const transformation = `translate(${t.x}px, ${t.y}px) scale(${t.zoom})`;
  for (const c of [canvas, calque]) c.style.transform = transformation;
  document.documentElement.dataset.zoom = t.zoom > 1 ? (t.zoom >= zoomMax() ? 'max' : 'oui') : 'non';
  $('zoom-plus').disabled = t.zoom >= zoomMax();
  $('zoom-moins').disabled = t.zoom <= 1;
  etat.echelleFenetre = k;
}

// Zooms by `facteur` around (cx, cy) of the frame, which stays where it is; the picture follows
// once `fini` says the gesture has ended.
export function zoomer(facteur, cx, cy, fini = true) {
  const t = etat.tactile;
  const avant = echelleCarte();
  t.zoom = Math.min(zoomMax(), Math.max(1, t.zoom * facteur));
  const apres = echelleCarte();
  t.x = cx - ((cx - t.x) * apres) / avant;
  t.y = cy - ((cy - t.y) * apres) / avant;
  placer();
  if (fini) redessiner();
}

// Moves the map by (dx, dy).
export function deplacer(dx, dy, fini = true) {
  const t = etat.tactile;
  t.x += dx;
  t.y += dy;
  placer();
  if (fini) redessiner();
}

// Puts map point (mx, my) (map pixels) in the middle of the frame.
export function centrerSur(mx, my) {
  const t = etat.tactile;
  const k = echelleCarte();
  t.x = t.largeur / 2 - mx * k;
  t.y = t.hauteur / 2 - my * k;
  placer();
}

// The canvas at the map's new scale: the display picture that suits it, and as many pixels
// as the screen shows of it (at most the 3× picture's).
export function redessiner() {
  if (etat.M && !etat.termine) suivreDensite();
}
