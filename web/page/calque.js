// The keyboard cursor's overlay above the map: a focus frame, and the cursor's picture as the
// core draws it (its wilaya tinted blue, only its outline when it is red) with its ring.
import { $ } from './elements.js';
import { etat } from './etat.js';
import { reglages, reponse } from './reglages.js';

const calque = $('curseur');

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
  const c = reponse(M, M._zk_curseur(etat.curseurLigne, etat.curseurContour ? 1 : 0));
  const { x, y, largeur: l, hauteur: ht, rx, ry, adresse } = c;
  if (!(l > 0 && ht > 0)) return;
  const octets = new Uint8ClampedArray(M.HEAPU8.buffer, adresse, l * ht * 4).slice();
  ctx.putImageData(new ImageData(octets, l, ht), x, y);
  // A red region shows itself: its outline only, no ring over its red.
  if (etat.curseurContour) return;
  // A ring at the reference point, so that the smallest region shows.
  ctx.beginPath();
  ctx.arc(rx + 0.5, ry + 0.5, reglages.rayonAnneau * etat.echelleVue, 0, 2 * Math.PI);
  ctx.strokeStyle = '#fff';
  ctx.lineWidth = reglages.traitAnneauBlanc * etat.echelleVue;
  ctx.stroke();
  ctx.strokeStyle = reglages.bleuCurseur;
  ctx.lineWidth = reglages.traitAnneau * etat.echelleVue;
  ctx.stroke();
}
