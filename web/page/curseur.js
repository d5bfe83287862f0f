// The keyboard cursor on the map: a focus frame, the cursor's wilaya tinted blue (only its
// outline when it is red), on an overlay canvas above the map.
import { cacherBulle } from './bulle.js';
import { peindre } from './carte.js';
import { $, canvas } from './elements.js';
import { etat } from './etat.js';
import { appeler } from './noyau.js';

const calque = $('curseur');
const RAYON_ANNEAU = 6; // map pixels
const BLEU_CURSEUR = 'rgb(0, 90, 255)';
const DIRECTIONS = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3 };

// The overlay holds the picture shown's pixels, scaled by the page as the map is.
export function dessinerCurseur() {
  const { M } = etat;
  etat.curseurAJour = true;
  if (etat.curseurLigne < 0 && etat.calqueVide) return;
  etat.calqueCtx ??= calque.getContext('2d');
  const ctx = etat.calqueCtx;
  etat.calqueVide = etat.curseurLigne < 0;
  const w = M._zk_largeur();
  const h = M._zk_hauteur();
  if (calque.width !== w || calque.height !== h) {
    calque.width = w;
    calque.height = h;
  } else {
    ctx.clearRect(0, 0, w, h);
  }
  if (etat.curseurLigne < 0) return;
  const p = M._zk_curseur(etat.curseurLigne, etat.curseurContour ? 1 : 0) >> 2;
  const [x, y, l, ht, rx, ry, adresse] = M.HEAP32.subarray(p, p + 7);
  if (l <= 0 || ht <= 0) return;
  const octets = new Uint8ClampedArray(M.HEAPU8.buffer, adresse, l * ht * 4).slice();
  ctx.putImageData(new ImageData(octets, l, ht), x, y);
  // A red region shows itself: its outline only, no ring over its red.
  if (etat.curseurContour) return;
  // A ring at the reference point, so that the smallest region shows.
  ctx.beginPath();
  ctx.arc(rx + 0.5, ry + 0.5, RAYON_ANNEAU * etat.echelleVue, 0, 2 * Math.PI);
  ctx.strokeStyle = '#fff';
  ctx.lineWidth = 4 * etat.echelleVue;
  ctx.stroke();
  ctx.strokeStyle = BLEU_CURSEUR;
  ctx.lineWidth = 2 * etat.echelleVue;
  ctx.stroke();
}

// Tells the module whether the map has the focus, once no event is running in it.
export function synchroniserCurseur() {
  if (!etat.M || etat.occupe || etat.termine) return;
  const voulu = document.activeElement === canvas;
  if (voulu === etat.curseurModule) return;
  etat.curseurModule = voulu;
  etat.M._zk_curseur_montre(voulu ? 1 : 0);
  peindre();
}

canvas.addEventListener('focus', synchroniserCurseur);
canvas.addEventListener('blur', synchroniserCurseur);
canvas.addEventListener('keydown', (e) => {
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key in DIRECTIONS) {
    e.preventDefault();
    if (!etat.M || etat.occupe || etat.termine) return;
    synchroniserCurseur();
    etat.M._zk_curseur_deplace(DIRECTIONS[e.key]);
    peindre();
  } else if (e.key === 'Enter' || e.key === ' ') {
    e.preventDefault();
    if (e.repeat || !etat.M) return;
    cacherBulle();
    synchroniserCurseur();
    appeler('zk_curseur_appuie');
  }
});
