// Module.fenetre: the window operations the C++ module calls (web/FenetreWeb.cpp), each by its
// name there, with the same arguments.
import { boite, choix, choixEleve, erreur, nombre } from './boites.js';
import { $, canvas, liste } from './elements.js';
import { menuCarte } from './editions.js';
import { changerLangue, menuLangue } from './langues.js';
import { etat } from './etat.js';
import { montrerSelection, options } from './liste.js';
import { articleMenu, separateurMenu } from './menus.js';
import { ecrireNomPanneau, remplirLigne, resserrerAvantImage } from './panneau.js';
import { menuProgres, montrerChrono, montrerEleve } from './progres.js';
import { texteDe } from './textes.js';

export const fenetre = {
  // The whole list, in table order: per row its name (Arabic in Arabic, else French), its name
  // in the other script ('' when the names switch is off) and what a reader reads of it. Nothing stays selected.
  remplirListe(lignesListe) {
    const { lignes, arabes } = etat;
    const autreTable = lignesListe.length !== lignes.length;
    montrerSelection(-1);
    lignes.length = 0;
    arabes.length = 0;
    const fragment = document.createDocumentFragment();
    lignesListe.forEach(({ nom, autre }) => {
      const r = lignes.length;
      const o = document.createElement('div');
      o.setAttribute('role', 'option');
      o.setAttribute('aria-selected', 'false');
      o.id = `ligne-${r}`;
      o.dataset.ligne = String(r);
      lignes.push(nom);
      arabes.push(autre ?? '');
      remplirLigne(o, r);
      fragment.append(o);
    });
    liste.classList.toggle(
      'deux-lignes',
      arabes.some((x) => x),
    );
    liste.replaceChildren(fragment);
    if (autreTable) liste.scrollTop = 0;
  },
  ecrire(label, texte) {
    $(label).textContent = texte;
    resserrerAvantImage($(label));
  },
  // Label10: a name with its name in the other script ('' for none), or a text of the modes.
  nom(francais, arabe) {
    ecrireNomPanneau(francais, arabe);
    resserrerAvantImage($('Label10'));
  },
  selectionner(r) {
    montrerSelection(r);
  },
  boite,
  choix,
  choixEleve,
  nombre,
  erreur,
  validation(actif) {
    etat.parValidation = actif;
  },
  // What a screen reader gets besides the visible texts (the core's Lecteur).
  nommer(quoi, texte) {
    switch (quoi) {
      case 'NomCarte':
        canvas.setAttribute('aria-label', texte);
        break;
      case 'NomListe':
        liste.setAttribute('aria-label', texte);
        break;
      case 'AideCarte':
        $('aide-carte').textContent = texte;
        break;
      case 'BulleCarte':
        $('bulle').textContent = texte;
        break;
      case 'AideListe':
        liste.setAttribute('aria-description', texte);
        break;
      // The question and the last verdict, read with the map and the list; empty: their own.
      case 'Exercice':
        $('description-exercice').textContent = texte;
        canvas.setAttribute('aria-describedby', texte ? 'description-exercice' : 'aide-carte');
        if (texte) liste.setAttribute('aria-describedby', 'description-exercice');
        else liste.removeAttribute('aria-describedby');
        break;
      case 'ValeurBon':
        $('Label3').setAttribute('aria-label', texte);
        break;
      case 'ValeurFaux':
        $('Label4').setAttribute('aria-label', texte);
        break;
    }
  },
  // Row `ligne` carries `texte` (the postal code shown), every other row nothing.
  decrireLigne(ligne, texte) {
    for (const o of liste.querySelectorAll('[aria-description]')) o.removeAttribute('aria-description');
    if (ligne >= 0 && texte) options()[ligne]?.setAttribute('aria-description', texte);
  },
  // The keyboard cursor on row `ligne` (-1: none); `contour`: its region is red.
  curseur(ligne, contour) {
    etat.curseurLigne = ligne;
    etat.curseurContour = contour;
    etat.curseurAJour = false;
  },
  menuExercices(situer, numeros) {
    const [s, n] = [articleMenu('Situer1', situer), articleMenu('Numeros1', numeros)];
    const serie = articleMenu('Serie1', texteDe('MenuSerie'));
    s.firstElementChild.dataset.texte = 'Situer';
    n.firstElementChild.dataset.texte = 'Numeros';
    serie.firstElementChild.dataset.texte = 'MenuSerie';
    $('menu-mode').append(separateurMenu(), s, n, serie);
  },
  menuProgres,
  chrono: montrerChrono,
  eleve: montrerEleve,
  menuCarte,
  menuLangue,
  langue: changerLangue,
};
