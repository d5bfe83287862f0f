// Measures of the web version, peers in the same run (bench/README.md reports them):
// bytes of a first visit, navigation to the first interactive paint against a page showing
// only the map picture, press to painted red, what runs while idle, the fill in WebAssembly
// against the native build. Usage: node tests/web/mesures.mjs [idle seconds, default 30]
import { spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { lancer, lireCarte, png, RACINE, servir, SITE, tableWilayas } from './outils.mjs';

const secondesRepos = Number(process.argv[2] ?? 30);
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const resultats = {};

// ---- a copy of the site with the peer page: the 1× map as a PNG in an <img> ----------------

const siteMesure = join(RACINE, 'build-web', 'mesures-site');
rmSync(siteMesure, { recursive: true, force: true });
cpSync(SITE, siteMesure, { recursive: true });
writeFileSync(join(siteMesure, 'carte', 'algerie.png'), png(lireCarte()));
writeFileSync(
  join(siteMesure, 'reference.html'),
  '<!doctype html><html lang="fr"><head><meta charset="utf-8"><title>Carte</title></head>' +
    '<body><img id="carte" src="carte/algerie.png" width="511" height="506" alt="Carte des wilayas"></body></html>\n',
);
// For the record, the window's own page without any script: its first frame is what laying out
// the window costs before the program does anything.
writeFileSync(
  join(siteMesure, 'fenetre.html'),
  readFileSync(join(SITE, 'index.html'), 'utf8')
    .replace(/<script\b[^>]*><\/script>\n?/g, '')
    .replace(/<link rel="(module)?preload"[^>]*>\n?/g, '')
    // without the map's picture shown while the program starts: the window alone
    .replace(/<img id="apercu"[^>]*>\n?/, ''),
);
// And the floor of this window with no program in it: the same page, whose only script fetches
// and inflates the shipped 1× picture and puts it on the map's canvas, as the program's first
// frame shows it. Whatever the module and the core cost comes on top of this page's time.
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
      const rgba = image.data;
      for (let y = 0; y < h; ++y)
        for (let x = 0; x < l; ++x) {
          const s = debut + (h - 1 - y) * pas + 3 * x, d = 4 * (y * l + x);
          rgba[d] = bmp[s + 2];
          rgba[d + 1] = bmp[s + 1];
          rgba[d + 2] = bmp[s];
          rgba[d + 3] = 255;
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
  readFileSync(join(siteMesure, 'fenetre.html'), 'utf8').replace(
    '</title>',
    '</title>\n<script src="plancher.js" async></script>\n<link rel="preload" href="carte/algerie.bmp.gz" as="fetch" crossorigin>',
  ),
);

const site = await servir(siteMesure, { journal: true });
const navigateur = await lancer();

async function nouvellePage(ratio = 1) {
  const contexte = await navigateur.newContext({ viewport: { width: 760, height: 700 }, deviceScaleFactor: ratio });
  const page = await contexte.newPage();
  return { contexte, page };
}
const pret = (page) => page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
const controlee = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
  });

// ---- bytes of a first visit, service worker's copies included ------------------------------

resultats.octets = {};
for (const ratio of [1, 2]) {
  const debut = site.envois.length;
  const { contexte, page } = await nouvellePage(ratio);
  await page.goto(site.url);
  await pret(page);
  await controlee(page);
  await page.waitForTimeout(500);
  const envois = site.envois.slice(debut);
  const parFichier = {};
  for (const e of envois) parFichier[e.chemin] = (parFichier[e.chemin] ?? 0) + e.octets;
  resultats.octets[`densité ${ratio}`] = {
    total: envois.reduce((s, e) => s + e.octets, 0),
    requetes: envois.length,
    parFichier,
  };
  await contexte.close();
}

// ---- navigation to the first interactive paint, against the picture alone ------------------

// Both: when the first frame that shows the map starts, read inside its animation frame
// callback. The page marks it itself (zarkane-image), the frame after it became interactive.
const peinture = {
  zarkane: () => {
    new PerformanceObserver((l) => {
      for (const e of l.getEntries()) if (e.name === 'zarkane-image') window.__peinte = e.startTime;
    }).observe({ type: 'mark' });
  },
  reference: () => {
    document.addEventListener('DOMContentLoaded', () => {
      document
        .getElementById('carte')
        .decode()
        .then(() =>
          requestAnimationFrame(() => {
            window.__peinte = performance.now();
          }),
        );
    });
  },
  fenetre: () => {
    document.addEventListener('DOMContentLoaded', () =>
      requestAnimationFrame(() => {
        window.__peinte = performance.now();
      }),
    );
  },
  plancher: () => {},
};
const temps = { zarkane: [], reference: [], fenetre: [], plancher: [] };
for (let tour = 0; tour < 15; ++tour) {
  for (const [nom, chemin] of [
    ['zarkane', ''],
    ['reference', 'reference.html'],
    ['fenetre', 'fenetre.html'],
    ['plancher', 'plancher.html'],
  ]) {
    const { contexte, page } = await nouvellePage(1);
    await page.addInitScript(peinture[nom]);
    await page.goto(site.url + chemin);
    await page.waitForFunction(() => window.__peinte !== undefined);
    temps[nom].push(await page.evaluate(() => window.__peinte));
    await contexte.close();
  }
}
resultats.premierePeinture = {
  zarkaneMs: mediane(temps.zarkane),
  referenceMs: mediane(temps.reference),
  rapport: mediane(temps.zarkane) / mediane(temps.reference),
  tours: temps.zarkane.length,
  fenetreSansProgrammeMs: mediane(temps.fenetre),
  fenetreImageSeuleMs: mediane(temps.plancher),
  rapportFenetreImageSeule: mediane(temps.plancher) / mediane(temps.reference),
};

// ---- press to painted red, density 1 -------------------------------------------------------

{
  const { contexte, page } = await nouvellePage(1);
  await page.goto(site.url);
  await pret(page);
  await page.evaluate(() => {
    const c = document.getElementById('Image');
    const ctx = c.getContext('2d');
    window.__appuis = [];
    let t0 = 0;
    c.addEventListener(
      'pointerdown',
      () => {
        t0 = performance.now();
      },
      { capture: true },
    );
    window.addEventListener('pointerdown', (e) => {
      const t1 = performance.now();
      const cadre = c.getBoundingClientRect();
      const d = ctx.getImageData(Math.floor(e.clientX - cadre.left), Math.floor(e.clientY - cadre.top), 1, 1).data;
      const mesure = { gestionnaireMs: t1 - t0, rougeDansLaTache: d[0] === 255 && d[1] === 0 && d[2] === 0 };
      requestAnimationFrame((t) => {
        mesure.jusquAImageMs = t - e.timeStamp;
        window.__appuis.push(mesure);
      });
    });
  });
  const table = tableWilayas();
  const cadre = await page.locator('#Image').boundingBox();
  for (let i = 0; i < 30; ++i) {
    const w = table[[10, 15, 30, 0][i % 4]]; // Tamanrasset (the largest), Alger, Oran, Adrar
    await page.mouse.click(cadre.x + w.x + 0.5, cadre.y + w.y + 0.5);
    await page.waitForTimeout(30);
  }
  const appuis = await page.evaluate(() => window.__appuis);
  resultats.appui = {
    gestionnaireMsMediane: mediane(appuis.map((a) => a.gestionnaireMs)),
    gestionnaireMsMax: Math.max(...appuis.map((a) => a.gestionnaireMs)),
    rougeDansLaTache: appuis.every((a) => a.rougeDansLaTache),
    jusquAImageMsMediane: mediane(appuis.map((a) => a.jusquAImageMs)),
    appuis: appuis.length,
  };
  await contexte.close();
}

// ---- idle: nothing runs -------------------------------------------------------------------

{
  const { contexte, page } = await nouvellePage(1);
  await page.addInitScript(() => {
    window.__appels = { setTimeout: 0, setInterval: 0, requestAnimationFrame: 0, requestIdleCallback: 0 };
    for (const nom of Object.keys(window.__appels)) {
      const original = window[nom].bind(window);
      window[nom] = (...a) => {
        window.__appels[nom] += 1;
        return original(...a);
      };
    }
  });
  await page.goto(site.url);
  await pret(page);
  await controlee(page);
  await page.waitForTimeout(2000);
  const cdp = await contexte.newCDPSession(page);
  await cdp.send('Performance.enable');
  const lire = async () =>
    Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const avant = await lire();
  const appelsAvant = await page.evaluate(() => ({ ...window.__appels }));
  await page.waitForTimeout(secondesRepos * 1000);
  const apres = await lire();
  const appelsApres = await page.evaluate(() => ({ ...window.__appels }));
  resultats.repos = {
    secondes: secondesRepos,
    appels: Object.fromEntries(Object.keys(appelsApres).map((k) => [k, appelsApres[k] - appelsAvant[k]])),
    tachesMs: (apres.TaskDuration - avant.TaskDuration) * 1000,
    scriptMs: (apres.ScriptDuration - avant.ScriptDuration) * 1000,
    mises_en_page: apres.LayoutCount - avant.LayoutCount,
    styles: apres.RecalcStyleCount - avant.RecalcStyleCount,
  };
  await contexte.close();
}

await navigateur.close();
site.arreter();

// ---- the fill: WebAssembly under node against the native build, interleaved ----------------

{
  const bmp = join(RACINE, 'atlas', 'map', 'algerie.bmp');
  const wasm = join(RACINE, 'build-web', 'cmake', 'web', 'remplissage_mesure.cjs');
  const natif = join(RACINE, 'build-web', 'natif', 'web', 'remplissage_mesure');
  const tours = { wasm: [], natif: [] };
  for (let i = 0; i < 3; ++i) {
    tours.wasm.push(
      JSON.parse(spawnSync(process.execPath, ['--no-experimental-fetch', wasm, bmp], { encoding: 'utf8' }).stdout),
    );
    tours.natif.push(JSON.parse(spawnSync(natif, [bmp], { encoding: 'utf8' }).stdout));
  }
  const med = (liste) => Object.fromEntries(Object.keys(liste[0]).map((k) => [k, mediane(liste.map((t) => t[k]))]));
  resultats.remplissage = { wasmNsParPixel: med(tours.wasm), natifNsParPixel: med(tours.natif) };
}

mkdirSync(join(RACINE, 'build-web'), { recursive: true });
writeFileSync(join(RACINE, 'build-web', 'mesures.json'), `${JSON.stringify(resultats, null, 1)}\n`);
console.log(JSON.stringify(resultats, null, 1));
