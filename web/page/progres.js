// The progress kept in the browser (web/StockageWeb.cpp keeps it; the core decides everything):
// the "Mode" menu's "Mes progrès" and "Chronomètre", the view and the stopwatch in the status
// bar. The view shows what the core says of the chosen pupil: the map filled by band, its
// legend, the counts, the confusions, the same as a list for a screen reader; a press on a
// wilaya says its figures.
import {
  IDOK,
  IDYES,
  MB_DEFBUTTON2,
  MB_ICONINFORMATION,
  MB_ICONQUESTION,
  MB_OK,
  MB_YESNO,
  boite,
  modal,
} from './boites.js';
import { HAUTEUR_CARTE, LARGEUR_CARTE } from './carte.js';
import { enAttente } from './chargement.js';
import { menuClasse, remettre } from './classe.js';
import { actionsMenus } from './commandes.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { articleMenu, separateurMenu } from './menus.js';
import { appeler, libre, occuper } from './noyau.js';
import { reglages, reponse } from './reglages.js';
import { texteDe } from './textes.js';

const REVISER = 10; // the view's result when it closes on "Réviser"

// Put in by the program's start-up, after the exercises: as on the desktop.
export function menuProgres(mesProgres, chronometre) {
  const p = articleMenu('MesProgres1', mesProgres);
  const e = articleMenu('ChangerEleve1', texteDe('MenuChangerEleve'));
  const c = articleMenu('Chronometre1', chronometre, 'menuitemcheckbox');
  p.firstElementChild.dataset.texte = 'MenuMesProgres';
  e.firstElementChild.dataset.texte = 'MenuChangerEleve';
  c.firstElementChild.dataset.texte = 'MenuChronometre';
  $('menu-mode').append(separateurMenu(), p, e, c);
  menuClasse($('menu-mode'));
  actionsMenus.MesProgres1 = ouvrirProgres;
  actionsMenus.ChangerEleve1 = () => appeler('zk_changer_eleve');
  actionsMenus.Chronometre1 = basculerChronometre;
  installerProgres();
  ecrireOuProgres();
  $('OuProgres').hidden = false;
}

// The about box says what is kept and where, in the language in use.
export function ecrireOuProgres() {
  $('OuProgres').textContent = texteDe('AProposProgres', texteDe('AProposProgresPage'));
}

// Module.fenetre.chrono: the stopwatch's text, '' to hide it.
export function montrerChrono(texte) {
  const c = $('Chrono');
  c.textContent = texte;
  c.hidden = !texte;
}

// Module.fenetre.eleve: whose answers the running exercise keeps, '' to hide it. A status: a
// screen reader says it when it changes, which is only when the pupil or the exercise does.
export function montrerEleve(texte) {
  const e = $('Eleve');
  e.textContent = texte;
  e.hidden = !texte;
}

function basculerChronometre() {
  if (enAttente(basculerChronometre)) return;
  if (!etat.M || etat.termine) return;
  const actif = !etat.chronometre;
  etat.chronometre = actif;
  $('Chronometre1').setAttribute('aria-checked', String(actif));
  etat.M._zk_chronometre(actif ? 1 : 0);
  clearInterval(etat.ticChrono);
  etat.ticChrono = 0;
  // Not while an event runs: the module may be waiting for a box.
  if (actif)
    etat.ticChrono = setInterval(() => {
      if (!etat.occupe && !etat.termine) etat.M._zk_tic();
    }, reglages.ticChronoMs);
}

// ---- The view

const exercice = () => Number($('ChoixExercice').value);

// The pupils kept, the one chosen shown; "Anonyme" last. The core says which can be removed.
function remplirEleves() {
  const { eleves, choisi, retirer } = JSON.parse(etat.M.ccall('zk_eleves', 'string', [], []));
  etat.progresEleves = eleves.map((e) => e.nom);
  const choix = $('ChoixEleve');
  const options = eleves.map((e, i) => new Option(e.affiche, String(i)));
  options.push(new Option(texteDe('ProgresAnonyme'), '-1'));
  choix.replaceChildren(...options);
  choix.value = String(choisi);
  $('RetirerEleve').disabled = !retirer;
}

// The view written again from what the core says of the chosen pupil and exercise.
function actualiser() {
  const { M } = etat;
  const {
    rienGarde,
    effacer: peutEffacer,
    reponses,
    comptes,
    record,
    bandes,
    confusions,
    fiches,
  } = JSON.parse(M.ccall('zk_vue_progres', 'string', ['number'], [exercice()]));
  $('RienGarde').hidden = !rienGarde;
  $('EffacerProgres').disabled = !peutEffacer;
  $('Reponses').textContent = reponses;
  $('Comptes').textContent = comptes;
  $('Record').textContent = record;
  const c = confusions.length ? confusions : [texteDe('ProgresAucuneConfusion')];
  $('Confusions').replaceChildren(
    ...c.map((t) => {
      const li = document.createElement('li');
      li.textContent = t;
      return li;
    }),
  );
  peindreCarte();
  const liste = $('ListeProgres');
  liste.replaceChildren(
    ...fiches.map((f, r) => {
      const o = document.createElement('div');
      o.setAttribute('role', 'option');
      o.setAttribute('aria-selected', 'false');
      o.id = `progres-${r}`;
      o.dataset.ligne = String(r);
      o.dataset.bande = String(bandes[r]);
      o.textContent = f;
      return o;
    }),
  );
  const r = etat.progresLigne;
  etat.progresLigne = -1;
  if (r >= 0 && r < fiches.length) montrerLigne(r);
  else $('FicheWilaya').textContent = '';
}

// The map at the scale the main map is shown, each region filled by its band.
function peindreCarte() {
  const { M } = etat;
  const { largeur, hauteur, adresse } = reponse(M, M._zk_carte_progres(exercice()));
  const canvas = $('CarteProgres');
  if (!largeur) return;
  canvas.width = largeur;
  canvas.height = hauteur;
  const pixels = new Uint8ClampedArray(M.HEAPU8.buffer, adresse, largeur * hauteur * 4);
  canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), largeur, hauteur), 0, 0);
}

function peindreLegende() {
  const { M } = etat;
  const echelle = Math.max(1, Math.min(3, Math.ceil(window.devicePixelRatio || 1)));
  const cote = reglages.coteEchantillon;
  const n = cote * echelle;
  for (const canvas of $('MesProgres').querySelectorAll('canvas[data-bande]')) {
    const adresse = M._zk_echantillon(Number(canvas.dataset.bande), cote, echelle);
    canvas.width = n;
    canvas.height = n;
    const pixels = new Uint8ClampedArray(M.HEAPU8.buffer, adresse, n * n * 4);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), n, n), 0, 0);
  }
}

// Row `r`'s figures under the map, and its row of the list selected.
function montrerLigne(r) {
  const options = $('ListeProgres').children;
  if (r < 0 || r >= options.length) return;
  options[etat.progresLigne]?.setAttribute('aria-selected', 'false');
  etat.progresLigne = r;
  options[r].setAttribute('aria-selected', 'true');
  $('ListeProgres').setAttribute('aria-activedescendant', options[r].id);
  options[r].scrollIntoView({ block: 'nearest' });
  $('FicheWilaya').textContent = options[r].textContent;
}

async function nouvelEleve() {
  const d = $('NomEleve');
  const champ = $('NomEleve-valeur');
  champ.value = '';
  const entree = (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    d.querySelector(`[data-bouton="${IDOK}"]`).click();
  };
  champ.addEventListener('keydown', entree);
  const r = await modal(d, { echap: true, defaut: champ });
  champ.removeEventListener('keydown', entree);
  if (r !== IDOK) return;
  const fait = etat.M.ccall('zk_ajouter_eleve', 'number', ['string'], [champ.value]);
  if (!fait) await boite(texteDe('ProgresNomRefuse'), texteDe('MenuMesProgres'), MB_OK | MB_ICONINFORMATION);
  remplirEleves();
  actualiser();
}

// Asks `question` ("Non" the default: Enter erases nothing); on "Oui", calls the core's
// `fonction` (which may say in a box that it could not write) and shows the view again.
async function confirmerPuis(question, fonction, types = [], valeurs = []) {
  if ((await boite(question, texteDe('MenuMesProgres'), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)) !== IDYES) return;
  await etat.M.ccall(fonction, 'number', types, valeurs, { async: true });
  remplirEleves();
  actualiser();
}

async function effacer() {
  const choix = $('ChoixEleve');
  if (Number(choix.value) < 0) return;
  const nom = etat.progresEleves[Number(choix.value)];
  const question = nom ? texteDe('ProgresEffacerConfirmer', nom) : texteDe('ProgresEffacerConfirmerMoi');
  await confirmerPuis(question, 'zk_effacer_progres');
}

// The chosen pupil's name removed with all her progress.
async function retirerEleve() {
  const nom = etat.progresEleves[Number($('ChoixEleve').value)];
  if (nom) await confirmerPuis(texteDe('ProgresRetirerConfirmer', nom), 'zk_retirer_eleve', ['string'], [nom]);
}

// Opens "Mes progrès" on the exercise running (else "Situer"); "Réviser" closes it and starts
// the revision series.
export async function ouvrirProgres() {
  if (enAttente(ouvrirProgres)) return;
  if (!libre()) return;
  let revision = null;
  await occuper(async () => {
    // What another tab wrote since, whether or not its storage event came.
    etat.M.ccall('zk_actualiser_progres', 'number', ['string'], ['']);
    $('ChoixExercice').value = String(etat.M._zk_progres_exercice());
    etat.progresLigne = -1;
    remplirEleves();
    actualiser();
    peindreLegende();
    const d = $('MesProgres');
    const attente = modal(d, { echap: true });
    // "Fermer" has the keyboard, the box shown from its top (the map) on a short screen.
    $('FermerProgres').focus({ preventScroll: true });
    d.scrollTop = 0;
    const r = await attente;
    if (r === REVISER) revision = exercice();
  });
  if (revision !== null) await appeler('zk_reviser', revision);
}

// Another tab wrote the progress: the core reads it again, and the view, when open, shows it.
// Not while the module waits for a box of an event (the view reads it again when it opens).
function suivreStockage(e) {
  const { M } = etat;
  if (!M || etat.termine || e.storageArea !== localStorage) return;
  const vue = $('MesProgres');
  if (etat.occupe && !vue.open) return;
  if (!M.ccall('zk_actualiser_progres', 'number', ['string'], [e.key ?? ''])) return;
  if (!vue.open) return;
  const r = etat.progresLigne;
  remplirEleves();
  etat.progresLigne = r;
  actualiser();
}

// The view's controls, made once its box is in the page.
function installerProgres() {
  window.addEventListener('storage', suivreStockage);
  const d = $('MesProgres');
  $('ChoixExercice').addEventListener('change', () => {
    etat.progresLigne = -1;
    actualiser();
  });
  $('ChoixEleve').addEventListener('change', () => {
    const i = Number($('ChoixEleve').value);
    etat.M.ccall('zk_choisir_eleve', 'number', ['string', 'number'], [etat.progresEleves[i] ?? '', i < 0 ? 1 : 0]);
    remplirEleves();
    actualiser();
  });
  $('NouvelEleve').addEventListener('click', nouvelEleve);
  $('RetirerEleve').addEventListener('click', retirerEleve);
  $('EffacerProgres').addEventListener('click', effacer);
  $('RemettreProgres').addEventListener('click', async () => {
    if (!(await remettre()))
      await boite(texteDe('ProgresRienGarde'), texteDe('MenuMesProgres'), MB_OK | MB_ICONINFORMATION);
  });
  // A press or a tap on a wilaya: its figures. The canvas shows the 1× picture's box, scaled.
  $('CarteProgres').addEventListener('click', (e) => {
    const c = e.currentTarget.getBoundingClientRect();
    const x = Math.floor(((e.clientX - c.left) * LARGEUR_CARTE) / c.width);
    const y = Math.floor(((e.clientY - c.top) * HAUTEUR_CARTE) / c.height);
    montrerLigne(etat.M._zk_progres_ligne(x, y));
  });
  const liste = $('ListeProgres');
  liste.addEventListener('click', (e) => {
    const o = e.target.closest('[role="option"]');
    if (o) montrerLigne(Number(o.dataset.ligne));
  });
  liste.addEventListener('keydown', (e) => {
    const n = liste.children.length;
    const r = etat.progresLigne;
    const page = 10;
    const cible = {
      ArrowDown: r < 0 ? 0 : Math.min(n - 1, r + 1),
      ArrowUp: r < 0 ? 0 : Math.max(0, r - 1),
      PageDown: Math.min(n - 1, Math.max(r, 0) + page),
      PageUp: Math.max(0, r - page),
      Home: 0,
      End: n - 1,
    }[e.key];
    if (cible === undefined) return;
    e.preventDefault();
    montrerLigne(cible);
  });
  // Letters typed in a field or a list are theirs, not the buttons' shortcuts (boites.js).
  d.querySelector('.corps-progres').addEventListener('keydown', (e) => {
    if ([...e.key].length === 1) e.stopPropagation();
  });
}
