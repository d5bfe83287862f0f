// The panel's labels and the Arabic names beside the French ones (list rows and Label10).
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
  const gauche = l.offsetLeft;
  const haut = l.offsetTop;
  const bas = haut + l.offsetHeight;
  let droite = panneau.clientWidth;
  for (const v of panneau.children) {
    if (v === l || v.offsetLeft <= gauche || !v.textContent.trim()) continue;
    if (v.offsetTop < bas && haut < v.offsetTop + v.offsetHeight) droite = Math.min(droite, v.offsetLeft);
  }
  // An exercise's place in the round ends in a number and the question to its right starts with
  // a capital: side by side in italics they would read as one word.
  const place = droite - gauche - (etat.parValidation ? ECART_EXERCICE : 0);
  // How far to narrow is the core's rule, as on the desktop.
  const etirement = l.offsetWidth > place && etat.M ? etat.M._zk_etirement(l.offsetWidth, place) : 100;
  if (etirement < 100) l.style.transform = `scaleX(${etirement / 100})`;
}

// A list row: the French name, then on a line of its own the Arabic one, read as both.
export function remplirLigne(o, r) {
  const arabe = etat.arabes[r];
  o.textContent = etat.lignes[r];
  if (!arabe) return;
  const virgule = document.createElement('span');
  virgule.className = 'pour-lecteur';
  virgule.textContent = ', ';
  const a = document.createElement('span');
  a.className = 'arabe';
  a.lang = 'ar';
  a.dir = 'rtl';
  a.textContent = arabe;
  o.append(virgule, a);
}

// Label10: the text the core gives, with the Arabic name after it when it gives one.
export function ecrireNomPanneau(francais, arabe) {
  const l = $('Label10');
  l.textContent = francais;
  if (!arabe) return;
  const a = document.createElement('span');
  a.className = 'arabe';
  a.lang = 'ar';
  a.dir = 'rtl';
  a.textContent = arabe;
  l.append('\u00a0\u00a0', a);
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
