// Measures of the page on touch screens (bench/README.md reports them), with Chromium's touch
// emulation, on the site given (so that two builds can be compared): the window's and the map's
// room on each screen; the wilayas narrower than a fingertip; taps 8 CSS pixels off the
// reference points; the list's rows; with the CPU slowed 4×, the first interactive frame against
// the floor page (the window's page with only the picture) and a tap to its red; the bytes of a
// first visit. Usage: node tests/web/mesures-tactile.mjs [site folder] [name]
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { lancer, RACINE, servir, SITE, tableWilayas } from './outils.mjs';

const site = process.argv[2] ?? SITE;
const nom = process.argv[3] ?? 'site';
const DOIGT = 34; // CSS pixels, about 9 mm: a fingertip
const VUES = {
  téléphone: { width: 393, height: 851, ratio: 2.75 },
  'téléphone en paysage': { width: 851, height: 393, ratio: 2.75 },
  tablette: { width: 1280, height: 800, ratio: 1.5 },
  'tablette en portrait': { width: 800, height: 1280, ratio: 1.5 },
};
const EDITIONS = { 48: 'algerie', 58: 'algerie-58', 69: 'algerie-69' };
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const resultats = { site: nom };

// ---- the largest disc inside each wilaya, in map pixels, from the 1× pictures --------------

function lireBmp(fichier) {
  const bmp = readFileSync(join(RACINE, 'atlas', 'map', `${fichier}.bmp`));
  const largeur = bmp.readInt32LE(18);
  const hauteur = bmp.readInt32LE(22);
  const pas = Math.ceil((largeur * 3) / 4) * 4;
  const debut = bmp.readUInt32LE(10);
  const noir = new Uint8Array(largeur * hauteur);
  for (let y = 0; y < hauteur; ++y)
    for (let x = 0; x < largeur; ++x) {
      const o = debut + (hauteur - 1 - y) * pas + x * 3;
      noir[y * largeur + x] = bmp[o] === 0 && bmp[o + 1] === 0 && bmp[o + 2] === 0 ? 1 : 0;
    }
  return { largeur, hauteur, noir };
}

// The diameter of the largest disc of pixel centres inside the region around (x, y), its
// pixels 4-connected and not black; searched up to `plafond` pixels.
function disque({ largeur, hauteur, noir }, x, y, plafond) {
  const dans = new Uint8Array(largeur * hauteur);
  const pile = [y * largeur + x];
  dans[pile[0]] = 1;
  const region = [];
  while (pile.length) {
    const i = pile.pop();
    region.push(i);
    const px = i % largeur;
    for (const j of [px + 1 < largeur ? i + 1 : -1, px > 0 ? i - 1 : -1, i + largeur, i - largeur])
      if (j >= 0 && j < dans.length && !dans[j] && !noir[j]) {
        dans[j] = 1;
        pile.push(j);
      }
  }
  let meilleur = 0;
  for (const i of region) {
    const cx = i % largeur;
    const cy = Math.floor(i / largeur);
    let d2 = plafond * plafond;
    for (let r = 1; r * r < d2; ++r)
      for (let dy = -r; dy <= r; ++dy)
        for (let dx = -r; dx <= r; ++dx) {
          if (Math.max(Math.abs(dx), Math.abs(dy)) !== r) continue;
          const [qx, qy] = [cx + dx, cy + dy];
          const dehors = qx < 0 || qy < 0 || qx >= largeur || qy >= hauteur || !dans[qy * largeur + qx];
          if (dehors) d2 = Math.min(d2, dx * dx + dy * dy);
        }
    meilleur = Math.max(meilleur, Math.sqrt(d2));
  }
  return 2 * meilleur - 1;
}

const disques = {};
for (const [n, fichier] of Object.entries(EDITIONS)) {
  const carte = lireBmp(fichier);
  disques[n] = tableWilayas(Number(n)).map((w) => ({ nom: w.nom, diametre: disque(carte, w.x, w.y, 70) }));
}
resultats.plusPetitsDisques = Object.fromEntries(
  Object.entries(disques).map(([n, d]) => [
    n,
    [...d]
      .sort((a, b) => a.diametre - b.diametre)
      .slice(0, 3)
      .map((w) => `${w.nom} ${w.diametre.toFixed(1)}`),
  ]),
);

// ---- the site, and a floor page beside it ---------------------------------------------------

const siteMesure = join(RACINE, 'build-web', `mesures-tactile-${nom}`);
rmSync(siteMesure, { recursive: true, force: true });
cpSync(site, siteMesure, { recursive: true });
// The floor: the window's page with no program, its only script putting the shipped 1× picture
// on the map's canvas, as the program's first frame shows it.
writeFileSync(
  join(siteMesure, 'plancher.js'),
  `(() => {
  fetch('carte/algerie.bmp.gz')
    .then((r) => new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer())
    .then((o) => {
      const bmp = new Uint8Array(o);
      const v = new DataView(o);
      const debut = v.getUint32(10, true), l = v.getInt32(18, true), h = v.getInt32(22, true);
      const pas = Math.ceil((l * 3) / 4) * 4;
      const image = new ImageData(l, h);
      for (let y = 0; y < h; ++y)
        for (let x = 0; x < l; ++x) {
          const s = debut + (h - 1 - y) * pas + 3 * x, d = 4 * (y * l + x);
          image.data.set([bmp[s + 2], bmp[s + 1], bmp[s], 255], d);
        }
      const canvas = document.getElementById('Image');
      canvas.width = l;
      canvas.height = h;
      canvas.getContext('2d', { alpha: false }).putImageData(image, 0, 0);
      requestAnimationFrame(() => { window.__peinte = performance.now(); });
    });
})();
`,
);
writeFileSync(
  join(siteMesure, 'plancher.html'),
  readFileSync(join(site, 'index.html'), 'utf8')
    .replace(/<script\b[^>]*><\/script>\n?/g, '')
    .replace(/<link rel="(module)?preload"[^>]*>\n?/g, '')
    .replace(' data-chargement data-demarrage>', '>')
    .replace(/<img id="apercu"[^>]*>\n?/, '')
    .replace('</title>', '</title>\n<script src="plancher.js" async></script>'),
);

const serveur = await servir(siteMesure, { journal: true });
const navigateur = await lancer();

async function ouvrirVue(vue, chemin = '') {
  const { width, height, ratio } = VUES[vue];
  const contexte = await navigateur.newContext({
    viewport: { width, height },
    deviceScaleFactor: ratio,
    hasTouch: true,
    isMobile: true,
  });
  const page = await contexte.newPage();
  await page.goto(serveur.url + chemin);
  if (!chemin) await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
  return { contexte, page };
}
const aUnZoom = (page) => page.evaluate(() => !!document.getElementById('zoom-plus'));

async function changerEdition(page, n) {
  if (n === '48') return;
  await page.tap('#Carte1');
  await page.tap(`#Wilayas${n}`);
  await page.waitForFunction((n) => document.querySelectorAll('#ListBox21 [role="option"]').length === Number(n), n);
  await page.waitForFunction(() => !('chargement' in document.documentElement.dataset));
}

// Taps 8 CSS pixels off each reference point, in 8 directions: the share that hit the wilaya,
// and the wilayas all of whose taps do. `centrer` puts a point in the middle of the map's frame
// first (the largest zoom), or leaves the map as it is.
async function tapsAcote(page, n, centrer) {
  const table = tableWilayas(Number(n));
  const directions = Array.from({ length: 8 }, (_, i) => [Math.cos((i * Math.PI) / 4), Math.sin((i * Math.PI) / 4)]);
  let touches = 0;
  const manquees = new Set();
  let precedent = [-1e3, -1e3];
  for (const [dx, dy] of directions)
    for (const w of table) {
      if (centrer)
        await page.evaluate(async ([x, y]) => (await import('./zoom.js')).centrerSur(x + 0.5, y + 0.5), [w.x, w.y]);
      const b = await page.locator('#Image').boundingBox();
      const [cx, cy] = [b.x + ((w.x + 0.5) * b.width) / 511, b.y + ((w.y + 0.5) * b.height) / 506];
      // A tap near the previous one, soon after it, would be a double tap.
      if (!centrer && Math.hypot(cx - precedent[0], cy - precedent[1]) < 40) await page.waitForTimeout(320);
      precedent = [cx, cy];
      await page.touchscreen.tap(cx + 8 * dx, cy + 8 * dy);
      await page
        .waitForFunction((t) => document.getElementById('Label10').textContent === t, w.nom, { timeout: 300 })
        .catch(() => {});
      if ((await page.textContent('#Label10')) === w.nom) touches += 1;
      else manquees.add(w.nom);
    }
  return { part: touches / (table.length * 8), wilayasToutesTouchees: table.length - manquees.size, sur: table.length };
}

// ---- room, fingertips, rows ------------------------------------------------------------------

resultats.vues = {};
for (const vue of Object.keys(VUES)) {
  const { contexte, page } = await ouvrirVue(vue);
  const mesure = await page.evaluate(() => {
    const f = document.getElementById('Form1').getBoundingClientRect();
    const c = document.getElementById('Image').getBoundingClientRect();
    const o = document.querySelector('#ListBox21 [role="option"]');
    return {
      fenetre: [f.width, f.height].map(Math.round),
      carte: [c.width, c.height].map(Math.round),
      pixelsCssParPixelCarte: c.width / 511,
      ligneListe: o.getBoundingClientRect().height,
      texteListe: parseFloat(getComputedStyle(o).fontSize),
    };
  });
  // The list's text as seen: a window scaled down shrinks it too (the boxes above are measured
  // as laid out, the scale included).
  const echelleFenetre = await page.evaluate(() => {
    const m = /scale\(([\d.]+)\)/.exec(document.getElementById('ecran').style.transform);
    return m ? Number(m[1]) : 1;
  });
  mesure.texteListe *= echelleFenetre;
  mesure.partHauteurEcran = mesure.fenetre[1] / VUES[vue].height;
  mesure.partLargeurEcran = mesure.fenetre[0] / VUES[vue].width;
  const k = mesure.pixelsCssParPixelCarte;
  mesure.etroites = Object.fromEntries(
    Object.entries(disques).map(([n, d]) => [n, d.filter((w) => w.diametre * k < DOIGT).length]),
  );
  if (await aUnZoom(page)) {
    const kMax = await page.evaluate(async () => (await import('./zoom.js')).ECHELLE_MAX);
    mesure.pixelsCssParPixelCarteAuPlusFort = kMax;
    mesure.etroitesAuPlusFort = Object.fromEntries(
      Object.entries(disques).map(([n, d]) => [n, d.filter((w) => w.diametre * kMax < DOIGT).length]),
    );
  }
  resultats.vues[vue] = mesure;
  await contexte.close();
}

// ---- taps 8 CSS pixels off, on the phone ------------------------------------------------------

resultats.taps8px = {};
for (const n of Object.keys(EDITIONS)) {
  const { contexte, page } = await ouvrirVue('téléphone');
  await changerEdition(page, n);
  const r = { vueEntiere: await tapsAcote(page, n, false) };
  if (await aUnZoom(page)) {
    while (!(await page.isDisabled('#zoom-plus'))) await page.tap('#zoom-plus');
    r.auPlusFort = await tapsAcote(page, n, true);
  }
  resultats.taps8px[n] = r;
  await contexte.close();
}

// ---- the CPU slowed 4×: first interactive frame against the floor, a tap to its red ----------

const ralentir = async (contexte, page) => {
  const cdp = await contexte.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
};
const premiereImage = { zarkane: [], plancher: [] };
for (let tour = 0; tour < 9; ++tour)
  for (const [qui, chemin] of [
    ['zarkane', ''],
    ['plancher', 'plancher.html'],
  ]) {
    const { width, height, ratio } = VUES.téléphone;
    const contexte = await navigateur.newContext({
      viewport: { width, height },
      deviceScaleFactor: ratio,
      hasTouch: true,
      isMobile: true,
    });
    const page = await contexte.newPage();
    await ralentir(contexte, page);
    await page.addInitScript(() => {
      new PerformanceObserver((l) => {
        for (const e of l.getEntries()) if (e.name === 'zarkane-image') window.__peinte = e.startTime;
      }).observe({ type: 'mark' });
    });
    await page.goto(serveur.url + chemin);
    await page.waitForFunction(() => window.__peinte !== undefined, null, { timeout: 60000 });
    premiereImage[qui].push(await page.evaluate(() => window.__peinte));
    await contexte.close();
  }
resultats.premiereImageCpu4 = {
  zarkaneMs: mediane(premiereImage.zarkane),
  plancherMs: mediane(premiereImage.plancher),
  rapport: mediane(premiereImage.zarkane) / mediane(premiereImage.plancher),
  tours: premiereImage.zarkane.length,
};

{
  const { contexte, page } = await ouvrirVue('téléphone');
  await ralentir(contexte, page);
  await page.evaluate(() => {
    const c = document.getElementById('Image');
    window.__taps = [];
    let baisse = 0;
    // Before the page's own listeners: the finger down, then up, read at the window.
    window.addEventListener('pointerdown', (e) => (baisse = e.timeStamp), { capture: true });
    window.addEventListener(
      'pointerup',
      (e) => {
        const leve = e.timeStamp;
        const [x, y] = [e.clientX, e.clientY];
        requestAnimationFrame((t) => {
          const r = c.getBoundingClientRect();
          const kx = c.width / r.width;
          const ky = c.height / r.height;
          const d = c
            .getContext('2d')
            .getImageData(Math.floor((x - r.left) * kx), Math.floor((y - r.top) * ky), 1, 1).data;
          window.__taps.push({ depuisBaisseMs: t - baisse, depuisLeveMs: t - leve, rouge: d[0] > 200 && d[1] < 80 });
        });
      },
      { capture: true },
    );
  });
  const table = tableWilayas();
  for (let i = 0; i < 20; ++i) {
    const w = table[[10, 15, 30, 0][i % 4]]; // Tamanrasset (the largest), Alger, Oran, Adrar
    const b = await page.locator('#Image').boundingBox();
    await page.touchscreen.tap(b.x + ((w.x + 0.5) * b.width) / 511, b.y + ((w.y + 0.5) * b.height) / 506);
    await page.waitForTimeout(400);
  }
  const taps = await page.evaluate(() => window.__taps);
  resultats.tapVersRougeCpu4 = {
    depuisBaisseMsMediane: mediane(taps.map((t) => t.depuisBaisseMs)),
    depuisLeveMsMediane: mediane(taps.map((t) => t.depuisLeveMs)),
    rougeALaPremiereImage: taps.filter((t) => t.rouge).length,
    taps: taps.length,
  };
  await contexte.close();
}

// ---- bytes of a first visit on the phone, the service worker's copies included --------------

{
  const debut = serveur.envois.length;
  const { contexte, page } = await ouvrirVue('téléphone');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
  });
  await page.waitForTimeout(1000);
  const envois = serveur.envois.slice(debut);
  resultats.premiereVisiteTelephone = { octets: envois.reduce((s, e) => s + e.octets, 0), requetes: envois.length };
  await contexte.close();
}

await navigateur.close();
serveur.arreter();
mkdirSync(join(RACINE, 'build-web'), { recursive: true });
writeFileSync(join(RACINE, 'build-web', `mesures-tactile-${nom}.json`), `${JSON.stringify(resultats, null, 1)}\n`);
console.log(JSON.stringify(resultats, null, 1));
