// Screenshots of the page in chromium: densities 1, 1.5 and 2 after a press on Alger, a
// question with its prompt, an exercise and the 69 wilayas in Arabic at each density and on a
// phone, a phone-sized screen, the reload with no network, the end page.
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

// An exercise (Situer, the cursor on the map by the keyboard, one answer given) and the 69
// wilayas with the Arabic names, at each density and on a phone.
const ecrans = [
  [1, 700, 640],
  [1.5, 700, 640],
  [2, 700, 640],
  [3, 360, 740],
];
for (const [ratio, largeur, hauteur] of ecrans) {
  const nom = largeur < 700 ? 'telephone' : `densite-${ratio}`;
  let { contexte, page } = await ouvrir(navigateur, site.url, { ratio, largeur, hauteur });
  await page.click('#Mode1');
  await page.click('#Situer1');
  await page.focus('#ListBox21');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowUp');
  await page.screenshot({ path: join(dossier, `exercice-${nom}.png`) });
  await contexte.close();

  ({ contexte, page } = await ouvrir(navigateur, site.url, { ratio, largeur, hauteur }));
  await page.click('#Carte1');
  await page.click('#Wilayas69');
  await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 69);
  await page.click('#Carte1');
  await page.click('#NomsArabes1');
  await page.click('#ligne-58'); // Aflou
  await page.mouse.move(1, 1);
  await page.screenshot({ path: join(dossier, `arabe-69-${nom}.png`) });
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
