// The page's calls into the module (the same core as the desktop program).
import { attendreModule } from './chargement.js';
import { etat } from './etat.js';

// What runs after each event, once the module is free again (the map painted, the cursor told
// where the focus is): given by the start-up (demarrage.js).
const apres = [];
export function apresChaqueEvenement(...f) {
  apres.push(...f);
}
export function apresEvenement() {
  for (const f of apres) f();
}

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

// The module can take an event: started, no event running in it, the program not ended.
export const libre = () => Boolean(etat.M) && !etat.occupe && !etat.termine;

// Runs `f` (which may wait: a box, a file) with the module held: nothing else reaches it until
// `f` has ended, however it ends.
export async function occuper(f) {
  etat.occupe = true;
  try {
    return await f();
  } finally {
    etat.occupe = false;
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
  try {
    await occuper(() =>
      etat.M.ccall(
        nom,
        'number',
        args.map(() => 'number'),
        args,
        { async: true },
      ),
    );
  } finally {
    apresEvenement();
  }
}
