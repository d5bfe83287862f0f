// The timings and sizes the core decides for both shells (quiz/Reglages.h) and the keyboard
// cursor's ring (quiz/AspectCurseur.h), read from the module once it is there.
export const reglages = Object.seal({
  attenteBulleMs: 0, // the map's hint: after the mouse rests this long
  dureeBulleMs: 0, // shown this long
  pauseFrappeMs: 0, // type-ahead: a pause this long starts a new prefix
  ticChronoMs: 0, // the stopwatch shown again this often while a round runs
  coteEchantillon: 0, // CSS pixels: a legend's sample in "Mes progrès"
  rayonAnneau: 0, // map pixels: the cursor's ring
  traitAnneauBlanc: 0,
  traitAnneau: 0,
  bleuCurseur: '',
});

export function lireReglages(M) {
  Object.assign(reglages, JSON.parse(M.ccall('zk_reglages', 'string', [], [])));
}

// A structured answer of the module (a JSON object, read by name), from its address.
export const reponse = (M, adresse) => JSON.parse(M.UTF8ToString(adresse));
