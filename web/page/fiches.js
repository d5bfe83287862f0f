// The teacher's sheets (fichier › Fiches à imprimer…): the desktop dialog's choices, the A4 page
// as the core lays it out (zk_fiche, in millimetres, measured with the page's fonts) painted as
// SVG over the edition's outlines (so that it prints as vectors), and the browser's own print
// dialog, which also saves a PDF. The SVG's unit is the millimetre of paper (zarkane.css sizes it).
import { annoncerRefus, nombreLu } from './boites.js';
import { enAttente, raison } from './chargement.js';
import { actionsMenus } from './commandes.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { texteDe } from './textes.js';

const MUETTE = 0; // zk_fiche's kinds of sheet
const SVG = 'http://www.w3.org/2000/svg';
const MM_PAR_POINT = 25.4 / 72;
const MM_PAR_PX = 25.4 / 96; // a CSS pixel on paper
// The texts of the list or the key, grouped (zk_fiche's roles).
const EN_LISTE = new Set(['numero', 'nom', 'tete', 'francais', 'arabe']);

const dialogue = () => $('DialogueFiches');
const champ = (id) => $(id);

// The choices as zk_fiche takes them; `serie` the last valid one.
function choix() {
  return {
    genre: Number(champ('genreFiche').value),
    edition: Number(champ('carteFiche').value),
    noms: Number(champ('nomsFiche').value),
    serie: etat.fiches.serie,
    langue: champ('langueFiche').value,
  };
}

function serieLue() {
  const { serieMin, serieMax } = etat.fiches.bornes;
  return nombreLu(champ('serieFiche').value, serieMin, serieMax);
}

// The series number refused as the exercises' prompt refuses it, with the catalogue's message;
// `encore`: refused again (Enter, "Imprimer…"), the message goes for a moment to be read again.
function refuserSerie(encore = false) {
  const { serieMin, serieMax } = etat.fiches.bornes;
  const message = champ('serieFiche-erreur');
  clearTimeout(etat.fiches.remise);
  if (encore) etat.fiches.remise = annoncerRefus(message, serieMin, serieMax);
  else message.textContent = texteDe('NombreInvalide', serieMin, serieMax);
  champ('serieFiche').setAttribute('aria-invalid', 'true');
}

function accepterSerie() {
  clearTimeout(etat.fiches.remise);
  champ('serieFiche-erreur').textContent = '';
  champ('serieFiche').removeAttribute('aria-invalid');
}

// The outlines of the edition of `wilayas` wilayas, fetched once: the SVG tools/mapgen writes,
// kept by the service worker; its text (for the module) and its element (also the class view's map).
export function contours(wilayas) {
  const fichier = `fiches/contours-${wilayas}.svg`;
  const { cartes } = etat.fiches;
  if (!cartes.has(fichier)) {
    const lu = fetch(fichier)
      .then((r) => {
        if (!r.ok) throw new Error(`${r.status} ${r.statusText}`);
        return r.text();
      })
      .then((texte) => ({ texte, svg: new DOMParser().parseFromString(texte, 'image/svg+xml').documentElement }));
    lu.catch(() => cartes.delete(fichier));
    cartes.set(fichier, lu);
  }
  return cartes.get(fichier);
}

const noeud = (nom, attributs = {}) => {
  const el = document.createElementNS(SVG, nom);
  for (const [a, v] of Object.entries(attributs)) el.setAttribute(a, String(v));
  return el;
};

// The sheet's fonts (zarkane.css) as the canvas writes them: the core lays the page out with
// these widths (Module.fiches.mesurer), and each text is centred in its box with these heights.
const contexte = document.createElement('canvas').getContext('2d');
function metriques(texte, points, gras, italique) {
  const police = getComputedStyle(document.documentElement).getPropertyValue('--police');
  contexte.font = `${italique ? 'italic ' : ''}${gras ? 'bold ' : ''}${points}pt ${police}`;
  return contexte.measureText(texte);
}
const mesurer = (texte, points, gras, italique) => metriques(texte, points, gras, italique).width * MM_PAR_PX;

// A text of the page in its box: vertically centred on its font's line, at its side of the box.
function texteSvg(t, rtl) {
  const m = metriques(t.texte, t.points, t.gras, t.italique);
  const montee = m.fontBoundingBoxAscent * MM_PAR_PX;
  const descente = m.fontBoundingBoxDescent * MM_PAR_PX;
  const { x, largeur } = t;
  const [ancre, xa] = {
    gauche: [rtl ? 'end' : 'start', x],
    droite: [rtl ? 'start' : 'end', x + largeur],
    centre: ['middle', x + largeur / 2],
  }[t.alignement];
  const el = noeud('text', {
    class: t.role,
    x: xa,
    y: t.y + t.hauteur / 2 + (montee - descente) / 2,
    'font-size': t.points * MM_PAR_POINT,
    'text-anchor': ancre,
    'data-largeur': largeur,
  });
  if (t.gras) el.setAttribute('font-weight', 'bold');
  if (t.italique) el.setAttribute('font-style', 'italic');
  ecrireIsole(el, t.texte);
  return el;
}

// A text whose values the core isolated (FSI … PDI) written with each value in a span isolated
// as CSS does it, in the direction of its first strong letter: the marks themselves are left out,
// since a PDF viewer would read them in place of the letter they stand on.
function ecrireIsole(el, texte) {
  for (const [i, morceau] of texte.split(/[\u2068\u2069]/).entries()) {
    if (!morceau) continue;
    if (i % 2 === 0) {
      el.append(morceau);
      continue;
    }
    const fort = /[A-Za-z\u00c0-\u024f\u0590-\u08ff]/.exec(morceau)?.[0] ?? '';
    el.append(noeud('tspan', { direction: /[\u0590-\u08ff]/.test(fort) ? 'rtl' : 'ltr', 'unicode-bidi': 'isolate' }));
    el.lastChild.textContent = morceau;
  }
}

// The edition's outlines, a map pixel p landing at (x0, y0) + p·echelle mm.
function contoursSvg(modele, x0, y0, echelle, trait) {
  const traits = modele.querySelector('#contours').cloneNode(true);
  traits.removeAttribute('id');
  for (const el of traits.querySelectorAll('[id]')) el.removeAttribute('id');
  traits.setAttribute('transform', `translate(${x0} ${y0}) scale(${echelle})`);
  traits.setAttribute('stroke-width', String(trait / echelle));
  traits.setAttribute('stroke-linecap', 'round');
  return traits;
}

const cadreSvg = (x, y, largeur, hauteur, trait) =>
  noeud('rect', { x, y, width: largeur, height: hauteur, fill: 'none', stroke: '#000', 'stroke-width': trait });

// The map: the edition's outlines placed and scaled as the core says, its insets (the outlines
// again, enlarged and clipped to their box, framed there and on the map they enlarge), and its
// numbers.
function carte(modele, c) {
  const svg = noeud('svg', { class: 'carte-fiche', 'aria-hidden': 'true', overflow: 'visible' });
  const principale = contoursSvg(modele, c.x0, c.y0, c.echelle, c.trait);
  principale.setAttribute('class', 'contours');
  svg.append(principale);
  for (const e of c.encarts) {
    // A nested view clips to its box.
    const vue = noeud('svg', { class: 'encart', x: e.x, y: e.y, width: e.largeur, height: e.hauteur });
    vue.setAttribute('viewBox', `${e.x} ${e.y} ${e.largeur} ${e.hauteur}`);
    vue.append(contoursSvg(modele, e.x0, e.y0, e.echelle, c.trait));
    svg.append(vue);
    const sur = e.sur < 0 ? c : c.encarts[e.sur];
    svg.append(
      cadreSvg(e.x, e.y, e.largeur, e.hauteur, e.traitCadre),
      cadreSvg(
        sur.x0 + e.cadreX * sur.echelle,
        sur.y0 + e.cadreY * sur.echelle,
        e.cadreLargeur * sur.echelle,
        e.cadreHauteur * sur.echelle,
        e.traitCadre,
      ),
    );
  }
  const numeros = noeud('g', {
    'font-size': c.points * MM_PAR_POINT,
    'font-weight': 'bold',
    'text-anchor': 'middle',
    'dominant-baseline': 'central',
  });
  for (const n of c.numeros) {
    if (n.renvoi) {
      if (n.trait)
        numeros.append(
          noeud('line', {
            x1: n.pointX,
            y1: n.pointY,
            x2: n.finX,
            y2: n.finY,
            stroke: '#000',
            'stroke-width': c.traitRenvoi,
          }),
        );
      numeros.append(noeud('circle', { cx: n.pointX, cy: n.pointY, r: c.rayonPoint }));
    }
    const t = noeud('text', { x: n.x, y: n.y });
    t.textContent = String(n.numero);
    numeros.append(t);
  }
  svg.append(numeros);
  return svg;
}

// A page of the sheet as the core lays it out (zk_fiche), within its margins: the texts, the rules
// and the map, in that order; the list's, the key's or the answer lines' texts in their own group.
function feuille(f, modele, page = 0) {
  const { marge, largeur, hauteur } = f;
  const el = noeud('svg', {
    class: page ? 'feuille suite' : 'feuille',
    viewBox: `${marge} ${marge} ${largeur - 2 * marge} ${hauteur - 2 * marge}`,
    preserveAspectRatio: 'xMinYMin slice',
    lang: f.langue,
    direction: f.rtl ? 'rtl' : 'ltr',
  });
  let groupe = null;
  const liste = () => {
    if (!groupe) el.append((groupe = noeud('g', { class: f.liste })));
    return groupe;
  };
  for (const e of f.elements.filter((x) => x.page === page)) {
    if (e.genre === 'carte') el.append(carte(modele, f.carte));
    else if (e.genre === 'trait')
      liste().append(
        noeud('line', {
          x1: e.x,
          y1: e.y,
          x2: e.x + e.longueur,
          y2: e.y,
          stroke: e.gris ? '#808080' : '#000',
          'stroke-width': e.epaisseur,
        }),
      );
    else if (EN_LISTE.has(e.role)) liste().append(texteSvg(e, f.rtl));
    else el.append(texteSvg(e, f.rtl));
  }
  return el;
}

// Draws the sheet of the current choices into the preview; the last asked for wins. The core
// lays it out once the edition's outlines are in the module and the fonts ready to be measured.
async function actualiser() {
  const muette = Number(champ('genreFiche').value) === MUETTE;
  // A blank map shows every number: neither the names nor the series change it.
  champ('nomsFiche').disabled = muette;
  champ('serieFiche').disabled = muette;
  const c = choix();
  const numero = ++etat.fiches.numero;
  const papier = $('apercuFiche');
  papier.setAttribute('aria-busy', 'true');
  const { nombre } = etat.editions[c.edition];
  let modele;
  try {
    modele = await contours(nombre);
    // The Arabic letters' font, before the texts are measured.
    await Promise.all(
      ['10px', 'bold 10px'].map((p) => document.fonts.load(`${p} "Zarkane Arabe"`, 'ع').catch(() => null)),
    );
  } catch (e) {
    if (numero === etat.fiches.numero) papier.replaceChildren(ligneErreur(e));
    return;
  }
  if (numero !== etat.fiches.numero || !dialogue().open) return;
  const { M } = etat;
  if (!etat.fiches.donnees.has(nombre)) {
    if (M.ccall('zk_contours_fiche', 'number', ['number', 'string'], [c.edition, modele.texte])) return;
    etat.fiches.donnees.add(nombre);
  }
  M.fiches = { mesurer };
  const texte = M.ccall(
    'zk_fiche',
    'string',
    ['number', 'number', 'number', 'number', 'string'],
    [c.genre, c.edition, c.noms, c.serie, c.langue],
  );
  if (!texte) return;
  const f = { ...JSON.parse(texte), langue: c.langue };
  const el = feuille(f, modele.svg);
  // A key's second page: printed after the first, out of the preview's frame.
  const suites = Array.from({ length: f.pages - 1 }, (_, i) => feuille(f, modele.svg, i + 1));
  papier.replaceChildren(el, ...suites);
  papier.setAttribute('aria-busy', 'false');
  el.dataset.numeros = f.numerosListes.join(' ');
}

function ligneErreur(e) {
  const p = document.createElement('p');
  p.className = 'erreur-fiche';
  p.setAttribute('role', 'alert');
  p.textContent = texteDe('ErreurCarteHorsLigne', raison(e));
  return p;
}

async function imprimer() {
  const n = serieLue();
  if (!champ('serieFiche').disabled && n === null) {
    refuserSerie(true);
    champ('serieFiche').focus();
    return;
  }
  await etat.fiches.attente;
  window.print();
}

function fermer() {
  const d = dialogue();
  if (!d.open) return;
  d.close();
  $('ecran').inert = false;
  delete document.documentElement.dataset.fiches;
  etat.occupe = false;
  const retour = etat.fiches.retour;
  etat.fiches.retour = null;
  (retour?.isConnected ? retour : $('ListBox21')).focus();
}

// Alt and a label's underlined letter goes to its field, as in the desktop dialog; a button's
// underlined first letter presses it, with Alt, or alone where no field takes the letters (as in
// the page's other boxes).
function mnemonique(e) {
  if (e.ctrlKey || e.metaKey || [...e.key].length !== 1) return false;
  if (!e.altKey && e.target.matches('input, select')) return false;
  const lettre = e.key.toLocaleLowerCase();
  const d = dialogue();
  if (e.altKey) {
    const label = [...d.querySelectorAll('label')].find(
      (l) => l.querySelector('.mnemonique')?.textContent.toLocaleLowerCase() === lettre,
    );
    if (label) {
      $(label.htmlFor)?.focus();
      return true;
    }
  }
  const bouton = [...d.querySelectorAll('.boutons button')].find(
    (b) => b.textContent.trim()[0]?.toLocaleLowerCase() === lettre,
  );
  bouton?.click();
  return !!bouton;
}

function remplirChoix() {
  const { M } = etat;
  etat.fiches.bornes ??= JSON.parse(M.ccall('zk_fiches_choix', 'string', [], []));
  const { serieMin, serieMax, langues } = etat.fiches.bornes;
  const cartes = champ('carteFiche');
  cartes.replaceChildren(
    ...etat.editions.map((e, i) => {
      const o = new Option(texteDe(e.texte), String(i));
      o.dataset.texte = e.texte;
      return o;
    }),
  );
  cartes.value = String(etat.editionCourante);
  const choixLangue = champ('langueFiche');
  choixLangue.replaceChildren(
    ...langues.map(([code, nom]) => {
      const o = new Option(nom, code);
      o.lang = code;
      return o;
    }),
  );
  choixLangue.value = langues.some(([code]) => code === etat.langue) ? etat.langue : langues[0][0];
  champ('genreFiche').value = String(MUETTE);
  champ('nomsFiche').value = '10';
  const serie = champ('serieFiche');
  serie.min = String(serieMin);
  serie.max = String(serieMax);
  serie.value = String(serieMin);
  etat.fiches.serie = serieMin;
  accepterSerie();
}

function ouvrirFiches() {
  if (enAttente(ouvrirFiches)) return;
  if (!etat.M || etat.occupe || etat.termine) return;
  brancher();
  etat.occupe = true;
  etat.fiches.retour = document.activeElement;
  remplirChoix();
  $('ecran').inert = true;
  document.documentElement.dataset.fiches = '';
  const d = dialogue();
  d.show();
  champ('carteFiche').focus();
  relancer();
}

function relancer() {
  etat.fiches.attente = actualiser().catch((e) => console.error(e));
}

// The view's controls, once its box is in the page.
function brancher() {
  const d = dialogue();
  if (d.dataset.branche) return;
  d.dataset.branche = '1';
  for (const id of ['carteFiche', 'genreFiche', 'nomsFiche', 'langueFiche'])
    champ(id).addEventListener('change', relancer);
  const serie = champ('serieFiche');
  serie.addEventListener('input', () => {
    const n = serieLue();
    if (n === null) {
      refuserSerie();
      return;
    }
    accepterSerie();
    if (n !== etat.fiches.serie) {
      etat.fiches.serie = n;
      relancer();
    }
  });
  // Enter on a number out of range puts back the last valid one, as the exercises' prompt does.
  serie.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter') return;
    e.preventDefault();
    if (serieLue() === null) {
      serie.value = String(etat.fiches.serie);
      refuserSerie(true);
    }
  });
  d.addEventListener('click', (e) => {
    const b = e.target.closest('button');
    if (!b) return;
    if (b.hasAttribute('data-fermer')) fermer();
    else if (b.id === 'imprimerFiche') imprimer();
  });
  d.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && !e.defaultPrevented) {
      e.preventDefault();
      fermer();
    } else if (mnemonique(e)) e.preventDefault();
    else return;
    e.stopPropagation();
  });
}

actionsMenus.Fiches1 = ouvrirFiches;
