// The "Carte" menu: the editions of the map, and the Arabic names.
import { erreur } from './boites.js';
import { chargement, enAttente, raison } from './chargement.js';
import { remplacerCarte } from './carte.js';
import { actionsMenus } from './commandes.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { articleMenu, menuAjoute, separateurMenu } from './menus.js';
import { apresEvenement, libre } from './noyau.js';
import { afficherNomsArabes } from './panneau.js';
import { texteDe } from './textes.js';

// Shows edition i: its pictures fetched first (the other editions' only now: they are not part
// of a first visit), then the core changes the map. A picture that cannot be had leaves the
// edition in use, with an error box.
async function changerEdition(i) {
  if (enAttente(() => changerEdition(i))) return;
  if (!libre() || i === etat.editionCourante) {
    cocherEdition();
    return;
  }
  const { osm } = etat.editions[i];
  // The edition's picture lettered for the language in use.
  const fichier = etat.M.ccall('zk_fichier_carte', 'string', ['number', 'string'], [i, etat.langue]);
  chargement(true);
  let echec;
  try {
    echec = await remplacerCarte(fichier, (ptr, longueur) => etat.M._zk_edition(i, ptr, longueur));
  } catch (e) {
    cocherEdition();
    chargement(false);
    erreur(texteDe('ErreurCarteHorsLigne', raison(e)));
    return;
  }
  if (!echec) {
    etat.editionCourante = i;
    $('CreditCarte').hidden = !osm;
    $('CreditOsm').hidden = !osm;
  }
  cocherEdition();
  apresEvenement();
  chargement(false);
}

function cocherEdition() {
  etat.editions.forEach((e, i) => $(e.id)?.setAttribute('aria-checked', String(i === etat.editionCourante)));
}

// Put in by the program's start-up, between "Mode" and "Aide", with the core's texts.
export function menuCarte({ titre, editions, arabe, credit, creditBarre }) {
  etat.editions = editions.map(({ titre: t, fichier, osm, texte, nombre }) => ({
    titre: t,
    fichier,
    osm,
    id: `Wilayas${nombre}`,
    texte,
    nombre: Number(nombre),
  }));
  const { li: entree, menu } = menuAjoute('Carte1', 'menu-carte', 'MenuCarte', titre);
  etat.editions.forEach((e, i) => {
    const article = articleMenu(e.id, e.titre, 'menuitemradio');
    article.firstElementChild.dataset.texte = e.texte;
    menu.append(article);
    actionsMenus[e.id] = () => changerEdition(i);
  });
  menu.append(separateurMenu(), articleMenu('NomsArabes1', arabe, 'menuitemcheckbox'));
  actionsMenus.NomsArabes1 = () => afficherNomsArabes(!etat.nomsArabes);
  $('Aide1').parentElement.before(entree);
  cocherEdition();
  $('CreditOsm').textContent = credit;
  $('CreditCarte').textContent = creditBarre;
  $('CreditOsm').dataset.texte = 'CreditOsm';
  $('CreditCarte').dataset.texte = 'BarreCreditOsm';
  const osm = etat.editions[etat.editionCourante]?.osm ?? false;
  $('CreditCarte').hidden = !osm;
  $('CreditOsm').hidden = !osm;
}
