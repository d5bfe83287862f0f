// The page's part of the main window: it draws the map from the module's picture, forwards
// every event to the module (the same core as the desktop program) and plays the window
// operations the core asks for: labels, the list, the modal boxes.
import creerZarkane from './zarkane.mjs';
import { BarreMenus } from './menus.js';
import { TypeAhead } from './typeahead.js';

const LARGEUR_CARTE = 511; // map pixels
const HAUTEUR_CARTE = 506;
const LARGEUR_FENETRE = 697; // CSS pixels, borders included
const HAUTEUR_LIGNE = 13;
const ATTENTE_BULLE_MS = 500;
const DUREE_BULLE_MS = 2500;

// Windows MessageBox flags and results, as the core speaks them.
const MB_YESNO = 0x04;
const MB_ICONQUESTION = 0x20;
const MB_ICONINFORMATION = 0x40;
const IDOK = 1;
const IDCANCEL = 2;

const $ = (id) => document.getElementById(id);
const canvas = $('Image');
const liste = $('ListBox21');

let M = null; // the module
let occupe = false; // an event is running in the module (a box may be open)
let termine = false;

// ---- window scale: the whole window shrinks to fit a narrow screen, never reflows ----------

let echelleFenetre = 1;

function ajusterFenetre() {
  const largeur = document.documentElement.clientWidth;
  echelleFenetre = Math.min(1, largeur / LARGEUR_FENETRE);
  const ecran = $('ecran');
  ecran.style.transform = echelleFenetre < 1 ? `scale(${echelleFenetre})` : '';
  ecran.style.height = echelleFenetre < 1 ? `${$('Form1').offsetHeight * echelleFenetre}px` : '';
}

// Device pixels per map pixel.
const ratioCarte = () => (window.devicePixelRatio || 1) * echelleFenetre;
// The display picture that suits a ratio: the smallest held scale at or above it.
const echellePour = (ratio) => (ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3);

// ---- the map ------------------------------------------------------------------------------

const contexte = canvas.getContext('2d', { alpha: false });
let echelleVue = 1; // scale of the picture the module shows
let source = null; // that picture, when the canvas is not at its scale
let sourceCtx = null;
let toutRedessiner = true;

function configurerCanvas() {
  const r = ratioCarte();
  const w = Math.max(1, Math.round(LARGEUR_CARTE * r));
  const h = Math.max(1, Math.round(HAUTEUR_CARTE * r));
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  const direct = w === M._zk_largeur() && h === M._zk_hauteur();
  if (direct) {
    source = sourceCtx = null;
  } else {
    source = document.createElement('canvas');
    source.width = M._zk_largeur();
    source.height = M._zk_hauteur();
    sourceCtx = source.getContext('2d', { alpha: false });
  }
  toutRedessiner = true;
}

// Shows what the module's picture has become since the last call.
function peindre() {
  if (!M) return;
  const z = M._zk_actualiser() >> 2;
  let [x, y, w, h] = M.HEAP32.subarray(z, z + 4);
  const largeur = M._zk_largeur();
  const hauteur = M._zk_hauteur();
  if (toutRedessiner) [x, y, w, h] = [0, 0, largeur, hauteur];
  if (w <= 0 || h <= 0) return;
  toutRedessiner = false;
  const octets = new Uint8ClampedArray(M.HEAPU8.buffer, M._zk_rgba(), largeur * hauteur * 4);
  const image = new ImageData(octets, largeur, hauteur);
  if (!source) {
    contexte.putImageData(image, 0, 0, x, y, w, h);
    return;
  }
  sourceCtx.putImageData(image, 0, 0, x, y, w, h);
  contexte.imageSmoothingEnabled = echelleVue > ratioCarte();
  contexte.imageSmoothingQuality = 'high';
  contexte.drawImage(source, 0, 0, canvas.width, canvas.height);
}

async function chargerAffichage(echelle) {
  const reponse = await fetch(`carte/algerie-${echelle}x.png`);
  if (!reponse.ok) throw new Error(`carte ${echelle}x : ${reponse.status}`);
  const bitmap = await createImageBitmap(await reponse.blob(), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const c = document.createElement('canvas');
  c.width = bitmap.width;
  c.height = bitmap.height;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bitmap, 0, 0);
  return ctx.getImageData(0, 0, c.width, c.height);
}

// Takes the display picture at `echelle` into the module; 1 (the 1× picture) if it fails.
function prendreAffichage(echelle, image) {
  if (echelle > 1 && image) {
    const ptr = M._malloc(image.data.length);
    M.HEAPU8.set(image.data, ptr);
    const pris = M._zk_echelle(echelle, ptr, image.width, image.height);
    M._free(ptr);
    if (pris) return echelle;
  }
  M._zk_echelle(1, 0, 0, 0);
  return 1;
}

let affichageVoulu = 1;
async function suivreDensite() {
  ajusterFenetre();
  const voulue = echellePour(ratioCarte());
  if (voulue !== affichageVoulu) {
    affichageVoulu = voulue;
    const image = voulue > 1 ? await chargerAffichage(voulue).catch(() => null) : null;
    if (voulue !== affichageVoulu) return; // changed again meanwhile
    echelleVue = prendreAffichage(voulue, image);
    document.documentElement.dataset.echelle = String(echelleVue);
  }
  configurerCanvas();
  peindre();
  ecouterDensite();
}

let requeteDensite = null;
function ecouterDensite() {
  requeteDensite?.removeEventListener('change', suivreDensite);
  requeteDensite = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
  requeteDensite.addEventListener('change', suivreDensite, { once: true });
}

// The display pixel under a pointer event (pixels of the picture the module shows).
function pixelAffiche(e) {
  const cadre = canvas.getBoundingClientRect();
  const x = ((e.clientX - cadre.left) * LARGEUR_CARTE) / cadre.width;
  const y = ((e.clientY - cadre.top) * HAUTEUR_CARTE) / cadre.height;
  return [Math.floor(x * echelleVue), Math.floor(y * echelleVue)];
}

let appuiCarte = false;
canvas.addEventListener('pointerdown', (e) => {
  bulle.cacher();
  if (occupe || termine) return;
  appuiCarte = true;
  canvas.setPointerCapture(e.pointerId);
  M._zk_presse(...pixelAffiche(e));
  peindre();
});
canvas.addEventListener('pointerup', (e) => {
  if (!appuiCarte || occupe) return;
  appuiCarte = false;
  M._zk_relache(...pixelAffiche(e));
  peindre();
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());

// ---- the hint: after the mouse moves over the map, then rests 500 ms; shown 2.5 s ----------

const bulle = {
  element: $('bulle'),
  attente: 0,
  duree: 0,
  dejaMontree: false,
  derniere: null,
  cacher() {
    clearTimeout(this.attente);
    clearTimeout(this.duree);
    this.attente = this.duree = 0;
    this.element.hidden = true;
  },
  suivre(e) {
    if (e.pointerType !== 'mouse') return;
    const position = `${e.clientX},${e.clientY}`;
    const bouge = this.derniere !== null && position !== this.derniere;
    this.derniere = position;
    if (!bouge || this.dejaMontree) return;
    clearTimeout(this.attente);
    this.attente = setTimeout(() => this.montrer(e.clientX, e.clientY), ATTENTE_BULLE_MS);
  },
  // Never over the red region: where it usually goes if that is clear, else beside the mouse,
  // else beside the region, else not at all. Places are window pixels (the map's, at 1×).
  montrer(cx, cy) {
    this.attente = 0;
    if (occupe || termine) return;
    this.dejaMontree = true;
    const cadre = $('client').getBoundingClientRect();
    const mx = (cx - cadre.left) / echelleFenetre;
    const my = (cy - cadre.top) / echelleFenetre;
    this.element.hidden = false;
    const l = this.element.offsetWidth;
    const h = this.element.offsetHeight;
    const z = M._zk_zone_rouge() >> 2;
    const [rx, ry, rl, rh] = M.HEAP32.subarray(z, z + 4);
    const ecart = 4;
    const places = [
      [mx + 2, my + 20], [mx + 2, my - ecart - h], [mx - ecart - l, my + 20], [mx - ecart - l, my - ecart - h],
      [mx, ry + rh + ecart], [mx, ry - ecart - h], [rx + rl + ecart, my], [rx - ecart - l, my],
    ];
    const dedans = ([x, y]) => x >= 0 && y >= 0 && x + l <= $('client').offsetWidth && y + h <= $('client').offsetHeight;
    const libre = ([x, y]) => rl === 0 || x >= rx + rl || x + l <= rx || y >= ry + rh || y + h <= ry;
    const place = places.find((p) => dedans(p) && libre(p));
    if (!place) {
      this.element.hidden = true;
      return;
    }
    this.element.style.left = `${place[0]}px`;
    this.element.style.top = `${place[1]}px`;
    this.duree = setTimeout(() => this.cacher(), DUREE_BULLE_MS);
  },
};
canvas.addEventListener('pointerenter', (e) => {
  bulle.dejaMontree = false;
  bulle.derniere = e.pointerType === 'mouse' ? `${e.clientX},${e.clientY}` : null;
});
canvas.addEventListener('pointermove', (e) => bulle.suivre(e));
canvas.addEventListener('pointerleave', () => {
  bulle.cacher();
  bulle.derniere = null;
});

// ---- the list -----------------------------------------------------------------------------

const typeAhead = new TypeAhead();
let selection = -1;
const lignes = [];

function options() { return liste.children; }

function montrerSelection(r) {
  const o = options();
  if (selection >= 0 && o[selection]) {
    o[selection].setAttribute('aria-selected', 'false');
    o[selection].classList.remove('courante');
  }
  selection = r;
  if (r >= 0 && o[r]) {
    o[r].setAttribute('aria-selected', 'true');
    o[r].classList.add('courante');
    liste.setAttribute('aria-activedescendant', o[r].id);
    o[r].scrollIntoView({ block: 'nearest' });
  } else {
    liste.removeAttribute('aria-activedescendant');
  }
}

// The user chose row r: the same row again still counts as a choice.
async function choisir(r) {
  if (occupe || termine || r < 0 || r >= lignes.length) return;
  montrerSelection(r);
  await appeler('zk_choix', r);
}

liste.addEventListener('click', (e) => {
  const option = e.target.closest('[role="option"]');
  if (option) choisir(Number(option.dataset.ligne));
});
liste.addEventListener('keydown', (e) => {
  if (occupe || termine) return;
  const n = lignes.length;
  const page = Math.max(1, Math.floor(liste.clientHeight / HAUTEUR_LIGNE) - 1);
  let cible = null;
  switch (e.key) {
    case 'ArrowDown': cible = selection < 0 ? 0 : Math.min(n - 1, selection + 1); break;
    case 'ArrowUp': cible = selection < 0 ? 0 : Math.max(0, selection - 1); break;
    case 'PageDown': cible = selection < 0 ? 0 : Math.min(n - 1, selection + page); break;
    case 'PageUp': cible = selection < 0 ? 0 : Math.max(0, selection - page); break;
    case 'Home': cible = 0; break;
    case 'End': cible = n - 1; break;
    case 'Backspace':
      e.preventDefault();
      choisir(typeAhead.retourArriere(lignes));
      return;
    default:
      if (e.key.length >= 1 && [...e.key].length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey && e.key.trim() !== '') {
        e.preventDefault();
        choisir(typeAhead.caractere(e.key, lignes));
      }
      return;
  }
  e.preventDefault();
  // Moving onto the row already chosen is no new choice.
  if (cible !== selection) choisir(cible);
});

// ---- boxes --------------------------------------------------------------------------------

// Shows a dialog modally; resolves with the button's result, IDCANCEL for the close box (and
// for Escape when `echap` says so; otherwise Escape does nothing).
function modal(dialogue, { echap, defaut }) {
  return new Promise((resoudre) => {
    const fin = (resultat) => {
      dialogue.removeEventListener('click', clic);
      dialogue.removeEventListener('cancel', annuler);
      dialogue.close();
      resoudre(resultat);
    };
    const clic = (e) => {
      const b = e.target.closest('button');
      if (!b || b.hidden) return;
      if (b.hasAttribute('data-fermer')) fin(IDCANCEL);
      else if (b.dataset.bouton) fin(Number(b.dataset.bouton));
    };
    const annuler = (e) => {
      e.preventDefault();
      if (echap) fin(IDCANCEL);
    };
    dialogue.addEventListener('click', clic);
    dialogue.addEventListener('cancel', annuler);
    bulle.cacher();
    dialogue.showModal();
    defaut?.focus();
  });
}

function boite(texte, titre, drapeaux) {
  peindre(); // the map as it stands while the box waits
  const d = $('boite');
  const ouiNon = (drapeaux & 0x0f) === MB_YESNO;
  const icone = drapeaux & 0xf0;
  $('boite-titre').textContent = titre;
  $('boite-texte').textContent = texte;
  d.querySelector('.icone.information').toggleAttribute('hidden', icone !== MB_ICONINFORMATION);
  d.querySelector('.icone.question').toggleAttribute('hidden', icone !== MB_ICONQUESTION);
  let defaut = null;
  for (const b of d.querySelectorAll('.boutons button')) {
    const n = Number(b.dataset.bouton);
    b.hidden = ouiNon ? n === IDOK : n !== IDOK;
    b.toggleAttribute('data-defaut', ouiNon ? n === 6 : n === IDOK);
    if (b.hasAttribute('data-defaut')) defaut = b;
  }
  return modal(d, { echap: true, defaut });
}

function erreur(texte) {
  const d = $('erreur');
  $('erreur-texte').textContent = texte;
  if (!d.open) modal(d, { echap: true, defaut: d.querySelector('[data-bouton]') });
}

// Runs one event that may open a box: nothing else reaches the module until it has ended.
async function appeler(nom, ...args) {
  if (occupe || termine) return;
  occupe = true;
  try {
    await M.ccall(nom, 'number', args.map(() => 'number'), args, { async: true });
  } finally {
    occupe = false;
    peindre();
  }
}

// ---- the menus, the about box, the end ----------------------------------------------------

function terminer() {
  termine = true;
  bulle.cacher();
  $('ecran').hidden = true;
  $('fin').hidden = false;
  $('relancer').focus();
}

async function aPropos() {
  if (occupe || termine) return;
  occupe = true;
  const d = $('AboutBox');
  await modal(d, { echap: false, defaut: d.querySelector('.ok') });
  occupe = false;
}

async function quitter() {
  if (occupe || termine) return;
  occupe = true;
  const d = $('Form2');
  await modal(d, { echap: false, defaut: d.querySelector('.ok') });
  occupe = false;
  terminer();
}

new BarreMenus($('MainMenu1'), {
  Quitter1: quitter,
  Apprentissage1: () => appeler('zk_apprentissage'),
  interrogation1: () => appeler('zk_interrogation'),
  Aproposde1: aPropos,
}, liste);
$('fermer-Form1').addEventListener('click', () => { if (!occupe) terminer(); });
$('relancer').addEventListener('click', () => location.reload());

// ---- start --------------------------------------------------------------------------------

async function lireCarte() {
  const reponse = await fetch('carte/algerie.bmp.gz');
  if (!reponse.ok) throw new Error(`${reponse.status}`);
  const flux = reponse.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(flux).arrayBuffer());
}

async function demarrer() {
  ajusterFenetre();
  affichageVoulu = echellePour(ratioCarte());
  const affichage = affichageVoulu > 1 ? chargerAffichage(affichageVoulu).catch(() => null) : Promise.resolve(null);
  const fenetre = {
    ajouterLigne(texte) {
      const o = document.createElement('div');
      o.setAttribute('role', 'option');
      o.setAttribute('aria-selected', 'false');
      o.id = `ligne-${lignes.length}`;
      o.dataset.ligne = String(lignes.length);
      o.textContent = texte;
      lignes.push(texte);
      liste.append(o);
    },
    ecrire(label, texte) { $(label).textContent = texte; },
    selectionner(r) { montrerSelection(r); },
    boite,
    erreur,
  };
  let bmp;
  try {
    [M, bmp] = await Promise.all([creerZarkane({ fenetre }), lireCarte()]);
  } catch (e) {
    erreur(`Zarkane n'a pas pu démarrer : ${e.message ?? e}`);
    return;
  }
  performance.mark('zarkane-module');
  const ptr = M._malloc(bmp.length);
  M.HEAPU8.set(bmp, ptr);
  const echec = M._zk_demarrer(ptr, bmp.length);
  M._free(ptr);
  if (echec) return;
  performance.mark('zarkane-demarre');
  echelleVue = prendreAffichage(affichageVoulu, await affichage);
  document.documentElement.dataset.echelle = String(echelleVue);
  configurerCanvas();
  peindre();
  ecouterDensite();
  window.addEventListener('resize', () => { if (!termine) suivreDensite(); });
  performance.mark('zarkane-interactif');
  document.documentElement.dataset.etat = 'pret';
}

demarrer();

// The service worker keeps the site's files; the picture for this screen's density was fetched
// before it ran, so it is asked for once more through it, to be kept too.
if ('serviceWorker' in navigator) {
  const garderAffichage = () => { if (echelleVue > 1) fetch(`carte/algerie-${echelleVue}x.png`).catch(() => {}); };
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => {
        if (navigator.serviceWorker.controller) garderAffichage();
        else navigator.serviceWorker.addEventListener('controllerchange', garderAffichage, { once: true });
      })
      .catch(() => {});
  });
}
