// What the browser tests and measures share: the site served on the loopback, and Debian's
// chromium driven by Playwright in a fresh profile (nothing downloads a browser).
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const RACINE = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const SITE = process.env.ZARKANE_SITE ?? join(RACINE, 'build-web', 'site');
export const LARGEUR_CARTE = 511;
export const HAUTEUR_CARTE = 506;

// Starts web/serveur.mjs on a free port; resolves with { url, arreter }.
export function servir(site = SITE) {
  return new Promise((resoudre, rejeter) => {
    const p = spawn(process.execPath, [join(RACINE, 'web', 'serveur.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    let sortie = '';
    p.stdout.on('data', (d) => {
      sortie += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(sortie);
      if (m) resoudre({ url: m[0], arreter: () => p.kill() });
    });
    p.on('exit', (code) => rejeter(new Error(`serveur arrêté (${code})`)));
  });
}

// Debian's chromium; Playwright gives it a fresh temporary profile (--user-data-dir).
export async function lancer() {
  return chromium.launch({
    executablePath: process.env.ZARKANE_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// A context of its own (no cache, no service worker yet) at a device pixel ratio and viewport,
// and its page on the started site, once the program is ready.
export async function ouvrir(navigateur, url, { ratio = 1, largeur = 760, hauteur = 700 } = {}) {
  const contexte = await navigateur.newContext({ viewport: { width: largeur, height: hauteur }, deviceScaleFactor: ratio });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on('pageerror', (e) => erreurs.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') erreurs.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
  return { contexte, page, erreurs };
}
