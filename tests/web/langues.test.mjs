// The "Langue" menu on the page: the interface in Arabic (right to left, the map not mirrored)
// and in English, the state kept across a change, the Arabic type-ahead, the page's own Arabic
// font, the choice kept in the browser only once made.
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { TypeAhead } from '../../web/page/typeahead.js';
import { jouer, scenarios } from './scenarios.mjs';
import {
  controleeParLeServiceWorker,
  navigateurDeTests,
  RACINE,
  rechargerHorsLigne,
  rougesSur,
  SITE,
  servir,
  tableWilayas,
} from './outils.mjs';

const table = tableWilayas();
// The Arabic names as tools/mapgen wrote them, one per row.
const arabes = (n) => {
  const source = readFileSync(join(RACINE, 'atlas', 'map', `Edition${n}.cpp`), 'utf8');
  const bloc = new RegExp(`nomsArabes${n}\\(\\) \\{[^{]*\\{([^}]*)\\}`).exec(source)[1];
  return [...bloc.matchAll(/"([^"]*)"/g)].map((m) => m[1]);
};
const ar48 = arabes(48);
// The catalogue as the build compiled it: per language, per id, its forms.
const catalogue = JSON.parse(
  readFileSync(join(RACINE, 'build-web', 'cmake', 'textes-genere', 'textes', 'textes.json'), 'utf8'),
);
const textesDe = (code) => catalogue.langues.find((l) => l.code === code).textes;
const [FR, AR] = [textesDe('fr'), textesDe('ar')];
const sansMnemonique = (t) => t.replace('&', '');

const navigateur = navigateurDeTests();
const { avecPage } = navigateur;

async function choisirLangue(page, code) {
  await page.click('#Langue1');
  await page.click(`#Langue_${code}`);
  await page.waitForFunction((c) => document.documentElement.lang === c, code);
}
const tetes = (page) => page.$$eval('#MainMenu1 > li > [role="menuitem"]', (t) => t.map((x) => x.textContent));
const cadre = (page, sel) => page.locator(sel).boundingBox();

test('le menu Langue, entre Carte et Aide : chaque langue nommée dans la sienne, Français coché ; au clavier comme les autres', () =>
  avecPage({}, async ({ page }) => {
    assert.deepEqual(await tetes(page), ['fichier', 'Mode', 'Carte', 'Langue', 'Aide']);
    const articles = await page.$$eval('#menu-langue [role="menuitemradio"]', (a) =>
      a.map((x) => [x.id, x.textContent, x.lang, x.getAttribute('aria-checked')]),
    );
    assert.deepEqual(articles, [
      ['Langue_fr', 'Français', 'fr', 'true'],
      ['Langue_ar', 'العربية', 'ar', 'false'],
      ['Langue_en', 'English', 'en', 'false'],
    ]);
    // The check mark is drawn for the checked item alone, as in the "Carte" menu.
    await page.click('#Langue1');
    const marques = await page.$$eval('#menu-langue [role="menuitemradio"]', (a) =>
      a.map((x) => getComputedStyle(x, '::before').content),
    );
    assert.deepEqual(marques, ['"✓"', 'none', 'none']);
    await page.keyboard.press('Escape');
    // Alt+A opens "Aide"; to its left "Langue", whose Down goes to "English" and Enter takes it.
    await page.focus('#ListBox21');
    await page.keyboard.press('Alt+a');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Langue_fr');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
    assert.deepEqual(await tetes(page), ['File', 'Mode', 'Map', 'Language', 'Help']);
    assert.equal(await page.getAttribute('#Langue_en', 'aria-checked'), 'true');
  }));

test("en arabe : la page de droite à gauche, la liste à gauche de la carte, les menus depuis la droite, la carte non retournée, les noms et ce qu'entend un lecteur d'écran en arabe", () =>
  avecPage({}, async ({ page }) => {
    const carteFr = await cadre(page, '#Image');
    const listeFr = await cadre(page, '#ListBox21');
    const fenetreFr = await cadre(page, '#Form1');
    assert.ok(listeFr.x > carteFr.x);
    await choisirLangue(page, 'ar');
    assert.deepEqual(
      await page.evaluate(() => [document.documentElement.lang, document.documentElement.dir, document.title]),
      ['ar', 'rtl', AR.TitreFenetre[0]],
    );
    const carte = await cadre(page, '#Image');
    const liste = await cadre(page, '#ListBox21');
    const fenetre = await cadre(page, '#Form1');
    // Mirrored in the window: the list at the left edge, the map at the right one.
    assert.ok(liste.x + liste.width <= carte.x, `liste ${liste.x}, carte ${carte.x}`);
    const miroir = fenetreFr.width - (listeFr.x - fenetreFr.x) - listeFr.width;
    assert.ok(Math.abs(liste.x - fenetre.x - miroir) <= 1, `liste à ${liste.x - fenetre.x}, au lieu de ${miroir}`);
    assert.ok(Math.abs(fenetre.x + fenetre.width - carte.x - carte.width - (carteFr.x - fenetreFr.x)) <= 2);
    const menus = await page.$$eval('#MainMenu1 > li > [role="menuitem"]', (t) =>
      t.map((x) => x.getBoundingClientRect().x),
    );
    assert.ok(
      menus.every((x, i) => i === 0 || x < menus[i - 1]),
      `menus de droite à gauche : ${menus}`,
    );
    assert.deepEqual(
      await tetes(page),
      ['MenuFichier', 'MenuMode', 'MenuCarte', 'MenuLangue', 'MenuAide'].map((id) => sansMnemonique(AR[id][0])),
    );
    // The menus open from the right: a menu's right edge at its head's.
    await page.click('#Mode1');
    const [tete, menu] = [await cadre(page, '#Mode1'), await cadre(page, '#menu-mode')];
    assert.ok(Math.abs(tete.x + tete.width - menu.x - menu.width) <= 2);
    await page.keyboard.press('Escape');
    // The panel mirrored: the score's caption at its right.
    const [panneau, score] = [await cadre(page, '#Panel2'), await cadre(page, '#Label7')];
    assert.ok(panneau.x + panneau.width - (score.x + score.width) <= 3);
    // The map itself is not: Alger pressed where it is in French.
    const w = table[15];
    await page.mouse.click(carte.x + w.x + 0.5, carte.y + w.y + 0.5);
    assert.deepEqual(
      await page.evaluate(() => ['Label8', 'Label10', 'Label11'].map((id) => document.getElementById(id).textContent)),
      [AR.ModeApprentissage[0], 'الجزائر', '16000'],
    );
    assert.deepEqual(await rougesSur(page, [[w.x, w.y]]), [true]);
    // What a screen reader gets.
    const lecteur = await page.evaluate(() => ({
      carte: document.getElementById('Image').getAttribute('aria-label'),
      liste: document.getElementById('ListBox21').getAttribute('aria-label'),
      aideListe: document.getElementById('ListBox21').getAttribute('aria-description'),
      ligne: document.querySelector('#ListBox21 [aria-description]')?.getAttribute('aria-description'),
      barre: document.getElementById('MainMenu1').getAttribute('aria-label'),
      bon: document.getElementById('Label3').getAttribute('aria-label'),
    }));
    assert.deepEqual(lecteur, {
      carte: AR.LecteurCarte[0],
      liste: AR.LecteurListe[0],
      aideListe: AR.LecteurAideListe[0],
      ligne: AR.LecteurCodePostal[0].replace('{1}', '\u206816000\u2069'),
      barre: AR.MenuPrincipal[0],
      // The sentence opens on a value: the right-to-left mark comes first.
      bon: `\u200f${AR.LecteurAvecValeur[0]}`
        .replace('{1}', `\u2068${AR.PanneauBon[0].trim()}\u2069`)
        .replace('{2}', '\u20680\u2069'),
    });
    const snapshot = await page.locator('#ListBox21').ariaSnapshot();
    assert.match(snapshot, new RegExp(`listbox "${AR.LecteurListe[0]}"`));
    assert.match(snapshot, /option "الجزائر" \[selected\]/);
  }));

test("en arabe, les flèches de la carte gardent leur sens géographique : → va vers l'est, ← vers l'ouest", () =>
  avecPage({}, async ({ page }) => {
    await choisirLangue(page, 'ar');
    await page.focus('#ListBox21');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Image');
    // The cursor's wilaya, by its Arabic name set apart in what the map's name says.
    const ligne = async () => {
      const nom = await page.getAttribute('#Image', 'aria-label');
      const r = ar48.findIndex((a) => nom.includes(`\u2068${a}\u2069`));
      assert.ok(r >= 0, nom);
      return r;
    };
    const depart = await ligne();
    await page.keyboard.press('ArrowRight');
    const est = await ligne();
    assert.ok(table[est].x > table[depart].x, `${table[est].nom} n'est pas à l'est de ${table[depart].nom}`);
    await page.keyboard.press('ArrowLeft');
    const ouest = await ligne();
    assert.ok(table[ouest].x < table[est].x, `${table[ouest].nom} n'est pas à l'ouest de ${table[est].nom}`);
  }));

// Each state to Arabic and back: the red region, the score, the mode and the panel go on.
const etats = {
  apprentissage: async (page) => {
    const c = await cadre(page, '#Image');
    await page.mouse.click(c.x + table[30].x + 0.5, c.y + table[30].y + 0.5);
  },
  interrogation: async (page) => {
    await page.click('#Mode1');
    await page.click('#interrogation1');
    await page.click('#boite .boutons button:visible');
    await page.click('#ligne-0');
    await page.click('#boite .boutons button:visible:text-is("Oui")');
    await page.waitForFunction(() => !document.getElementById('boite').open);
  },
  'situer, série en cours': async (page) => {
    await page.click('#Mode1');
    await page.click('#Situer1');
    const c = await cadre(page, '#Image');
    await page.mouse.click(c.x + table[0].x + 0.5, c.y + table[0].y + 0.5);
  },
  '69 wilayas': async (page) => {
    await page.click('#Carte1');
    await page.click('#Wilayas69');
    await page.waitForFunction(() => document.querySelectorAll('#ListBox21 [role="option"]').length === 69);
  },
};
const instantane = (page) =>
  page.evaluate(() => ({
    panneau: [...document.querySelectorAll('#Panel2 span')].map((s) => `${s.id}=${s.textContent}`),
    rouge: (() => {
      const c = document.getElementById('Image');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let n = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i] === 255 && d[i + 1] === 0 && d[i + 2] === 0) ++n;
      return n;
    })(),
    selection: document.querySelector('#ListBox21 [aria-selected="true"]')?.id ?? null,
    lignes: document.querySelectorAll('#ListBox21 [role="option"]').length,
    coches: [...document.querySelectorAll('[aria-checked="true"]')].map((x) => x.id),
    mode: document.getElementById('Label8').textContent,
  }));
for (const [nom, preparer] of Object.entries(etats)) {
  test(`${nom} : en arabe puis en français, tout continue et revient tel quel`, () =>
    avecPage({}, async ({ page }) => {
      await preparer(page);
      const avant = await instantane(page);
      await choisirLangue(page, 'ar');
      const arabe = await instantane(page);
      assert.deepEqual([arabe.rouge, arabe.selection, arabe.lignes], [avant.rouge, avant.selection, avant.lignes]);
      assert.notDeepEqual(arabe.panneau, avant.panneau);
      assert.match(arabe.mode, /[\u0600-\u06ff]|^\s*$/);
      await choisirLangue(page, 'fr');
      assert.deepEqual(await instantane(page), avant);
    }));
}

for (const ratio of [1, 2]) {
  test(`densité ${ratio} : un appui sur un même pixel de l'écran choisit la même wilaya dans chaque langue`, () =>
    avecPage({ ratio }, async ({ page }) => {
      // The reference points and, a pixel inside, the corner of each (where lines are close).
      const points = table.flatMap((w, r) => [
        [w.x + 0.5, w.y + 0.5, r],
        [w.x + 1.5, w.y - 0.5, r],
      ]);
      const vus = {};
      for (const code of ['fr', 'ar', 'en']) {
        if (code !== 'fr') await choisirLangue(page, code);
        // The map moves to the window's other side in Arabic: a pixel of the map, wherever it is.
        const c = await cadre(page, '#Image');
        vus[code] = [];
        for (const [x, y] of points) {
          await page.mouse.click(c.x + x, c.y + y);
          vus[code].push(await page.evaluate(() => document.querySelector('#ListBox21 [aria-selected="true"]')?.id));
        }
      }
      assert.deepEqual(
        vus.fr.slice(0, 2 * 48).filter((_, i) => i % 2 === 0),
        table.map((_, r) => `ligne-${r}`),
      );
      assert.deepEqual(vus.ar, vus.fr);
      assert.deepEqual(vus.en, vus.fr);
    }));
}

// The Arabic type-ahead rule, with a clock the test moves: Arabic letters find the Arabic
// names, whatever form of alef the keyboard gives.
describe('frappe sur les noms arabes', () => {
  const cas = [
    // [name, keys typed without a pause, rows expected after each]
    ['ت puis ل', ['ت', 'ل'], ['تمنراست', 'تلمسان']],
    ['un alef nu trouve أدرار', ['ا', 'د'], ['أدرار', 'أدرار']],
    ['un alef nu trouve إليزي', ['ا', 'ل', 'ي'], ['أدرار', 'الشلف', 'إليزي']],
    ['un alef à hamza trouve الشلف', ['أ', 'ل'], ['أدرار', 'الشلف']],
    ['alef madda et wasla', ['آ', 'م'], ['أدرار', 'أم البواقي']],
    ['alef wasla', ['ٱ', 'ل', 'ط'], ['أدرار', 'الشلف', 'الطارف']],
    ['و puis ه', ['و', 'ه'], ['ورقلة', 'وهران']],
    ['sans correspondance, rien', ['ت', 'ث'], ['تمنراست', null]],
  ];
  for (const [nom, touches, attendus] of cas) {
    test(nom, () => {
      let t = 1000;
      const ta = new TypeAhead(() => t);
      const vus = touches.map((c) => {
        t += 50;
        const r = ta.caractere(c, ar48);
        return r < 0 ? null : ar48[r];
      });
      assert.deepEqual(vus, attendus);
    });
  }
});

test('dans la page en arabe, des lettres arabes tapées dans la liste choisissent la wilaya', () =>
  avecPage({}, async ({ page }) => {
    await choisirLangue(page, 'ar');
    await page.focus('#ListBox21');
    // Keys of an Arabic keyboard: a key event with its letter only.
    const taper = async (lettres) => {
      for (const key of lettres)
        await page.evaluate((k) => {
          document.getElementById('ListBox21').dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true }));
        }, key);
    };
    await taper('اليز');
    await page.waitForFunction(() => document.getElementById('Label10').textContent === 'إليزي');
    assert.equal(await page.textContent('#Label11'), table[32].code);
  }));

test("le choix gardé d'une visite à l'autre, et rien dans le navigateur avant qu'on choisisse", () =>
  avecPage({}, async ({ page }) => {
    const garde = () => page.evaluate(() => ({ ...localStorage }));
    const c = await cadre(page, '#Image');
    await page.mouse.click(c.x + table[15].x + 0.5, c.y + table[15].y + 0.5);
    await page.click('#Carte1');
    await page.click('#NomsArabes1');
    assert.deepEqual(await garde(), {});
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    assert.deepEqual(await garde(), {});
    await choisirLangue(page, 'ar');
    assert.deepEqual(await garde(), { 'zarkane.langue': 'ar' });
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    assert.deepEqual(
      await page.evaluate(() => [
        document.documentElement.lang,
        document.documentElement.dir,
        document.getElementById('Label8').textContent,
        document.getElementById('ligne-15').textContent,
        document.getElementById('Langue_ar').getAttribute('aria-checked'),
        document.getElementById('Wilayas48').textContent,
      ]),
      ['ar', 'rtl', AR.ModeApprentissage[0], 'الجزائر', 'true', AR.Edition48[0]],
    );
    await choisirLangue(page, 'fr');
    assert.deepEqual(await garde(), { 'zarkane.langue': 'fr' });
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    assert.equal(await page.textContent('#Label8'), FR.ModeApprentissage[0]);
  }));

test('la police arabe : pas chargée pour une page en français, chargée et employée en arabe ; sa licence à côté', async () => {
  const site = await servir(SITE, { journal: true });
  const n = navigateur.navigateur;
  try {
    const contexte = await n.newContext({ viewport: { width: 760, height: 700 } });
    const page = await contexte.newPage();
    const demandes = [];
    page.on('request', (r) => demandes.push(new URL(r.url()).pathname));
    await page.goto(site.url);
    await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await page.waitForTimeout(200);
    assert.deepEqual(
      demandes.filter((d) => d.startsWith('/polices/')),
      [],
    );
    await choisirLangue(page, 'ar');
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual([...new Set(demandes.filter((d) => d.startsWith('/polices/')))].sort(), [
      '/polices/zarkane-arabe-gras.woff2',
      '/polices/zarkane-arabe.woff2',
    ]);
    assert.ok(await page.evaluate(() => document.fonts.check('16px "Zarkane Arabe"', 'الجزائر')));
    await contexte.close();
  } finally {
    site.arreter();
  }
  assert.match(readFileSync(join(SITE, 'polices', 'OFL.txt'), 'utf8'), /SIL Open Font License/);
  assert.ok(statSync(join(SITE, 'polices', 'zarkane-arabe.woff2')).size > 1000);
});

test("la description de la page, dans la langue choisie et déjà dans la page servie ; celle de l'app installée", () =>
  avecPage({}, async ({ page }) => {
    const description = () => page.getAttribute('meta[name="description"]', 'content');
    assert.equal(await description(), FR.DescriptionPage[0]);
    const servie = await page.evaluate(async () => (await fetch('./', { cache: 'no-store' })).text());
    assert.ok(servie.includes(`<meta name="description" data-texte-content="DescriptionPage" content="`));
    await choisirLangue(page, 'ar');
    assert.equal(await description(), AR.DescriptionPage[0]);
    await choisirLangue(page, 'en');
    assert.match(await description(), /^Learn the wilayas of Algeria/);
    const manifeste = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifeste.description, FR.DescriptionPage[0]);
    assert.deepEqual(Object.keys(manifeste).slice(0, 3), ['name', 'short_name', 'description']);
  }));

// A first visit in French keeps what Arabic needs: chosen offline for the first time, on the 48
// map or on an edition opened online, it comes whole (texts, lettering, font).
describe('hors ligne, après une première visite en français', () => {
  const enArabe = (page) =>
    page.evaluate(() => [
      document.documentElement.dir,
      document.getElementById('Label8').textContent,
      document.getElementById('ligne-15').textContent,
      !!document.querySelector('dialog[open]'),
      document.fonts.check('16px "Zarkane Arabe"', 'الجزائر'),
    ]);
  const lignes = (page, n) =>
    page.waitForFunction((n) => document.querySelectorAll('#ListBox21 [role="option"]').length === n, n);

  test("l'arabe, jamais choisi en ligne, sur la carte de 48 wilayas et sur celle de 58 ouverte en ligne", () =>
    avecPage({ ratio: 2 }, async ({ page, contexte }) => {
      await controleeParLeServiceWorker(page);
      await page.click('#Carte1');
      await page.click('#Wilayas58');
      await lignes(page, 58);
      await page.waitForFunction(async () => !!(await caches.match('carte/algerie-58-ar-3x.png')));
      await rechargerHorsLigne(page, contexte);
      await choisirLangue(page, 'ar');
      await page.evaluate(() => document.fonts.ready);
      assert.deepEqual(await enArabe(page), ['rtl', AR.ModeApprentissage[0], 'الجزائر', false, true]);
      await page.click('#Carte1');
      await page.click('#Wilayas58');
      await lignes(page, 58);
      assert.equal(await page.isVisible('dialog[open]'), false);
      assert.equal(await page.textContent('#ligne-15'), arabes(58)[15]);
    }));

  test("une carte qui manque : le message le dit en mots, sans l'anglais du navigateur, et la langue reste", () =>
    avecPage({}, async ({ page, contexte, erreurs }) => {
      await controleeParLeServiceWorker(page);
      await page.evaluate(async () => {
        for (const n of await caches.keys()) {
          const c = await caches.open(n);
          for (const r of await c.keys()) if (/algerie-ar/.test(r.url)) await c.delete(r);
        }
      });
      await rechargerHorsLigne(page, contexte);
      await page.click('#Langue1');
      await page.click('#Langue_ar');
      await page.waitForSelector('#erreur[open]');
      assert.equal(
        await page.textContent('#erreur-texte'),
        FR.ErreurCarteHorsLigne[0].replace('{1}', FR.RaisonHorsLigne[0]),
      );
      await page.click('#erreur [data-bouton]');
      assert.deepEqual(
        await page.evaluate(() => [document.documentElement.lang, document.getElementById('Langue_fr').ariaChecked]),
        ['fr', 'true'],
      );
      // The browser's own report of the failed fetch, and nothing else.
      assert.ok(
        erreurs.length > 0 && erreurs.every((e) => e === 'Failed to load resource: net::ERR_FAILED'),
        erreurs.join('\n'),
      );
      erreurs.length = 0;
    }));
});

// The scenarios of tests/scenarios/fenetre.json played in Arabic: the same red pixels, the
// same numbers and selections, every text the Arabic of the French one expected. Those that
// type Latin letters are left out: the list then matches Arabic names (tested above).
describe('scénarios de la fenêtre, en arabe', () => {
  const { avecPage: avecPageAr } = navigateurDeTests();
  for (const s of scenarios.filter((x) => !x.etapes.some((e) => e.frappe)))
    test(s.nom, () =>
      avecPageAr({}, async ({ page }) => {
        await choisirLangue(page, 'ar');
        await jouer(page, s.etapes, s.nom, { traduire: versArabe, correspond: correspondance });
      }),
    );
});

// A plain French text of the catalogue (a button, a mode's name) in Arabic.
function versArabe(fr) {
  const id = Object.keys(FR).find((k) => FR[k].some((f) => sansMnemonique(f) === fr));
  return id ? sansMnemonique(AR[id][0]) : fr;
}

// Each edition's table with its Arabic names.
const noms = [[table, ar48], ...[58, 69].map((n) => [tableWilayas(n), arabes(n)])];

// Every way `modele` (a catalogue form with {1}, {2}, …) gives `texte`: one map {k: value}
// each. In Arabic the values are isolated (U+2068 … U+2069), as the core's formater writes them,
// and a sentence with no letter before its first value starts with the right-to-left mark.
function decoupages(modele, texte, isoler) {
  const morceaux = modele.split(/\{(\d+)\}/);
  const litteraux = morceaux.filter((_, i) => i % 2 === 0);
  const cles = morceaux.filter((_, i) => i % 2 === 1);
  if (isoler && cles.length > 0 && !/[A-Za-z\u0600-\u06ff]/.test(litteraux[0])) litteraux[0] = `\u200f${litteraux[0]}`;
  if (isoler)
    for (let i = 0; i < cles.length; ++i)
      ((litteraux[i] += '\u2068'), (litteraux[i + 1] = `\u2069${litteraux[i + 1]}`));
  if (!texte.startsWith(litteraux[0])) return [];
  const resultats = [];
  const suivre = (i, pos, valeurs) => {
    if (i === cles.length) {
      if (pos === texte.length) resultats.push(valeurs);
      return;
    }
    const lit = litteraux[i + 1];
    for (let fin = pos; fin <= texte.length - lit.length; ++fin)
      if (texte.startsWith(lit, fin)) suivre(i + 1, fin + lit.length, { ...valeurs, [cles[i]]: texte.slice(pos, fin) });
  };
  suivre(0, litteraux[0].length, {});
  return resultats;
}

// Whether `ar` (what the Arabic page shows) is the Arabic of `fr` (what the table expects in
// French): a wilaya name is its Arabic name, a text of the catalogue its Arabic one with its
// values in turn; numbers and blanks stay.
const deja = new Map();
function correspondance(ar, fr) {
  if (typeof fr !== 'string' || typeof ar !== 'string') return ar === fr;
  const cle = `${ar}\u0000${fr}`;
  if (deja.has(cle)) return deja.get(cle);
  deja.set(cle, false);
  const r = comparer(ar, fr);
  deja.set(cle, r);
  return r;
}
function comparer(ar, fr) {
  if (!/\p{L}/u.test(fr)) return ar === fr;
  if (fr.includes('\n')) {
    const [a, f] = [ar.split('\n'), fr.split('\n')];
    return a.length === f.length && f.every((l, i) => correspondance(a[i], l));
  }
  for (const [t, arabesT] of noms) {
    const r = t.findIndex((w) => w.nom === fr);
    if (r >= 0 && ar === arabesT[r]) return true;
  }
  // What the table's reader fields join with " : " (a row and its description).
  const [f1, ...f2] = fr.split(' : ');
  const [a1, ...a2] = ar.split(' : ');
  if (f2.length && a2.length && correspondance(a1, f1) && correspondance(a2.join(' : '), f2.join(' : '))) return true;
  for (const id of Object.keys(FR)) {
    for (const f of FR[id]) {
      if (!f.includes('{')) {
        if (f === fr && AR[id].includes(ar)) return true;
        continue;
      }
      for (const vf of decoupages(f, fr, false))
        for (const a of AR[id])
          for (const va of decoupages(a, ar, true))
            if (Object.keys(vf).every((k) => !(k in va) || correspondance(va[k], vf[k]))) return true;
    }
  }
  return false;
}
