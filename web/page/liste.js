// The list of the wilayas: a listbox whose rows the core fills; a choice goes to the module.
import { liste } from './elements.js';
import { etat } from './etat.js';
import { appeler } from './noyau.js';
import { TypeAhead } from './typeahead.js';

const HAUTEUR_LIGNE = 13; // CSS pixels, before a row is laid out
const typeAhead = new TypeAhead();

export const options = () => liste.children;

export function montrerSelection(r) {
  const o = options();
  if (etat.selection >= 0 && o[etat.selection]) {
    o[etat.selection].setAttribute('aria-selected', 'false');
    o[etat.selection].classList.remove('courante');
  }
  etat.selection = r;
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
  if (etat.occupe || etat.termine || r < 0 || r >= etat.lignes.length) return;
  montrerSelection(r);
  await appeler('zk_choix', r);
}

liste.addEventListener('click', (e) => {
  const option = e.target.closest('[role="option"]');
  // By validation, a double click is one choice: the question after it is not answered too.
  if (option && !(etat.parValidation && e.detail > 1)) choisir(Number(option.dataset.ligne));
});

// A row picked by the keyboard: a choice, or by validation only a selection.
function prendre(r) {
  if (!etat.parValidation) choisir(r);
  else if (r >= 0 && r < etat.lignes.length) montrerSelection(r);
}
liste.addEventListener('keydown', (e) => {
  if (etat.occupe || etat.termine) return;
  const { selection, lignes } = etat;
  const n = lignes.length;
  const hauteurLigne = options()[0]?.offsetHeight || HAUTEUR_LIGNE;
  const page = Math.max(1, Math.floor(liste.clientHeight / hauteurLigne) - 1);
  let cible = null;
  switch (e.key) {
    case 'ArrowDown':
      cible = selection < 0 ? 0 : Math.min(n - 1, selection + 1);
      break;
    case 'ArrowUp':
      cible = selection < 0 ? 0 : Math.max(0, selection - 1);
      break;
    case 'PageDown':
      cible = selection < 0 ? 0 : Math.min(n - 1, selection + page);
      break;
    case 'PageUp':
      cible = selection < 0 ? 0 : Math.max(0, selection - page);
      break;
    case 'Home':
      cible = 0;
      break;
    case 'End':
      cible = n - 1;
      break;
    case 'Backspace':
      e.preventDefault();
      prendre(typeAhead.retourArriere(lignes));
      return;
    case 'Enter':
      if (etat.parValidation && selection >= 0) {
        e.preventDefault();
        choisir(selection);
      }
      return;
    default:
      if (
        e.key.length >= 1 &&
        [...e.key].length === 1 &&
        !e.ctrlKey &&
        !e.altKey &&
        !e.metaKey &&
        e.key.trim() !== ''
      ) {
        e.preventDefault();
        prendre(typeAhead.caractere(e.key, lignes));
      }
      return;
  }
  e.preventDefault();
  // Moving onto the row already chosen is no new choice.
  if (cible !== selection) prendre(cible);
});
