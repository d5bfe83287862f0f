// Screenshots of the page in chromium: densities 1, 1.5 and 2 after a press on Alger, a
// question with its prompt, an exercise and the 69 wilayas in Arabic at each density and on a
// phone, a phone-sized screen, the reload with no network, the end page; the README's phone;
// touch screens in each mode and edition (tactile-*).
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

// The README's phone (docs/web-telephone.png): the touch layout after a tap on Alger.
{
  const { contexte, page } = await ouvrir(navigateur, site.url, {
    ratio: 1.5,
    largeur: 393,
    hauteur: 851,
    tactile: true,
  });
  const c = await page.locator('#Image').boundingBox();
  await page.touchscreen.tap(c.x + (280.5 * c.width) / 511, c.y + (26.5 * c.height) / 506);
  await page.waitForFunction(() => document.getElementById('Label10').textContent === 'Alger');
  await page.screenshot({ path: join(dossier, 'readme-telephone.png') });
  await contexte.close();
}

// Touch screens: phones in both orientations and tablets, at density 1, 1.5, 2 and their own;
// each mode in the 48 edition, then each edition zoomed in on the north, a quiz's verdict.
const tactiles = [
  ['telephone', 393, 851, [1, 2, 2.75]],
  ['telephone-paysage', 851, 393, [2.75]],
  ['tablette', 1280, 800, [1.5]],
  ['tablette-portrait', 800, 1280, [1, 1.5, 2]],
];
const taper = async (page, x, y) => {
  const c = await page.locator('#Image').boundingBox();
  await page.touchscreen.tap(c.x + ((x + 0.5) * c.width) / 511, c.y + ((y + 0.5) * c.height) / 506);
};
for (const [nom, largeur, hauteur, ratios] of tactiles)
  for (const ratio of ratios) {
    const { contexte, page } = await ouvrir(navigateur, site.url, { ratio, largeur, hauteur, tactile: true });
    const prefixe = join(dossier, `tactile-${nom}-${ratio}`);
    await taper(page, 280, 26); // Alger
    await page.screenshot({ path: `${prefixe}-apprentissage.png` });
    await page.tap('#Mode1');
    await page.tap('#interrogation1');
    await page.tap('#boite [data-defaut]');
    await page.tap('#ligne-37');
    await page.waitForSelector('#boite[open]');
    await page.screenshot({ path: `${prefixe}-interrogation.png` });
    await page.tap('#boite [data-bouton="7"]');
    for (const mode of ['Situer1', 'Numeros1']) {
      await page.tap('#Mode1');
      await page.tap(`#${mode}`);
      await taper(page, 196, 55); // Oran
      await page.waitForTimeout(350);
      await page.screenshot({ path: `${prefixe}-${mode.replace(/1$/, '').toLowerCase()}.png` });
    }
    for (const edition of ['48', '58', '69']) {
      await page.tap('#Carte1');
      await page.tap(`#Wilayas${edition}`);
      await page.waitForFunction(
        (n) => document.querySelectorAll('#ListBox21 [role="option"]').length === n,
        Number(edition),
      );
      await page.waitForFunction(() => !('chargement' in document.documentElement.dataset));
      await page.tap('#zoom-plus');
      await page.tap('#zoom-plus');
      await page.evaluate(async () => (await import('./zoom.js')).centrerSur(300, 40));
      await taper(page, 280, 26);
      await page.waitForTimeout(100);
      await page.screenshot({ path: `${prefixe}-nord-${edition}.png` });
      while (!(await page.isDisabled('#zoom-moins'))) await page.tap('#zoom-moins');
    }
    await contexte.close();
  }

await navigateur.close();
site.arreter();
console.log(`captures : ${dossier}`);
