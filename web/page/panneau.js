// The panel's labels and the names in the other script beside the names (list rows and Label10).
import { enAttente } from './chargement.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { options } from './liste.js';

const ECART_EXERCICE = 8; // CSS pixels

// A panel text wider than the room the form leaves it (only the exercises write such texts) is
// narrowed, as the desktop program narrows its face, to end before the next label on its line.
// Done before the next frame, once for all the labels written meanwhile: measuring forces a
// layout, which each write would otherwise pay (the start-up writes several).
export function resserrerAvantImage(l) {
  const { aResserrer } = etat;
  if (aResserrer.size === 0) {
    requestAnimationFrame(() => {
      const labels = [...aResserrer];
      aResserrer.clear();
      for (const x of labels) x.style.transform = '';
      for (const x of labels) resserrer(x);
    });
  }
  aResserrer.add(l);
}

function resserrer(l) {
  l.style.transform = '';
  const panneau = l.parentElement;
  if (!l.textContent.trim()) return;
  // Along the line as it is read: from the panel's right edge in a right-to-left window.
  const rtl = getComputedStyle(panneau).direction === 'rtl';
  const debut = (v) => (rtl ? panneau.clientWidth - v.offsetLeft - v.offsetWidth : v.offsetLeft);
  const gauche = debut(l);
  const haut = l.offsetTop;
  const bas = haut + l.offsetHeight;
  let droite = panneau.clientWidth;
  for (const v of panneau.children) {
    if (v === l || debut(v) <= gauche || !v.textContent.trim()) continue;
    if (v.offsetTop < bas && haut < v.offsetTop + v.offsetHeight) droite = Math.min(droite, debut(v));
  }
  // An exercise's place in the round ends in a number and the question to its right starts with
  // a capital: side by side in italics they would read as one word.
  const place = droite - gauche - (etat.parValidation ? ECART_EXERCICE : 0);
  // How far to narrow is the core's rule, as on the desktop.
  const etirement = l.offsetWidth > place && etat.M ? etat.M._zk_etirement(l.offsetWidth, place) : 100;
  if (etirement < 100) l.style.transform = `scaleX(${etirement / 100})`;
}

// The name in the other script: Arabic beside a French name, French beside an Arabic one.
function autreNom(texte) {
  const a = document.createElement('span');
  if (etat.langue === 'ar') {
    a.className = 'latin';
    a.lang = 'fr';
  } else {
    a.className = 'arabe';
    a.lang = 'ar';
  }
  // A French name keeps the line's direction: under an Arabic name, it starts where that one does.
  if (a.lang === 'ar') a.dir = 'rtl';
  a.textContent = texte;
  return a;
}

// A list row: the name, then on a line of its own the other one, read as both.
export function remplirLigne(o, r) {
  const autre = etat.arabes[r];
  o.textContent = etat.lignes[r];
  if (!autre) return;
  const virgule = document.createElement('span');
  virgule.className = 'pour-lecteur';
  virgule.textContent = etat.langue === 'ar' ? '، ' : ', ';
  o.append(virgule, autreNom(autre));
}

// Label10: the text the core gives, with the name in the other script after it when it gives one.
export function ecrireNomPanneau(nom, autre) {
  const l = $('Label10');
  l.textContent = nom;
  if (!autre) return;
  l.append('\u00a0\u00a0', autreNom(autre));
}

// The core fills the list and the panel again, with or without the Arabic names.
export function afficherNomsArabes(oui) {
  if (enAttente(() => afficherNomsArabes(oui))) return;
  if (!etat.M || etat.occupe || etat.termine) return;
  etat.nomsArabes = oui;
  $('NomsArabes1')?.setAttribute('aria-checked', String(oui));
  etat.M._zk_noms_arabes(oui ? 1 : 0);
  if (etat.selection >= 0) options()[etat.selection]?.scrollIntoView({ block: 'nearest' });
}
