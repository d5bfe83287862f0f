// Type-ahead search of the list. The rule is the core's (quiz/Saisie.h), called through the
// module; this class keeps the search's state between keys and reads the clock. The clock is
// injected (milliseconds, any origin) so the rule can be tested without waiting.

export const PAUSE_MS = 500; // RechercheFrappe::kPauseMs

let module = null;

// The module whose rule decides. The page's module gives itself when it starts.
export function lierModule(m) {
  module = m;
}
globalThis.addEventListener?.('zarkane-module', (e) => lierModule(e.detail));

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
    if (!module) return -1;
    const maintenant = this.#horloge();
    const r = module.ccall(fonction, 'number', ['string', 'number', 'number', ...touche.map(() => 'string'), 'string'],
      [this.prefixe, this.#derniere, maintenant, ...touche, lignes.join('\n')]);
    this.prefixe = module.ccall('zk_frappe_prefixe', 'string', [], []);
    this.#derniere = maintenant;
    return r;
  }
}
