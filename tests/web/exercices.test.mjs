// The exercises on the page: the map's keyboard cursor, the end box of a series and its number
// prompt, the list answering by validation, and their accessibility. Their logic is the core's
// (the shared scenarios play whole series); these are the page's own parts.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { navigateurDeTests, violationsAxe, tableWilayas } from './outils.mjs';

const table = tableWilayas();
const noms = table.map((w) => w.nom);
const { avecPage } = navigateurDeTests();

async function menu(page, tete, article) {
  await page.click(`#${tete}`);
  await page.click(`#${article}`);
}

// Focus on the map by the keyboard, from the list.
async function tabVersCarte(page) {
  await page.focus('#ListBox21');
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'Image');
}

const nomCarte = (page) => page.getAttribute('#Image', 'aria-label');

// The cursor overlay's pixel over map point (x, y): [r, g, b, a].
function pixelCurseur(page, [x, y]) {
  return page.evaluate(
    ([x, y]) => {
      const c = document.getElementById('curseur');
      const k = c.width / 511;
      return [...c.getContext('2d').getImageData(Math.floor((x + 0.5) * k), Math.floor((y + 0.5) * k), 1, 1).data];
    },
    [x, y],
  );
}
// Tinted blue by the cursor, never red.
const bleu = ([r, , b, a]) => a > 0 && b > 200 && r < 60;

// A pixel of the wilaya's region away from its reference point (which the ring covers).
const dansRegion = (w) => [w.x + 3, w.y];

describe('le curseur de la carte au clavier', () => {
  for (const ratio of [1, 2]) {
    test(`densité ${ratio} : Tab donne la carte, son cadre et le curseur ; les flèches le déplacent ; Entrée désigne en apprentissage`, () =>
      avecPage({ ratio }, async ({ page }) => {
        assert.equal(await nomCarte(page), 'Carte des wilayas');
        await tabVersCarte(page);
        assert.equal(
          await page.evaluate(() => getComputedStyle(document.getElementById('Image')).outlineStyle),
          'dashed',
        );
        // In learning the cursor says the wilaya's name and postal code.
        const m = /^Carte des wilayas : (.+), code postal (\d+)$/.exec(await nomCarte(page));
        assert.ok(m, await nomCarte(page));
        const depart = table.find((w) => w.nom === m[1]);
        assert.equal(depart.code, m[2]);
        assert.ok(bleu(await pixelCurseur(page, dansRegion(depart))), 'le curseur ne teinte pas sa wilaya');
        await page.keyboard.press('ArrowRight');
        const nomArrivee = /^Carte des wilayas : (.+), code postal/.exec(await nomCarte(page))[1];
        const arrivee = table.find((w) => w.nom === nomArrivee);
        assert.notEqual(arrivee.nom, depart.nom);
        assert.ok(arrivee.x > depart.x, `${arrivee.nom} n'est pas à l'est de ${depart.nom}`);
        assert.deepEqual(await pixelCurseur(page, dansRegion(depart)), [0, 0, 0, 0]);
        assert.ok(bleu(await pixelCurseur(page, dansRegion(arrivee))));
        // Enter presses the cursor's wilaya: it turns red and is named, the cursor stays on it.
        await page.keyboard.press('Enter');
        await page.waitForFunction((nom) => document.getElementById('Label10').textContent === nom, arrivee.nom);
        assert.equal(await page.textContent('#Label11'), arrivee.code);
        assert.equal(
          await page.evaluate(() => document.querySelector('#ListBox21 [aria-selected="true"]')?.textContent),
          arrivee.nom,
        );
        // Leaving the map takes the cursor and the frame away.
        await page.keyboard.press('Shift+Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
        assert.equal(await nomCarte(page), 'Carte des wilayas');
        assert.deepEqual(await pixelCurseur(page, dansRegion(arrivee)), [0, 0, 0, 0]);
      }));
  }

  test('un clic sur la carte ne lui donne pas le clavier', () =>
    avecPage({}, async ({ page }) => {
      const b = await page.locator('#Image').boundingBox();
      await page.mouse.click(b.x + 196.5, b.y + 55.5);
      assert.equal(await page.textContent('#Label10'), 'Oran');
      assert.notEqual(await page.evaluate(() => document.activeElement.id), 'Image');
      assert.equal(await nomCarte(page), 'Carte des wilayas');
    }));

  test('Situer : le curseur ne dit jamais le nom, Entrée répond, une série entière au clavier', () =>
    avecPage({}, async ({ page }) => {
      await menu(page, 'Mode1', 'Situer1');
      assert.equal(await page.textContent('#Label8'), 'Où est Naâma ?');
      await tabVersCarte(page);
      const lus = new Set();
      for (const touche of ['ArrowUp', 'ArrowLeft', 'ArrowDown', 'ArrowRight', 'ArrowRight', 'ArrowDown']) {
        const nom = await nomCarte(page);
        lus.add(nom);
        // Where it lies, on the coast or the frontier when it is, and how many neighbours.
        assert.match(nom, /^Carte des wilayas : [^,]+(, [^,]+){0,2}, \d+ voisines?$/);
        assert.ok(!noms.some((n) => nom.includes(n)), `le curseur dit un nom : ${nom}`);
        await page.keyboard.press(touche);
      }
      assert.ok(lus.size > 1, 'le curseur ne bouge pas');
      // The question and the last verdict are read with the map.
      assert.equal(await page.getAttribute('#Image', 'aria-describedby'), 'description-exercice');
      assert.equal(await page.textContent('#description-exercice'), 'Série 1 — question 1 sur 10. Où est Naâma ?');
      await page.keyboard.press('Enter');
      // A wrong answer shows the asked wilaya until the next press.
      if ((await page.textContent('#Label8')).startsWith('Ici : ')) await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('Label1').textContent === 'Série 1 — question 2 sur 10');
      assert.match(
        await page.textContent('#description-exercice'),
        /^(✓ Bravo|✗ Vous avez désigné .+)\. Série 1 — question 2 sur 10\. Où est M'Sila \?$/,
      );
      for (let i = 0; i < 18 && !(await page.isVisible('#choix[open]')); ++i) await page.keyboard.press('Enter');
      await page.waitForSelector('#choix[open]');
      assert.equal(await page.textContent('#choix-titre'), 'Situer sur la carte');
      assert.match(await page.textContent('#choix-texte'), /^Série 1 : \d+ bonnes? réponses? sur 10\./);
    }));
});

// Ten answers by the list in Numéros: `justes` of them right (the first ones), by Enter.
async function serieNumeros(page, justes) {
  await menu(page, 'Mode1', 'Numeros1');
  await page.focus('#ListBox21');
  for (let i = 0; i < 10; ++i) {
    const n = Number(/n° (\d+)/.exec(await page.textContent('#Label8'))[1]);
    const r = i < justes ? n - 1 : n % table.length; // the next row: wrong
    await page.click(`#ligne-${r}`);
    // After a wrong answer, a click goes on to the next question.
    if (i >= justes && i < 9) {
      await page.waitForFunction(() => document.getElementById('Label8').textContent.startsWith('Ici : '));
      await page.click(`#ligne-${r}`);
    }
    if (i < 9)
      await page.waitForFunction(
        (k) => document.getElementById('Label1').textContent.includes(`question ${k} sur`),
        i + 2,
      );
  }
  await page.waitForSelector('#choix[open]');
}

describe('la boîte de fin de série', () => {
  test('sans erreur : pas de « Refaire les questions manquées » ; Échap termine, comme « Terminer »', () =>
    avecPage({}, async ({ page }) => {
      await serieNumeros(page, 10);
      assert.equal(await page.textContent('#choix-titre'), 'Numéros des wilayas');
      assert.equal(await page.textContent('#choix-texte'), 'Série 1 : 10 bonnes réponses sur 10.');
      assert.deepEqual(await page.$$eval('#choix .boutons button', (b) => b.map((x) => x.textContent)), [
        'Série suivante',
        'Autre série…',
        'Terminer',
      ]);
      assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Série suivante');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('choix').open);
      assert.equal(await page.textContent('#Label8'), 'Mode apprentissage');
      assert.equal(await page.textContent('#Label1'), 'Wilayas (département)');
      assert.equal(await page.getAttribute('#Image', 'aria-describedby'), 'aide-carte');
      assert.equal(await page.getAttribute('#ListBox21', 'aria-describedby'), null);
    }));

  test('« Autre série… » : un nombre hors de 1 à 999 est refusé, Annuler revient à la boîte, 7 lance la série 7', () =>
    avecPage({}, async ({ page }) => {
      await serieNumeros(page, 8);
      assert.match(
        await page.textContent('#choix-texte'),
        /^Série 1 : 8 bonnes réponses sur 10\.\n.+ \(\d+\) : vous avez désigné .+ \(\d+\)\n/,
      );
      await page.click('#choix button:text-is("Autre série…")');
      await page.waitForSelector('#nombre[open]');
      assert.equal(await page.textContent('#nombre-titre'), 'Numéros des wilayas');
      assert.equal(await page.textContent('#nombre-texte'), 'Numéro de la série (1 à 999) :');
      assert.equal(await page.inputValue('#nombre-valeur'), '2');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'nombre-valeur');
      for (const faux of ['0', '1000', '']) {
        await page.fill('#nombre-valeur', faux);
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.getElementById('nombre').open), true, faux);
        assert.equal(await page.textContent('#nombre-erreur'), 'Entrez un nombre entier de 1 à 999.');
      }
      await page.click('#nombre button:text-is("Annuler")');
      await page.waitForSelector('#choix[open]');
      await page.click('#choix button:text-is("Autre série…")');
      await page.waitForSelector('#nombre[open]');
      assert.equal(await page.textContent('#nombre-erreur'), '');
      await page.fill('#nombre-valeur', '7');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('Label1').textContent === 'Série 7 — question 1 sur 10');
      assert.equal(await page.textContent('#Label3'), '0');
      assert.equal(await page.textContent('#Label4'), '0');
    }));

  // The message is a live region, which a screen reader reads when its text changes: a second
  // refusal must take it away for at least one frame before it shows again.
  test('« Autre série… » : un second nombre refusé de suite est annoncé de nouveau', () =>
    avecPage({}, async ({ page }) => {
      const image = () =>
        page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const manieres = {
        'OK deux fois sur 0': [
          async () => {
            await page.fill('#nombre-valeur', '0');
            await page.click('#nombre button:text-is("OK")');
          },
          () => page.click('#nombre button:text-is("OK")'),
        ],
        'Entrée sur 0, puis 1000 tapé et Entrée': [
          async () => {
            await page.fill('#nombre-valeur', '0');
            await page.keyboard.press('Enter');
          },
          async () => {
            await page.fill('#nombre-valeur', '1000');
            await image();
            await page.keyboard.press('Enter');
          },
        ],
      };
      await serieNumeros(page, 10);
      await page.click('#choix button:text-is("Autre série…")');
      await page.waitForSelector('#nombre[open]');
      const texte = 'Entrez un nombre entier de 1 à 999.';
      for (const [maniere, [premier, second]] of Object.entries(manieres)) {
        await premier();
        assert.equal(await page.textContent('#nombre-erreur'), texte, maniere);
        // Each change of the message's text, with the count of frames begun before it.
        await page.evaluate(() => {
          const message = document.getElementById('nombre-erreur');
          const vus = (window.vus = []);
          let images = 0;
          const compter = () => {
            ++images;
            window.prochaineImage = requestAnimationFrame(compter);
          };
          compter();
          window.observateur = new MutationObserver(() => vus.push({ texte: message.textContent, images }));
          window.observateur.observe(message, { childList: true, characterData: true, subtree: true });
        });
        await second();
        await page.waitForFunction((t) => window.vus.at(-1)?.texte === t, texte);
        const vus = await page.evaluate(() => {
          window.observateur.disconnect();
          cancelAnimationFrame(window.prochaineImage);
          return window.vus;
        });
        assert.deepEqual(
          vus.map((v) => v.texte),
          ['', texte],
          maniere,
        );
        assert.ok(
          vus[1].images > vus[0].images,
          `${maniere} : le message est revenu avant qu'une image sans lui ne commence`,
        );
        assert.equal(await page.getAttribute('#nombre-valeur', 'aria-invalid'), 'true', maniere);
        assert.equal(await page.evaluate(() => document.getElementById('nombre').open), true, maniere);
      }
    }));
});

test('Numéros : flèches et frappe ne font que choisir, Entrée et le clic répondent, un double clic une seule fois', () =>
  avecPage({}, async ({ page }) => {
    await menu(page, 'Mode1', 'Numeros1');
    await page.focus('#ListBox21');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('a');
    await page.keyboard.press('Backspace');
    await page.waitForTimeout(100);
    assert.equal(await page.textContent('#Label1'), 'Série 1 — question 1 sur 10');
    assert.equal((await page.textContent('#Label3')) + (await page.textContent('#Label4')), '00');
    await page.keyboard.press('Enter');
    // A wrong answer shows the wilaya asked before the next question; the next Enter goes on.
    await page.waitForFunction(() => document.getElementById('Label4').textContent === '1');
    assert.equal(await page.textContent('#Label1'), 'Cliquez pour continuer');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('Label1').textContent === 'Série 1 — question 2 sur 10');
    assert.equal(await page.textContent('#Label4'), '1');
    // A double click answers once (its second click neither answers nor goes on).
    const reponses = () =>
      page.evaluate(
        () =>
          Number(document.getElementById('Label3').textContent) + Number(document.getElementById('Label4').textContent),
      );
    await page.dblclick('#ligne-5');
    await page.waitForFunction(
      () =>
        Number(document.getElementById('Label3').textContent) +
          Number(document.getElementById('Label4').textContent) ===
        2,
    );
    await page.waitForTimeout(200);
    assert.equal(await reponses(), 2);
    // Back in learning, the list chooses the wilaya the panel names (the last red one), and
    // every selection answers again.
    await menu(page, 'Mode1', 'Apprentissage1');
    const nomme = await page.textContent('#Label10');
    const r = table.findIndex((w) => w.nom === nomme);
    assert.ok(r >= 0 && r < table.length - 1, nomme);
    assert.equal(await page.textContent('#ListBox21 [aria-selected="true"]'), nomme);
    await page.focus('#ListBox21');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction((n) => document.getElementById('Label10').textContent !== n, nomme);
    assert.equal(await page.textContent('#Label10'), table[r + 1].nom);
  }));

describe('accessibilité des exercices (axe-core)', () => {
  const etats = {
    'menu Mode avec les exercices': async (page) => page.click('#Mode1'),
    'question de Situer, curseur sur la carte': async (page) => {
      await menu(page, 'Mode1', 'Situer1');
      await tabVersCarte(page);
    },
    'boîte de fin de série': (page) => serieNumeros(page, 9),
    'demande du numéro de série, refusé': async (page) => {
      await serieNumeros(page, 10);
      await page.click('#choix button:text-is("Autre série…")');
      await page.fill('#nombre-valeur', '0');
      await page.keyboard.press('Enter');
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
