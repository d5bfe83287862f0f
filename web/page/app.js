// The page's part of the main window: it draws the map from the module's picture, forwards
// every event to the module (the same core as the desktop program) and plays the window
// operations the core asks for: labels, the list, the modal boxes.
import creerZarkane from './zarkane.mjs';
import { articleMenu, BarreMenus, separateurMenu } from './menus.js';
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

const TEXTE_CARTE_ABSENTE = 'Cette carte n\'a pas pu être chargée : hors ligne, elle n\'est disponible qu\'après avoir été ouverte une fois en ligne.';

// The number prompt's message for what is not a number in its range.
const texteNombreInvalide = (min, max) => `Entrez un nombre entier de ${min} à ${max}.`;

// The boxes wait in a template until the map is shown (see installerBoites): a lookup of
// one of them before that puts them in first.
const installerBoites = () => {
  const modele = document.getElementById('boites');
  if (modele) modele.replaceWith(modele.content);
};
const $ = (id) => document.getElementById(id) ?? (installerBoites(), document.getElementById(id));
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
  curseurAJour = false;
}

// Shows what the module's picture has become since the last call.
function peindre() {
  if (!M) return;
  if (!curseurAJour) dessinerCurseur();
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

// The map in use: its 1× picture's file in carte/ (gzipped there), the display pictures beside
// it as <name>-2x.png and <name>-3x.png.
let fichierCarte = 'algerie.bmp';
const nomAffichage = (echelle, fichier = fichierCarte) => `carte/${fichier.replace(/\.bmp$/, '')}-${echelle}x.png`;

async function chargerAffichage(echelle, fichier = fichierCarte) {
  const reponse = await fetch(nomAffichage(echelle, fichier));
  if (!reponse.ok) throw new Error(`carte ${echelle}x : ${reponse.status}`);
  const bitmap = await createImageBitmap(await reponse.blob(), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const c = document.createElement('canvas');
  c.width = bitmap.width;
  c.height = bitmap.height;
  const ctx = c.getContext('2d', { willReadFrequently: true });
  ctx.drawImage(bitmap, 0, 0);
  return ctx.getImageData(0, 0, c.width, c.height);
}

// Calls `f` with the address of a copy of `octets` in the module's memory, freed after.
function avecCopie(octets, f) {
  const ptr = M._malloc(octets.length);
  try {
    M.HEAPU8.set(octets, ptr);
    return f(ptr);
  } finally {
    M._free(ptr);
  }
}

// Takes the display picture at `echelle` into the module; 1 (the 1× picture) if it fails.
function prendreAffichage(echelle, image) {
  if (echelle > 1 && image && avecCopie(image.data, (ptr) => M._zk_echelle(echelle, ptr, image.width, image.height)))
    return echelle;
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
  // In an exercise the last answer of a series opens its end box. The module runs at once;
  // the picture is painted in the same task, before the next frame.
  appeler('zk_presse', ...pixelAffiche(e));
});
canvas.addEventListener('pointerup', (e) => {
  if (!appuiCarte || occupe) return;
  appuiCarte = false;
  M._zk_relache(...pixelAffiche(e));
  peindre();
});
canvas.addEventListener('contextmenu', (e) => e.preventDefault());
// The keyboard reaches the map by Tab only, as on the desktop: a press does not focus it.
canvas.addEventListener('mousedown', (e) => e.preventDefault());

// ---- the keyboard cursor on the map: a focus frame, the cursor's wilaya tinted blue --------

const calque = $('curseur');
let calqueCtx = null; // made when a cursor is first drawn
let calqueVide = true;
const RAYON_ANNEAU = 6; // map pixels
const BLEU_CURSEUR = 'rgb(0, 90, 255)';
const DIRECTIONS = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3 };
let curseurLigne = -1; // row under the cursor, -1: none shown
let curseurContour = false; // the cursor's region is red: its outline only
let curseurAJour = true;
let curseurModule = false; // whether the module was last told the map has the focus

// The overlay holds the picture shown's pixels, scaled by the page as the map is.
function dessinerCurseur() {
  curseurAJour = true;
  if (curseurLigne < 0 && calqueVide) return;
  calqueCtx ??= calque.getContext('2d');
  calqueVide = curseurLigne < 0;
  const w = M._zk_largeur();
  const h = M._zk_hauteur();
  if (calque.width !== w || calque.height !== h) {
    calque.width = w;
    calque.height = h;
  } else {
    calqueCtx.clearRect(0, 0, w, h);
  }
  if (curseurLigne < 0) return;
  const p = M._zk_curseur(curseurLigne, curseurContour ? 1 : 0) >> 2;
  const [x, y, l, ht, rx, ry, adresse] = M.HEAP32.subarray(p, p + 7);
  if (l <= 0 || ht <= 0) return;
  const octets = new Uint8ClampedArray(M.HEAPU8.buffer, adresse, l * ht * 4).slice();
  calqueCtx.putImageData(new ImageData(octets, l, ht), x, y);
  // A red region shows itself: its outline only, no ring over its red.
  if (curseurContour) return;
  // A ring at the reference point, so that the smallest region shows.
  calqueCtx.beginPath();
  calqueCtx.arc(rx + 0.5, ry + 0.5, RAYON_ANNEAU * echelleVue, 0, 2 * Math.PI);
  calqueCtx.strokeStyle = '#fff';
  calqueCtx.lineWidth = 4 * echelleVue;
  calqueCtx.stroke();
  calqueCtx.strokeStyle = BLEU_CURSEUR;
  calqueCtx.lineWidth = 2 * echelleVue;
  calqueCtx.stroke();
}

// Tells the module whether the map has the focus, once no event is running in it.
function synchroniserCurseur() {
  if (!M || occupe || termine) return;
  const voulu = document.activeElement === canvas;
  if (voulu === curseurModule) return;
  curseurModule = voulu;
  M._zk_curseur_montre(voulu ? 1 : 0);
  peindre();
}
canvas.addEventListener('focus', synchroniserCurseur);
canvas.addEventListener('blur', synchroniserCurseur);
canvas.addEventListener('keydown', (e) => {
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key in DIRECTIONS) {
    e.preventDefault();
    if (!M || occupe || termine) return;
    synchroniserCurseur();
    M._zk_curseur_deplace(DIRECTIONS[e.key]);
    peindre();
  } else if (e.key === 'Enter' || e.key === ' ') {
    e.preventDefault();
    if (e.repeat || !M) return;
    bulle.cacher();
    synchroniserCurseur();
    appeler('zk_curseur_appuie');
  }
});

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
const lignes = []; // French names: what the type-ahead matches
const arabes = []; // Arabic names, shown with the French ones when chosen in "Carte"
let nomsArabes = false;
// In the exercises, arrows and type-ahead only select: Enter or a click answers.
let parValidation = false;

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
  // By validation, a double click is one choice: the question after it is not answered too.
  if (option && !(parValidation && e.detail > 1)) choisir(Number(option.dataset.ligne));
});

// A row picked by the keyboard: a choice, or by validation only a selection.
function prendre(r) {
  if (!parValidation) choisir(r);
  else if (r >= 0 && r < lignes.length) montrerSelection(r);
}
liste.addEventListener('keydown', (e) => {
  if (occupe || termine) return;
  const n = lignes.length;
  const hauteurLigne = options()[0]?.offsetHeight || HAUTEUR_LIGNE;
  const page = Math.max(1, Math.floor(liste.clientHeight / hauteurLigne) - 1);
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
      prendre(typeAhead.retourArriere(lignes));
      return;
    case 'Enter':
      if (parValidation && selection >= 0) {
        e.preventDefault();
        choisir(selection);
      }
      return;
    default:
      if (e.key.length >= 1 && [...e.key].length === 1 && !e.ctrlKey && !e.altKey && !e.metaKey && e.key.trim() !== '') {
        e.preventDefault();
        prendre(typeAhead.caractere(e.key, lignes));
      }
      return;
  }
  e.preventDefault();
  // Moving onto the row already chosen is no new choice.
  if (cible !== selection) prendre(cible);
});

// ---- the panel -----------------------------------------------------------------------------

const ECART_EXERCICE = 8; // CSS pixels

// A panel text wider than the room the form leaves it (only the exercises write such texts) is
// narrowed, as the desktop program narrows its face, to end before the next label on its line.
// Done before the next frame, once for all the labels written meanwhile: measuring forces a
// layout, which each write would otherwise pay (the start-up writes several).
const aResserrer = new Set();
function resserrerAvantImage(l) {
  if (aResserrer.size === 0) {
    requestAnimationFrame(() => {
      const labels = [...aResserrer];
      aResserrer.clear();
      for (const x of labels) x.style.transform = '';
      for (const x of labels) resserrer(x);
    });
  }
  aResserrer.add(l);
}

function resserrer(l) {
  l.style.transform = '';
  const panneau = l.parentElement;
  if (!l.textContent.trim()) return;
  const gauche = l.offsetLeft;
  const haut = l.offsetTop;
  const bas = haut + l.offsetHeight;
  let droite = panneau.clientWidth;
  for (const v of panneau.children) {
    if (v === l || v.offsetLeft <= gauche || !v.textContent.trim()) continue;
    if (v.offsetTop < bas && haut < v.offsetTop + v.offsetHeight) droite = Math.min(droite, v.offsetLeft);
  }
  // An exercise's place in the round ends in a number and the question to its right starts with
  // a capital: side by side in italics they would read as one word.
  const place = droite - gauche - (parValidation ? ECART_EXERCICE : 0);
  if (l.offsetWidth > place) l.style.transform = `scaleX(${place / l.offsetWidth})`;
}

// ---- the Arabic names ----------------------------------------------------------------------

// A list row: the French name, then on a line of its own the Arabic one, read as both.
function remplirLigne(o, r) {
  const arabe = arabes[r];
  o.textContent = lignes[r];
  if (!arabe) return;
  const virgule = document.createElement('span');
  virgule.className = 'pour-lecteur';
  virgule.textContent = ', ';
  const a = document.createElement('span');
  a.className = 'arabe';
  a.lang = 'ar';
  a.dir = 'rtl';
  a.textContent = arabe;
  o.append(virgule, a);
}

// Label10: the text the core gives, with the Arabic name after it when it gives one.
function ecrireNomPanneau(francais, arabe) {
  const l = $('Label10');
  l.textContent = francais;
  if (!arabe) return;
  const a = document.createElement('span');
  a.className = 'arabe';
  a.lang = 'ar';
  a.dir = 'rtl';
  a.textContent = arabe;
  l.append('\u00a0\u00a0', a);
}

// The core fills the list and the panel again with or without them.
function afficherNomsArabes(oui) {
  if (!M || occupe || termine) return;
  nomsArabes = oui;
  $('NomsArabes1')?.setAttribute('aria-checked', String(oui));
  M._zk_noms_arabes(oui ? 1 : 0);
  if (selection >= 0) options()[selection]?.scrollIntoView({ block: 'nearest' });
}

// ---- the "Carte" menu: the editions of the map ----------------------------------------------

let editions = []; // { titre, fichier, osm } in the menu's order
let editionCourante = 0;
let creditOsm = '';

// Shows edition i: its pictures fetched first (the other editions' only now: they are not part
// of a first visit), then the core changes the map. A picture that cannot be had leaves the
// edition in use, with an error box.
async function changerEdition(i) {
  if (!M || occupe || termine || i === editionCourante) {
    cocherEdition();
    return;
  }
  const { fichier, osm } = editions[i];
  const voulue = echellePour(ratioCarte());
  occupe = true;
  let bmp;
  let image;
  try {
    [bmp, image] = await Promise.all([lireCarte(fichier), voulue > 1 ? chargerAffichage(voulue, fichier).catch(() => null) : null]);
  } catch (e) {
    occupe = false;
    cocherEdition();
    erreur(`${TEXTE_CARTE_ABSENTE} (${e.message ?? e})`);
    return;
  }
  occupe = false;
  const echec = avecCopie(bmp, (ptr) => M._zk_edition(i, ptr, bmp.length));
  if (!echec) {
    editionCourante = i;
    fichierCarte = fichier;
    // The new map's logic starts without a cursor; it comes back if the map has the focus.
    curseurModule = false;
    curseurLigne = -1;
    affichageVoulu = voulue;
    echelleVue = prendreAffichage(voulue, image);
    document.documentElement.dataset.echelle = String(echelleVue);
    $('CreditCarte').hidden = !osm;
    $('CreditOsm').hidden = !osm;
    configurerCanvas();
  }
  cocherEdition();
  peindre();
  synchroniserCurseur();
}

function cocherEdition() {
  editions.forEach((e, i) => $(e.id)?.setAttribute('aria-checked', String(i === editionCourante)));
}

// Put in by the program's start-up, between "Mode" and "Aide", with the core's texts.
function menuCarte(titre, lignesEditions, arabe, credit, creditBarre) {
  editions = lignesEditions.map(([t, fichier, osm]) => ({ titre: t, fichier, osm: osm === '1', id: `Wilayas${/^\d+/.exec(t)[0]}` }));
  const tete = document.createElement('button');
  Object.assign(tete, { type: 'button', id: 'Carte1', tabIndex: -1, textContent: titre });
  tete.setAttribute('role', 'menuitem');
  tete.setAttribute('aria-haspopup', 'menu');
  tete.setAttribute('aria-expanded', 'false');
  tete.setAttribute('aria-controls', 'menu-carte');
  const menu = document.createElement('ul');
  menu.id = 'menu-carte';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-labelledby', 'Carte1');
  menu.hidden = true;
  editions.forEach((e, i) => {
    menu.append(articleMenu(e.id, e.titre, 'menuitemradio'));
    actionsMenus[e.id] = () => changerEdition(i);
  });
  menu.append(separateurMenu(), articleMenu('NomsArabes1', arabe, 'menuitemcheckbox'));
  actionsMenus.NomsArabes1 = () => afficherNomsArabes(!nomsArabes);
  const li = document.createElement('li');
  li.setAttribute('role', 'none');
  li.append(tete, menu);
  $('Aide1').parentElement.before(li);
  cocherEdition();
  creditOsm = credit;
  $('CreditOsm').textContent = creditOsm;
  $('CreditCarte').textContent = creditBarre;
}

// ---- boxes --------------------------------------------------------------------------------

// Shows a dialog modally; resolves with the button's result, `annulation` for the close box (and
// for Escape when `echap` says so; otherwise Escape does nothing). A button whose result
// `valider` refuses leaves the dialog open.
function modal(dialogue, { echap, defaut, annulation = IDCANCEL, valider = () => true }) {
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
      if (b.hasAttribute('data-fermer')) fin(annulation);
      else if (b.dataset.bouton && valider(Number(b.dataset.bouton))) fin(Number(b.dataset.bouton));
    };
    const annuler = (e) => {
      e.preventDefault();
      if (echap) fin(annulation);
    };
    dialogue.addEventListener('click', clic);
    dialogue.addEventListener('cancel', annuler);
    bulle.cacher();
    dialogue.showModal();
    defaut?.focus();
  });
}

function boite(texte, titre, drapeaux, description = '') {
  peindre(); // the map as it stands while the box waits
  const d = $('boite');
  $('boite-description').textContent = description;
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

// The end box of a series: its buttons in order, the first the default; Escape and the close
// box choose the last ("Terminer"). Resolves with the index of the button.
function choix(texte, titre, boutons) {
  peindre();
  const d = $('choix');
  $('choix-titre').textContent = titre;
  $('choix-texte').textContent = texte;
  const rangee = d.querySelector('.boutons');
  rangee.replaceChildren(...boutons.map((t, i) => {
    const b = document.createElement('button');
    b.type = 'button';
    b.dataset.bouton = String(i);
    b.textContent = t;
    b.toggleAttribute('data-defaut', i === 0);
    return b;
  }));
  return modal(d, { echap: true, defaut: rangee.firstElementChild, annulation: boutons.length - 1 });
}

// The prompt for a whole number from min to max; resolves with it, or null when cancelled.
async function nombre(texte, titre, min, max, valeur) {
  peindre();
  const d = $('nombre');
  const champ = $('nombre-valeur');
  const message = $('nombre-erreur');
  $('nombre-titre').textContent = titre;
  $('nombre-texte').textContent = texte;
  champ.min = String(min);
  champ.max = String(max);
  champ.value = String(valeur);
  message.textContent = '';
  champ.removeAttribute('aria-invalid');
  const lu = () => (/^\s*\d+\s*$/.test(champ.value) ? Number(champ.value) : NaN);
  const acceptable = () => {
    const n = lu();
    return Number.isInteger(n) && n >= min && n <= max;
  };
  // The last entry in range, which Enter puts back in place of one that is not (as the
  // desktop program's spin box does); the prompt stays open either way.
  let dernierValide = champ.value;
  const suivre = () => {
    if (acceptable()) dernierValide = champ.value;
  };
  const refuser = () => {
    message.textContent = texteNombreInvalide(min, max);
    champ.setAttribute('aria-invalid', 'true');
    champ.focus();
    champ.select();
  };
  const valider = (bouton) => {
    if (bouton !== IDOK || acceptable()) return true;
    refuser();
    return false;
  };
  const entree = (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    if (acceptable()) {
      d.querySelector('[data-bouton="1"]').click();
      return;
    }
    champ.value = dernierValide;
    refuser();
  };
  champ.addEventListener('input', suivre);
  champ.addEventListener('keydown', entree);
  const attente = modal(d, { echap: true, defaut: champ, valider });
  champ.select();
  const r = await attente;
  champ.removeEventListener('input', suivre);
  champ.removeEventListener('keydown', entree);
  return r === IDOK ? lu() : null;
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
    synchroniserCurseur();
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

const actionsMenus = {
  Quitter1: quitter,
  Apprentissage1: () => appeler('zk_apprentissage'),
  interrogation1: () => appeler('zk_interrogation'),
  Situer1: () => appeler('zk_situer'),
  Numeros1: () => appeler('zk_numeros'),
  Aproposde1: aPropos,
};
new BarreMenus($('MainMenu1'), actionsMenus, liste);
$('fermer-Form1').addEventListener('click', () => { if (!occupe) terminer(); });
$('relancer').addEventListener('click', () => location.reload());

// ---- start --------------------------------------------------------------------------------

async function lireCarte(fichier = fichierCarte) {
  const reponse = await fetch(`carte/${fichier}.gz`);
  if (!reponse.ok) throw new Error(`${reponse.status}`);
  const flux = reponse.body.pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(flux).arrayBuffer());
}

// The module, instantiated from amorce.js's compiling when that script ran first. The glue's
// hook has no way to report a failure, so the instance's failure rejects here directly.
function creerModule(fenetre) {
  const amorce = window.zarkaneAmorce;
  if (!amorce) return creerZarkane({ fenetre });
  return new Promise((resoudre, rejeter) => {
    const instantiateWasm = (imports, recevoir) => {
      amorce.module.then((m) => WebAssembly.instantiate(m, imports)).then((i) => recevoir(i), rejeter);
      return {};
    };
    creerZarkane({ fenetre, instantiateWasm }).then(resoudre, rejeter);
  });
}

async function demarrer() {
  ajusterFenetre();
  affichageVoulu = echellePour(ratioCarte());
  const affichage = affichageVoulu > 1 ? chargerAffichage(affichageVoulu).catch(() => null) : Promise.resolve(null);
  const fenetre = {
    // The whole list, in table order: per row its French name, its Arabic one ('' when the
    // Arabic names are not shown) and what a reader reads of it. Nothing stays selected.
    remplirListe(lignesListe) {
      const autreTable = lignesListe.length !== lignes.length;
      montrerSelection(-1);
      lignes.length = 0;
      arabes.length = 0;
      const fragment = document.createDocumentFragment();
      lignesListe.forEach(([francais, arabe]) => {
        const r = lignes.length;
        const o = document.createElement('div');
        o.setAttribute('role', 'option');
        o.setAttribute('aria-selected', 'false');
        o.id = `ligne-${r}`;
        o.dataset.ligne = String(r);
        lignes.push(francais);
        arabes.push(arabe ?? '');
        remplirLigne(o, r);
        fragment.append(o);
      });
      liste.classList.toggle('deux-lignes', arabes.some((a) => a));
      liste.replaceChildren(fragment);
      if (autreTable) liste.scrollTop = 0;
    },
    ecrire(label, texte) {
      $(label).textContent = texte;
      resserrerAvantImage($(label));
    },
    nom(francais, arabe) {
      ecrireNomPanneau(francais, arabe);
      resserrerAvantImage($('Label10'));
    },
    selectionner(r) { montrerSelection(r); },
    boite,
    choix,
    nombre,
    erreur,
    validation(actif) { parValidation = actif; },
    // What a screen reader gets besides the visible texts (the core's Lecteur).
    nommer(quoi, texte) {
      switch (quoi) {
        case 'NomCarte': canvas.setAttribute('aria-label', texte); break;
        case 'NomListe': liste.setAttribute('aria-label', texte); break;
        // The map's own help, or an exercise's question and verdict, for the map and the list.
        case 'AideCarte':
          if (texte === $('aide-carte').textContent) {
            canvas.setAttribute('aria-describedby', 'aide-carte');
          } else {
            $('description-exercice').textContent = texte;
            canvas.setAttribute('aria-describedby', 'description-exercice');
          }
          break;
        case 'AideListe':
          if (texte === $('description-exercice').textContent && canvas.getAttribute('aria-describedby') === 'description-exercice') {
            liste.setAttribute('aria-describedby', 'description-exercice');
            liste.removeAttribute('aria-description');
          } else {
            liste.removeAttribute('aria-describedby');
            liste.setAttribute('aria-description', texte);
          }
          break;
        case 'ValeurBon': $('Label3').setAttribute('aria-label', texte); break;
        case 'ValeurFaux': $('Label4').setAttribute('aria-label', texte); break;
      }
    },
    // Row `ligne` carries `texte` (the postal code shown), every other row nothing.
    decrireLigne(ligne, texte) {
      for (const o of liste.querySelectorAll('[aria-description]')) o.removeAttribute('aria-description');
      if (ligne >= 0 && texte) options()[ligne]?.setAttribute('aria-description', texte);
    },
    curseur(ligne, contour) {
      curseurLigne = ligne;
      curseurContour = contour;
      curseurAJour = false;
    },
    menuExercices(situer, numeros) {
      $('menu-mode').append(separateurMenu(), articleMenu('Situer1', situer), articleMenu('Numeros1', numeros));
    },
    menuCarte,
  };
  // The picture read by amorce.js when it ran first.
  const carte = window.zarkaneAmorce?.carte ?? lireCarte();
  let bmp;
  try {
    [M, bmp] = await Promise.all([creerModule(fenetre), carte]);
  } catch (e) {
    erreur(`Zarkane n'a pas pu démarrer : ${e.message ?? e}`);
    return;
  }
  performance.mark('zarkane-module');
  const echec = avecCopie(bmp, (ptr) => M._zk_demarrer(ptr, bmp.length));
  if (echec) return;
  performance.mark('zarkane-demarre');
  // The view starts at 1×: only another scale has a picture to take.
  echelleVue = affichageVoulu > 1 ? prendreAffichage(affichageVoulu, await affichage) : 1;
  document.documentElement.dataset.echelle = String(echelleVue);
  configurerCanvas();
  peindre();
  ecouterDensite();
  window.addEventListener('resize', () => { if (!termine) suivreDensite(); });
  performance.mark('zarkane-interactif');
  // The menus the start-up adds, once the map is on the screen; the frame that shows it is
  // marked for the measures (bench/README.md).
  await new Promise((r) => requestAnimationFrame(() => {
    performance.mark('zarkane-image');
    setTimeout(r);
  }));
  installerBoites();
  M._zk_menus();
  document.documentElement.dataset.etat = 'pret';
}

const demarrage = demarrer();

// The service worker keeps the site's files; the picture for this screen's density was fetched
// before it ran, so it is asked for once more through it, to be kept too.
if ('serviceWorker' in navigator) {
  const garderAffichage = () => { if (echelleVue > 1) fetch(nomAffichage(echelleVue)).catch(() => {}); };
  // Once the page has loaded and the program has started: the worker's first copies do not
  // compete with the start.
  const charge = document.readyState === 'complete' ? Promise.resolve() : new Promise((r) => window.addEventListener('load', r, { once: true }));
  Promise.all([charge, demarrage.catch((e) => console.error(e))]).then(() => {
    navigator.serviceWorker.register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => {
        if (navigator.serviceWorker.controller) garderAffichage();
        else navigator.serviceWorker.addEventListener('controllerchange', garderAffichage, { once: true });
      })
      .catch(() => {});
  });
}
