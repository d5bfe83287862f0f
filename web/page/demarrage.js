// The page's part of the main window, started here: it draws the map from the module's
// picture, forwards every event to the module (the same core as the desktop program) and plays
// the window operations the core asks for (fenetre.js): labels, the list, the modal boxes.
// The page's state is in etat.js; each of the window's parts in a module of its own.
import { erreur } from './boites.js';
import { carteMontree, chargement, demarrageFini, enAttente, raison } from './chargement.js';
import {
  chargerAffichage,
  configurerCanvas,
  ecouterDensite,
  lireCarte,
  nomAffichage,
  peindre,
  pixelsAffiches,
  prendreAffichage,
  suivreDensite,
} from './carte.js';
import { ajusterFenetre, echellePour, ratioCarte } from './echelle.js';
import { installerBoites } from './elements.js';
import { etat } from './etat.js';
import './fiches.js';
import { fenetre } from './fenetre.js';
import { langueGardee, utiliserLangue } from './langues.js';
import { synchroniserCurseur } from './curseur.js';
import { apresChaqueEvenement, appeler, avecCopie, occuper } from './noyau.js';
import './tactile.js';
import { recevoirTextes, texteDe } from './textes.js';
import { lierModule } from './typeahead.js';
import creerZarkane from './zarkane.mjs';

// The module, instantiated from amorce.js's compiling when that script ran first. The glue's
// hook has no way to report a failure, so the instance's failure rejects here directly.
function creerModule() {
  const amorce = window.zarkaneAmorce;
  if (!amorce) return creerZarkane({ fenetre });
  return new Promise((resoudre, rejeter) => {
    const instantiateWasm = (imports, recevoir) => {
      amorce.module.then((m) => WebAssembly.instantiate(m, imports)).then((i) => recevoir(i), rejeter);
      return {};
    };
    creerZarkane({ fenetre, instantiateWasm }).then(resoudre, rejeter);
  });
}

apresChaqueEvenement(peindre, synchroniserCurseur);

// A press on the map's picture made while the program started (amorce.js; `p` in map pixels),
// carried out in its turn as a tap: pressed and released, the release dropped when the press
// opened a box, as the desktop's.
async function appuiGarde(p) {
  const [x, y] = pixelsAffiches(p);
  const suite = appeler('zk_presse', x, y);
  if (document.querySelector('dialog[open]')) return suite;
  await suite;
  if (etat.occupe || etat.termine) return;
  etat.M._zk_relache(x, y);
  peindre();
}
function suivreAppuisGardes() {
  const amorce = window.zarkaneAmorce;
  if (!amorce) return;
  let pris = 0;
  amorce.surAppui = () => {
    while (pris < amorce.appuis.length) {
      const p = amorce.appuis[pris++];
      if (!enAttente(() => appuiGarde(p))) appuiGarde(p);
    }
  };
  amorce.surAppui();
}
suivreAppuisGardes();

async function demarrer() {
  ajusterFenetre();
  etat.affichageVoulu = echellePour(ratioCarte());
  const affichage =
    etat.affichageVoulu > 1 ? chargerAffichage(etat.affichageVoulu).catch(() => null) : Promise.resolve(null);
  // The picture read by amorce.js when it ran first.
  const carte = window.zarkaneAmorce?.carte ?? lireCarte();
  let bmp;
  try {
    let M;
    [M, bmp] = await Promise.all([creerModule(), carte]);
    lierModule(M);
  } catch (e) {
    arreterChargement();
    erreur(texteDe('ErreurDemarrage', raison(e)));
    return;
  }
  performance.mark('zarkane-module');
  const echec = avecCopie(bmp, (ptr) => etat.M._zk_demarrer(ptr, bmp.length));
  if (echec) {
    arreterChargement();
    return;
  }
  performance.mark('zarkane-demarre');
  // The language chosen at a previous visit, before anything is shown; its pictures are taken
  // with it. The view starts at 1×: only another scale has a picture to take.
  const gardee = langueGardee();
  if (!gardee || gardee === etat.langue || !(await utiliserLangue(gardee, { bmp, affichage }))) {
    etat.echelleVue = etat.affichageVoulu > 1 ? prendreAffichage(etat.affichageVoulu, await affichage) : 1;
    document.documentElement.dataset.echelle = String(etat.echelleVue);
  }
  configurerCanvas();
  peindre();
  carteMontree();
  ecouterDensite();
  window.addEventListener('resize', () => {
    if (!etat.termine) suivreDensite();
  });
  performance.mark('zarkane-interactif');
  // The menus the start-up adds, once the map is on the screen; the frame that shows it is
  // marked for the measures (bench/README.md).
  await new Promise((r) =>
    requestAnimationFrame(() => {
      performance.mark('zarkane-image');
      setTimeout(r);
    }),
  );
  installerBoites();
  // The page's own texts as the core gives them, in the language in use.
  recevoirTextes(etat.M);
  etat.M._zk_menus();
  document.documentElement.dataset.etat = 'pret';
  // The kept progress read: a box may say that it had to be set aside; commands wait meanwhile.
  await occuper(() => etat.M.ccall('zk_conserver', 'number', [], [], { async: true }));
  demarrageFini();
  chargement(false);
}

// A start that failed says so in its box: the map no longer says it is loading, and nothing
// waits for it.
function arreterChargement() {
  demarrageFini();
  delete document.documentElement.dataset.chargement;
  etat.attente.length = 0;
}

const demarrage = demarrer();

// The service worker keeps the site's files; the picture for this screen's density was fetched
// before it ran, so it is asked for once more through it, to be kept too.
if ('serviceWorker' in navigator) {
  const garderAffichage = () => {
    if (etat.echelleVue > 1) fetch(nomAffichage(etat.echelleVue)).catch(() => {});
  };
  // Once the page has loaded and the program has started: the worker's first copies do not
  // compete with the start.
  const charge =
    document.readyState === 'complete'
      ? Promise.resolve()
      : new Promise((r) => window.addEventListener('load', r, { once: true }));
  Promise.all([charge, demarrage.catch((e) => console.error(e))]).then(() => {
    navigator.serviceWorker
      .register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => {
        if (navigator.serviceWorker.controller) garderAffichage();
        else navigator.serviceWorker.addEventListener('controllerchange', garderAffichage, { once: true });
      })
      .catch(() => {});
  });
}
