// Type-ahead search of the list: typed characters build a prefix that restarts after a pause.
// The clock is injected (milliseconds, any origin) so the rule can be tested without waiting.

export const PAUSE_MS = 500;

export class TypeAhead {
  #horloge;
  #derniere = 0;
  #dejaFrappe = false;
  prefixe = '';

  constructor(horlogeMs = () => performance.now()) {
    this.#horloge = horlogeMs;
  }

  // One typed character; returns the row to select, or -1 when nothing should happen.
  caractere(texte, lignes) {
    this.#oublierSiPause();
    this.prefixe += texte;
    return this.#chercher(lignes);
  }

  // Backspace: drops the last character; an empty prefix selects row 0.
  retourArriere(lignes) {
    this.#oublierSiPause();
    this.prefixe = Array.from(this.prefixe).slice(0, -1).join('');
    return this.#chercher(lignes);
  }

  #oublierSiPause() {
    const maintenant = this.#horloge();
    if (!this.#dejaFrappe || maintenant - this.#derniere >= PAUSE_MS) this.prefixe = '';
    this.#derniere = maintenant;
    this.#dejaFrappe = true;
  }

  #chercher(lignes) {
    if (this.prefixe === '') return lignes.length ? 0 : -1;
    const p = this.prefixe.toLocaleLowerCase('fr');
    return lignes.findIndex((l) => l.toLocaleLowerCase('fr').startsWith(p));
  }
}
