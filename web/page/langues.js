// The "Langue" menu: the interface in another language of the catalogue, the window right to
// left in Arabic (the map's box stays left to right, zarkane.css). The choice is kept in the
// browser once made in the menu, and taken again at the next start; nothing is kept before.
import { erreur } from './boites.js';
import { remplacerCarte } from './carte.js';
import { raison } from './chargement.js';
import { actionsMenus } from './commandes.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { articleMenu, menuAjoute } from './menus.js';
import { apresEvenement, libre } from './noyau.js';
import { ecrireOuProgres } from './progres.js';
import { recevoirTextes, texteDe } from './textes.js';

const CLE = 'zarkane.langue';
const FAIT = 0; // zk_langue's answer when the language changed
const PLACE_SCORE = 32; // CSS pixels: the score values' place in the form (zarkane.css)
const ECART_SCORE = 3;

// The language chosen at a previous visit, or null.
export function langueGardee() {
  try {
    return localStorage.getItem(CLE);
  } catch {
    return null;
  }
}

function garder(code) {
  try {
    localStorage.setItem(CLE, code);
  } catch (e) {
    erreur(texteDe('ErreurLangueEnregistree', e.message ?? e));
  }
}

function cocherLangue() {
  for (const b of document.querySelectorAll('#menu-langue [role="menuitemradio"]'))
    b.setAttribute('aria-checked', String(b.id === `Langue_${etat.langue}`));
}

// The core changes language with this edition's picture lettered for it; the view then takes
// its display picture again. `deja`: the picture's file and display picture already read (at
// start), used when the language's picture is that file. True when the language is in use.
export async function utiliserLangue(code, deja = {}) {
  const { M } = etat;
  if (!libre()) {
    cocherLangue();
    return false;
  }
  if (code === etat.langue) return true;
  const fichier = M.ccall('zk_fichier_carte', 'string', ['number', 'string'], [-1, code]);
  let resultat;
  try {
    resultat = await remplacerCarte(
      fichier,
      (ptr, longueur) => M.ccall('zk_langue', 'number', ['string', 'number', 'number'], [code, ptr, longueur]),
      fichier === etat.fichierCarte ? deja : {},
    );
  } catch (e) {
    cocherLangue();
    erreur(texteDe('ErreurCarteHorsLigne', raison(e)));
    return false;
  }
  cocherLangue();
  apresEvenement();
  return resultat === FAIT;
}

async function choisirLangue(code) {
  if (code === etat.langue) {
    cocherLangue();
    return;
  }
  if (await utiliserLangue(code)) garder(code);
}

// Module.fenetre.langue: the language in use changed. The page's own texts first, in the new
// language; the core sends its own after (the panel's, the list's), over them.
export function changerLangue(code, droiteAGauche, nomsAutres) {
  etat.langue = code;
  const html = document.documentElement;
  html.lang = code;
  html.dir = droiteAGauche ? 'rtl' : 'ltr';
  $('NomsArabes1')?.setAttribute('data-texte', nomsAutres);
  recevoirTextes(etat.M);
  if (!$('OuProgres').hidden) ecrireOuProgres();
  placerScores();
  // Measured again once the language's letters have their font.
  document.fonts.ready.then(placerScores);
  cocherLangue();
}

// The score's values beside their captions: where the form puts them, or after a caption
// longer than the French ones.
function placerScores() {
  const legende = Math.max($('Label5').offsetWidth, $('Label6').offsetWidth);
  const place = legende + ECART_SCORE > PLACE_SCORE ? `${legende + ECART_SCORE}px` : '';
  for (const id of ['Label3', 'Label4']) $(id).style.insetInlineStart = place;
}

// Put in by the program's start-up, before "Aide": each language named in its own words.
export function menuLangue({ titre, langues, choisie }) {
  etat.langue = choisie;
  const { li: entree, menu } = menuAjoute('Langue1', 'menu-langue', 'MenuLangue', titre);
  for (const { code, nom } of langues) {
    const li = articleMenu(`Langue_${code}`, nom, 'menuitemradio');
    const b = li.firstElementChild;
    // In its own language; its direction is the menu's, so that the items line up.
    b.lang = code;
    menu.append(li);
    actionsMenus[b.id] = () => choisirLangue(code);
  }
  $('Aide1').parentElement.before(entree);
  cocherLangue();
}
