// The window's scale: the whole window shrinks to fit a narrow screen, never reflows.
import { $ } from './elements.js';
import { etat } from './etat.js';

const LARGEUR_FENETRE = 697; // CSS pixels, borders included

export function ajusterFenetre() {
  // The touch layout fills the screen: the map's scale there is its zoom's (zoom.js).
  if (etat.tactile) {
    Object.assign($('ecran').style, { transform: '', height: '' });
    return;
  }
  const largeur = document.documentElement.clientWidth;
  etat.echelleFenetre = Math.min(1, largeur / LARGEUR_FENETRE);
  const ecran = $('ecran');
  ecran.style.transform = etat.echelleFenetre < 1 ? `scale(${etat.echelleFenetre})` : '';
  ecran.style.height = etat.echelleFenetre < 1 ? `${$('Form1').offsetHeight * etat.echelleFenetre}px` : '';
}

// Device pixels per map pixel.
export const ratioCarte = () => (window.devicePixelRatio || 1) * etat.echelleFenetre;
// The display picture that suits a ratio: the smallest held scale at or above it.
export const echellePour = (ratio) => (ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3);
// Device pixels per pixel of the map's canvas: in the touch layout at most the largest display
// picture's, a CSS transform scaling it further.
export const ratioCanvas = () => (etat.tactile ? Math.min(ratioCarte(), 3) : ratioCarte());
