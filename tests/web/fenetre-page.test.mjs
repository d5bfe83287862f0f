// The page's own details around the window, as a mouse and a keyboard meet them: the marks and
// separators of the menus, their contrast, the keys of the boxes, the keyboard cursor behind a
// box, the first Tab stop, the reasons an error box gives.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { navigateurDeTests } from './outils.mjs';

const { avecPage } = navigateurDeTests();

// WCAG's contrast of two CSS colours "rgb(r, g, b)".
function contraste(a, b) {
  const lum = (c) => {
    const [r, g, bl] = c
      .match(/\d+/g)
      .slice(0, 3)
      .map((x) => {
        const v = Number(x) / 255;
        return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [h, l] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (h + 0.05) / (l + 0.05);
}

test('le menu Carte : une coche sur l’édition en usage et sur « Noms en arabe », un séparateur visible', () =>
  avecPage({}, async ({ page }) => {
    const marques = () =>
      page.$$eval('#menu-carte button', (b) => b.map((x) => `${x.id}:${getComputedStyle(x, '::before').content}`));
    await page.click('#Carte1');
    assert.deepEqual(await marques(), ['Wilayas48:"✓"', 'Wilayas58:none', 'Wilayas69:none', 'NomsArabes1:none']);
    await page.click('#NomsArabes1');
    await page.click('#Carte1');
    assert.deepEqual(await marques(), ['Wilayas48:"✓"', 'Wilayas58:none', 'Wilayas69:none', 'NomsArabes1:"✓"']);
    for (const [tete, menu] of [
      ['#Carte1', '#menu-carte'],
      ['#Mode1', '#menu-mode'],
    ]) {
      await page.keyboard.press('Escape');
      await page.click(tete);
      const trait = await page.$eval(`${menu} [role="separator"]`, (s) => {
        const c = getComputedStyle(s);
        return [parseFloat(c.borderTopWidth), c.borderTopColor, s.getBoundingClientRect().width];
      });
      assert.ok(trait[0] >= 1 && trait[2] > 100, `${menu} : ${trait}`);
      assert.ok(contraste(trait[1], 'rgb(240, 240, 240)') > 1.5, `${menu} : ${trait[1]}`);
    }
  }));

test('un article de menu qui a le clavier se lit à 4,5 pour 1 au moins', () =>
  avecPage({}, async ({ page }) => {
    await page.keyboard.press('Alt+a');
    const couleurs = await page.evaluate(() => {
      const c = getComputedStyle(document.activeElement);
      return [c.color, c.backgroundColor];
    });
    assert.ok(contraste(...couleurs) >= 4.5, `${couleurs} : ${contraste(...couleurs)}`);
  }));

describe('les boîtes gardent le clavier', () => {
  test('Alt+A, une boîte ouverte, n’ouvre pas le menu Aide derrière elle', () =>
    avecPage({}, async ({ page }) => {
      await page.click('#Aide1');
      await page.click('#Aproposde1');
      await page.waitForSelector('#AboutBox[open]');
      await page.keyboard.press('Alt+a');
      assert.equal(await page.getAttribute('#Aide1', 'aria-expanded'), 'false');
      assert.equal(await page.isHidden('#menu-aide'), true);
    }));

  test('le curseur de la carte ne se voit pas derrière une boîte', () =>
    avecPage({}, async ({ page }) => {
      await page.focus('#ListBox21');
      await page.keyboard.press('Tab');
      const visible = () => page.$eval('#curseur', (c) => getComputedStyle(c).visibility);
      assert.equal(await visible(), 'visible');
      await page.keyboard.press('Alt+a');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#AboutBox[open]');
      assert.equal(await visible(), 'hidden');
      await page.keyboard.press('Enter');
      assert.equal(await visible(), 'visible');
    }));

  // The continue box of a quiz: its buttons' first letters (underlined) press them. Oui goes on
  // (the verdict stays until the next answer), Non goes back to learning.
  const touches = [
    ['o', 'verdict'],
    ['O', 'verdict'],
    ['n', 'Mode apprentissage'],
    ['x', null],
  ];
  for (const [touche, apres] of touches)
    test(`la boîte « continuer » : la touche ${touche}`, () =>
      avecPage({}, async ({ page }) => {
        await page.click('#Mode1');
        await page.click('#interrogation1');
        await page.click('#boite [data-defaut]');
        await page.click('#ligne-37');
        await page.waitForSelector('#boite[open]');
        const verdict = await page.textContent('#Label8');
        await page.keyboard.press(touche);
        if (!apres) {
          assert.equal(await page.evaluate(() => document.getElementById('boite').open), true);
          return;
        }
        await page.waitForFunction(() => !document.getElementById('boite').open);
        assert.equal(await page.textContent('#Label8'), apres === 'verdict' ? verdict : apres);
        const souligne = await page.$eval(
          '#boite [data-bouton="6"]',
          (b) => getComputedStyle(b, '::first-letter').textDecorationLine,
        );
        assert.equal(souligne, 'underline');
      }));
});

test('le premier arrêt de Tab est la barre des menus, pas la case de fermeture', () =>
  avecPage({}, async ({ page }) => {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ChoixduContinent1');
  }));

// A map that cannot be fetched: the reason is said in French, never the browser's words.
const raisons = [
  ['sans réseau', (route) => route.abort('internetdisconnected'), /\(pas de connexion au réseau\)$/],
  ['absente du serveur', (route) => route.fulfill({ status: 404, body: '' }), /\(le serveur a répondu 404\)$/],
];
for (const [nom, reponse, attendu] of raisons)
  test(`une carte ${nom} : la boîte d’erreur le dit en français`, () =>
    avecPage({}, async ({ page, contexte, erreurs }) => {
      await contexte.route('**/algerie-69.bmp.gz', reponse);
      await page.click('#Carte1');
      await page.click('#Wilayas69');
      await page.waitForSelector('#erreur[open]');
      assert.match(await page.textContent('#erreur-texte'), attendu);
      assert.doesNotMatch(await page.textContent('#erreur-texte'), /fetch|Failed/i);
      assert.equal(await page.isHidden('#chargement'), true);
      // The browser's own report of the failed fetch only.
      erreurs.splice(0, erreurs.length, ...erreurs.filter((e) => !/^Failed to load resource/.test(e)));
      await contexte.unrouteAll({ behavior: 'ignoreErrors' });
    }));
