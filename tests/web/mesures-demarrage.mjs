// The start of the page against the floor page (only the 1× map picture, in an <img>), cold, in
// one browser: when the map's pixels are on screen, and when a tap made at that moment has
// painted its wilaya red; on a phone (393×851, touch) and a desktop viewport, CPU at full speed
// and slowed 4× (DevTools protocol), loads interleaved; with the page's own marks, so that the
// start's steps can be told apart. Usage:
//   node tests/web/mesures-demarrage.mjs [loads, default 3] [name=site folder …]
// (default: the built site); figures in build-web/mesures-demarrage.json.
import { cpSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { lancer, lireCarte, png, RACINE, servir, SITE, tableWilayas } from './outils.mjs';

const tours = Number(process.argv[2] ?? 3);
const sites = Object.fromEntries(
  (process.argv.length > 3 ? process.argv.slice(3) : [`zarkane=${SITE}`]).map((a) => a.split('=')),
);
const mediane = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

const VUES = {
  téléphone: { viewport: { width: 393, height: 851 }, deviceScaleFactor: 2.75, hasTouch: true, isMobile: true },
  bureau: { viewport: { width: 760, height: 700 }, deviceScaleFactor: 1 },
};

// Each site copied with the floor page beside it.
const racineMesure = join(RACINE, 'build-web', 'mesures-demarrage');
rmSync(racineMesure, { recursive: true, force: true });
const serveurs = {};
for (const [nom, dossier] of Object.entries(sites)) {
  const copie = join(racineMesure, nom);
  cpSync(dossier, copie, { recursive: true });
  // The map's picture shown while the program starts reports its first paint (Element Timing).
  const index = join(copie, 'index.html');
  writeFileSync(
    index,
    readFileSync(index, 'utf8').replace('<img id="apercu"', '<img elementtiming="carte" id="apercu"'),
  );
  writeFileSync(`${index}.gz`, gzipSync(readFileSync(index), { level: 9 }));
  writeFileSync(join(copie, 'plancher.png'), png(lireCarte()));
  writeFileSync(
    join(copie, 'plancher.html'),
    '<!doctype html><html lang="fr"><head><meta charset="utf-8">' +
      '<meta name="viewport" content="width=device-width, initial-scale=1"><title>Carte</title></head>' +
      '<body><img elementtiming="carte" id="carte" src="plancher.png" width="511" height="506" alt="Carte des wilayas"></body></html>\n',
  );
  serveurs[nom] = await servir(copie);
}

// In the page, before its own scripts: the time of the first frame that shows the map (the
// floor's <img>, the page's picture of the map before its program is ready, or the program's
// first frame, zarkane-image) and the marks of the start.
function observer() {
  const t = (window.__t = {});
  const maintenant = () => performance.now();
  // The first paint of the floor's picture, or of the page's picture of the map.
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) t.pixels = Math.min(t.pixels ?? Infinity, e.renderTime || e.loadTime);
  }).observe({ type: 'element', buffered: true });
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) {
      t[e.name] = e.startTime;
      if (e.name === 'zarkane-image') t.pixels ??= e.startTime;
    }
  }).observe({ type: 'mark' });
  const compiler = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = (...a) =>
    compiler.apply(WebAssembly, a).then((m) => {
      t.compile ??= maintenant();
      return m;
    });
  new MutationObserver(() => {
    const d = document.documentElement.dataset;
    if (d.etat === 'pret') t.pret ??= maintenant();
    if (t.pret && !('chargement' in d)) t.libre ??= maintenant();
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-etat', 'data-chargement'] });
}

// Tamanrasset's reference point, the largest wilaya: where the tap goes.
const tam = tableWilayas().find((w) => w.nom === 'Tamanrasset');

async function charger(navigateur, url, vue, cpu, plancher) {
  const contexte = await navigateur.newContext(VUES[vue]);
  const page = await contexte.newPage();
  const cdp = await contexte.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await page.addInitScript(observer);
  await page.goto(url + (plancher ? 'plancher.html' : ''), { waitUntil: 'commit' });
  await page.waitForFunction(() => window.__t?.pixels !== undefined, null, { timeout: 120000, polling: 10 });
  const mesure = {};
  if (!plancher) {
    // Tapped once the map's pixels are there, again every 200 ms while it is refused; the time
    // is that of the frame that shows the red at the reference point.
    const cible = (await page
      .locator('#apercu')
      .isVisible()
      .catch(() => false))
      ? '#apercu'
      : '#Image';
    const point = async () => {
      const b = await page.locator(cible).boundingBox();
      const k = Math.min(b.width / 511, b.height / 506);
      const [ox, oy] = [(b.width - 511 * k) / 2, (b.height - 506 * k) / 2];
      return [b.x + ox + (tam.x + 0.5) * k, b.y + oy + (tam.y + 0.5) * k];
    };
    const guetter = page.evaluate(
      ([x, y]) =>
        new Promise((fini) => {
          const c = document.getElementById('Image');
          const voir = () => {
            const d = document.documentElement.dataset;
            if (!('chargement' in d) && !('demarrage' in d) && c.width) {
              const px = c
                .getContext('2d')
                .getImageData(Math.floor((x * c.width) / 511), Math.floor((y * c.height) / 506), 1, 1).data;
              if (px[0] === 255 && px[1] === 0 && px[2] === 0) return fini(performance.now());
            }
            requestAnimationFrame(voir);
          };
          voir();
        }),
      [tam.x + 0.5, tam.y + 0.5],
    );
    // A press on the map's picture is kept: tapped once (a second one on a red wilaya would
    // take its red away); a page that refuses it is tapped again.
    let rouge;
    guetter.then((t) => (rouge = t));
    const garde = cible === '#apercu';
    do {
      const [x, y] = await point();
      if (VUES[vue].hasTouch) await page.touchscreen.tap(x, y);
      else await page.mouse.click(x, y);
      for (let i = 0; i < 20 && rouge === undefined; ++i) await page.waitForTimeout(10);
    } while (rouge === undefined && !garde);
    await guetter;
    mesure.rouge = rouge;
    await page.waitForFunction(() => window.__t.libre !== undefined, null, { timeout: 120000 });
  }
  Object.assign(mesure, await page.evaluate(() => window.__t));
  mesure.ressources = await page.evaluate(() =>
    Object.fromEntries(
      performance
        .getEntriesByType('resource')
        .filter((r) => /zarkane\.wasm|algerie\.bmp\.gz|apercu|algerie\.png|zarkane\.css/.test(r.name))
        .map((r) => [new URL(r.name).pathname, Math.round(r.responseEnd)]),
    ),
  );
  await contexte.close();
  return mesure;
}

const navigateur = await lancer();
process.on('exit', () => {
  for (const s of Object.values(serveurs)) s.arreter();
});
const resultats = { tours, sites: {}, module: {} };
for (const [nom, dossier] of Object.entries(sites))
  resultats.module[nom] = {
    octets: statSync(join(dossier, 'zarkane.wasm')).size,
    gzip: statSync(join(dossier, 'zarkane.wasm.gz')).size,
  };
for (const vue of Object.keys(VUES))
  for (const cpu of [1, 4]) {
    const cle = `${vue}, CPU ×${cpu}`;
    const brut = { plancher: [] };
    for (let i = 0; i < tours; ++i)
      for (const nom of Object.keys(sites)) {
        // The floor from the first site's server, each turn, between the sites' loads.
        if (nom === Object.keys(sites)[0])
          brut.plancher.push(await charger(navigateur, serveurs[nom].url, vue, cpu, true));
        (brut[nom] ??= []).push(await charger(navigateur, serveurs[nom].url, vue, cpu, false));
      }
    const plancher = mediane(brut.plancher.map((m) => m.pixels));
    const ligne = { plancherMs: plancher };
    for (const nom of Object.keys(sites)) {
      const m = brut[nom];
      const med = (k) => mediane(m.map((x) => x[k] ?? NaN));
      ligne[nom] = {
        pixelsMs: med('pixels'),
        rougeMs: med('rouge'),
        pixelsRapport: med('pixels') / plancher,
        rougeRapport: med('rouge') / plancher,
        etapesMs: Object.fromEntries(
          ['compile', 'zarkane-module', 'zarkane-demarre', 'zarkane-interactif', 'zarkane-image', 'pret', 'libre'].map(
            (k) => [k, med(k)],
          ),
        ),
        ressourcesMs: m[0].ressources,
      };
    }
    resultats.sites[cle] = ligne;
    console.log(cle, JSON.stringify(ligne));
  }
await navigateur.close();
for (const s of Object.values(serveurs)) s.arreter();
mkdirSync(join(RACINE, 'build-web'), { recursive: true });
writeFileSync(join(RACINE, 'build-web', 'mesures-demarrage.json'), `${JSON.stringify(resultats, null, 1)}\n`);
