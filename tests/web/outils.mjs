// What the browser tests and measures share: the site served on the loopback, and Debian's
// chromium driven by Playwright in a fresh profile (nothing downloads a browser).
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';
import { deflateSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const RACINE = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE = process.env.ZARKANE_SITE ?? join(RACINE, 'build-web', 'site');
export const LARGEUR_CARTE = 511;
export const HAUTEUR_CARTE = 506;

// Starts web/serveur.mjs on a free port; resolves with { url, arreter, envois }, envois being
// the files sent so far ({ chemin, octets }) when `journal` is set.
export function servir(site = SITE, { journal = false } = {}) {
  return new Promise((resoudre, rejeter) => {
    const env = { ...process.env, ZARKANE_JOURNAL: journal ? '1' : '' };
    const p = spawn(process.execPath, [join(RACINE, 'web', 'serveur.mjs'), site, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
      env,
    });
    let sortie = '';
    const envois = [];
    let pret = false;
    p.stdout.on('data', (d) => {
      sortie += d;
      const lignes = sortie.split('\n');
      sortie = lignes.pop();
      for (const l of lignes) {
        const e = /^octets (\S+) (\d+)/.exec(l);
        if (e) envois.push({ chemin: e[1], octets: Number(e[2]) });
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(l);
        if (m && !pret) {
          pret = true;
          resoudre({ url: m[0], arreter: () => p.kill(), envois });
        }
      }
    });
    p.on('exit', (code) => rejeter(new Error(`serveur arrêté (${code})`)));
  });
}

// Debian's chromium; Playwright gives it a fresh temporary profile (--user-data-dir).
export async function lancer() {
  return chromium.launch(OPTIONS_CHROMIUM);
}

// The same, for a profile kept in a folder (what incognito contexts cannot do: install the app).
export const lancerProfil = (dossier, options) =>
  chromium.launchPersistentContext(dossier, { ...OPTIONS_CHROMIUM, ...options });

const OPTIONS_CHROMIUM = {
  executablePath: process.env.ZARKANE_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

// A context of its own (no cache, no service worker yet) at a device pixel ratio and viewport,
// and its page on the started site, once the program is ready. `tactile`: a touch screen's, as
// a phone's or a tablet's browser (a finger is the pointer).
export async function ouvrir(navigateur, url, { ratio = 1, largeur = 760, hauteur = 700, tactile = false } = {}) {
  const contexte = await navigateur.newContext({
    viewport: { width: largeur, height: hauteur },
    deviceScaleFactor: ratio,
    ...(tactile ? { hasTouch: true, isMobile: true } : {}),
  });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') erreurs.push(m.text());
  });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
  return { contexte, page, erreurs };
}

// The site and the browser for the tests of a file (or of a suite, called in its describe):
// started before them, stopped after. `avecPage(options, corps)` runs corps({ contexte, page,
// erreurs }) on a fresh page (see ouvrir) and then checks that no error reached the console.
export function navigateurDeTests() {
  const n = { site: null, navigateur: null };
  before(async () => {
    n.site = await servir();
    n.navigateur = await lancer();
  });
  after(async () => {
    await n.navigateur?.close();
    n.site?.arreter();
  });
  n.avecPage = async (options, corps) => {
    const o = await ouvrir(n.navigateur, n.site.url, options);
    try {
      await corps(o);
      assert.deepEqual(o.erreurs, []);
    } finally {
      await o.contexte.close();
    }
  };
  return n;
}

// The wilaya table as the program carries it: name, postal code and reference point of each
// row; the 48 edition's from atlas/TableWilayas.cpp, the others' from their generated file.
export function tableWilayas(edition = 48) {
  const fichier = edition === 48 ? join('atlas', 'TableWilayas.cpp') : join('atlas', 'map', `Edition${edition}.cpp`);
  const source = readFileSync(join(RACINE, fichier), 'utf8');
  const colonne = (nom) => {
    const m = new RegExp(`\\.${nom} =\\s*\\{([^}]*)\\}`).exec(source);
    return [...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((x) => x[1]);
  };
  const [noms, codes, xs, ys] = ['ListBox9', 'ListBox10', 'ListBox11', 'ListBox12'].map(colonne);
  return noms.map((nom, r) => ({ nom, code: codes[r], x: Number(xs[r]), y: Number(ys[r]) }));
}

// The 1× map picture: width, height and 3 bytes (R, G, B) a pixel, rows top-down.
export function lireCarte() {
  const bmp = readFileSync(join(RACINE, 'atlas', 'map', 'algerie.bmp'));
  const largeur = bmp.readInt32LE(18);
  const hauteur = bmp.readInt32LE(22);
  const pas = Math.ceil((largeur * 3) / 4) * 4;
  const rgb = new Uint8Array(largeur * hauteur * 3);
  for (let y = 0; y < hauteur; ++y)
    for (let x = 0; x < largeur; ++x) {
      const o = bmp.readUInt32LE(10) + (hauteur - 1 - y) * pas + x * 3;
      rgb.set([bmp[o + 2], bmp[o + 1], bmp[o]], (y * largeur + x) * 3);
    }
  return { largeur, hauteur, rgb };
}

// The pixel indexes a border fill from (x, y) paints: 4-connected, not crossing black.
export function region({ largeur, hauteur, rgb }, x, y) {
  const noir = (i) => rgb[3 * i] === 0 && rgb[3 * i + 1] === 0 && rgb[3 * i + 2] === 0;
  const vus = new Uint8Array(largeur * hauteur);
  const pile = [y * largeur + x];
  vus[pile[0]] = 1;
  const dedans = [];
  while (pile.length) {
    const i = pile.pop();
    dedans.push(i);
    const px = i % largeur;
    for (const j of [
      px + 1 < largeur ? i + 1 : -1,
      px > 0 ? i - 1 : -1,
      i + largeur < largeur * hauteur ? i + largeur : -1,
      i - largeur,
    ])
      if (j >= 0 && !vus[j] && !noir(j)) {
        vus[j] = 1;
        pile.push(j);
      }
  }
  return dedans.sort((a, b) => a - b);
}

// Whether each map point shows red on the page's canvas (any device pixel ratio).
export function rougesSur(page, points) {
  return page.evaluate((points) => {
    const c = document.getElementById('Image');
    const ctx = c.getContext('2d');
    const k = c.width / 511;
    return points.map(([x, y]) => {
      const d = ctx.getImageData(Math.floor((x + 0.5) * k), Math.floor((y + 0.5) * k), 1, 1).data;
      return d[0] > 200 && d[1] < 80 && d[2] < 80;
    });
  }, points);
}

// Once the service worker controls the page, so that a reload offline is served by it.
export async function controleeParLeServiceWorker(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
  });
}

// The page reloaded with the network cut, and ready again.
export async function rechargerHorsLigne(page, contexte) {
  await contexte.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
}

// axe-core's violations on the page as it stands, one "rule: targets" line each; axe is put in
// from outside the page's CSP, as a tool.
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
export async function violationsAxe(page) {
  await page.evaluate(AXE);
  const r = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
}

// A picture ({ largeur, hauteur, rgb } as lireCarte gives it) as an RGB PNG file's bytes.
export function png({ largeur, hauteur, rgb }) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (b) => {
    let c = 0xffffffff;
    for (const x of b) c = crcTable[(c ^ x) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const bloc = (type, donnees) => {
    const b = Buffer.alloc(12 + donnees.length);
    b.writeUInt32BE(donnees.length, 0);
    b.write(type, 4, 'ascii');
    donnees.copy(b, 8);
    b.writeUInt32BE(crc(b.subarray(4, 8 + donnees.length)), 8 + donnees.length);
    return b;
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(largeur, 0);
  ihdr.writeUInt32BE(hauteur, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const lignes = Buffer.alloc(hauteur * (1 + largeur * 3));
  for (let y = 0; y < hauteur; ++y)
    Buffer.from(rgb.subarray(y * largeur * 3, (y + 1) * largeur * 3)).copy(lignes, y * (1 + largeur * 3) + 1);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    bloc('IHDR', ihdr),
    bloc('IDAT', deflateSync(lignes, { level: 9 })),
    bloc('IEND', Buffer.alloc(0)),
  ]);
}
