// The modal boxes the core opens (message, choice, number, error), and the page's own.
import { cacherBulle } from './bulle.js';
import { peindre } from './carte.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { avecCopie } from './noyau.js';
import { texteDe } from './textes.js';

// Windows MessageBox flags and results, as the core speaks them.
export const MB_OK = 0x00;
export const MB_YESNO = 0x04;
export const MB_ICONQUESTION = 0x20;
export const MB_DEFBUTTON2 = 0x100; // "Non" the default: the question's "Oui" loses something
export const MB_ICONINFORMATION = 0x40;
export const IDOK = 1;
const IDCANCEL = 2;
export const IDYES = 6;

// The number prompt's message for what is not a number in its range.
const REANNONCE_MS = 100; // the message's absence before it is shown again

// Shows a dialog modally; resolves with the button's result, `annulation` for the close box (and
// for Escape when `echap` says so; otherwise Escape does nothing). A button whose result
// `valider` refuses leaves the dialog open.
export function modal(dialogue, { echap, defaut, annulation = IDCANCEL, valider = () => true }) {
  return new Promise((resoudre) => {
    const fin = (resultat) => {
      dialogue.removeEventListener('click', clic);
      dialogue.removeEventListener('cancel', annuler);
      dialogue.removeEventListener('keydown', lettre);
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
    // A button's first letter (underlined) presses it, as in the desktop program's boxes; not
    // while a field takes the letters.
    const lettre = (e) => {
      if (e.ctrlKey || e.altKey || e.metaKey || e.target.matches('input') || [...e.key].length !== 1) return;
      const b = [...dialogue.querySelectorAll('.boutons button')].find(
        (x) => !x.hidden && x.textContent.trim()[0]?.toLocaleLowerCase() === e.key.toLocaleLowerCase(),
      );
      if (!b) return;
      e.preventDefault();
      b.click();
    };
    const prises = new Set();
    for (const x of dialogue.querySelectorAll('.boutons button:not([hidden])')) {
      const l = x.textContent.trim()[0]?.toLocaleLowerCase();
      x.toggleAttribute('data-lettre-prise', prises.has(l));
      prises.add(l);
    }
    dialogue.addEventListener('click', clic);
    dialogue.addEventListener('cancel', annuler);
    dialogue.addEventListener('keydown', lettre);
    cacherBulle();
    dialogue.showModal();
    defaut?.focus();
  });
}

// `description`: what a screen reader hears with the box's own text.
export function boite(texte, titre, drapeaux, description = '') {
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
    b.toggleAttribute('data-defaut', ouiNon ? n === (drapeaux & MB_DEFBUTTON2 ? 7 : 6) : n === IDOK);
    if (b.hasAttribute('data-defaut')) defaut = b;
  }
  return modal(d, { echap: true, defaut });
}

// A box of buttons (a series' end box, the pupil asked for at an exercise): its buttons in order,
// the first the default. Resolves with the index of the button, -1 when closed by Escape or the
// close box, as the desktop's box: the core then ends the series ("Terminer"), or keeps the pupil
// chosen before.
export function choix(texte, titre, boutons) {
  peindre();
  const d = $('choix');
  $('choix-titre').textContent = titre;
  $('choix-texte').textContent = texte;
  const rangee = d.querySelector('.boutons');
  rangee.replaceChildren(
    ...boutons.map((t, i) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.dataset.bouton = String(i);
      b.textContent = t;
      b.toggleAttribute('data-defaut', i === 0);
      return b;
    }),
  );
  return modal(d, { echap: true, defaut: rangee.firstElementChild, annulation: -1 });
}

// Whether the pupil chooser's field `filtre` keeps the name `nom`: the core's rule. Called while
// the module waits for this box, so not through ccall: ccall then hands back a promise.
const utf8 = new TextEncoder();
const chaineC = (t) => {
  const b = utf8.encode(t);
  const c = new Uint8Array(b.length + 1);
  c.set(b);
  return c;
};
function eleveTrouve(nom, filtre) {
  return avecCopie(chaineC(nom), (n) => avecCopie(chaineC(filtre), (f) => etat.M._zk_eleve_trouve(n, f))) === 1;
}

// The pupil chooser: `noms` one whole name a row, row `choisi` selected first; the field keeps
// the rows whose words begin with what is typed, its arrows move in them, Enter or a double click
// chooses. Resolves with the row chosen, -1 when cancelled (Escape, the close box, Annuler): the
// core then starts nothing.
export async function choixEleve(titre, texte, filtre, description, noms, choisi) {
  peindre();
  const d = $('QuiJoue');
  $('QuiJoue-titre').textContent = titre;
  $('QuiJoue-texte').textContent = texte;
  $('QuiJoue-description').textContent = description;
  $('FiltreEleve-etiquette').textContent = filtre;
  const champ = $('FiltreEleve');
  const liste = $('ListeEleves');
  const ok = d.querySelector('[data-bouton="1"]');
  champ.value = '';
  let courant = -1;
  const lignes = noms.map((nom, i) => {
    const o = document.createElement('div');
    o.setAttribute('role', 'option');
    o.id = `eleve-${i}`;
    o.dir = 'auto'; // an Arabic name from the right, whatever the interface's language
    o.dataset.rang = String(i);
    o.textContent = nom;
    return o;
  });
  liste.replaceChildren(...lignes);
  const visibles = () => lignes.filter((o) => !o.hidden);
  const marquer = (i) => {
    courant = i;
    for (const o of lignes) o.setAttribute('aria-selected', String(Number(o.dataset.rang) === i));
    ok.disabled = i < 0;
    if (i < 0) {
      champ.removeAttribute('aria-activedescendant');
      return;
    }
    champ.setAttribute('aria-activedescendant', lignes[i].id);
    lignes[i].scrollIntoView({ block: 'nearest' });
  };
  const filtrer = () => {
    for (const o of lignes) o.hidden = !eleveTrouve(noms[Number(o.dataset.rang)], champ.value);
    if (courant < 0 || lignes[courant].hidden) marquer(Number(visibles()[0]?.dataset.rang ?? -1));
  };
  const clavier = (e) => {
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      const v = visibles();
      const k = v.findIndex((o) => Number(o.dataset.rang) === courant);
      const o = v[e.key === 'ArrowDown' ? Math.min(k + 1, v.length - 1) : Math.max(k - 1, 0)];
      if (o) marquer(Number(o.dataset.rang));
    } else if (e.key === 'Enter') {
      e.preventDefault();
      ok.click();
    } else if (e.key === 'Escape') {
      // Escape typed in the field did not always reach the dialog's cancel event in Chromium:
      // the box's own Annuler, so that the core always hears it.
      e.preventDefault();
      d.querySelector('[data-bouton="2"]').click();
    }
  };
  // A row pressed is selected, the keyboard staying in the field (a letter typed then filters
  // rather than pressing a button); pressed twice, it is chosen.
  const clic = (e) => {
    const o = e.target.closest('[role="option"]');
    if (!o) return;
    marquer(Number(o.dataset.rang));
    champ.focus();
    if (e.detail === 2) ok.click();
  };
  champ.addEventListener('input', filtrer);
  champ.addEventListener('keydown', clavier);
  liste.addEventListener('click', clic);
  marquer(choisi >= 0 && choisi < noms.length ? choisi : -1);
  const r = await modal(d, { echap: true, defaut: champ, annulation: -1, valider: (b) => b !== IDOK || courant >= 0 });
  champ.removeEventListener('input', filtrer);
  champ.removeEventListener('keydown', clavier);
  liste.removeEventListener('click', clic);
  return r === IDOK ? courant : -1;
}

// A whole number from min to max as typed (digits only, spaces around), or null.
export function nombreLu(texte, min, max) {
  const n = /^\s*\d+\s*$/.test(texte) ? Number(texte) : NaN;
  return Number.isInteger(n) && n >= min && n <= max ? n : null;
}

// Says in the live region `message` that a number from min to max is wanted, with the
// catalogue's text; when it says so already, the text goes for a moment first, so that it is
// read again. Returns the timer that puts it back (0: none), for clearTimeout.
export function annoncerRefus(message, min, max) {
  const texte = texteDe('NombreInvalide', min, max);
  if (message.textContent !== texte) {
    message.textContent = texte;
    return 0;
  }
  message.textContent = '';
  return setTimeout(() => (message.textContent = texte), REANNONCE_MS);
}

// The prompt for a whole number from min to max; resolves with it, or null when cancelled.
export async function nombre(texte, titre, min, max, valeur) {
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
  const acceptable = () => nombreLu(champ.value, min, max) !== null;
  // The last entry in range, which Enter puts back in place of one that is not (as the
  // desktop program's spin box does); the prompt stays open either way.
  let dernierValide = champ.value;
  // The message is a live region, read when its text changes: it goes once the entry is edited,
  // and an entry refused while it shows takes it away for a moment (several frames) first.
  let remise = 0;
  const suivre = () => {
    if (acceptable()) dernierValide = champ.value;
    clearTimeout(remise);
    message.textContent = '';
    champ.removeAttribute('aria-invalid');
  };
  const refuser = () => {
    clearTimeout(remise);
    remise = annoncerRefus(message, min, max);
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
  clearTimeout(remise);
  champ.removeEventListener('input', suivre);
  champ.removeEventListener('keydown', entree);
  return r === IDOK ? nombreLu(champ.value, min, max) : null;
}

export function erreur(texte) {
  const d = $('erreur');
  $('erreur-texte').textContent = texte;
  if (!d.open) modal(d, { echap: true, defaut: d.querySelector('[data-bouton]') });
}
