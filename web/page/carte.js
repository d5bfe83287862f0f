// The map: the canvas shows the module's picture (at the scale of one of its display pictures),
// and its presses go to the module.
import { cacherBulle } from './bulle.js';
import { dessinerCurseur } from './calque.js';
import { ajusterFenetre, echellePour, ratioCanvas, ratioCarte } from './echelle.js';
import { canvas } from './elements.js';
import { etat } from './etat.js';
import { appeler, avecCopie, occuper } from './noyau.js';
import { reponse } from './reglages.js';

export const LARGEUR_CARTE = 511; // map pixels
export const HAUTEUR_CARTE = 506;

const contexte = canvas.getContext('2d', { alpha: false });

export function configurerCanvas() {
  const { M } = etat;
  const r = ratioCanvas();
  const w = Math.max(1, Math.round(LARGEUR_CARTE * r));
  const h = Math.max(1, Math.round(HAUTEUR_CARTE * r));
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  const direct = w === M._zk_largeur() && h === M._zk_hauteur();
  if (direct) {
    etat.source = etat.sourceCtx = null;
  } else {
    etat.source = document.createElement('canvas');
    etat.source.width = M._zk_largeur();
    etat.source.height = M._zk_hauteur();
    etat.sourceCtx = etat.source.getContext('2d', { alpha: false });
  }
  etat.toutRedessiner = true;
  etat.curseurAJour = false;
}

// Shows what the module's picture has become since the last call.
export function peindre() {
  const { M } = etat;
  if (!M) return;
  if (!etat.curseurAJour) dessinerCurseur();
  const z = reponse(M, M._zk_actualiser());
  let { x, y, largeur: w, hauteur: h } = z;
  const largeur = M._zk_largeur();
  const hauteur = M._zk_hauteur();
  if (etat.toutRedessiner) [x, y, w, h] = [0, 0, largeur, hauteur];
  if (w <= 0 || h <= 0) return;
  etat.toutRedessiner = false;
  const octets = new Uint8ClampedArray(M.HEAPU8.buffer, M._zk_rgba(), largeur * hauteur * 4);
  const image = new ImageData(octets, largeur, hauteur);
  if (!etat.source) {
    contexte.putImageData(image, 0, 0, x, y, w, h);
    return;
  }
  etat.sourceCtx.putImageData(image, 0, 0, x, y, w, h);
  contexte.imageSmoothingEnabled = etat.echelleVue > ratioCanvas();
  contexte.imageSmoothingQuality = 'high';
  contexte.drawImage(etat.source, 0, 0, canvas.width, canvas.height);
}

// The map in use: its 1× picture's file in carte/ (gzipped there), the display pictures beside
// it as <name>-2x.png and <name>-3x.png.
export const nomAffichage = (echelle, fichier = etat.fichierCarte) =>
  `carte/${fichier.replace(/\.bmp$/, '')}-${echelle}x.png`;

export async function lireCarte(fichier = etat.fichierCarte) {
  const reponse = await fetch(`carte/${fichier}.gz`);
  if (!reponse.ok) throw new Error(`${reponse.status}`);
  const flux = reponse.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(flux).arrayBuffer());
}

export async function chargerAffichage(echelle, fichier = etat.fichierCarte) {
  const reponse = await fetch(nomAffichage(echelle, fichier));
  if (!reponse.ok) throw new Error(`carte ${echelle}x : ${reponse.status}`);
  const bitmap = await createImageBitmap(await reponse.blob(), {
    colorSpaceConversion: 'none',
    premultiplyAlpha: 'none',
  });
  const c = document.createElement('canvas');
  c.width = bitmap.width;
  c.height = bitmap.height;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bitmap, 0, 0);
  return ctx.getImageData(0, 0, c.width, c.height);
}

// Takes the display picture at `echelle` into the module; 1 (the 1× picture) if it fails.
export function prendreAffichage(echelle, image) {
  const { M } = etat;
  if (echelle > 1 && image && avecCopie(image.data, (ptr) => M._zk_echelle(echelle, ptr, image.width, image.height)))
    return echelle;
  M._zk_echelle(1, 0, 0, 0);
  return 1;
}

// Shows the map of picture `fichier` (another edition, or language): its pictures fetched first,
// the module held meanwhile; `changer(ptr, longueur)` then gives the module the 1× picture's
// file and returns its answer, 0 when the map changed, after which the view takes its display
// picture again. `deja`: pictures already read ({ bmp, affichage }), used instead of fetching.
// Throws, nothing changed, when a picture cannot be had; else returns the module's answer.
export async function remplacerCarte(fichier, changer, deja = {}) {
  const voulue = echellePour(ratioCarte());
  const [bmp, image] = await occuper(() =>
    Promise.all([
      deja.bmp || lireCarte(fichier),
      voulue > 1 ? (deja.affichage || chargerAffichage(voulue, fichier)).catch(() => null) : null,
    ]),
  );
  const resultat = avecCopie(bmp, (ptr) => changer(ptr, bmp.length));
  if (resultat === 0) {
    etat.affichageVoulu = voulue;
    etat.fichierCarte = fichier;
    etat.echelleVue = prendreAffichage(voulue, image);
    document.documentElement.dataset.echelle = String(etat.echelleVue);
    configurerCanvas();
  }
  return resultat;
}

export async function suivreDensite() {
  ajusterFenetre();
  const voulue = echellePour(ratioCarte());
  if (voulue !== etat.affichageVoulu) {
    etat.affichageVoulu = voulue;
    const image = voulue > 1 ? await chargerAffichage(voulue).catch(() => null) : null;
    if (voulue !== etat.affichageVoulu) return; // changed again meanwhile
    etat.echelleVue = prendreAffichage(voulue, image);
    document.documentElement.dataset.echelle = String(etat.echelleVue);
  }
  configurerCanvas();
  peindre();
  ecouterDensite();
}

export function ecouterDensite() {
  etat.requeteDensite?.removeEventListener('change', suivreDensite);
  etat.requeteDensite = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  etat.requeteDensite.addEventListener('change', suivreDensite, { once: true });
}

// The display pixel under a pointer event (pixels of the picture the module shows).
export function pixelAffiche(e) {
  const cadre = canvas.getBoundingClientRect();
  const x = ((e.clientX - cadre.left) * LARGEUR_CARTE) / cadre.width;
  const y = ((e.clientY - cadre.top) * HAUTEUR_CARTE) / cadre.height;
  return pixelsAffiches([x, y]);
}

// The display pixel of a point in map pixels.
export const pixelsAffiches = ([x, y]) => [Math.floor(x * etat.echelleVue), Math.floor(y * etat.echelleVue)];

canvas.addEventListener('pointerdown', (e) => {
  cacherBulle();
  if (etat.occupe || etat.termine || etat.chargement) return;
  etat.appuiCarte = true;
  canvas.setPointerCapture(e.pointerId);
  // In an exercise the last answer of a series opens its end box. The module runs at once;
  // the picture is painted in the same task, before the next frame.
  appeler('zk_presse', ...pixelAffiche(e));
});
canvas.addEventListener('pointerup', (e) => {
  if (!etat.appuiCarte || etat.occupe) return;
  etat.appuiCarte = false;
  etat.M._zk_relache(...pixelAffiche(e));
  peindre();
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
// The keyboard reaches the map by Tab only, as on the desktop: a press does not focus it.
canvas.addEventListener('mousedown', (e) => e.preventDefault());
