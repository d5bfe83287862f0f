// The page's calls into the module (the same core as the desktop program).
import { attendreModule } from './chargement.js';
import { synchroniserCurseur } from './curseur.js';
import { etat } from './etat.js';
import { peindre } from './carte.js';

// Calls `f` with the address of a copy of `octets` in the module's memory, freed after.
export function avecCopie(octets, f) {
  const { M } = etat;
  const ptr = M._malloc(octets.length);
  try {
    M.HEAPU8.set(octets, ptr);
    return f(ptr);
  } finally {
    M._free(ptr);
  }
}

// Runs one event that may open a box: nothing else reaches the module until it has ended.
export async function appeler(nom, ...args) {
  if (etat.termine) return;
  if (etat.chargement) {
    attendreModule(nom, () => appeler(nom, ...args));
    return;
  }
  if (etat.occupe) return;
  etat.occupe = true;
  try {
    await etat.M.ccall(
      nom,
      'number',
      args.map(() => 'number'),
      args,
      { async: true },
    );
  } finally {
    etat.occupe = false;
    peindre();
    synchroniserCurseur();
  }
}
