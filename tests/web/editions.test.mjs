// The "Carte" menu on the page: the 48, 58 and 69 wilaya editions and the Arabic names. The
// editions' pictures other than the 48's travel only when chosen, and are kept for offline use.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { navigateurDeTests, violationsAxe, RACINE, rougesSur, tableWilayas } from './outils.mjs';

const tables = Object.fromEntries([48, 58, 69].map((n) => [n, tableWilayas(n)]));
// The Arabic names as tools/mapgen wrote them, one per row.
const arabes = (n) => {
  const source = readFileSync(join(RACINE, 'atlas', 'map', `Edition${n}.cpp`), 'utf8');
  const bloc = new RegExp(`nomsArabes${n}\\(\\) \\{[^{]*\\{([^}]*)\\}`).exec(source)[1];
  return [...bloc.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
};
const navigateur = navigateurDeTests();
const { avecPage } = navigateur;

async function choisir(page, article) {
  await page.click('#Carte1');
  await page.click(`#${article}`);
}
const lignes = (page) => page.$$eval('#ListBox21 [role="option"]', (o) => o.map((x) => x.textContent));
const coches = (page) =>
  page.$$eval('#menu-carte [aria-checked]', (a) => a.map((x) => `${x.id}:${x.getAttribute('aria-checked')}`));

test('le menu Carte, entre Mode et Langue : trois éditions (48 cochée), un séparateur, « Noms en arabe »', () =>
  avecPage({}, async ({ page }) => {
    const tetes = await page.$$eval('#MainMenu1 > li > [role="menuitem"]', (t) => t.map((x) => x.textContent));
    assert.deepEqual(tetes, ['fichier', 'Mode', 'Carte', 'Langue', 'Aide']);
    const articles = await page.$$eval('#menu-carte > li', (l) =>
      l.map((x) => {
        const a = x.querySelector('button');
        return a ? `${a.getAttribute('role')}:${a.textContent}` : x.getAttribute('role');
      }),
    );
    assert.deepEqual(articles, [
      'menuitemradio:48 wilayas (1984)',
      'menuitemradio:58 wilayas (2019)',
      'menuitemradio:69 wilayas (2027)',
      'separator',
      'menuitemcheckbox:Noms en arabe',
    ]);
    assert.deepEqual(await coches(page), ['Wilayas48:true', 'Wilayas58:false', 'Wilayas69:false', 'NomsArabes1:false']);
    // By keyboard, as the other menus.
    await page.focus('#ListBox21');
    await page.keyboard.press('Alt+a');
    await page.keyboard.press('ArrowLeft'); // Langue
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Wilayas48');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 69);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
  }));

for (const ratio of [1, 2]) {
  test(`densité ${ratio} : chaque édition montre sa liste, sa carte et son crédit ; un appui sur chaque point de référence peint sa wilaya`, () =>
    avecPage({ ratio }, async ({ page }) => {
      for (const n of [69, 58, 48]) {
        await choisir(page, `Wilayas${n}`);
        await page.waitForFunction((n) => document.querySelectorAll('#ListBox21 [role="option"]').length === n, n);
        assert.deepEqual(
          await lignes(page),
          tables[n].map((w) => w.nom),
        );
        assert.deepEqual(
          (await coches(page)).slice(0, 3),
          [48, 58, 69].map((m) => `Wilayas${m}:${m === n}`),
        );
        assert.equal(await page.evaluate(() => document.documentElement.dataset.echelle), String(ratio));
        assert.equal(await page.isVisible('#CreditCarte'), true);
        assert.equal(await page.textContent('#CreditCarte'), "Carte : © les contributeurs d'OpenStreetMap");
        const c = await page.locator('#Image').boundingBox();
        for (const w of tables[n].filter((_, r) => r % 7 === 3 || r >= 48)) {
          await page.mouse.click(c.x + w.x + 0.5, c.y + w.y + 0.5);
          assert.equal(await page.textContent('#Label10'), w.nom);
          assert.equal(await page.textContent('#Label11'), w.code);
          const rouges = await rougesSur(
            page,
            tables[n].map((v) => [v.x, v.y]),
          );
          assert.deepEqual(
            tables[n].filter((_, r) => rouges[r]).map((v) => v.nom),
            [w.nom],
          );
        }
      }
    }));
}

test('la boîte « A propos » crédite OpenStreetMap pour chaque carte', () =>
  avecPage({}, async ({ page }) => {
    const credit = async () => {
      await page.click('#Aide1');
      await page.click('#Aproposde1');
      await page.waitForSelector('#AboutBox[open]');
      const vu = (await page.isVisible('#CreditOsm')) ? await page.textContent('#CreditOsm') : null;
      await page.click('#AboutBox .ok');
      return vu;
    };
    // Every edition's map, the 48 one shown at start included.
    assert.equal(await credit(), "© les contributeurs d'OpenStreetMap");
    await choisir(page, 'Wilayas58');
    await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 58);
    assert.equal(await credit(), "© les contributeurs d'OpenStreetMap");
  }));

test('Noms en arabe : chaque ligne et le panneau montrent les deux noms, lus ensemble ; la frappe suit le nom français', () =>
  avecPage({}, async ({ page }) => {
    const ar = arabes(48);
    await choisir(page, 'NomsArabes1');
    assert.equal(await page.getAttribute('#NomsArabes1', 'aria-checked'), 'true');
    const oran = tables[48].findIndex((w) => w.nom === 'Oran');
    const ligne = await page.$eval(`#ligne-${oran}`, (o) => ({
      nom: o.textContent,
      arabe: [...o.querySelectorAll('[lang="ar"]')].map((a) => `${a.dir}:${a.textContent}`),
      hauteur: o.offsetHeight,
    }));
    assert.deepEqual(
      { ...ligne, hauteur: ligne.hauteur > 20 },
      { nom: `Oran, ${ar[oran]}`, arabe: [`rtl:${ar[oran]}`], hauteur: true },
    );
    await page.click(`#ligne-${oran}`);
    assert.equal(await page.textContent('#Label10'), `Oran\u00a0\u00a0${ar[oran]}`);
    await page.focus('#ListBox21');
    await page.keyboard.type('tl');
    await page.waitForFunction(() => document.getElementById('Label10').textContent.startsWith('Tlemcen'));
    // In a quiz the panel's blanks stay blank; the asked wilaya, named after an answer, shows both.
    await page.click('#Mode1');
    await page.click('#interrogation1');
    await page.click('#boite .boutons button:visible');
    await page.waitForFunction(() => document.getElementById('Label10').textContent === ' ');
    await page.click('#ligne-0');
    await page.waitForSelector('#boite[open]');
    const t = tables[48].findIndex((w) => w.nom === 'Tissemsilt');
    assert.equal(await page.textContent('#Label10'), `Tissemsilt\u00a0\u00a0${ar[t]}`);
    await page.click('#boite .boutons button:visible:text-is("Non")');
    // The 69 edition keeps the Arabic names, with its own.
    await choisir(page, 'Wilayas69');
    await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 69);
    assert.equal(await page.textContent('#ligne-68'), `El Abiodh Sidi Cheikh, ${arabes(69)[68]}`);
    await choisir(page, 'NomsArabes1');
    assert.equal(await page.getAttribute('#NomsArabes1', 'aria-checked'), 'false');
    assert.equal(await page.textContent('#ligne-68'), 'El Abiodh Sidi Cheikh');
  }));

test('premier accès sans les autres éditions ; choisie en ligne, une édition reste disponible hors ligne', () =>
  avecPage({ ratio: 2 }, async ({ page, contexte, erreurs }) => {
    const demandes = [];
    contexte.on('request', (r) => demandes.push(new URL(r.url()).pathname));
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    });
    await page.waitForTimeout(300);
    // Not the other editions' pictures.
    assert.deepEqual(
      demandes.filter((d) => /algerie-(58|69)/.test(d)),
      [],
    );
    await choisir(page, 'Wilayas58');
    await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 58);
    // Every picture of the edition is kept: the other density's too, for a screen turned offline,
    // and those lettered in Arabic, for the language chosen offline.
    await page.waitForFunction(async () => !!(await caches.match('carte/algerie-58-ar-3x.png')));
    assert.deepEqual([...new Set(demandes.filter((d) => /algerie-(58|69)/.test(d)))].sort(), [
      '/carte/algerie-58-2x.png',
      '/carte/algerie-58-3x.png',
      '/carte/algerie-58-ar-2x.png',
      '/carte/algerie-58-ar-3x.png',
      '/carte/algerie-58-ar.bmp.gz',
      '/carte/algerie-58.bmp.gz',
    ]);
    await contexte.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await choisir(page, 'Wilayas58');
    await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 58);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.echelle), '2');
    // Never fetched: an error box, and the edition in use stays.
    await choisir(page, 'Wilayas69');
    await page.waitForSelector('#erreur[open]');
    assert.match(await page.textContent('#erreur-texte'), /^Cette carte n'a pas pu être chargée/);
    await page.click('#erreur [data-bouton]');
    // The browser's own report of the failed fetches, and nothing else.
    assert.ok(
      erreurs.length > 0 && erreurs.every((e) => e === 'Failed to load resource: net::ERR_FAILED'),
      erreurs.join('\n'),
    );
    erreurs.length = 0;
    assert.equal(await page.locator('#ListBox21 [role="option"]').count(), 58);
    assert.deepEqual((await coches(page)).slice(0, 3), ['Wilayas48:false', 'Wilayas58:true', 'Wilayas69:false']);
  }));

describe('accessibilité du menu Carte et des noms en arabe (axe-core)', () => {
  const etats = {
    'menu Carte ouvert': (page) => page.click('#Carte1'),
    '69 wilayas avec les noms en arabe': async (page) => {
      await choisir(page, 'Wilayas69');
      await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 69);
      await choisir(page, 'NomsArabes1');
      await page.click('#ligne-60');
    },
  };
  for (const [nom, preparer] of Object.entries(etats)) {
    test(nom, () =>
      avecPage({}, async ({ page }) => {
        await preparer(page);
        assert.deepEqual(await violationsAxe(page), []);
      }),
    );
  }
});
