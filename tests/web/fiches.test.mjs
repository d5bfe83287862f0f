// The teacher's sheets on the page (fichier › Fiches à imprimer…): the names every shell lists
// for a series (tests/scenarios/fiches.json), the PDF Chromium prints of the sheet (one A4 page,
// the names in both scripts, the map as vectors), the view at the keyboard and offline, and the
// series number refused as the exercises' prompt refuses it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import {
  RACINE,
  controleeParLeServiceWorker,
  navigateurDeTests,
  rechargerHorsLigne,
  tableWilayas,
  violationsAxe,
} from './outils.mjs';

const { fiches } = JSON.parse(readFileSync(join(RACINE, 'tests', 'scenarios', 'fiches.json'), 'utf8'));
const EDITIONS = [48, 58, 69]; // the "Carte" menu's order
const arabes = (n) => {
  const source = readFileSync(join(RACINE, 'atlas', 'map', `Edition${n}.cpp`), 'utf8');
  const bloc = new RegExp(`nomsArabes${n}\\(\\) \\{[^{]*\\{([^}]*)\\}`).exec(source)[1];
  return [...bloc.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
};
const catalogue = JSON.parse(
  readFileSync(join(RACINE, 'build-web', 'cmake', 'textes-genere', 'textes', 'textes.json'), 'utf8'),
);
const [FR, AR] = ['fr', 'ar'].map((c) => catalogue.langues.find((l) => l.code === c).textes);
const GENRES = { muette: '0', placer: '1', corrige: '2' };

const navigateur = navigateurDeTests();
const { avecPage } = navigateur;
const dossier = mkdtempSync(join(tmpdir(), 'zarkane-fiches-'));
after(() => rmSync(dossier, { recursive: true, force: true }));

async function ouvrirVue(page) {
  await page.click('#ChoixduContinent1');
  await page.click('#Fiches1');
  await page.waitForSelector('#DialogueFiches[open] .feuille');
}

// Sets the view's choices and waits for their sheet.
async function choisir(page, { carte = 48, fiche = 'muette', noms = 10, serie = 1, langue = 'fr' }) {
  await page.selectOption('#carteFiche', String(EDITIONS.indexOf(carte)));
  await page.selectOption('#genreFiche', GENRES[fiche]);
  if (fiche !== 'muette') {
    await page.selectOption('#nomsFiche', String(noms));
    await page.fill('#serieFiche', String(serie));
  }
  await page.selectOption('#langueFiche', langue);
  await page.waitForFunction(
    ({ langue, noms, fiche }) => {
      // A key's table may be on its second page.
      const papier = document.querySelector('#apercuFiche[aria-busy="false"]');
      const f = papier?.querySelector('.feuille');
      if (!f || f.getAttribute('lang') !== langue) return false;
      const n = papier.querySelectorAll('.placer .numero, .corrige .numero').length;
      return fiche === 'muette' ? n === 0 : noms === 0 ? n > 20 : n === noms;
    },
    { langue, noms, fiche },
  );
}

// The texts wider than their box on paper (the sheet shrinks them to fit), in print media: the
// SVG's unit is the millimetre, a box's width its data-largeur.
const debordements = (page) =>
  page.$$eval('.feuille text[data-largeur]', (t) =>
    t.filter((x) => x.getComputedTextLength() > Number(x.dataset.largeur) + 0.2).map((x) => x.textContent),
  );

// What the sheet lists: the numbers in the order it lists them.
const numerosListes = (page) =>
  page.$$eval('.feuille .placer .numero, .feuille .corrige .numero', (n) => n.map((x) => Number(x.textContent)));

test('chaque fiche de tests/scenarios/fiches.json liste ces numéros, dans cet ordre', () =>
  avecPage({}, async ({ page }) => {
    await ouvrirVue(page);
    for (const { carte, noms, serie, numeros } of fiches) {
      await choisir(page, { carte, fiche: 'placer', noms, serie });
      assert.deepEqual(await numerosListes(page), numeros, `${carte} wilayas, ${noms} noms, série ${serie}`);
      await page.emulateMedia({ media: 'print' });
      assert.deepEqual(await debordements(page), []);
      await page.emulateMedia({ media: 'screen' });
      // No number on the map to place them on.
      assert.equal(await page.$$eval('.feuille svg text', (t) => t.length), 0);
      // The key of the same series: the same wilayas, by number, on the map and in the list.
      await page.selectOption('#genreFiche', GENRES.corrige);
      await page.waitForSelector('.feuille .corrige');
      assert.deepEqual(
        await numerosListes(page),
        [...numeros].sort((a, b) => a - b),
      );
      assert.deepEqual(
        await page.$$eval('.feuille svg text', (t) => t.map((x) => Number(x.textContent))),
        [...numeros].sort((a, b) => a - b),
      );
    }
    // The blank map: every number, none listed; the list's choices do not apply to it.
    await choisir(page, { carte: 69, fiche: 'muette' });
    assert.deepEqual(
      await page.$$eval('.feuille svg text', (t) => t.map((x) => Number(x.textContent))),
      Array.from({ length: 69 }, (x, i) => i + 1),
    );
    assert.deepEqual(await numerosListes(page), []);
    assert.ok(await page.isDisabled('#nomsFiche'));
    assert.ok(await page.isDisabled('#serieFiche'));
  }));

// The PDF Chromium makes of the view as printed, and its text as pdftotext reads it.
async function pdf(page, nom) {
  await page.emulateMedia({ media: 'print' });
  assert.deepEqual(await debordements(page), [], nom);
  const chemin = join(dossier, `${nom}.pdf`);
  writeFileSync(chemin, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
  await page.emulateMedia({ media: 'screen' });
  const sortie = (cmd, ...args) =>
    execFileSync(cmd, [...args, chemin, ...(cmd === 'pdftotext' ? ['-'] : [])], { encoding: 'utf8' });
  return {
    info: sortie('pdfinfo'),
    texte: sortie('pdftotext'),
    images: sortie('pdfimages', '-list'),
    polices: sortie('pdffonts'),
  };
}

// Text compared without spaces nor direction marks. Chromium writes a lam-alef ligature's letters
// in the PDF as alef then lam: the expected names are written so too.
const net = (t) => t.replace(/[\s\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, '');
const commeLePdf = (t) => net(t).replace(/ل([اأإآى])/g, '$1ل');

test('le PDF de la fiche imprimée : A4 (le tableau du corrigé de tous les noms en deuxième page), la carte en traits, chaque nom du corrigé dans les deux écritures ; les noms de la série à placer', () =>
  avecPage({}, async ({ page }) => {
    await ouvrirVue(page);
    for (const [carte, langue] of [
      [48, 'fr'],
      [58, 'ar'],
      [69, 'fr'],
      [69, 'ar'],
    ]) {
      await choisir(page, { carte, fiche: 'corrige', noms: 0, langue });
      const { info, texte, images, polices } = await pdf(page, `corrige-${carte}-${langue}`);
      // All names: the key's table on a second page.
      assert.match(info, /^Pages: +2$/m, `${carte} ${langue}`);
      assert.match(info, /^Page size: +59[45](\.\d+)? x 84[12](\.\d+)? pts \(A4\)$/m);
      assert.equal(images.trim().split('\n').length, 2, `aucune image : ${images}`);
      assert.ok(polices.trim().split('\n').length > 2);
      const lu = net(texte);
      const francais = tableWilayas(carte).map((w) => w.nom);
      const absents = [...francais.map(net), ...arabes(carte).map(commeLePdf)].filter((n) => !lu.includes(n));
      assert.deepEqual(absents, [], `${carte} ${langue}`);
      // The key's title, in the sheet's language.
      assert.ok(lu.includes(commeLePdf((langue === 'fr' ? FR : AR).FicheCorrige[0])));
    }
    // A list to place: the series' names (fiches.json, as the desktop's), each on its line.
    const { carte, noms, serie, numeros } = fiches[1];
    await choisir(page, { carte, fiche: 'placer', noms, serie });
    const { texte } = await pdf(page, 'placer');
    const francais = tableWilayas(carte).map((w) => w.nom);
    const lignes = texte.split('\n').map((l) => l.trim());
    const places = numeros.map((n) => lignes.indexOf(francais[n - 1]));
    assert.ok(!places.includes(-1), 'un nom manque');
    // And no other name: the map carries none.
    const autres = francais.filter((n, i) => !numeros.includes(i + 1));
    assert.deepEqual(
      autres.filter((n) => lignes.includes(n)),
      [],
    );
  }));

test('au clavier : ouverte depuis le menu fichier, la fenêtre inerte derrière, Échap ferme et rend le focus ; noms accessibles', () =>
  avecPage({}, async ({ page }) => {
    await page.evaluate(() => {
      window.impressions = [];
      window.print = () => window.impressions.push(1);
    });
    await page.focus('#ListBox21');
    await page.keyboard.press('ArrowDown');
    const selection = await page.getAttribute('#ListBox21', 'aria-activedescendant');
    await page.click('#ChoixduContinent1');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Fiches1');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#DialogueFiches[open] .feuille');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'carteFiche');
    assert.ok(await page.evaluate(() => document.getElementById('ecran').inert));
    // Each control named by its label; the preview and the box by their titles.
    const noms = await page.evaluate(() =>
      ['carteFiche', 'genreFiche', 'nomsFiche', 'serieFiche', 'langueFiche'].map((id) =>
        document.getElementById(id).labels[0].textContent.trim(),
      ),
    );
    assert.deepEqual(noms, ['Carte :', 'Fiche :', 'Noms :', 'Série :', 'Langue :']);
    assert.deepEqual(await violationsAxe(page), []);
    // Tab goes through the choices and the buttons (and out to the browser), never behind the box.
    const vus = [];
    for (let i = 0; i < 8; ++i) {
      await page.keyboard.press('Tab');
      vus.push(
        await page.evaluate(
          () => document.activeElement === document.body || !!document.activeElement.closest('#DialogueFiches'),
        ),
      );
    }
    assert.ok(vus.every(Boolean), String(vus));
    // The arrows choose in a list; Alt and an underlined letter go to its field.
    await page.keyboard.press('Alt+f');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'genreFiche');
    await page.keyboard.press('ArrowDown');
    await page.waitForSelector('.feuille .placer');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('DialogueFiches').open), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
    // Alt and a button's first letter presses it; alone too, where no field takes the letters.
    await ouvrirVue(page);
    await page.keyboard.press('Alt+i');
    await page.waitForFunction(() => window.impressions.length === 1);
    await page.focus('#imprimerFiche');
    await page.keyboard.press('f');
    assert.equal(await page.evaluate(() => document.getElementById('DialogueFiches').open), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
    assert.equal(await page.getAttribute('#ListBox21', 'aria-activedescendant'), selection);
    // The window works as before; "Fermer" closes the view just as well.
    assert.equal(await page.evaluate(() => document.getElementById('ecran').inert), false);
    await ouvrirVue(page);
    await page.click('#fermerFiches');
    assert.equal(await page.evaluate(() => document.getElementById('DialogueFiches').open), false);
    await page.click('#Mode1');
    await page.click('#interrogation1');
    await page.waitForSelector('#boite[open]');
  }));

test('le numéro de série : de 1 à 999 comme dans les exercices, refusé avec le message du catalogue ; « Imprimer… » imprime la fiche montrée', () =>
  avecPage({}, async ({ page }) => {
    await page.evaluate(() => {
      window.impressions = [];
      window.print = () => window.impressions.push(document.querySelector('.feuille').dataset.numeros);
    });
    await ouvrirVue(page);
    await choisir(page, { carte: 48, fiche: 'placer', noms: 10, serie: 1 });
    const premiere = await numerosListes(page);
    assert.deepEqual(premiere, fiches[0].numeros);
    const message = FR.NombreInvalide[0].replace('{1}', '1').replace('{2}', '999');
    for (const [valeur, acceptee] of [
      ['0', false],
      ['1000', false],
      ['2.5', false],
      ['', false],
      ['999', true],
      ['1', true],
    ]) {
      await page.fill('#serieFiche', valeur);
      if (acceptee) {
        await page.waitForFunction(() => document.getElementById('serieFiche-erreur').textContent === '');
        assert.equal(await page.getAttribute('#serieFiche', 'aria-invalid'), null, valeur);
      } else {
        await page.waitForFunction((m) => document.getElementById('serieFiche-erreur').textContent === m, message);
        assert.equal(await page.getAttribute('#serieFiche', 'aria-invalid'), 'true', valeur);
        assert.equal(await page.getAttribute('#serieFiche-erreur', 'role'), 'alert');
      }
    }
    // Refused: the sheet shown stays, nothing prints, and Enter puts back the last valid number.
    await page.fill('#serieFiche', '0');
    await page.click('#imprimerFiche');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'serieFiche');
    assert.deepEqual(await page.evaluate(() => window.impressions), []);
    assert.deepEqual(await numerosListes(page), premiere);
    await page.keyboard.press('Enter');
    assert.equal(await page.inputValue('#serieFiche'), '1');
    await page.fill('#serieFiche', '2');
    await page.waitForFunction(() => !document.querySelector('.feuille .pied').textContent.endsWith('1'));
    const deuxieme = await numerosListes(page);
    assert.notDeepEqual(deuxieme, premiere);
    assert.equal(
      await page.textContent('.feuille .pied'),
      // The 48 map is drawn from OpenStreetMap too: its credit ends the footer.
      `${FR.FichePiedSerie[0].replace('{1}', FR.Edition48[0]).replace('{2}', '2')}   ${FR.CreditOsm[0]}`,
    );
    await page.click('#imprimerFiche');
    await page.waitForFunction(() => window.impressions.length === 1);
    assert.deepEqual(await page.evaluate(() => window.impressions), [deuxieme.join(' ')]);
  }));

test('hors ligne après une première visite : toute fiche, de toute carte, en arabe avec la police de la page', () =>
  avecPage({}, async ({ page, contexte }) => {
    await controleeParLeServiceWorker(page);
    await rechargerHorsLigne(page, contexte);
    await ouvrirVue(page);
    for (const carte of EDITIONS) {
      await choisir(page, { carte, fiche: 'corrige', noms: 0, langue: 'ar' });
      assert.equal(await page.$$eval('.feuille .contours path', (p) => p.length), carte);
    }
    // Both faces of the Arabic font, from the worker's cache.
    assert.deepEqual(
      await page.evaluate(() =>
        [...document.fonts].filter((f) => f.family.includes('Zarkane Arabe')).map((f) => f.status),
      ),
      ['loaded', 'loaded'],
    );
    assert.equal(await page.$$eval('.erreur-fiche', (e) => e.length), 0);
  }));

test('sur un téléphone : la vue occupe l’écran, chaque choix et bouton fait au moins 44 pixels, la page entière en largeur', () =>
  avecPage({ largeur: 390, hauteur: 844, tactile: true }, async ({ page }) => {
    await page.tap('#ChoixduContinent1');
    await page.tap('#Fiches1');
    await page.waitForSelector('#DialogueFiches[open] .feuille');
    const vue = await page.locator('#DialogueFiches').boundingBox();
    assert.deepEqual([vue.x, vue.y, vue.width, vue.height], [0, 0, 390, 844]);
    for (const sel of [
      '#carteFiche',
      '#genreFiche',
      '#nomsFiche',
      '#serieFiche',
      '#langueFiche',
      '#imprimerFiche',
      '#fermerFiches',
    ]) {
      const b = await page.locator(sel).boundingBox();
      assert.ok(b.height >= 44 && b.x >= 0 && b.x + b.width <= 390, `${sel} ${JSON.stringify(b)}`);
    }
    const papier = await page.locator('#apercuFiche').boundingBox();
    assert.ok(papier.x >= 0 && papier.x + papier.width <= 390, JSON.stringify(papier));
    await page.selectOption('#genreFiche', GENRES.placer);
    await page.waitForSelector('.feuille .placer');
    await page.tap('#fermerFiches');
    assert.equal(await page.evaluate(() => document.getElementById('DialogueFiches').open), false);
  }));
