// The class at a glance on the page (web/BilanWeb.cpp: the same bilan/ core as the desktop's).
// A pupil's hand-in from "Mes progrès": her file downloaded or given to the device's share
// sheet, or shown as QR codes; "Mode › Ma classe…": the teacher opens the hand-ins (files, a
// shared device's file, a folder) or scans the pupils' codes with the camera one after another,
// and sees the class map by bands, the wilayas least known, the pairs most confused and one row
// per pupil; a press on a wilaya says who knows it. Nothing is kept: the files are the record.
import { modal } from './boites.js';
import { actionsMenus } from './commandes.js';
import { etat } from './etat.js';
import { contours } from './fiches.js';
import { articleMenu } from './menus.js';
import { avecCopie, libre, occuper } from './noyau.js';
import { lecteurCodes, svgCode } from './qr.js';
import { appliquerTextes, texteDe } from './textes.js';

const TAILLE_MAX = 8 << 20; // a file or an inflated code read as a hand-in, bytes (bilan/Sources.h)
const PAUSE_SCAN_MS = 250; // between two looks at the camera's picture
const WILAYAS = [48, 58, 69]; // by edition's place in the "Carte" menu
// The bands' fills, as the printed report's (impression/DessinBilan.cpp): dark for nobody, light
// for three quarters and more, so that they read in black and white; "not asked" hatched.
const FONDS = ['url(#classe-hachure)', '#606060', '#a0a0a0', '#d4d4d4', '#ffffff'];
const LEGENDE = [1, 2, 3, 4, 0];

const el = (nom, attributs = {}, ...enfants) => {
  const e = document.createElement(nom);
  for (const [a, v] of Object.entries(attributs)) e.setAttribute(a, v);
  e.append(...enfants);
  return e;
};
const bouton = (id, texte, autres = {}) => el('button', { type: 'button', id, 'data-texte': texte, ...autres });

function installerStyle() {
  if (etat.classe.style) return;
  const style = new CSSStyleSheet();
  etat.classe.style = style;
  style.replaceSync(`
    #MaClasse { width: min(64rem, 95vw); max-width: 95vw; }
    #Remise { width: min(34rem, 95vw); max-width: 95vw; }
    .corps-classe { padding: 8px 12px 0; }
    .corps-classe p { margin: 6px 0; }
    .classe-haut { display: flex; flex-wrap: wrap; gap: .4rem; align-items: center; }
    .classe-haut select { flex: 1 1 12rem; min-width: 0; }
    .classe-milieu { display: flex; flex-wrap: wrap; gap: .8rem; margin: .5rem 0; }
    .classe-carte { flex: 3 1 18rem; min-width: 0; }
    .classe-carte svg { width: 100%; height: auto; max-height: 62vh; display: block; background: #fff; }
    .classe-carte path { cursor: pointer; stroke: #000; stroke-width: .6; }
    .classe-cote { flex: 2 1 14rem; min-width: 0; }
    .classe-cote ul { margin: .2rem 0 .6rem; padding-inline-start: 1.2rem; }
    .classe-legende li { list-style: none; display: flex; gap: .4rem; align-items: center; }
    .classe-legende svg { flex: none; border: 1px solid #000; }
    .classe-table { overflow-x: auto; }
    .classe-table table { border-collapse: collapse; width: 100%; }
    .classe-table th, .classe-table td { border: 1px solid #999; padding: .15rem .4rem; text-align: end; }
    .classe-table th:first-child, .classe-table td:first-child { text-align: start; }
    .classe-scan video { width: 100%; max-height: 40vh; background: #000; }
    .classe-remarques { white-space: pre-line; }
    .remise-code { text-align: center; }
    .remise-code svg { width: min(100%, 70vh); height: auto; image-rendering: pixelated; }
    .remise-partie { font-weight: bold; font-size: 1.3em; text-align: center; }
  `);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, style];
}

// ---- Deflating and inflating, as the desktop's zlib (zlib's format)

async function deflater(texte) {
  const flot = new Blob([texte]).stream().pipeThrough(new CompressionStream('deflate'));
  return new Uint8Array(await new Response(flot).arrayBuffer());
}

// The text of deflated bytes, null for what is not zlib's format or inflates past TAILLE_MAX.
async function inflater(octets) {
  try {
    const lecteur = new Blob([octets]).stream().pipeThrough(new DecompressionStream('deflate')).getReader();
    const morceaux = [];
    let taille = 0;
    for (;;) {
      const { done, value } = await lecteur.read();
      if (done) break;
      taille += value.length;
      if (taille > TAILLE_MAX) {
        await lecteur.cancel();
        return null;
      }
      morceaux.push(value);
    }
    return new TextDecoder('utf-8', { fatal: true }).decode(await new Blob(morceaux).arrayBuffer());
  } catch {
    return null;
  }
}

// ---- The hand-in

function dialogueRemise() {
  let d = document.getElementById('Remise');
  if (d) return d;
  installerStyle();
  d = el(
    'dialog',
    { id: 'Remise', class: 'boite', 'aria-labelledby': 'Remise-titre' },
    el(
      'div',
      { class: 'legende' },
      el('h2', { id: 'Remise-titre', 'data-texte': 'ProgresRemettre' }),
      el('button', { type: 'button', class: 'fermer', 'data-fermer': '', 'data-texte-aria-label': 'Fermer' }, '×'),
    ),
    el(
      'div',
      { class: 'corps-classe' },
      el('p', { id: 'Remise-explication' }),
      el(
        'div',
        { class: 'classe-haut' },
        bouton('RemiseTelecharger', 'ProgresTelecharger'),
        bouton('RemisePartager', 'ProgresPartager'),
      ),
      el('p', { id: 'Remise-partie', class: 'remise-partie', 'aria-live': 'polite' }),
      el('div', { id: 'Remise-code', class: 'remise-code', role: 'img' }),
    ),
    el(
      'div',
      { class: 'boutons' },
      bouton('RemiseSuivant', 'ProgresCodeSuivant'),
      bouton('RemiseFermer', 'ProgresFermer', { 'data-bouton': '2', 'data-defaut': '' }),
    ),
  );
  document.body.append(d);
  return d;
}

// "Remettre à l'enseignant…": the chosen pupil's hand-in, or nothing when none is kept.
export async function remettre() {
  const remise = JSON.parse(etat.M.ccall('zk_remise', 'string', [], []));
  if (!remise.texte) return false;
  const d = dialogueRemise();
  appliquerTextes(d);
  d.querySelector('#Remise-explication').textContent = remise.explication;
  const fichier = new File([remise.texte], remise.fichier, { type: 'text/plain' });
  d.querySelector('#RemiseTelecharger').onclick = () => {
    const a = el('a', { href: URL.createObjectURL(fichier), download: remise.fichier });
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 60_000);
  };
  const partager = d.querySelector('#RemisePartager');
  partager.hidden = !navigator.canShare?.({ files: [fichier] });
  partager.onclick = () => navigator.share({ files: [fichier], title: remise.fichier }).catch(() => {});
  const octets = await deflater(remise.texte);
  const codes = JSON.parse(
    avecCopie(octets, (p) => etat.M.ccall('zk_codes_remise', 'string', ['number', 'number'], [p, octets.length])),
  );
  const suivant = d.querySelector('#RemiseSuivant');
  suivant.hidden = codes.length < 2;
  let i = 0;
  const montrer = async () => {
    const zone = d.querySelector('#Remise-code');
    zone.dataset.code = codes[i];
    d.querySelector('#Remise-partie').textContent =
      codes.length > 1 ? texteDe('ProgresCodePartie', i + 1, codes.length) : '';
    try {
      zone.innerHTML = await svgCode(codes[i]);
    } catch (e) {
      zone.textContent = String(e.message || e);
    }
    zone.setAttribute('aria-label', d.querySelector('#Remise-partie').textContent || texteDe('ProgresRemettreCode'));
  };
  suivant.onclick = () => {
    i = (i + 1) % codes.length;
    montrer();
  };
  const attente = modal(d, { echap: true, defaut: d.querySelector('#RemiseFermer') });
  await montrer();
  await attente;
  return true;
}

// ---- The class view

function dialogueClasse() {
  let d = document.getElementById('MaClasse');
  if (d) return d;
  installerStyle();
  const fichiers = el('input', {
    type: 'file',
    id: 'MaClasse-fichiers',
    multiple: '',
    accept: '.txt,text/plain',
    hidden: '',
  });
  const dossier = el('input', { type: 'file', id: 'MaClasse-dossier', webkitdirectory: '', hidden: '' });
  d = el(
    'dialog',
    { id: 'MaClasse', class: 'boite', 'aria-labelledby': 'MaClasse-titre' },
    el(
      'div',
      { class: 'legende' },
      el('h2', { id: 'MaClasse-titre', 'data-texte': 'MenuMaClasse' }),
      el('button', { type: 'button', class: 'fermer', 'data-fermer': '', 'data-texte-aria-label': 'Fermer' }, '×'),
    ),
    el(
      'div',
      { class: 'corps-classe' },
      el(
        'div',
        { class: 'classe-haut' },
        bouton('MaClasseFichiers', 'MaClasseOuvrirFichiers'),
        bouton('MaClasseDossier', 'MaClasseOuvrirDossier'),
        bouton('MaClasseCodes', 'MaClasseLireCodes'),
        el('select', { id: 'MaClasseCarnet', 'data-texte-aria-label': 'MenuMaClasse' }),
        fichiers,
        dossier,
      ),
      el(
        'div',
        { class: 'classe-scan', id: 'MaClasseScan', hidden: '' },
        el('video', { id: 'MaClasseVideo', muted: '', playsinline: '' }),
        el('p', { id: 'MaClasseScanEtat', 'aria-live': 'polite' }),
      ),
      el('p', { id: 'MaClasseResume', 'aria-live': 'polite' }),
      el(
        'div',
        { class: 'classe-milieu' },
        el('div', { class: 'classe-carte', id: 'MaClasseCarte' }),
        el(
          'div',
          { class: 'classe-cote' },
          el('strong', { id: 'MaClasseTitreLegende' }),
          el('ul', { class: 'classe-legende', id: 'MaClasseLegende' }),
          el('strong', { id: 'MaClasseTitreMoins' }),
          el('ul', { id: 'MaClasseMoins' }),
          el('strong', { id: 'MaClasseTitreConfusions' }),
          el('ul', { id: 'MaClasseConfusions' }),
        ),
      ),
      el('p', { id: 'MaClasseDetail', 'aria-live': 'polite' }),
      el('div', { class: 'classe-table' }, el('table', { id: 'MaClasseTable' })),
      el('p', { id: 'MaClasseRemarques', class: 'classe-remarques' }),
    ),
    el(
      'div',
      { class: 'boutons' },
      bouton('MaClasseFermer', 'ProgresFermer', { 'data-bouton': '2', 'data-defaut': '' }),
    ),
  );
  document.body.append(d);
  d.querySelector('#MaClasseFichiers').addEventListener('click', () => fichiers.click());
  d.querySelector('#MaClasseDossier').addEventListener('click', () => dossier.click());
  for (const champ of [fichiers, dossier])
    champ.addEventListener('change', async () => {
      await lireFichiers([...champ.files]);
      champ.value = '';
    });
  d.querySelector('#MaClasseCodes').addEventListener('click', () => (etat.classe.scan ? arreterScan() : scanner()));
  d.querySelector('#MaClasseCarnet').addEventListener('change', (e) => {
    etat.classe.numero = Number(e.target.value);
    actualiser();
  });
  // Files dropped on the view, as on the desktop's window.
  d.addEventListener('dragover', (e) => e.preventDefault());
  d.addEventListener('drop', (e) => {
    e.preventDefault();
    lireFichiers([...(e.dataTransfer?.files ?? [])]);
  });
  return d;
}

// Files read as the desktop reads them (hidden ones left out); each named by its name.
export async function lireFichiers(liste) {
  for (const f of liste) {
    if (f.name.startsWith('.')) continue;
    const texte = f.size > TAILLE_MAX ? '' : await f.text();
    etat.M.ccall('zk_classe_ajouter', 'number', ['string', 'string'], [f.webkitRelativePath || f.name, texte]);
  }
  await actualiser();
}

// A code's text as a reader gave it; a complete hand-in joins the class. The hand-ins read.
export async function codeLu(texte) {
  const r = JSON.parse(etat.M.ccall('zk_code_lu', 'string', ['string'], [texte]));
  if (r.lu === 3) {
    const octets = etat.M.HEAPU8.slice(etat.M._zk_code_octets(), etat.M._zk_code_octets() + etat.M._zk_code_taille());
    const clair = await inflater(octets);
    // What does not inflate is named, as a file that cannot be read is.
    etat.M.ccall('zk_classe_ajouter', 'number', ['string', 'string'], [r.nom, clair ?? '']);
    etat.classe.lues++;
    await actualiser();
  }
  if (r.lu !== 0) {
    const e = document.getElementById('MaClasseScanEtat');
    if (e) e.textContent = [texteDe('MaClasseCamera', etat.classe.lues), ...r.attente].join(' ');
  }
  return r.lu;
}

async function scanner() {
  const d = dialogueClasse();
  const video = d.querySelector('#MaClasseVideo');
  const e = d.querySelector('#MaClasseScanEtat');
  d.querySelector('#MaClasseScan').hidden = false;
  try {
    const flux = await navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' }, audio: false });
    etat.classe.scan = { flux, arret: false };
    video.srcObject = flux;
    await video.play();
    e.textContent = texteDe('MaClasseCamera', etat.classe.lues);
    const lire = await lecteurCodes();
    const toile = document.createElement('canvas');
    const ctx = toile.getContext('2d', { willReadFrequently: true });
    const courant = etat.classe.scan;
    while (!courant.arret) {
      if (video.videoWidth) {
        toile.width = video.videoWidth;
        toile.height = video.videoHeight;
        ctx.drawImage(video, 0, 0);
        for (const t of await lire(ctx.getImageData(0, 0, toile.width, toile.height))) await codeLu(t);
      }
      await new Promise((fin) => setTimeout(fin, PAUSE_SCAN_MS));
    }
  } catch (err) {
    arreterScan();
    d.querySelector('#MaClasseScan').hidden = false;
    e.textContent = texteDe('MaClasseCameraImpossible', err?.message || String(err));
  }
}

function arreterScan() {
  const { scan } = etat.classe;
  if (scan) {
    scan.arret = true;
    for (const piste of scan.flux.getTracks()) piste.stop();
    etat.classe.scan = null;
  }
  const z = document.getElementById('MaClasseScan');
  if (z) z.hidden = true;
}

const liste = (ul, textes) => ul.replaceChildren(...textes.map((t) => el('li', {}, t)));

function pastille(bande) {
  const s = `<svg xmlns="http://www.w3.org/2000/svg" width="28" height="16" aria-hidden="true">${motif()}<rect width="28" height="16" fill="${FONDS[bande]}"/></svg>`;
  const span = el('span');
  span.innerHTML = s;
  return span.firstElementChild;
}
const motif = () =>
  '<defs><pattern id="classe-hachure" width="6" height="6" patternUnits="userSpaceOnUse"><rect width="6" height="6" fill="#fff"/><path d="M0 6L6 0" stroke="#6e6e6e" stroke-width="1"/></pattern></defs>';

// The view written again from what the core says of the class.
async function actualiser() {
  const d = dialogueClasse();
  const v = JSON.parse(etat.M.ccall('zk_classe_vue', 'string', ['number'], [etat.classe.numero]));
  const carnet = d.querySelector('#MaClasseCarnet');
  carnet.replaceChildren(...v.carnets.map((c) => new Option(c.nom, String(c.numero))));
  carnet.hidden = !v.carnets.length;
  d.querySelector('#MaClasseRemarques').textContent = v.remarques.join('\n');
  const vide = !v.eleves;
  for (const id of ['MaClasseTitreLegende', 'MaClasseTitreMoins', 'MaClasseTitreConfusions'])
    d.querySelector(`#${id}`).textContent = '';
  for (const id of ['MaClasseLegende', 'MaClasseMoins', 'MaClasseConfusions', 'MaClasseTable', 'MaClasseCarte'])
    d.querySelector(`#${id}`).replaceChildren();
  d.querySelector('#MaClasseDetail').textContent = '';
  d.querySelector('#MaClasseResume').textContent = vide ? texteDe('MaClasseVide') : v.resume;
  if (vide) return;
  etat.classe.numero = v.numero;
  carnet.value = String(v.numero);
  d.querySelector('#MaClasseTitreLegende').textContent = v.legende;
  d.querySelector('#MaClasseLegende').replaceChildren(
    ...LEGENDE.map((b) => el('li', { 'data-bande': String(b) }, pastille(b), v.nomsBandes[b])),
  );
  d.querySelector('#MaClasseTitreMoins').textContent = v.titreMoins;
  liste(d.querySelector('#MaClasseMoins'), v.moins);
  d.querySelector('#MaClasseTitreConfusions').textContent = v.titreConfusions;
  liste(d.querySelector('#MaClasseConfusions'), v.confusions);
  const table = d.querySelector('#MaClasseTable');
  table.append(
    el('thead', {}, el('tr', {}, ...v.colonnes.map((c) => el('th', { scope: 'col' }, c)))),
    el(
      'tbody',
      {},
      ...v.lignes.map((l) => el('tr', {}, ...l.map((c, j) => el(j ? 'td' : 'th', j ? {} : { scope: 'row' }, c)))),
    ),
  );
  // The map: the edition's outlines, each wilaya filled by its band.
  const { svg } = await contours(WILAYAS[Math.floor(v.numero / 2)]);
  const carte = document.importNode(svg, true);
  carte.removeAttribute('width');
  carte.removeAttribute('height');
  carte.setAttribute('role', 'img');
  carte.setAttribute('aria-label', v.titre);
  carte.insertAdjacentHTML('afterbegin', motif());
  for (const p of carte.querySelectorAll('path[id^="w"]')) {
    const r = Number(p.id.slice(1)) - 1;
    p.setAttribute('fill', FONDS[v.bandes[r]] ?? FONDS[0]);
    p.dataset.ligne = String(r);
    p.removeAttribute('id'); // the sheets' own copy keeps the ids
  }
  carte.querySelector('#contours')?.removeAttribute('fill');
  carte.removeAttribute('id');
  carte.addEventListener('click', (e) => {
    const p = e.target.closest('path[data-ligne]');
    if (p) montrerDetail(Number(p.dataset.ligne));
  });
  d.querySelector('#MaClasseCarte').replaceChildren(carte);
}

export function montrerDetail(ligne) {
  const t = etat.M.ccall('zk_classe_detail', 'string', ['number', 'number'], [etat.classe.numero, ligne]);
  document.getElementById('MaClasseDetail').textContent = t;
}

// "Mode › Ma classe…": opens empty (the view keeps nothing), the camera stopped on closing.
export async function ouvrirClasse() {
  if (!libre()) return;
  await occuper(async () => {
    etat.M._zk_classe_vider();
    etat.classe.numero = -1;
    etat.classe.lues = 0;
    const d = dialogueClasse();
    appliquerTextes(d);
    await actualiser();
    const attente = modal(d, { echap: true, defaut: d.querySelector('#MaClasseFichiers') });
    await attente;
    arreterScan();
  });
}

// Put in the Mode menu by "Mes progrès"'s own start-up.
export function menuClasse(menu) {
  const li = articleMenu('MaClasse1', texteDe('MenuMaClasse'));
  li.firstElementChild.dataset.texte = 'MenuMaClasse';
  menu.append(li);
  actionsMenus.MaClasse1 = ouvrirClasse;
}
