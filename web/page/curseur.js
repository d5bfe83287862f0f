// The keyboard cursor on the map: the arrows and Enter, and the module told when the map has
// the focus (the overlay it is drawn on: calque.js).
import { cacherBulle } from './bulle.js';
import { peindre } from './carte.js';
import { canvas } from './elements.js';
import { etat } from './etat.js';
import { appeler } from './noyau.js';

const DIRECTIONS = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3 };

// Tells the module whether the map has the focus, once no event is running in it.
export function synchroniserCurseur() {
  if (!etat.M || etat.occupe || etat.termine) return;
  const voulu = document.activeElement === canvas;
  if (voulu === etat.curseurModule) return;
  etat.curseurModule = voulu;
  etat.M._zk_curseur_montre(voulu ? 1 : 0);
  peindre();
}

canvas.addEventListener('focus', synchroniserCurseur);
canvas.addEventListener('blur', synchroniserCurseur);
canvas.addEventListener('keydown', (e) => {
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key in DIRECTIONS) {
    e.preventDefault();
    if (!etat.M || etat.occupe || etat.termine) return;
    synchroniserCurseur();
    etat.M._zk_curseur_deplace(DIRECTIONS[e.key]);
    peindre();
  } else if (e.key === 'Enter' || e.key === ' ') {
    e.preventDefault();
    if (e.repeat || !etat.M) return;
    cacherBulle();
    synchroniserCurseur();
    appeler('zk_curseur_appuie');
  }
});
