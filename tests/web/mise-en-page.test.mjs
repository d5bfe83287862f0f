// Every text fits, in French, Arabic and English, on a phone, a tablet both ways and a desktop
// window: the window, each menu and each box opened in turn, and in each no text runs out of
// its box, out of a box that clips it or off the screen, and no two texts or sibling boxes
// overlap.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { navigateurDeTests, tableWilayas } from './outils.mjs';

const TAILLES = [
  { nom: 'téléphone', largeur: 393, hauteur: 851, ratio: 2.75, tactile: true },
  { nom: 'tablette', largeur: 768, hauteur: 1024, ratio: 2, tactile: true },
  { nom: 'tablette en paysage', largeur: 1024, hauteur: 768, ratio: 2, tactile: true },
  { nom: 'ordinateur', largeur: 1280, hauteur: 800, ratio: 1, tactile: false },
];
const LANGUES = ['fr', 'ar', 'en'];
const MENUS = ['ChoixduContinent1', 'Mode1', 'Carte1', 'Langue1', 'Aide1'];
const table = tableWilayas();

const { avecPage } = navigateurDeTests();

// What is wrong with the texts under `selecteur` as they are shown, one line a fault. Run in the page.
function fautesDeTextes(selecteur) {
  const racine = document.querySelector(selecteur);
  const fautes = [];
  const nom = (el) => {
    const s = (e) => (e.id ? `#${e.id}` : e.tagName.toLowerCase() + [...e.classList].map((c) => `.${c}`).join(''));
    const parent = el.parentElement?.closest('[id]');
    return parent && parent !== el ? `${s(parent)} ${s(el)}` : s(el);
  };
  // Shown to the eye (what only a screen reader reads is not).
  const montre = (el) => {
    for (let e = el; e; e = e.parentElement) {
      const s = getComputedStyle(e);
      if (s.display === 'none' || s.visibility === 'hidden' || s.clipPath !== 'none' || s.opacity === '0') return false;
      if (e.classList.contains('pour-lecteur')) return false;
    }
    const r = el.getBoundingClientRect();
    return r.width > 1 && r.height > 1;
  };
  const defile = (v) => v === 'auto' || v === 'scroll';
  const coupe = (v) => v !== 'visible';
  const ecran = { left: 0, top: 0, right: document.documentElement.clientWidth, bottom: innerHeight };
  const textes = new Map(); // element -> the rectangles of its own text
  const marcheur = document.createTreeWalker(racine, NodeFilter.SHOW_TEXT);
  const plage = document.createRange();
  for (let n = marcheur.nextNode(); n; n = marcheur.nextNode()) {
    if (!n.data.trim()) continue;
    const el = n.parentElement;
    if (!montre(el)) continue;
    plage.selectNodeContents(n);
    const rects = [...plage.getClientRects()].filter((r) => r.width > 0.5 && r.height > 0.5);
    const gardes = [];
    for (const r of rects) {
      let cache = false;
      for (let a = el; a && !cache; a = a.parentElement) {
        const s = getComputedStyle(a);
        const b = a.getBoundingClientRect();
        // Scrolled out of a list's or a box's view: not cut, to be scrolled to.
        if (defile(s.overflowY) && (r.top < b.top - 1 || r.bottom > b.bottom + 1)) cache = true;
        else if (coupe(s.overflowX) && (r.left < b.left - 1 || r.right > b.right + 1))
          fautes.push(`coupé par ${nom(a)} : ${nom(el)} « ${n.data.trim()} »`);
        else if (coupe(s.overflowY) && !defile(s.overflowY) && (r.top < b.top - 1 || r.bottom > b.bottom + 1))
          fautes.push(`coupé en hauteur par ${nom(a)} : ${nom(el)} « ${n.data.trim()} »`);
        if (a === racine) break;
      }
      if (cache) continue;
      // On a coloured box, a text out of its sides is lost on what is around; so is its line
      // out of its bottom (a button centres its line, whose font's height holds room for marks
      // that most letters leave empty: its sides only).
      const fond = getComputedStyle(el).backgroundColor;
      const b = el.getBoundingClientRect();
      const colore = !/^rgba\(.*, 0\)$|^transparent$/.test(fond);
      if (
        colore &&
        (r.left < b.left - 1 ||
          r.right > b.right + 1 ||
          (!el.matches('button') && el.scrollHeight > el.clientHeight + 1))
      )
        fautes.push(`hors de sa boîte : ${nom(el)} « ${n.data.trim()} »`);
      if (r.left < ecran.left - 1 || r.right > ecran.right + 1 || r.top < ecran.top - 1 || r.bottom > ecran.bottom + 1)
        fautes.push(`hors de l'écran : ${nom(el)} « ${n.data.trim()} »`);
      gardes.push(r);
    }
    if (gardes.length) textes.set(el, [...(textes.get(el) ?? []), ...gardes]);
  }
  // A box narrower than its text, which then runs out of it or is hidden.
  for (const el of textes.keys()) {
    const s = getComputedStyle(el);
    if (coupe(s.overflowX) && el.scrollWidth > el.clientWidth + 1)
      fautes.push(`déborde de sa boîte : ${nom(el)} « ${el.textContent.trim()} »`);
  }
  const recouvre = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;
  const elements = [...textes.keys()];
  for (let i = 0; i < elements.length; ++i)
    for (let j = i + 1; j < elements.length; ++j) {
      const [a, b] = [elements[i], elements[j]];
      if (a.contains(b) || b.contains(a)) continue;
      if (textes.get(a).some((r) => textes.get(b).some((q) => recouvre(r, q))))
        fautes.push(
          `textes l'un sur l'autre : ${nom(a)} « ${a.textContent.trim()} », ${nom(b)} « ${b.textContent.trim()} »`,
        );
    }
  // Sibling boxes that hold a text or are a control: side by side, never one over the other.
  const boites = new Set(
    [
      ...racine.querySelectorAll(
        'button, input, select, label, [role="option"], [role="menuitem"], span, p, h1, h2, h3, li',
      ),
    ].filter(
      (e) =>
        montre(e) &&
        getComputedStyle(e).position !== 'fixed' &&
        (e.textContent.trim() || e.matches('button, input, select')),
    ),
  );
  for (const parent of new Set([...boites].map((e) => e.parentElement))) {
    const freres = [...parent.children].filter((e) => boites.has(e));
    for (let i = 0; i < freres.length; ++i)
      for (let j = i + 1; j < freres.length; ++j)
        if (recouvre(freres[i].getBoundingClientRect(), freres[j].getBoundingClientRect()))
          fautes.push(`boîtes l'une sur l'autre : ${nom(freres[i])}, ${nom(freres[j])}`);
  }
  return [...new Set(fautes)];
}

async function appuyer(page, tactile, selecteur) {
  if (tactile) await page.tap(selecteur);
  else await page.click(selecteur);
}

// A press on map point (x, y) as the screen shows it.
async function surCarte(page, tactile, [x, y]) {
  const b = await page.locator('#Image').boundingBox();
  const p = [b.x + ((x + 0.5) * b.width) / 511, b.y + ((y + 0.5) * b.height) / 506];
  if (tactile) await page.touchscreen.tap(...p);
  else await page.mouse.click(...p);
}

const fermerBoite = async (page) => {
  await page.click('dialog[open] .legende [data-fermer]');
  await page
    .waitForFunction(() => !document.querySelector('dialog[open]'), null, { timeout: 3000 })
    .catch(async () => {
      throw new Error(`encore ouverte : ${await page.evaluate(() => document.querySelector('dialog[open]').id)}`);
    });
};

// The boxes the page opens, each put up as the program puts it up; `fermer` after.
const BOITES = {
  'début du mode interrogation': async (page, tactile) => {
    await appuyer(page, tactile, '#Mode1');
    await appuyer(page, tactile, '#interrogation1');
    await page.waitForSelector('#boite[open]');
  },
  'verdict du mode interrogation': async (page, tactile) => {
    await appuyer(page, tactile, '#boite [data-defaut]');
    await appuyer(page, tactile, '#ligne-37');
    await page.waitForSelector('#boite[open]');
  },
  'à propos': async (page, tactile) => {
    await appuyer(page, tactile, '#Aide1');
    await appuyer(page, tactile, '#Aproposde1');
    await page.waitForSelector('#AboutBox[open]');
  },
  'fin de série': (page) =>
    page.evaluate(async () => {
      const { texteDe } = await import('./textes.js');
      const { choix } = await import('./boites.js');
      const boutons = ['RevoirErreurs', 'SerieSuivante', 'AutreSerie', 'ProgresReviser', 'Terminer'].map((id) =>
        texteDe(id),
      );
      choix(`${texteDe('Situer')}\n\n${texteDe('NumeroSerie')}`, texteDe('Situer'), boutons);
    }),
  'numéro de série': (page) =>
    page.evaluate(async () => {
      const { texteDe } = await import('./textes.js');
      const { nombre } = await import('./boites.js');
      nombre(texteDe('NumeroSerie'), texteDe('Situer'), 1, 999, 3);
    }),
  erreur: (page) =>
    page.evaluate(async () => {
      const { texteDe } = await import('./textes.js');
      const { erreur } = await import('./boites.js');
      erreur(texteDe('ErreurCarteHorsLigne', texteDe('RaisonHorsLigne')));
    }),
  'mes progrès': async (page, tactile) => {
    await appuyer(page, tactile, '#Mode1');
    await appuyer(page, tactile, '#MesProgres1');
    await page.waitForSelector('#MesProgres[open]');
  },
  'fiches à imprimer': async (page, tactile) => {
    await appuyer(page, tactile, '#ChoixduContinent1');
    await appuyer(page, tactile, '#Fiches1');
    await page.waitForSelector('#DialogueFiches[open] .feuille');
  },
};

describe('chaque texte tient dans sa boîte', () => {
  for (const taille of TAILLES)
    for (const langue of LANGUES)
      test(`${langue}, ${taille.nom} (${taille.largeur} × ${taille.hauteur})`, () =>
        avecPage(taille, async ({ page }) => {
          const { tactile } = taille;
          if (langue !== 'fr') {
            await page.evaluate((c) => localStorage.setItem('zarkane.langue', c), langue);
            await page.reload();
            await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
            await page.evaluate(() => document.fonts.ready);
          }
          const fautes = [];
          const verifier = async (etat, selecteur) => {
            for (const f of await page.evaluate(fautesDeTextes, selecteur)) fautes.push(`${etat} : ${f}`);
          };
          const alger = table.find((w) => w.nom === 'Alger');
          await surCarte(page, tactile, [alger.x, alger.y]);
          await verifier('la fenêtre', '#Form1');
          for (const m of MENUS) {
            await appuyer(page, tactile, `#${m}`);
            await verifier(`menu ${m}`, `#${m} + [role="menu"]`);
            await appuyer(page, tactile, `#${m}`);
          }
          await appuyer(page, tactile, '#Mode1');
          await appuyer(page, tactile, '#Situer1');
          const tam = table.find((w) => w.nom === 'Tamanrasset');
          await surCarte(page, tactile, [tam.x, tam.y]);
          await page.waitForFunction(
            () =>
              Number(document.getElementById('Label3').textContent) +
                Number(document.getElementById('Label4').textContent) ===
              1,
          );
          await verifier('Situer, après une réponse', '#Form1');
          await appuyer(page, tactile, '#Mode1');
          await appuyer(page, tactile, '#Apprentissage1');
          for (const [nom, ouvrir] of Object.entries(BOITES)) {
            await ouvrir(page, tactile);
            await page.waitForSelector('dialog[open]');
            await page.evaluate(() => document.fonts.ready);
            await verifier(nom, 'dialog[open]');
            // The interrogation's start box leads to its verdict.
            if (nom !== 'début du mode interrogation') await fermerBoite(page);
          }
          assert.deepEqual(fautes, []);
        }));
});
