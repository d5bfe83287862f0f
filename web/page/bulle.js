// The hint: after the mouse moves over the map, then rests (500 ms); shown 2.5 s (reglages.js).
import { $, canvas } from './elements.js';
import { etat } from './etat.js';
import { reglages, reponse } from './reglages.js';

const element = $('bulle');

export function cacherBulle() {
  clearTimeout(etat.bulleAttente);
  clearTimeout(etat.bulleDuree);
  etat.bulleAttente = etat.bulleDuree = 0;
  element.hidden = true;
}

function suivre(e) {
  if (e.pointerType !== 'mouse') return;
  const position = `${e.clientX},${e.clientY}`;
  const bouge = etat.bulleDerniere !== null && position !== etat.bulleDerniere;
  etat.bulleDerniere = position;
  if (!bouge || etat.bulleDejaMontree) return;
  clearTimeout(etat.bulleAttente);
  etat.bulleAttente = setTimeout(() => montrer(e.clientX, e.clientY), reglages.attenteBulleMs);
}

// Never over the red region: where it usually goes if that is clear, else beside the mouse,
// else beside the region, else not at all. Places are window pixels (the map's, at 1×).
function montrer(cx, cy) {
  etat.bulleAttente = 0;
  if (etat.occupe || etat.termine) return;
  etat.bulleDejaMontree = true;
  const client = $('client');
  const cadre = client.getBoundingClientRect();
  // The map's left edge in the window: at its right in a right-to-left window.
  const origine = $('Panel4').offsetLeft;
  const mx = (cx - cadre.left) / etat.echelleFenetre - origine;
  const my = (cy - cadre.top) / etat.echelleFenetre;
  element.hidden = false;
  const l = element.offsetWidth;
  const h = element.offsetHeight;
  // Where it goes is the core's rule (placeBulle), as on the desktop.
  const { trouvee, x, y } = reponse(
    etat.M,
    etat.M._zk_place_bulle(mx, my, l, h, client.offsetWidth, client.offsetHeight, -origine),
  );
  if (!trouvee) {
    element.hidden = true;
    return;
  }
  element.style.left = `${x + origine}px`;
  element.style.top = `${y}px`;
  etat.bulleDuree = setTimeout(cacherBulle, reglages.dureeBulleMs);
}

canvas.addEventListener('pointerenter', (e) => {
  etat.bulleDejaMontree = false;
  etat.bulleDerniere = e.pointerType === 'mouse' ? `${e.clientX},${e.clientY}` : null;
});
canvas.addEventListener('pointermove', suivre);
canvas.addEventListener('pointerleave', () => {
  cacherBulle();
  etat.bulleDerniere = null;
});
