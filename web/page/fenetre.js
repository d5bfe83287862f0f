// Module.fenetre: the window operations the C++ module calls (web/FenetreWeb.cpp), each by its
// name there, with the same arguments.
import { boite, choix, erreur, nombre } from './boites.js';
import { $, canvas, liste, NOM_CARTE } from './elements.js';
import { menuCarte } from './editions.js';
import { etat } from './etat.js';
import { montrerSelection } from './liste.js';
import { articleMenu, separateurMenu } from './menus.js';
import { ecrireNomPanneau, remplirLigne, resserrerAvantImage } from './panneau.js';

export const fenetre = {
  // The whole list at once, in table order, each row with its Arabic name ('' for none).
  remplirListe(noms, lignesArabes) {
    const { lignes, arabes } = etat;
    const fragment = document.createDocumentFragment();
    noms.forEach((texte, r) => {
      const o = document.createElement('div');
      o.setAttribute('role', 'option');
      o.setAttribute('aria-selected', 'false');
      o.id = `ligne-${lignes.length}`;
      o.dataset.ligne = String(lignes.length);
      lignes.push(texte);
      arabes.push(lignesArabes[r] ?? '');
      remplirLigne(o, lignes.length - 1);
      fragment.append(o);
    });
    liste.append(fragment);
  },
  viderListe() {
    montrerSelection(-1);
    etat.lignes.length = 0;
    etat.arabes.length = 0;
    liste.replaceChildren();
    liste.scrollTop = 0;
  },
  ecrire(label, texte) {
    if (label === 'Label10') {
      etat.nomAffiche = texte;
      ecrireNomPanneau();
    } else {
      $(label).textContent = texte;
    }
    resserrerAvantImage($(label));
  },
  selectionner(r) {
    montrerSelection(r);
  },
  boite,
  choix,
  nombre,
  erreur,
  validation(actif) {
    etat.parValidation = actif;
  },
  // The question and the last verdict, read with the map and the list; empty: their own.
  decrire(texte) {
    $('description-exercice').textContent = texte;
    canvas.setAttribute('aria-describedby', texte ? 'description-exercice' : 'aide-carte');
    if (texte) liste.setAttribute('aria-describedby', 'description-exercice');
    else liste.removeAttribute('aria-describedby');
  },
  curseur(ligne, texte) {
    etat.curseurLigne = ligne;
    etat.curseurAJour = false;
    canvas.setAttribute('aria-label', ligne < 0 ? NOM_CARTE : `${NOM_CARTE} : ${texte}`);
  },
  menuExercices(situer, numeros) {
    $('menu-mode').append(separateurMenu(), articleMenu('Situer1', situer), articleMenu('Numeros1', numeros));
  },
  menuCarte,
};
