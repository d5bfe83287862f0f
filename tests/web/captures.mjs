// Screenshots of the page in chromium: densities 1, 1.5 and 2 after a press on Alger, a
// question with its prompt, a phone-sized screen, the reload with no network, the end page.
// Usage: node tests/web/captures.mjs [folder]   (default build-web/captures)
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { lancer, ouvrir, RACINE, servir } from './outils.mjs';

const dossier = process.argv[2] ?? join(RACINE, 'build-web', 'captures');
mkdirSync(dossier, { recursive: true });
const site = await servir();
const navigateur = await lancer();

const alger = async (page) => {
  const c = await page.locator('#Image').boundingBox();
  const k = c.width / 511;
  await page.mouse.click(c.x + 280.5 * k, c.y + 26.5 * k);
};

for (const ratio of [1, 1.5, 2]) {
  const { contexte, page } = await ouvrir(navigateur, site.url, { ratio, largeur: 700, hauteur: 640 });
  await alger(page);
  await page.mouse.move(1, 1);
  await page.screenshot({ path: join(dossier, `densite-${ratio}.png`) });
  await contexte.close();
}

{
  const { contexte, page } = await ouvrir(navigateur, site.url, { ratio: 1, largeur: 700, hauteur: 640 });
  await page.click('#Mode1');
  await page.click('#interrogation1');
  await page.click('#boite .boutons button:visible');
  await page.click('#ligne-37');
  await page.waitForSelector('#boite[open]');
  await page.screenshot({ path: join(dossier, 'question.png') });
  await contexte.close();
}

{
  const { contexte, page } = await ouvrir(navigateur, site.url, { ratio: 3, largeur: 360, hauteur: 740 });
  await alger(page);
  await page.screenshot({ path: join(dossier, 'telephone.png') });
  await contexte.close();
}

{
  const { contexte, page } = await ouvrir(navigateur, site.url, { ratio: 1, largeur: 700, hauteur: 640 });
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
  });
  await contexte.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
  const c = await page.locator('#Image').boundingBox();
  await page.mouse.click(c.x + 196.5, c.y + 55.5); // Oran
  await page.click('#Aide1');
  await page.click('#Aproposde1');
  await page.waitForFunction(() => document.getElementById('Image1').complete);
  await page.screenshot({ path: join(dossier, 'hors-ligne.png') });
  await page.keyboard.press('Enter');
  await page.click('#fermer-Form1');
  await page.screenshot({ path: join(dossier, 'fin.png') });
  await contexte.close();
}

await navigateur.close();
site.arreter();
console.log(`captures : ${dossier}`);
