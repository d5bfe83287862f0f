// The teacher's sheets (fichier › Fiches à imprimer…): the desktop dialog's choices, the A4 sheet
// drawn from the core's texts and rows (zk_fiche) over the edition's outlines (its SVG, put into
// the page so that it prints as vectors), and the browser's own print dialog, which also saves a
// PDF. The sheet's sizes are the desktop's (impression/DessinFiche.cpp), in millimetres counted
// in --mm: 1mm on paper, a share of the preview's width on screen (zarkane.css).
import { enAttente } from './chargement.js';
import { actionsMenus } from './commandes.js';
import { $ } from './elements.js';
import { etat } from './etat.js';
import { texteDe } from './textes.js';

const LARGEUR = 180; // the A4 page within its 15 mm margins, mm
const HAUTEUR = 267;
const PIED = 5; // the foot's line, at the bottom
const CONTOUR = 0.25; // the outlines' width, mm
const POINTS_MIN = 5; // a text shrunk to fit its box goes no smaller
const MUETTE = 0; // zk_fiche's kinds of sheet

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
  const t = champ('serieFiche').value;
  const n = /^\s*\d+\s*$/.test(t) ? Number(t) : NaN;
  const { serieMin, serieMax } = etat.fiches.bornes;
  return Number.isInteger(n) && n >= serieMin && n <= serieMax ? n : null;
}

// The series number refused as the exercises' prompt refuses it, with the catalogue's message;
// `encore`: refused again (Enter, "Imprimer…"), the message goes for a moment to be read again.
function refuserSerie(encore = false) {
  const { serieMin, serieMax } = etat.fiches.bornes;
  const message = champ('serieFiche-erreur');
  const texte = texteDe('NombreInvalide', serieMin, serieMax);
  clearTimeout(etat.fiches.remise);
  if (encore && message.textContent === texte) {
    message.textContent = '';
    etat.fiches.remise = setTimeout(() => (message.textContent = texte), 100);
  } else message.textContent = texte;
  champ('serieFiche').setAttribute('aria-invalid', 'true');
}

function accepterSerie() {
  clearTimeout(etat.fiches.remise);
  champ('serieFiche-erreur').textContent = '';
  champ('serieFiche').removeAttribute('aria-invalid');
}

// The outlines of the edition of `wilayas` wilayas, fetched once: the SVG tools/mapgen writes,
// kept by the service worker.
function contours(wilayas) {
  const fichier = `fiches/contours-${wilayas}.svg`;
  const { cartes } = etat.fiches;
  if (!cartes.has(fichier)) {
    const lu = fetch(fichier)
      .then((r) => {
        if (!r.ok) throw new Error(`${r.status} ${r.statusText}`);
        return r.text();
      })
      .then((t) => new DOMParser().parseFromString(t, 'image/svg+xml').documentElement);
    lu.catch(() => cartes.delete(fichier));
    cartes.set(fichier, lu);
  }
  return cartes.get(fichier);
}

// A line of text in a box `hauteur` mm high, at `points`; shrunk to fit once on the page (ajuster).
function ligne(balise, classe, texte, hauteur, points) {
  const el = document.createElement(balise);
  el.className = `ligne ${classe}`;
  el.style.setProperty('--h', String(hauteur));
  el.style.setProperty('--pt', String(points));
  const t = document.createElement('span');
  t.className = 'ajuste';
  t.textContent = texte;
  el.append(t);
  return el;
}

const mm = (el, propriete, valeur) => el.style.setProperty(propriete, `calc(var(--mm) * ${valeur})`);

// The map: the outlines, and the numbers of `numeros` (rows) where the generator placed them.
function carte(modele, numeros, s) {
  const svg = document.importNode(modele, true);
  const [, , largeur, hauteur] = svg.getAttribute('viewBox').split(/\s+/).map(Number);
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  svg.setAttribute('aria-hidden', 'true');
  mm(svg, 'width', largeur * s);
  mm(svg, 'height', hauteur * s);
  // The generator's stroke is in map pixels.
  svg.querySelector('#contours')?.setAttribute('stroke-width', String(CONTOUR / s));
  const montres = new Set(numeros.map((r) => `n${r + 1}`));
  for (const g of svg.querySelectorAll('#numeros > g')) if (!montres.has(g.id)) g.remove();
  for (const el of svg.querySelectorAll('[id]')) el.removeAttribute('id');
  return svg;
}

// The sheet as the desktop lays it out: title, "Nom / Classe", instruction, the map as large as
// the list below it leaves room for, the list or key in columns, the foot at the bottom.
function feuille(f, modele) {
  const [, , largeurCarte, hauteurCarte] = modele.getAttribute('viewBox').split(/\s+/).map(Number);
  const el = document.createElement('div');
  el.className = 'feuille';
  el.lang = f.langue;
  el.dir = f.rtl ? 'rtl' : 'ltr';
  el.append(ligne('h3', 'titre', f.titre, 9, 15));
  let y = 10;
  if (f.nomClasse) {
    el.append(ligne('p', 'nom-classe', f.nomClasse, 8, 11));
    y += 9;
  }
  el.append(ligne('p', 'consigne', f.consigne, 6, 10));
  y += 9;

  const n = f.liste.length;
  const colonnes = n === 0 ? 0 : f.corrige ? (n <= 20 ? 2 : 3) : n <= 10 ? 2 : n <= 20 ? 3 : 4;
  const lignes = n === 0 ? 0 : Math.ceil(n / colonnes) + (f.corrige ? 1 : 0);
  const hauteurLigne = n > 20 ? 4.5 : 6.5;
  const taille = n > 20 ? (f.corrige ? 8 : 9.5) : 11;
  const hauteurListe = lignes * hauteurLigne + (n > 0 ? 4 : 0);
  const s = Math.min(LARGEUR / largeurCarte, (HAUTEUR - 8 - hauteurListe - y) / hauteurCarte); // mm per map pixel
  const cadre = document.createElement('div');
  cadre.className = 'carte-fiche';
  mm(cadre, 'height', hauteurCarte * s);
  cadre.append(carte(modele, f.numeros, s));
  el.append(cadre);

  const lc = LARGEUR / colonnes;
  if (n > 0 && !f.corrige) {
    // Names to place: row after row, in the series' order as one reads.
    const liste = document.createElement('ul');
    liste.className = 'placer';
    liste.style.setProperty('--colonnes', String(colonnes));
    for (const [numero, nom] of f.liste) {
      const li = document.createElement('li');
      li.append(ligne('span', 'numero', String(numero), hauteurLigne, taille));
      li.append(ligne('span', 'nom', nom, hauteurLigne, taille));
      mm(li.lastChild, 'width', lc - 11);
      liste.append(li);
    }
    el.append(liste);
  } else if (n > 0) {
    // The key: by number, column after column; the number, the sheet's script, then the other,
    // each script aligned as it is read.
    const corrige = document.createElement('div');
    corrige.className = 'corrige';
    const parColonne = Math.ceil(n / colonnes);
    const lf = (lc - 11) * 0.55;
    const la = lc - 11 - lf;
    const [cn, cf, ca] = f.colonnes;
    for (let c = 0; c < colonnes; ++c) {
      const table = document.createElement('table');
      mm(table, 'width', lc - 2);
      const rangee = (cellules, tete) => {
        const tr = document.createElement('tr');
        for (const [texte, classe, largeur] of cellules) {
          const td = ligne(tete ? 'th' : 'td', classe, texte, hauteurLigne, taille);
          mm(td, 'width', largeur);
          tr.append(td);
        }
        return tr;
      };
      const ordre = (numero, francais, arabe) =>
        f.rtl
          ? [numero, [arabe, 'arabe', la], [francais, 'latin', lf]]
          : [numero, [francais, 'latin', lf], [arabe, 'arabe', la]];
      const thead = document.createElement('thead');
      // The headings in the sheet's language, at the start of their columns.
      thead.append(
        rangee(
          ordre([cn, 'numero', 9], cf, ca).map(([t, , l], i) => [t, i ? 'tete' : 'numero', l]),
          true,
        ),
      );
      const tbody = document.createElement('tbody');
      f.liste.slice(c * parColonne, (c + 1) * parColonne).forEach(([numero, , francais, arabe], i) => {
        const tr = rangee(ordre([String(numero), 'numero', 9], francais, arabe), false);
        if ((c * parColonne + i) % 2 === 1) tr.className = 'trait';
        tbody.append(tr);
      });
      table.append(thead, tbody);
      corrige.append(table);
    }
    el.append(corrige);
  }
  el.append(ligne('p', 'pied', f.pied, PIED, 8));
  return el;
}

// Each text shrunk, by quarter points, until it fits its box, as the desktop's sheet does. Measured
// with the sheet at its printed size (the preview's tiny type does not scale its widths evenly),
// every width read before any size is set: one layout, not one a text.
function ajuster(racine) {
  racine.classList.add('mesure');
  const mesures = [...racine.querySelectorAll('.ajuste')].map((t) => [
    t,
    t.parentElement.clientWidth,
    t.getBoundingClientRect().width,
  ]);
  racine.classList.remove('mesure');
  for (const [t, place, largeur] of mesures) {
    if (!place || largeur <= place) continue;
    const points = Number(t.parentElement.style.getPropertyValue('--pt'));
    const voulus = Math.max(POINTS_MIN, Math.floor(((points * place) / largeur) * 4 * 0.99) / 4);
    t.style.setProperty('--ajuste', String(voulus / points));
  }
}

// Draws the sheet of the current choices into the preview; the last asked for wins.
async function actualiser() {
  const muette = Number(champ('genreFiche').value) === MUETTE;
  // A blank map shows every number: neither the names nor the series change it.
  champ('nomsFiche').disabled = muette;
  champ('serieFiche').disabled = muette;
  const c = choix();
  const numero = ++etat.fiches.numero;
  const texte = etat.M.ccall(
    'zk_fiche',
    'string',
    ['number', 'number', 'number', 'number', 'string'],
    [c.genre, c.edition, c.noms, c.serie, c.langue],
  );
  if (!texte) return;
  const f = { ...JSON.parse(texte), langue: c.langue };
  const papier = $('apercuFiche');
  papier.setAttribute('aria-busy', 'true');
  let modele;
  try {
    modele = await contours(f.wilayas);
    // The Arabic letters' font, before the texts are measured.
    if (f.rtl || f.corrige)
      await Promise.all(
        ['10px', 'bold 10px'].map((p) => document.fonts.load(`${p} "Zarkane Arabe"`, 'ع').catch(() => null)),
      );
  } catch (e) {
    if (numero === etat.fiches.numero) papier.replaceChildren(ligneErreur(e));
    return;
  }
  if (numero !== etat.fiches.numero || !dialogue().open) return;
  const el = feuille(f, modele);
  papier.replaceChildren(el);
  ajuster(el);
  papier.setAttribute('aria-busy', 'false');
  el.dataset.numeros = f.liste.map(([n]) => n).join(' ');
}

function ligneErreur(e) {
  const p = document.createElement('p');
  p.className = 'erreur-fiche';
  p.setAttribute('role', 'alert');
  p.textContent = texteDe('ErreurCarteHorsLigne', e.message ?? e);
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
