// Type-ahead search of the list. The rule is the core's (quiz/Saisie.h), called through the
// module; this class keeps the search's state between keys and reads the clock. The clock is
// injected (milliseconds, any origin) so the rule can be tested without waiting.

import { etat } from './etat.js';
import { lireReglages, reglages } from './reglages.js';

// RechercheFrappe::kPauseMs, from the module given (lierModule).
export let PAUSE_MS = NaN;

// The module whose rule decides: the page's (etat.M), or one given to the rule alone (tests
// under node).
export function lierModule(m) {
  etat.M = m;
  lireReglages(m);
  PAUSE_MS = reglages.pauseFrappeMs;
}

export class TypeAhead {
  #horloge;
  #derniere = NaN; // the previous key's time; NaN before the first
  prefixe = '';

  constructor(horlogeMs = () => performance.now()) {
    this.#horloge = horlogeMs;
  }

  // One typed character; returns the row to select, or -1 when nothing should happen.
  caractere(texte, lignes) {
    return this.#frapper('zk_frappe_caractere', [texte], lignes);
  }

  // Backspace: drops the last character as the user sees it; an empty prefix selects row 0.
  retourArriere(lignes) {
    return this.#frapper('zk_frappe_retour', [], lignes);
  }

  // Before the module is there, the list is empty: nothing happens.
  #frapper(fonction, touche, lignes) {
    const module = etat.M;
    if (!module) return -1;
    const maintenant = this.#horloge();
    const r = module.ccall(
      fonction,
      'number',
      ['string', 'number', 'number', ...touche.map(() => 'string'), 'string'],
      [this.prefixe, this.#derniere, maintenant, ...touche, lignes.join('\n')],
    );
    this.prefixe = module.ccall('zk_frappe_prefixe', 'string', [], []);
    this.#derniere = maintenant;
    return r;
  }
}
