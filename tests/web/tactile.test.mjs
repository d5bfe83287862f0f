// The page on touch screens (phones in both orientations, tablets), with Chromium's touch
// emulation: the layout that fills the screen, a tap as a press, the gestures that are never an
// answer, the zoom, the list and its search field, the start and the editions' loading.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { lancerProfil, navigateurDeTests, rougesSur, tableWilayas, violationsAxe } from './outils.mjs';

const VUES = [
  { nom: 'téléphone', largeur: 393, hauteur: 851, ratio: 2.75 },
  { nom: 'téléphone en paysage', largeur: 851, hauteur: 393, ratio: 2.75 },
  { nom: 'tablette', largeur: 1280, hauteur: 800, ratio: 1.5 },
  { nom: 'tablette en portrait', largeur: 800, hauteur: 1280, ratio: 1.5 },
];
const TELEPHONE = { ...VUES[0], tactile: true };
const EDITIONS = [48, 58, 69];
const tables = Object.fromEntries(EDITIONS.map((n) => [n, tableWilayas(n)]));
const DOUBLE_TAP_MS = 300; // tactile.js: a tap this soon after another one on the same place zooms
const CALME_QUESTION_MS = 700; // tactile.js: in an exercise, a map tap this soon after a new question is dropped

const navigateur = navigateurDeTests();
const { avecPage } = navigateur;

// Where map point (x, y) (map pixels, its centre) is on the screen now, CSS pixels.
async function versEcran(page, [x, y]) {
  const b = await page.locator('#Image').boundingBox();
  return [b.x + ((x + 0.5) * b.width) / 511, b.y + ((y + 0.5) * b.height) / 506];
}

// Fingers through the DevTools protocol: `pistes` has one track a finger, one step an entry:
// [x, y] (CSS pixels of the viewport) while the finger is down, null while it is not. Every
// finger is lifted after the last step.
async function geste(page, pistes) {
  const cdp = await page.context().newCDPSession(page);
  const envoyer = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(([x, y, id]) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  const etapes = Math.max(...pistes.map((p) => p.length));
  let actifs = [];
  for (let i = 0; i < etapes; ++i) {
    const points = pistes.flatMap((p, id) => (p[i] ? [[...p[i], id]] : []));
    // A point left out of a move is a finger lifted; an end lifts them all.
    if (points.length === 0) {
      if (actifs.length) await envoyer('touchEnd', []);
    } else {
      const nouveau = points.some(([, , id]) => !actifs.includes(id));
      await envoyer(nouveau ? 'touchStart' : 'touchMove', points);
    }
    actifs = points.map(([, , id]) => id);
  }
  if (actifs.length) await envoyer('touchEnd', []);
  await cdp.detach();
}

// A finger's track from a to b in n steps.
const trajet = ([ax, ay], [bx, by], n = 6) =>
  Array.from({ length: n + 1 }, (_, i) => [ax + ((bx - ax) * i) / n, ay + ((by - ay) * i) / n]);

// The text of `selecteur` once it is `attendu`, or as it is after a second.
async function texteAttendu(page, selecteur, attendu) {
  await page
    .waitForFunction(([s, t]) => document.querySelector(s)?.textContent === t, [selecteur, attendu], { timeout: 1000 })
    .catch(() => {});
  return page.textContent(selecteur);
}

async function menu(page, tete, article) {
  await page.tap(`#${tete}`);
  await page.tap(`#${article}`);
}

async function edition(page, n) {
  if (n === 48) return;
  await menu(page, 'Carte1', `Wilayas${n}`);
  await page.waitForFunction((n) => document.querySelectorAll('#ListBox21 [role="option"]').length === n, n);
  await page.waitForFunction(() => !('chargement' in document.documentElement.dataset));
}

// What an answer or a choice changes: the panel, the selected row, an open box, the wilayas
// in red.
const etatVisible = async (page) => ({
  ...(await page.evaluate(() => ({
    panneau: ['Label1', 'Label3', 'Label4', 'Label8', 'Label10', 'Label11'].map(
      (id) => document.getElementById(id).textContent,
    ),
    selection: document.querySelector('#ListBox21 [aria-selected="true"]')?.id ?? null,
    boite: document.querySelector('dialog[open]')?.id ?? null,
  }))),
  rouges: await rougesSur(
    page,
    tables[48].map((w) => [w.x, w.y]),
  ),
});

// Whether an element is inside the viewport and clear of the open box (an empty one has
// nothing to show).
const enVue = (page, id) =>
  page.evaluate((id) => {
    const el = document.getElementById(id);
    if (!el.textContent.trim()) return true;
    const r = el.getBoundingClientRect();
    const dedans = r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
    const b = document.querySelector('dialog[open]')?.getBoundingClientRect();
    const dessous = b && r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
    return dedans && !dessous;
  }, id);

describe('la disposition tactile', () => {
  for (const vue of VUES) {
    test(`${vue.nom} : la fenêtre remplit l'écran, lignes et menus d'au moins 44 px ; un appui sur chaque point de référence de chaque édition la choisit`, () =>
      avecPage({ ...vue, tactile: true }, async ({ page }) => {
        const taille = await page.evaluate(() => [
          document.documentElement.scrollWidth,
          document.documentElement.scrollHeight,
        ]);
        assert.deepEqual(taille, [vue.largeur, vue.hauteur]);
        const carte = await page.locator('#Panel4').boundingBox();
        // The map takes the room: the screen's width on a tall screen, its height on a wide one.
        const cote = vue.hauteur > vue.largeur ? carte.width / vue.largeur : carte.height / (vue.hauteur - 44);
        assert.ok(cote > 0.85, `la carte n'occupe que ${cote} de l'écran`);
        const hauteurs = await page.$$eval('#ListBox21 [role="option"], #MainMenu1 > li > button, #recherche', (l) =>
          l.map((x) => x.getBoundingClientRect().height),
        );
        assert.ok(Math.min(...hauteurs) >= 44, `hauteur ${Math.min(...hauteurs)}`);
        for (const n of EDITIONS) {
          await edition(page, n);
          let precedent = null;
          for (const w of tables[n]) {
            const p = await versEcran(page, [w.x, w.y]);
            // A tap on the same place soon after the last one would be a double tap.
            if (precedent && Math.hypot(p[0] - precedent[0], p[1] - precedent[1]) < 40)
              await page.waitForTimeout(DOUBLE_TAP_MS + 50);
            await page.touchscreen.tap(...p);
            precedent = p;
            assert.equal(await texteAttendu(page, '#Label10', w.nom), w.nom, `édition ${n}`);
            assert.deepEqual(await rougesSur(page, [[w.x, w.y]]), [true], `${w.nom}, édition ${n}`);
          }
          assert.equal(await page.evaluate(() => document.documentElement.dataset.zoom), 'non');
        }
      }));
  }
});

// The panel's two headings, "Wilayas (département)" and "Code postal", share a line of their own,
// each over what it names (the name at the line's start, the code at its end): at the widths
// where the first would still fit beside the score, it goes with the other.
describe('les en-têtes du panneau, chacun au-dessus de ce qu’il nomme', () => {
  const CAS = [
    ['fr', 393, 851],
    ['fr', 768, 1024],
    ['fr', 800, 1280],
    ['fr', 834, 1112],
    ['ar', 393, 851],
    ['ar', 480, 800],
    ['ar', 540, 960],
    ['ar', 600, 960],
    ['en', 768, 1024],
  ];
  for (const [langue, largeur, hauteur] of CAS)
    test(`${langue}, ${largeur} × ${hauteur}`, () =>
      avecPage({ largeur, hauteur, ratio: 2, tactile: true }, async ({ page }) => {
        if (langue !== 'fr') {
          await page.evaluate((c) => localStorage.setItem('zarkane.langue', c), langue);
          await page.reload();
          await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
          await page.evaluate(() => document.fonts.ready);
        }
        await page.tap('#ligne-15');
        const r = await page.evaluate(() =>
          Object.fromEntries(
            ['Label1', 'Label2', 'Label3', 'Label4', 'Label8', 'Label10', 'Label11'].map((id) => [
              id,
              document.getElementById(id).getBoundingClientRect().toJSON(),
            ]),
          ),
        );
        const rtl = langue === 'ar';
        const debut = (x) => (rtl ? largeur - x.right : x.left);
        assert.ok(Math.abs(r.Label1.top - r.Label2.top) < 2, `${r.Label1.top} et ${r.Label2.top}`);
        for (const id of ['Label3', 'Label4', 'Label8'])
          assert.ok(r.Label1.top >= r[id].bottom - 1, `${id} sur la ligne des en-têtes`);
        assert.ok(debut(r.Label1) < debut(r.Label2));
        // The headings above the name and the code, on the same sides.
        assert.ok(r.Label10.top >= r.Label1.bottom - 1);
        assert.ok(Math.abs(debut(r.Label1) - debut(r.Label10)) < 16);
        assert.ok(debut(r.Label2) > debut(r.Label10) + r.Label10.width);
      }));
});

// On a phone every menu is inside the screen, its items and every box's close box a finger wide.
describe('sur un téléphone, les menus dans l’écran ; articles et « × » d’au moins 44 × 44 px', () => {
  for (const langue of ['fr', 'ar', 'en'])
    test(langue, () =>
      avecPage(TELEPHONE, async ({ page }) => {
        if (langue !== 'fr') {
          await page.evaluate((c) => localStorage.setItem('zarkane.langue', c), langue);
          await page.reload();
          await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
        }
        const tetes = await page.$$eval('#MainMenu1 > li > [role="menuitem"]', (l) => l.map((x) => x.id));
        assert.equal(tetes.length, 5);
        for (const tete of tetes) {
          await page.tap(`#${tete}`);
          const mesures = await page.evaluate((tete) => {
            const menu = document.getElementById(document.getElementById(tete).getAttribute('aria-controls'));
            const m = menu.getBoundingClientRect();
            const articles = [...menu.querySelectorAll('button')].map((b) => b.getBoundingClientRect());
            return {
              dedans: m.left >= -0.5 && m.right <= document.documentElement.clientWidth + 0.5,
              plusPetit: Math.min(...articles.map((a) => Math.min(a.width, a.height))),
            };
          }, tete);
          assert.deepEqual(mesures.dedans, true, tete);
          assert.ok(mesures.plusPetit >= 44, `${tete} : ${mesures.plusPetit} px`);
          await page.tap(`#${tete}`);
        }
        for (const [tete, article, boite] of [
          ['Aide1', 'Aproposde1', '#AboutBox'],
          ['Mode1', 'interrogation1', '#boite'],
        ]) {
          await menu(page, tete, article);
          await page.waitForSelector(`${boite}[open]`);
          const f = await page.locator(`${boite} .legende .fermer`).boundingBox();
          assert.ok(f.width >= 44 && f.height >= 44, `${boite} : ${f.width} × ${f.height}`);
          await page.tap(`${boite} .legende .fermer`);
        }
      }),
    );
});

// A box's button is pressed by its first letter, underlined: a second button that begins with a
// letter already taken has none underlined, the letter pressing the first.
test('les boutons d’une boîte : une initiale déjà prise n’est pas soulignée une seconde fois', () =>
  avecPage(TELEPHONE, async ({ page }) => {
    const r = page.evaluate(async () =>
      (await import('./boites.js')).choix('?', 'Zarkane', ['Revoir', 'Réviser', 'Terminer', 'rejouer']),
    );
    await page.waitForSelector('#choix[open]');
    const soulignes = await page.$$eval('#choix .boutons button', (l) =>
      l.map((b) => getComputedStyle(b, '::first-letter').textDecorationLine),
    );
    assert.deepEqual(soulignes, ['underline', 'none', 'underline', 'none']);
    await page.keyboard.press('r');
    assert.equal(await r, 0);
  }));

// At the largest zoom every wilaya is a fingertip wide: taps 8 CSS pixels off its reference
// point, in 8 directions, hit it. A wilaya counts when all 8 do.
describe('au plus fort du zoom, sur un téléphone', () => {
  const DIRECTIONS = Array.from({ length: 8 }, (_, i) => [Math.cos((i * Math.PI) / 4), Math.sin((i * Math.PI) / 4)]);
  for (const n of EDITIONS) {
    test(`édition ${n} : au moins 95 % des wilayas touchées à 8 px de leur point, et chacune d'au moins 34 px`, () =>
      avecPage(TELEPHONE, async ({ page }) => {
        await edition(page, n);
        while (!(await page.isDisabled('#zoom-plus'))) await page.tap('#zoom-plus');
        assert.equal(await page.evaluate(() => document.documentElement.dataset.zoom), 'max');
        const echelle = await page.evaluate(async () => (await import('./zoom.js')).echelleCarte());
        // The smallest wilayas are 3 map pixels across.
        assert.ok(echelle * 3 >= 34, `${echelle * 3} px`);
        const manquees = new Set();
        for (const [dx, dy] of DIRECTIONS)
          for (const w of tables[n]) {
            await page.evaluate(async ([x, y]) => (await import('./zoom.js')).centrerSur(x + 0.5, y + 0.5), [w.x, w.y]);
            const [cx, cy] = await versEcran(page, [w.x, w.y]);
            await page.touchscreen.tap(cx + 8 * dx, cy + 8 * dy);
            if ((await texteAttendu(page, '#Label10', w.nom)) !== w.nom) manquees.add(w.nom);
          }
        const touchees = tables[n].length - manquees.size;
        assert.ok(touchees >= 0.95 * tables[n].length, `manquées : ${[...manquees].join(', ')}`);
      }));
  }
});

describe('pincer, glisser, deux doigts : jamais une réponse, dans aucun mode', () => {
  const GESTES = {
    glisser: (c) => [trajet(c, [c[0] + 60, c[1] + 40])],
    pincer: (c) => [
      trajet([c[0] - 30, c[1]], [c[0] - 90, c[1] - 10]),
      trajet([c[0] + 30, c[1]], [c[0] + 90, c[1] + 10]),
    ],
    'deux doigts posés et levés': (c) => [
      [c, c],
      [
        [c[0] + 40, c[1]],
        [c[0] + 40, c[1]],
      ],
    ],
    "un second doigt pendant l'appui": (c) => [
      [c, c, c, c],
      [null, [c[0] + 50, c[1] + 20], null, null],
    ],
  };
  const MODES = {
    apprentissage: { article: 'Apprentissage1', appuiRepond: true },
    interrogation: { article: 'interrogation1', appuiRepond: false },
    'Situer sur la carte': { article: 'Situer1', appuiRepond: true },
    'Numéros des wilayas': { article: 'Numeros1', appuiRepond: false },
  };
  for (const [mode, { article, appuiRepond }] of Object.entries(MODES)) {
    test(mode, () =>
      avecPage(TELEPHONE, async ({ page }) => {
        await menu(page, 'Mode1', article);
        if (await page.isVisible('#boite[open]')) await page.tap('#boite [data-defaut]');
        const w = tables[48].find((x) => x.nom === 'Djelfa');
        for (const [nom, pistes] of Object.entries(GESTES)) {
          const avant = await etatVisible(page);
          await geste(page, pistes(await versEcran(page, [w.x, w.y])));
          await page.waitForTimeout(DOUBLE_TAP_MS + 50);
          assert.deepEqual(await etatVisible(page), avant, nom);
          while (!(await page.isDisabled('#zoom-moins'))) await page.tap('#zoom-moins');
        }
        // The control: one finger, lifted where it went down, is a press.
        if (appuiRepond) {
          const avant = await etatVisible(page);
          await page.touchscreen.tap(...(await versEcran(page, [w.x, w.y])));
          await page.waitForFunction((a) => document.getElementById('Label10').textContent !== a, avant.panneau[4]);
        }
      }),
    );
  }
});

// In an exercise a press is an answer: a double tap to zoom must not spend one with its first
// tap; a tap alone answers once, once no second tap came.
describe('Situer sur la carte : un double appui agrandit la carte et ne répond pas', () => {
  const reponses = async (page) =>
    Number(await page.textContent('#Label3')) + Number(await page.textContent('#Label4'));
  for (const nom of ['Djelfa', 'Alger']) {
    test(nom, () =>
      avecPage(TELEPHONE, async ({ page }) => {
        await menu(page, 'Mode1', 'Situer1');
        const w = tables[48].find((x) => x.nom === nom);
        const avant = await etatVisible(page);
        const p = await versEcran(page, [w.x, w.y]);
        await page.touchscreen.tap(...p);
        await page.touchscreen.tap(...p);
        await page.waitForTimeout(DOUBLE_TAP_MS + 200);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.zoom), 'oui');
        assert.deepEqual(await etatVisible(page), avant);
        // The control: a tap alone answers, once.
        await page.touchscreen.tap(...(await versEcran(page, [w.x, w.y])));
        await page.waitForFunction((q) => document.getElementById('Label8').textContent !== q, avant.panneau[3]);
        await page.waitForTimeout(DOUBLE_TAP_MS + 200);
        assert.equal(await reponses(page), 1);
      }),
    );
  }
});

test('Situer sur la carte : un second appui juste après une réponse ne répond pas à la question suivante', () =>
  avecPage(TELEPHONE, async ({ page }) => {
    const reponses = async () => Number(await page.textContent('#Label3')) + Number(await page.textContent('#Label4'));
    await menu(page, 'Mode1', 'Situer1');
    await page.waitForTimeout(CALME_QUESTION_MS + 50);
    for (const ecart of [490, 590]) {
      const question = await page.textContent('#Label8');
      const w = tables[48].find((x) => question.includes(x.nom));
      const p = await versEcran(page, [w.x, w.y]);
      const avant = await reponses();
      await page.touchscreen.tap(...p);
      await page.waitForTimeout(ecart);
      await page.touchscreen.tap(...p);
      await page.waitForTimeout(CALME_QUESTION_MS + 300);
      assert.equal(await reponses(), avant + 1, `${w.nom}, ${ecart} ms`);
      assert.equal(await page.textContent('#Label3'), String(avant + 1), `${w.nom} juste`);
    }
  }));

describe('la question, le verdict, le nom et le code restent à l’écran', () => {
  for (const vue of VUES) {
    test(`${vue.nom} : après chaque réponse, en interrogation et dans « Situer sur la carte »`, () =>
      avecPage({ ...vue, tactile: true }, async ({ page }) => {
        await menu(page, 'Mode1', 'interrogation1');
        await page.tap('#boite [data-defaut]');
        for (const r of [3, 40, 16]) {
          await page.tap(`#ligne-${r}`);
          await page.waitForSelector('#boite[open]');
          for (const id of ['Label8', 'Label10', 'Label11']) assert.ok(await enVue(page, id), `${id}, ligne ${r}`);
          await page.tap('#boite [data-defaut]');
          await page.waitForFunction(() => !document.querySelector('dialog[open]'));
        }
        await menu(page, 'Mode1', 'Situer1');
        for (const nom of ['Oran', 'Alger', 'Tamanrasset']) {
          const w = tables[48].find((x) => x.nom === nom);
          const question = await page.textContent('#Label8');
          await page.touchscreen.tap(...(await versEcran(page, [w.x, w.y])));
          await page.waitForFunction((q) => document.getElementById('Label8').textContent !== q, question);
          for (const id of ['Label1', 'Label8', 'Label10', 'Label11'])
            assert.ok(await enVue(page, id), `${id}, ${nom}`);
          await page.waitForTimeout(CALME_QUESTION_MS + 50);
        }
      }));
  }
});

// The name box is as tall before its first name as after it: the map under it keeps its place
// (Arabic letters with ✓ or ✗ stand taller than the box's first height).
describe('le haut de la carte ne bouge pas quand le premier nom est écrit', () => {
  for (const langue of ['fr', 'ar'])
    for (const [largeur, hauteur] of [
      [393, 851],
      [768, 1024],
    ])
      test(`${langue}, ${largeur} × ${hauteur}`, () =>
        avecPage({ largeur, hauteur, ratio: 2, tactile: true }, async ({ page }) => {
          if (langue !== 'fr') {
            await page.evaluate((c) => localStorage.setItem('zarkane.langue', c), langue);
            await page.reload();
            await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
          }
          const haut = () => page.evaluate(() => document.getElementById('Panel4').getBoundingClientRect().top);
          const depart = await haut();
          const tamanrasset = tables[48].find((x) => x.nom === 'Tamanrasset');
          await page.touchscreen.tap(...(await versEcran(page, [tamanrasset.x, tamanrasset.y])));
          await page.waitForFunction(() => document.getElementById('Label10').textContent !== '');
          assert.equal(await haut(), depart, 'apprentissage');
          await menu(page, 'Mode1', 'Situer1');
          assert.equal(await haut(), depart, 'Situer, la question');
          const question = await page.textContent('#Label8');
          await page.touchscreen.tap(...(await versEcran(page, [tamanrasset.x, tamanrasset.y])));
          await page.waitForFunction((q) => document.getElementById('Label8').textContent !== q, question);
          assert.match(await page.textContent('#Label10'), /^[✓✗]/);
          assert.equal(await haut(), depart, 'Situer, le verdict');
        }));
});

test('le champ de recherche : le clavier de l’écran trouve la ligne, Entrée la choisit', () =>
  avecPage(TELEPHONE, async ({ page }) => {
    const cas = [
      ['tl', 'Tlemcen'],
      ['bé', 'Béjaïa'],
      ['ora', 'Oran'],
      ['tiz', 'Tizi-Ouzou'],
    ];
    let precedent = '';
    for (const [frappe, nom] of cas) {
      await page.tap('#recherche');
      // An on-screen keyboard sends text, not keys.
      await page.keyboard.insertText(frappe);
      const choisie = await page.$eval('#ListBox21 [aria-selected="true"]', (o) => {
        const [r, l] = [o.getBoundingClientRect(), o.parentElement.getBoundingClientRect()];
        return [o.textContent, r.top >= l.top - 1 && r.bottom <= l.bottom + 1];
      });
      assert.deepEqual(choisie, [nom, true], frappe);
      assert.equal(await page.textContent('#Label10'), precedent, 'une frappe ne fait que montrer la ligne');
      await page.keyboard.press('Enter');
      assert.equal(await texteAttendu(page, '#Label10', nom), nom);
      assert.equal(await page.inputValue('#recherche'), '');
      precedent = nom;
    }
  }));

test('le zoom : boutons, double appui, pincement, et au clavier + et − ; la carte redessinée à la finesse voulue', () =>
  avecPage({ ...VUES[2], tactile: true }, async ({ page }) => {
    const etat = () =>
      page.evaluate(() => [document.documentElement.dataset.zoom, document.documentElement.dataset.echelle]);
    assert.deepEqual(await etat(), ['non', '3']);
    await page.tap('#zoom-plus');
    assert.deepEqual(await etat(), ['oui', '3']);
    await page.tap('#zoom-moins');
    assert.equal((await etat())[0], 'non');
    const alger = tables[48].find((x) => x.nom === 'Alger');
    const p = await versEcran(page, [alger.x, alger.y]);
    await page.touchscreen.tap(...p);
    await page.touchscreen.tap(...p);
    assert.equal((await etat())[0], 'oui');
    // The double tap's place stays under the finger.
    const apres = await versEcran(page, [alger.x, alger.y]);
    assert.ok(Math.hypot(apres[0] - p[0], apres[1] - p[1]) < 2, `${apres} au lieu de ${p}`);
    while (!(await page.isDisabled('#zoom-moins'))) await page.tap('#zoom-moins');
    const c = await versEcran(page, [300, 300]);
    await geste(page, [trajet([c[0] - 20, c[1]], [c[0] - 120, c[1]]), trajet([c[0] + 20, c[1]], [c[0] + 120, c[1]])]);
    assert.equal((await etat())[0], 'oui');
    while (!(await page.isDisabled('#zoom-moins'))) await page.tap('#zoom-moins');
    await page.focus('#Image');
    await page.keyboard.press('+');
    assert.equal((await etat())[0], 'oui');
    await page.keyboard.press('-');
    assert.equal((await etat())[0], 'non');
  }));

// Right to left the map's frame keeps the map as left to right does: in its middle, and a
// double tap's place stays under the finger.
describe('la carte dans son cadre, dans les deux sens d’écriture (tablette en portrait)', () => {
  for (const langue of ['fr', 'ar'])
    test(langue, () =>
      avecPage({ largeur: 600, hauteur: 960, ratio: 2, tactile: true }, async ({ page }) => {
        if (langue !== 'fr') {
          await page.evaluate((c) => localStorage.setItem('zarkane.langue', c), langue);
          await page.reload();
          await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
        }
        const [cadre, carte] = await Promise.all(['#Panel4', '#Image'].map((s) => page.locator(s).boundingBox()));
        const marges = [carte.x - cadre.x, cadre.x + cadre.width - carte.x - carte.width];
        assert.ok(marges[0] > 10 && Math.abs(marges[0] - marges[1]) < 1, `${marges}`);
        // The panel takes its height once a name is in it: named first.
        await page.tap('#ligne-15');
        const alger = tables[48].find((x) => x.nom === 'Alger');
        const p = await versEcran(page, [alger.x, alger.y]);
        await page.touchscreen.tap(...p);
        await page.touchscreen.tap(...p);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.zoom), 'oui');
        const apres = await versEcran(page, [alger.x, alger.y]);
        assert.ok(Math.hypot(apres[0] - p[0], apres[1] - p[1]) < 2, `${apres} au lieu de ${p}`);
      }),
    );
});

describe('accessibilité de la disposition tactile (axe-core)', () => {
  const etats = {
    'au départ': async () => {},
    'menu Carte ouvert, un article au clavier': async (page) => {
      await page.tap('#Carte1');
      await page.focus('#Wilayas58');
    },
    'question posée, puis réponse': async (page) => {
      await menu(page, 'Mode1', 'interrogation1');
      await page.tap('#boite [data-defaut]');
      await page.tap('#ligne-37');
      await page.waitForSelector('#boite[open]');
    },
  };
  for (const [nom, preparer] of Object.entries(etats))
    test(nom, () =>
      avecPage(TELEPHONE, async ({ page }) => {
        await preparer(page);
        assert.deepEqual(await violationsAxe(page), []);
      }),
    );
});

// A slow link: the module, then another edition's picture, come 1.5 s late.
describe('un réseau lent : rien ne se perd ni ne lève avant que le programme soit prêt', () => {
  const RETARD_MS = 1500;
  test('au démarrage : la carte se montre et dit qu’elle se charge, un appui n’est pas refusé, une commande attend son tour', async () => {
    const contexte = await navigateur.navigateur.newContext({
      viewport: { width: 393, height: 851 },
      deviceScaleFactor: 2.75,
      hasTouch: true,
      isMobile: true,
    });
    try {
      await contexte.route('**/zarkane.wasm', async (route) => {
        await new Promise((r) => setTimeout(r, RETARD_MS));
        await route.continue().catch(() => {});
      });
      const page = await contexte.newPage();
      const erreurs = [];
      page.on('pageerror', (e) => erreurs.push(String(e)));
      page.on('console', (m) => m.type() === 'error' && erreurs.push(m.text()));
      await page.goto(navigateur.site.url, { waitUntil: 'domcontentloaded' });
      await page.waitForSelector('#chargement', { state: 'visible' });
      assert.equal(await page.textContent('#chargement'), 'Chargement de la carte…');
      await page.waitForSelector('#apercu', { state: 'visible' });
      const c = await page.locator('#Panel4').boundingBox();
      await page.touchscreen.tap(c.x + c.width / 2, c.y + c.height / 3);
      await page.waitForTimeout(300);
      assert.equal(await page.evaluate(() => document.getElementById('chargement').classList.contains('refus')), false);
      await menu(page, 'Mode1', 'interrogation1');
      await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
      await page.waitForSelector('#boite[open]');
      assert.equal(await page.isHidden('#chargement'), true);
      await page.tap('#boite [data-defaut]');
      assert.equal(await page.textContent('#Label8'), 'Mode interrogation');
      assert.deepEqual(erreurs, []);
    } finally {
      await contexte.unrouteAll({ behavior: 'ignoreErrors' });
      await contexte.close();
    }
  });

  // The map's picture is on screen before the program is ready; a press on it, a finger's or the
  // mouse's, is carried out once the program is, after what was chosen before it and before
  // what was chosen after.
  for (const [nom, options] of [
    ['au doigt', TELEPHONE],
    ['à la souris', {}],
  ])
    test(`au démarrage : la carte se voit avant le programme, un appui ${nom} la colorie une fois prêt`, async () => {
      const { ratio = 1, largeur = 760, hauteur = 700, tactile = false } = options;
      const contexte = await navigateur.navigateur.newContext({
        viewport: { width: largeur, height: hauteur },
        deviceScaleFactor: ratio,
        ...(tactile ? { hasTouch: true, isMobile: true } : {}),
      });
      try {
        let lacher;
        const retenu = new Promise((r) => (lacher = r));
        await contexte.route('**/zarkane.wasm', async (route) => {
          await retenu;
          await route.continue().catch(() => {});
        });
        const page = await contexte.newPage();
        const erreurs = [];
        page.on('pageerror', (e) => erreurs.push(String(e)));
        page.on('console', (m) => m.type() === 'error' && erreurs.push(m.text()));
        await page.goto(navigateur.site.url, { waitUntil: 'domcontentloaded' });
        await page.waitForFunction(() => document.getElementById('apercu').complete);
        // The picture shows the map itself: its pixels are the 1× picture's, its box the map's.
        const apercu = await page.evaluate(() => {
          const img = document.getElementById('apercu');
          const c = document.createElement('canvas');
          [c.width, c.height] = [img.naturalWidth, img.naturalHeight];
          const ctx = c.getContext('2d');
          ctx.drawImage(img, 0, 0);
          return { largeur: c.width, hauteur: c.height, visible: img.checkVisibility() };
        });
        assert.deepEqual(apercu, { largeur: 511, hauteur: 506, visible: true });
        const b = await page.locator('#apercu').boundingBox();
        const k = Math.min(b.width / 511, b.height / 506);
        const ecran = ([x, y]) => [
          b.x + (b.width - 511 * k) / 2 + (x + 0.5) * k,
          b.y + (b.height - 506 * k) / 2 + (y + 0.5) * k,
        ];
        const appuyer = async (w) => {
          const [x, y] = ecran([w.x, w.y]);
          if (tactile) await page.touchscreen.tap(x, y);
          else await page.mouse.click(x, y);
        };
        const tam = tables[48].find((w) => w.nom === 'Tamanrasset');
        const oran = tables[48].find((w) => w.nom === 'Oran');
        await appuyer(tam);
        await appuyer(oran);
        assert.equal(await page.evaluate(() => document.documentElement.dataset.etat), undefined);
        lacher();
        await page.waitForFunction(() => !('chargement' in document.documentElement.dataset));
        await page.waitForFunction(() => !document.getElementById('apercu').checkVisibility());
        // Learning mode: each press paints its wilaya, the last one pressed stays red.
        await page.waitForFunction(() => /Oran/.test(document.getElementById('Panel2').textContent));
        assert.deepEqual(await rougesSur(page, [[oran.x, oran.y]]), [true]);
        assert.equal(
          await page.evaluate(() => document.getElementById('chargement').classList.contains('refus')),
          false,
        );
        assert.deepEqual(erreurs, []);
      } finally {
        await contexte.unrouteAll({ behavior: 'ignoreErrors' });
        await contexte.close();
      }
    });

  test('en changeant d’édition : le chargement se voit aussitôt, un appui est refusé, une commande attend', () =>
    avecPage(TELEPHONE, async ({ page, contexte }) => {
      await contexte.route('**/algerie-69.bmp.gz', async (route) => {
        await new Promise((r) => setTimeout(r, RETARD_MS));
        await route.continue().catch(() => {});
      });
      await menu(page, 'Carte1', 'Wilayas69');
      assert.equal(await page.isVisible('#chargement'), true);
      const w = tables[48].find((x) => x.nom === 'Oran');
      await page.touchscreen.tap(...(await versEcran(page, [w.x, w.y])));
      await page.waitForFunction(() => document.getElementById('chargement').classList.contains('refus'), null, {
        timeout: 1000,
      });
      await page.tap('#ligne-5');
      await menu(page, 'Mode1', 'Situer1');
      await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 69);
      await page.waitForFunction(() => /^Où est /.test(document.getElementById('Label8').textContent));
      assert.equal(await page.isHidden('#chargement'), true);
      assert.equal(await page.textContent('#Label3'), '0');
      assert.equal(await page.textContent('#Label4'), '0');
      await contexte.unrouteAll({ behavior: 'ignoreErrors' });
    }));
});

test('hors ligne, un téléphone tourné garde la finesse de la carte de 69 wilayas', () =>
  avecPage(TELEPHONE, async ({ page, contexte }) => {
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    });
    await edition(page, 69);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.echelle), '3');
    await page.waitForFunction(async () => !!(await caches.match('carte/algerie-69-2x.png')));
    await contexte.setOffline(true);
    await page.setViewportSize({ width: 851, height: 393 });
    await page.waitForFunction(() => document.documentElement.dataset.echelle === '2');
    const w = tables[69].find((x) => x.nom === 'Oran');
    await page.touchscreen.tap(...(await versEcran(page, [w.x, w.y])));
    assert.equal(await texteAttendu(page, '#Label10', 'Oran'), 'Oran');
  }));

// Installing needs a profile kept on disk: Chromium reports an incognito context as such.
test("installable : le rapport d'installabilité de Chromium ne dit rien, le manifeste a ses icônes masquables", async () => {
  const dossier = mkdtempSync(join(tmpdir(), 'zarkane-profil-'));
  const contexte = await lancerProfil(dossier, {
    viewport: { width: 393, height: 851 },
    deviceScaleFactor: 2.75,
    hasTouch: true,
    isMobile: true,
  });
  try {
    const page = contexte.pages()[0] ?? (await contexte.newPage());
    await page.goto(navigateur.site.url);
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    });
    const cdp = await contexte.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifeste = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifeste.display, 'standalone');
    assert.equal(manifeste.orientation, 'any');
    const masquables = manifeste.icons.filter((i) => i.purpose === 'maskable').map((i) => i.sizes);
    assert.deepEqual(masquables, ['192x192', '512x512']);
    for (const i of manifeste.icons) {
      const taille = await page.evaluate(async (src) => {
        const b = await createImageBitmap(await (await fetch(src)).blob());
        return `${b.width}x${b.height}`;
      }, i.src);
      assert.equal(taille, i.sizes, i.src);
    }
  } finally {
    await contexte.close();
    rmSync(dossier, { recursive: true, force: true });
  }
});
