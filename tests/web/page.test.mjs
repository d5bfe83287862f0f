// The page around the core: what a press paints, the hint, the menus and boxes by mouse and by
// keyboard, the end of the program, accessibility, offline use and privacy.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { lireCarte, navigateurDeTests, violationsAxe, region, rougesSur, tableWilayas } from './outils.mjs';

const table = tableWilayas();
const carte = lireCarte();
const ligne = (nom) => table.findIndex((w) => w.nom === nom);

const navigateur = navigateurDeTests();
const { avecPage } = navigateur;

// The red pixels of the canvas, as pixel indexes of the canvas.
function pixelsRouges(page) {
  return page.evaluate(() => {
    const c = document.getElementById('Image');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const rouges = [];
    for (let i = 0; i < d.length / 4; ++i)
      if (d[4 * i] === 255 && d[4 * i + 1] === 0 && d[4 * i + 2] === 0) rouges.push(i);
    return rouges;
  });
}

async function appuyer(page, x, y) {
  const b = await page.locator('#Image').boundingBox();
  await page.mouse.click(b.x + x, b.y + y);
}

describe('un appui peint exactement la wilaya appuyée', () => {
  for (const nom of ['Alger', 'Boumerdès', 'Oran', 'Tamanrasset']) {
    test(`${nom}, densité 1 : les pixels rouges sont ceux de sa région`, () =>
      avecPage({ ratio: 1 }, async ({ page }) => {
        const w = table[ligne(nom)];
        await appuyer(page, w.x + 0.5, w.y + 0.5);
        assert.deepEqual(await pixelsRouges(page), region(carte, w.x, w.y));
        assert.equal(await page.textContent('#Label10'), nom);
      }));
  }

  // At density 2 the canvas shows the 2× picture: the red pixels are the region of the 2×
  // picture around the scaled reference point.
  for (const nom of ['Alger', 'Tamanrasset']) {
    test(`${nom}, densité 2 : les pixels rouges sont ceux de sa région sur l'image 2×`, () =>
      avecPage({ ratio: 2 }, async ({ page }) => {
        const w = table[ligne(nom)];
        await appuyer(page, w.x + 0.5, w.y + 0.5);
        const attendus = await page.evaluate(
          async ([x, y]) => {
            const b = await createImageBitmap(await (await fetch('carte/algerie-2x.png')).blob());
            const c = new OffscreenCanvas(b.width, b.height);
            const ctx = c.getContext('2d');
            ctx.drawImage(b, 0, 0);
            const d = ctx.getImageData(0, 0, b.width, b.height).data;
            const noir = (i) => d[4 * i] === 0 && d[4 * i + 1] === 0 && d[4 * i + 2] === 0;
            const vus = new Uint8Array(b.width * b.height);
            const pile = [(2 * y + 1) * b.width + 2 * x + 1];
            const dedans = [];
            vus[pile[0]] = 1;
            while (pile.length) {
              const i = pile.pop();
              dedans.push(i);
              const px = i % b.width;
              for (const j of [px + 1 < b.width ? i + 1 : -1, px > 0 ? i - 1 : -1, i + b.width, i - b.width])
                if (j >= 0 && j < vus.length && !vus[j] && !noir(j)) {
                  vus[j] = 1;
                  pile.push(j);
                }
            }
            return dedans.sort((a, b) => a - b);
          },
          [w.x, w.y],
        );
        assert.deepEqual(await pixelsRouges(page), attendus);
      }));
  }

  // Where the 2× picture shows a region over a 1× line, a press there still takes that region.
  test("densité 2 : un appui touche la région affichée, même sur un trait de l'image 1×", () =>
    avecPage({ ratio: 2 }, async ({ page }) => {
      const w = table[ligne('Médéa')];
      const cible = await page.evaluate(
        async ([x, y, bmp]) => {
          const b = await createImageBitmap(await (await fetch('carte/algerie-2x.png')).blob());
          const c = new OffscreenCanvas(b.width, b.height);
          const ctx = c.getContext('2d');
          ctx.drawImage(b, 0, 0);
          const d = ctx.getImageData(0, 0, b.width, b.height).data;
          const blanc = (i) => d[4 * i] === 255 && d[4 * i + 1] === 255 && d[4 * i + 2] === 255;
          const vus = new Uint8Array(b.width * b.height);
          const pile = [(2 * y + 1) * b.width + 2 * x + 1];
          vus[pile[0]] = 1;
          while (pile.length) {
            const i = pile.pop();
            const px = i % b.width;
            const x1 = Math.floor(px / 2);
            const y1 = Math.floor(Math.floor(i / b.width) / 2);
            if (bmp[y1 * 511 + x1]) return [px, Math.floor(i / b.width)];
            for (const j of [i + 1, i - 1, i + b.width, i - b.width])
              if (j >= 0 && j < vus.length && !vus[j] && blanc(j)) {
                vus[j] = 1;
                pile.push(j);
              }
          }
          return null;
        },
        [
          w.x,
          w.y,
          Array.from({ length: 511 * 506 }, (_, i) =>
            carte.rgb[3 * i] === 0 && carte.rgb[3 * i + 1] === 0 && carte.rgb[3 * i + 2] === 0 ? 1 : 0,
          ),
        ],
      );
      assert.ok(cible, "aucun pixel de Médéa sur un trait de l'image 1×");
      await appuyer(page, (cible[0] + 0.5) / 2, (cible[1] + 0.5) / 2);
      assert.equal(await page.textContent('#Label10'), 'Médéa');
      assert.deepEqual(await rougesSur(page, [[w.x, w.y]]), [true]);
    }));
});

test('la bulle « Clicker sur le wilayas » suit un mouvement puis un repos de 500 ms, et dure 2,5 s', () =>
  avecPage({}, async ({ page }) => {
    const b = await page.locator('#Image').boundingBox();
    await page.mouse.move(b.x + 100, b.y + 100);
    await page.mouse.move(b.x + 110, b.y + 105);
    await page.waitForTimeout(250);
    assert.equal(await page.isHidden('#bulle'), true);
    await page.waitForSelector('#bulle', { state: 'visible', timeout: 2000 });
    assert.equal(await page.textContent('#bulle'), 'Clicker sur le wilayas');
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('Image')).cursor), 'crosshair');
    await page.waitForSelector('#bulle', { state: 'hidden', timeout: 4000 });
    await page.mouse.move(b.x + 600, b.y + 100); // over the list: no hint
    await page.waitForTimeout(800);
    assert.equal(await page.isHidden('#bulle'), true);
  }));

test('la bulle ne couvre pas la wilaya en rouge', () =>
  avecPage({}, async ({ page }) => {
    const w = table[ligne('Tamanrasset')];
    const b = await page.locator('#Image').boundingBox();
    await appuyer(page, w.x + 0.5, w.y + 0.5);
    await page.mouse.move(b.x + w.x + 20, b.y + w.y - 40);
    await page.mouse.move(b.x + w.x + 21, b.y + w.y - 41);
    await page.waitForSelector('#bulle', { state: 'visible', timeout: 2000 });
    const bulle = await page.locator('#bulle').boundingBox();
    const rouges = new Set(region(carte, w.x, w.y));
    for (let y = Math.floor(bulle.y - b.y); y < bulle.y - b.y + bulle.height; ++y)
      for (let x = Math.floor(bulle.x - b.x); x < bulle.x - b.x + bulle.width; ++x)
        assert.ok(!rouges.has(y * 511 + x), `la bulle couvre (${x}, ${y})`);
  }));

test('titre, menus et textes fixes de la fenêtre', () =>
  avecPage({}, async ({ page }) => {
    assert.equal(await page.title(), "Zarkane 6.01 L'algérie");
    assert.equal(await page.textContent('#titre-Form1'), "Zarkane 6.01 L'algérie");
    const menus = await page.evaluate(() =>
      [...document.querySelectorAll('#MainMenu1 > li')].map((li) => [
        li.querySelector(':scope > [role="menuitem"]').textContent,
        ...[...li.querySelectorAll('[role="menu"] [role="menuitem"]')].map((m) => `${m.id}:${m.textContent}`),
      ]),
    );
    assert.deepEqual(menus, [
      ['fichier', 'Fiches1:Fiches à imprimer…', 'Quitter1:Quitter'],
      [
        'Mode',
        'Apprentissage1:Apprentissage',
        'interrogation1:interrogation',
        'Situer1:Situer sur la carte',
        'Numeros1:Numéros des wilayas',
        'Serie1:Série n°…',
        'MesProgres1:Mes progrès',
        "ChangerEleve1:Changer d'élève…",
        'MaClasse1:Ma classe…',
      ],
      ['Carte'],
      ['Langue'],
      ['Aide', 'Aproposde1:A propos de..'],
    ]);
    const textes = await page.evaluate(() =>
      ['Label7', 'Label5', 'Label6', 'Label1', 'Label2'].map((id) => document.getElementById(id).textContent),
    );
    assert.deepEqual(textes, ['Score', 'Bon', 'Faux', 'Wilayas (département)', 'Code postal']);
    assert.equal(await page.locator('#ListBox21 [role="option"]').count(), 48);
    assert.equal(await page.textContent('#ligne-0'), 'Adrar');
    assert.equal(await page.textContent('#ligne-47'), 'Relizane');
  }));

test('la boîte « A propos » : ses textes, Échap sans effet, OK la ferme', () =>
  avecPage({}, async ({ page }) => {
    await page.click('#Aide1');
    await page.click('#Aproposde1');
    await page.waitForSelector('#AboutBox[open]');
    assert.equal(await page.textContent('#AboutBox-titre'), 'A propos de ce programme');
    assert.equal(await page.textContent('#About-Label1'), 'Programme Zarkane');
    assert.equal(await page.textContent('#About-Label2'), 'Version 6.01');
    await page.waitForFunction(() => document.getElementById('Image1').complete);
    assert.equal(await page.evaluate(() => document.getElementById('Image1').naturalWidth), 130);
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('AboutBox').open), true);
    await page.keyboard.press('Enter'); // OK has the focus
    assert.equal(await page.evaluate(() => document.getElementById('AboutBox').open), false);
  }));

test("au clavier seul : Alt+A, les flèches du menu, la boîte d'introduction, la liste", () =>
  avecPage({}, async ({ page }) => {
    await page.keyboard.press('Alt+a');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Aproposde1');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Aide1');
    await page.keyboard.press('ArrowLeft'); // Langue
    await page.keyboard.press('ArrowLeft'); // Carte
    await page.keyboard.press('ArrowLeft'); // Mode
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown'); // interrogation
    assert.equal(await page.evaluate(() => document.activeElement.id), 'interrogation1');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#boite[open]');
    await page.keyboard.press('Enter'); // OK
    await page.waitForFunction(() => !document.getElementById('boite').open);
    assert.deepEqual(await rougesSur(page, [[table[37].x, table[37].y]]), [true]); // Tissemsilt
    // The focus was nowhere before the menu: the command gives it to the list.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
    // In a quiz every key that picks a row is an answer.
    await page.keyboard.press('t');
    await page.waitForSelector('#boite[open]');
    assert.equal(await page.textContent('#Label8'), 'réponse fausse');
    assert.equal(await page.textContent('#Label10'), 'Tissemsilt');
    await page.keyboard.press('Enter'); // Oui, the default button
    await page.waitForFunction(() => !document.getElementById('boite').open);
    assert.deepEqual(await rougesSur(page, [[table[12].x, table[12].y]]), [true]); // Tlemcen
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
    await page.keyboard.press('ArrowDown');
    await page.waitForSelector('#boite[open]');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter'); // Non
    await page.waitForFunction(() => !document.getElementById('boite').open);
    assert.equal(await page.textContent('#Label8'), 'Mode apprentissage');
  }));

test("Quitter montre l'avis de sortie, puis une page de fin qui relance le programme", () =>
  avecPage({}, async ({ page }) => {
    await page.click('#ChoixduContinent1');
    await page.click('#Quitter1');
    await page.waitForSelector('#Form2[open]');
    assert.equal(await page.textContent('#Form2-titre'), 'Zarkane');
    assert.equal(await page.isHidden('#fin'), true);
    await page.click('#Form2 .ok');
    await page.waitForSelector('#fin', { state: 'visible' });
    assert.equal(await page.isHidden('#ecran'), true);
    assert.equal(await page.textContent('#titre-fin'), 'Zarkane est terminé.');
    await page.click('#relancer');
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    assert.equal(await page.textContent('#Label8'), 'Mode apprentissage');
  }));

test('la case de fermeture termine sans avis de sortie', () =>
  avecPage({}, async ({ page }) => {
    await page.click('#fermer-Form1');
    await page.waitForSelector('#fin', { state: 'visible' });
    assert.equal(await page.evaluate(() => document.getElementById('Form2').open), false);
  }));

describe('accessibilité (axe-core)', () => {
  const etats = {
    'au départ': async () => {},
    'menu Mode ouvert': async (page) => page.click('#Mode1'),
    "boîte d'introduction": async (page) => {
      await page.click('#Mode1');
      await page.click('#interrogation1');
      await page.waitForSelector('#boite[open]');
    },
    'question posée, puis réponse': async (page) => {
      await page.click('#Mode1');
      await page.click('#interrogation1');
      await page.click('#boite .boutons button:visible');
      await page.click('#ligne-37');
      await page.waitForSelector('#boite[open]');
    },
    'boîte A propos': async (page) => {
      await page.click('#Aide1');
      await page.click('#Aproposde1');
      await page.waitForSelector('#AboutBox[open]');
    },
    'page de fin': async (page) => page.click('#fermer-Form1'),
  };
  for (const [nom, preparer] of Object.entries(etats)) {
    test(nom, () =>
      avecPage({}, async ({ page }) => {
        await preparer(page);
        assert.deepEqual(await violationsAxe(page), []);
      }),
    );
  }
  test('rôles et noms', () =>
    avecPage({}, async ({ page }) => {
      const roles = await page.evaluate(() => ({
        barre: document.getElementById('MainMenu1').getAttribute('role'),
        carte: [
          document.getElementById('Image').getAttribute('role'),
          document.getElementById('Image').getAttribute('aria-label'),
        ],
        liste: document.getElementById('ListBox21').getAttribute('role'),
        option: document.getElementById('ligne-0').getAttribute('role'),
        verdicts:
          document.getElementById('Label8').getAttribute('aria-live') ??
          document.getElementById('Label8').getAttribute('role'),
      }));
      assert.deepEqual(roles, {
        barre: 'menubar',
        carte: ['img', 'Carte des wilayas'],
        liste: 'listbox',
        option: 'option',
        verdicts: 'polite',
      });
    }));
});

for (const ratio of [1, 2]) {
  test(`hors ligne, densité ${ratio} : après une visite, la page se recharge et fonctionne sans réseau`, () =>
    avecPage({ ratio }, async ({ page, contexte }) => {
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
      });
      // The density's picture, asked for again through the worker, is kept before going offline.
      if (ratio > 1) await page.waitForFunction(async (r) => !!(await caches.match(`carte/algerie-${r}x.png`)), ratio);
      else await page.waitForTimeout(300);
      await contexte.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
      assert.equal(await page.evaluate(() => document.documentElement.dataset.echelle), String(ratio));
      const w = table[ligne('Oran')];
      await appuyer(page, w.x + 0.5, w.y + 0.5);
      assert.equal(await page.textContent('#Label10'), 'Oran');
      if (ratio === 1) assert.deepEqual(await pixelsRouges(page), region(carte, w.x, w.y));
      else assert.deepEqual(await rougesSur(page, [[w.x, w.y]]), [true]);
      await page.click('#Aide1');
      await page.click('#Aproposde1');
      await page.waitForSelector('#AboutBox[open]');
      await page.waitForFunction(() => document.getElementById('Image1').complete);
      assert.equal(await page.evaluate(() => document.getElementById('Image1').naturalWidth), 130);
    }));
}

test("vie privée : tout vient du site, rien n'est gardé hors du cache du service worker, CSP en place", () =>
  avecPage({ ratio: 2 }, async ({ page, contexte }) => {
    const origines = new Set();
    contexte.on('request', (r) => origines.add(new URL(r.url()).origin));
    const violations = [];
    await page.exposeFunction('signalerViolation', (v) => violations.push(v));
    await page.evaluate(() =>
      document.addEventListener('securitypolicyviolation', (e) =>
        window.signalerViolation(`${e.violatedDirective} ${e.blockedURI}`),
      ),
    );
    const reponse = await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await page.evaluate(() =>
      document.addEventListener('securitypolicyviolation', (e) =>
        window.signalerViolation(`${e.violatedDirective} ${e.blockedURI}`),
      ),
    );
    await appuyer(page, 200, 60);
    await page.click('#Mode1');
    await page.click('#interrogation1');
    await page.click('#boite .boutons button:visible');
    await page.click('#ligne-37');
    await page.click('#boite .boutons button:visible:text-is("Non")');
    const csp = reponse.headers()['content-security-policy'];
    assert.match(csp, /default-src 'self'/);
    assert.match(csp, /script-src 'self' 'wasm-unsafe-eval'/);
    assert.deepEqual([...origines], [new URL(navigateur.site.url).origin]);
    assert.deepEqual(violations, []);
    const garde = await page.evaluate(async () => ({
      local: localStorage.length,
      session: sessionStorage.length,
      cookies: document.cookie,
      bases: (await indexedDB.databases()).length,
      caches: (await caches.keys()).map((k) => k.replace(/-[0-9a-f]+$/, '')),
    }));
    assert.deepEqual(garde, { local: 0, session: 0, cookies: '', bases: 0, caches: ['zarkane'] });
  }));

test('écran de téléphone : la fenêtre entière est réduite à la largeur, et un appui touche la wilaya montrée', () =>
  avecPage({ ratio: 3, largeur: 360, hauteur: 740 }, async ({ page }) => {
    const f = await page.locator('#Form1').boundingBox();
    assert.ok(f.width <= 360.5 && f.width > 340, `largeur de la fenêtre : ${f.width}`);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= 360), true);
    const c = await page.locator('#Image').boundingBox();
    const k = c.width / 511;
    const w = table[ligne('Tiaret')];
    await page.mouse.click(c.x + (w.x + 0.5) * k, c.y + (w.y + 0.5) * k);
    assert.equal(await page.textContent('#Label10'), 'Tiaret');
    assert.deepEqual(await rougesSur(page, [[w.x, w.y]]), [true]);
  }));

// The start with what a server might do to its first files: the module and the picture are
// begun by amorce.js; without it the page does both itself; a module the server does not name
// application/wasm is compiled from its bytes; a module that does not come gives the error box.
describe('le démarrage, quel que soit le serveur', () => {
  const cas = [
    {
      nom: 'sans amorce.js, la page compile le module elle-même',
      route: 'amorce.js',
      reponse: { status: 404, body: '' },
      demarre: true,
    },
    {
      nom: 'un module servi sans le type application/wasm est compilé depuis ses octets',
      route: 'zarkane.wasm',
      type: 'application/octet-stream',
      demarre: true,
    },
    {
      nom: "un module absent donne la boîte d'erreur, sans rien de plus",
      route: 'zarkane.wasm',
      reponse: { status: 404, body: '' },
      demarre: false,
    },
  ];
  for (const c of cas) {
    test(c.nom, async () => {
      const contexte = await navigateur.navigateur.newContext({ viewport: { width: 760, height: 700 } });
      try {
        // The service worker's copies of the site go through the route too, and may still be
        // in flight when the test ends: the route is taken away before the context closes.
        await contexte.route(`**/${c.route}`, async (route) => {
          if (c.reponse) return route.fulfill(c.reponse);
          const r = await route.fetch();
          return route.fulfill({ response: r, headers: { ...r.headers(), 'content-type': c.type } });
        });
        const page = await contexte.newPage();
        const erreurs = [];
        page.on('pageerror', (e) => erreurs.push(String(e)));
        page.on('console', (m) => {
          if (m.type() === 'error' && !/Failed to load resource/.test(m.text())) erreurs.push(m.text());
        });
        await page.goto(navigateur.site.url);
        if (c.demarre) {
          await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
          const w = table[ligne('Oran')];
          await appuyer(page, w.x + 0.5, w.y + 0.5);
          assert.equal(await page.textContent('#Label10'), 'Oran');
          assert.deepEqual(await pixelsRouges(page), region(carte, w.x, w.y));
        } else {
          await page.waitForSelector('#erreur[open]');
          assert.match(await page.textContent('#erreur-texte'), /^Zarkane n'a pas pu démarrer : .*404/);
          assert.equal(await page.evaluate(() => document.documentElement.dataset.etat), undefined);
        }
        assert.deepEqual(erreurs, []);
      } finally {
        await contexte.unrouteAll({ behavior: 'ignoreErrors' });
        await contexte.close();
      }
    });
  }
});
