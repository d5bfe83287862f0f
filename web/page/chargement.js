// While the program is not ready (its start, another edition's pictures on their way) the map
// says it is loading. A command chosen meanwhile waits and runs once it is ready, in order. While
// it starts, the map's picture is shown and a press or a list choice waits as well; while an
// edition's pictures come, a press on the map or a choice in the list is refused, and the
// message says why: nothing there is yet what it will answer.
import { $ } from './elements.js';
import { etat } from './etat.js';
import { texteDe } from './textes.js';

const PRESSES = new Set(['zk_presse', 'zk_choix', 'zk_curseur_appuie']);

// The map and the list show that the program is loading (`oui`), or are ready again.
export function chargement(oui) {
  etat.chargement = oui;
  const racine = document.documentElement;
  if (oui) racine.dataset.chargement = '';
  else delete racine.dataset.chargement;
  for (const id of ['Panel4', 'Panel1']) $(id).setAttribute('aria-busy', String(oui));
  if (!oui) reprendre();
}

// The program has started, or failed to: its map's picture goes, and a press is refused again
// while an edition's pictures come.
export function demarrageFini() {
  etat.demarrage = false;
  delete document.documentElement.dataset.demarrage;
}

// The map is painted: the message goes, though the program is ready only once its menus are in.
export function carteMontree() {
  delete document.documentElement.dataset.chargement;
}

// True when `commande` had to wait (it runs once ready); false when it may run now.
export function enAttente(commande) {
  if (!etat.chargement || etat.termine) return false;
  etat.attente.push(commande);
  return true;
}

// An event of the module asked for before it is ready: a command waits, a press is refused
// unless the program is starting.
export function attendreModule(nom, rejouer) {
  if (PRESSES.has(nom) && !etat.demarrage) refuser();
  else enAttente(rejouer);
}

// The loading message comes forward again: what was pressed did nothing, and why.
export function refuser() {
  const m = $('chargement');
  m.classList.remove('refus');
  void m.offsetWidth; // restarts the animation
  m.classList.add('refus');
}

async function reprendre() {
  while (etat.attente.length && !etat.chargement && !etat.termine) {
    const commande = etat.attente.shift();
    await commande();
  }
}

// Why a file could not be had, in words: the browser's own message is in English.
export function raison(e) {
  const statut = /^(?:\S+ : )?(\d{3})$/.exec(String(e?.message ?? ''));
  if (statut) return texteDe('RaisonServeur', statut[1]);
  if (e instanceof TypeError || !navigator.onLine) return texteDe('RaisonHorsLigne');
  return String(e?.message ?? e);
}

// A press anywhere on the map or the list while loading: refused, visibly.
for (const id of ['Panel4', 'Panel1'])
  $(id).addEventListener(
    'pointerdown',
    () => {
      if (etat.chargement && !etat.demarrage && !etat.termine) refuser();
    },
    true,
  );
