// The menu bar's commands, the about box and the end of the program.
import { modal } from './boites.js';
import { cacherBulle } from './bulle.js';
import { enAttente } from './chargement.js';
import { $, liste } from './elements.js';
import { etat } from './etat.js';
import { BarreMenus } from './menus.js';
import { appeler, occuper } from './noyau.js';

function terminer() {
  etat.termine = true;
  cacherBulle();
  $('ecran').hidden = true;
  $('fin').hidden = false;
  $('relancer').focus();
}

// One of the page's own boxes (about, exit), while nothing else runs; false when it cannot open.
async function montrerBoite(id) {
  if (etat.occupe || etat.termine) return false;
  const d = $(id);
  await occuper(() => modal(d, { echap: false, defaut: d.querySelector('.ok') }));
  return true;
}

const aPropos = () => enAttente(aPropos) || montrerBoite('AboutBox');

async function quitter() {
  if (enAttente(quitter)) return;
  if (await montrerBoite('Form2')) terminer();
}

// Command id -> what it does; the "Carte" menu's are added with it (editions.js).
export const actionsMenus = {
  Quitter1: quitter,
  Apprentissage1: () => appeler('zk_apprentissage'),
  interrogation1: () => appeler('zk_interrogation'),
  Situer1: () => appeler('zk_situer'),
  Numeros1: () => appeler('zk_numeros'),
  Serie1: () => appeler('zk_serie'),
  Aproposde1: aPropos,
};
new BarreMenus($('MainMenu1'), actionsMenus, liste);
$('fermer-Form1').addEventListener('click', () => {
  if (!etat.occupe) terminer();
});
$('relancer').addEventListener('click', () => location.reload());
