// The progress kept in the browser: the shared scenarios of tests/scenarios/progres.json, the
// storage (nothing before an answer, an unreadable text set aside, a refused write, two tabs,
// offline), the stopwatch, and the view (axe, keyboard, touch, Arabic, greyscale captures).
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  HAUTEUR_CARTE,
  LARGEUR_CARTE,
  RACINE,
  controleeParLeServiceWorker,
  navigateurDeTests,
  ouvrir,
  rechargerHorsLigne,
  tableWilayas,
  violationsAxe,
} from './outils.mjs';
import { jouer } from './scenarios.mjs';

const n = navigateurDeTests();
const { avecPage } = n;
const table = tableWilayas();
const CLE = 'zarkane.progres';
const { scenarios } = JSON.parse(readFileSync(join(RACINE, 'tests', 'scenarios', 'progres.json'), 'utf8'));
const BANDES = { 0: 'Pas encore demandée', 1: 'À revoir', 2: 'Connue', 3: 'En cours' };

async function menu(page, tete, article) {
  await page.click(`#${tete}`);
  await page.click(`#${article}`);
}

// A press on row r's reference point in the view's map, scaled as the map is shown.
async function appuiCarteProgres(page, r, tap = false) {
  await page.evaluate(() => document.getElementById('CarteProgres').scrollIntoView({ block: 'start' }));
  const c = await page.locator('#CarteProgres').boundingBox();
  const x = c.x + ((table[r].x + 0.5) * c.width) / LARGEUR_CARTE;
  const y = c.y + ((table[r].y + 0.5) * c.height) / HAUTEUR_CARTE;
  if (tap) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

async function ouvrirVue(page) {
  await menu(page, 'Mode1', 'MesProgres1');
  await page.waitForSelector('#MesProgres[open]');
}

// A "progres" step of the shared table (see its description).
async function etapeProgres(page, e, ou) {
  await page.waitForSelector('#MesProgres[open]');
  if (e.choisir) await page.selectOption('#ChoixExercice', { label: e.choisir });
  const vu = await page.evaluate(() => {
    const t = (id) => document.getElementById(id).textContent;
    const options = [...document.querySelectorAll('#ListeProgres [role="option"]')];
    return {
      eleve: document.getElementById('ChoixEleve').selectedOptions[0].textContent,
      exercice: document.getElementById('ChoixExercice').selectedOptions[0].textContent,
      reponses: t('Reponses'),
      comptes: t('Comptes'),
      record: t('Record'),
      confusions: [...document.querySelectorAll('#Confusions li')].map((l) => l.textContent),
      lignes: options.length,
      bandes: options.map((o) => o.dataset.bande),
    };
  });
  const attendu = Object.fromEntries(
    Object.entries(e).filter(([k]) => !['choisir', 'appui', 'fiche', 'reponse', 'bandes'].includes(k)),
  );
  const partiel = Object.fromEntries(Object.keys(attendu).map((k) => [k, vu[k]]));
  if (e.bandes)
    partiel.bandes = Object.fromEntries(
      Object.keys(e.bandes).map((nom) => [nom, BANDES[vu.bandes[table.findIndex((w) => w.nom === nom)]]]),
    );
  assert.deepEqual(partiel, { ...attendu, ...(e.bandes ? { bandes: e.bandes } : {}) }, ou);
  if (e.appui) {
    await appuiCarteProgres(
      page,
      table.findIndex((w) => w.nom === e.appui),
    );
    assert.equal(await page.textContent('#FicheWilaya'), e.fiche, ou);
  }
  if (e.reponse) await page.click(`#MesProgres .boutons button:text-is("${e.reponse}")`);
}

describe('scénarios partagés (tests/scenarios/progres.json)', () => {
  for (const { nom, etapes, garde: eleves } of scenarios)
    test(nom, () =>
      avecPage({}, async ({ page }) => {
        if (eleves) {
          // The pupils kept before the scenario, the unnamed one chosen, as a class's device keeps them.
          const lignes = ['zarkane-progres 1', ...eleves.map((n) => `eleve ${n}`)];
          const texte = `${[...lignes, `fin ${lignes.length}`].join('\n')}\n`;
          await page.evaluate(([c, t]) => localStorage.setItem(c, t), [CLE, texte]);
          await page.reload();
          await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
        }
        for (const [i, e] of etapes.entries()) {
          if (e.progres) await etapeProgres(page, e.progres, `${nom}, étape ${i + 1}`);
          else await jouer(page, [e], `${nom}, étape ${i + 1}`);
        }
      }),
    );
});

// Answers the questions of the Numéros round shown: `justes` of them right, then wrong ones
// (the next row), then "Terminer" in its end box.
async function serieNumeros(page, justes) {
  await menu(page, 'Mode1', 'Numeros1');
  await finirSerie(page, justes);
}

async function finirSerie(page, justes) {
  const n = await page.evaluate(() => document.querySelectorAll('#ListBox21 [role="option"]').length);
  for (let i = 0; i < 10; ++i) {
    await page.waitForFunction((k) => document.getElementById('Label1').textContent.includes(` ${k} `), i + 1);
    const numero = Number(/(\d+)/.exec(await page.textContent('#Label8'))[1]);
    const ligne = `#ligne-${i < justes ? numero - 1 : numero % n}`;
    await page.click(ligne);
    // After a wrong answer the wilaya asked is shown; a click goes on to the next question.
    if (i >= justes && i < 9) {
      await page.waitForFunction(() => document.getElementById('Label8').textContent.startsWith('Ici : '));
      await page.click(ligne);
    }
  }
  await page.waitForSelector('#choix[open]');
  await page.click('#choix .boutons button:text-is("Terminer")');
  await page.waitForSelector('#choix', { state: 'hidden' });
}

const garde = (page) => page.evaluate(() => ({ ...localStorage }));

test('rien dans le stockage avant une réponse ; la vue, le chronomètre et une série commencée sans réponse non plus', () =>
  avecPage({}, async ({ page }) => {
    await ouvrirVue(page);
    await page.selectOption('#ChoixExercice', '1');
    await page.keyboard.press('Escape');
    await menu(page, 'Mode1', 'Chronometre1');
    await menu(page, 'Mode1', 'Numeros1');
    await menu(page, 'Mode1', 'Apprentissage1');
    assert.deepEqual(await garde(page), {});
    await menu(page, 'Mode1', 'Numeros1');
    await page.click('#ligne-44');
    await page.waitForFunction((c) => localStorage.getItem(c) !== null, CLE);
    assert.match((await garde(page))[CLE], /^zarkane-progres 1\n/);
  }));

test('le chronomètre : coché, il montre le temps du tour dans la barre d’état pendant un exercice ; décoché, rien', () =>
  avecPage({}, async ({ page }) => {
    const chrono = () =>
      page.evaluate(() => [
        document.getElementById('Chronometre1').getAttribute('aria-checked'),
        document.getElementById('Chrono').hidden,
        document.getElementById('Chrono').textContent,
      ]);
    assert.deepEqual(await chrono(), ['false', true, '']);
    await menu(page, 'Mode1', 'Chronometre1');
    assert.deepEqual(await chrono(), ['true', true, '']);
    await menu(page, 'Mode1', 'Numeros1');
    await page.waitForFunction(() => document.getElementById('Chrono').textContent === 'Temps : 0 min 01 s');
    await menu(page, 'Mode1', 'Chronometre1');
    assert.deepEqual(await chrono(), ['false', true, '']);
  }));

describe('un texte gardé illisible est mis de côté, avec le message, et la progression repart vide', () => {
  const cas = {
    tronqué: ['zarkane-progres 1\neleve\ncarnet 48 sit', 'incomplet'],
    'autre format': ['{"progres": 1}\n', 'pas un fichier de progrès'],
    'plus récent': ['zarkane-progres 2\nfin 1\n', 'plus récente'],
  };
  for (const [nom, [texte, pourquoi]] of Object.entries(cas))
    test(nom, () =>
      avecPage({}, async ({ page }) => {
        await page.evaluate(([c, t]) => localStorage.setItem(c, t), [CLE, texte]);
        await page.reload();
        await page.waitForSelector('#boite[open]');
        const message = await page.textContent('#boite-texte');
        assert.match(message, new RegExp(pourquoi));
        const g = await garde(page);
        const deCote = Object.keys(g).filter((k) => k.startsWith(`${CLE}-illisible-`));
        assert.equal(deCote.length, 1);
        assert.ok(message.includes(deCote[0]), message);
        assert.equal(g[deCote[0]], texte);
        assert.equal(g[CLE], undefined);
        await page.click('#boite .boutons button:visible');
        await ouvrirVue(page);
        assert.equal(await page.textContent('#Reponses'), 'Réponses justes : 0 sur 0');
      }),
    );
});

describe('une écriture refusée par le navigateur donne le message, une fois, et le programme continue', () => {
  const cas = {
    'stockage plein': ['QuotaExceededError', 'le stockage local de ce navigateur est plein'],
    'stockage interdit': ['SecurityError', 'le stockage local est désactivé dans ce navigateur'],
  };
  for (const [nom, [erreur, raison]] of Object.entries(cas))
    test(nom, () =>
      avecPage({}, async ({ page, contexte }) => {
        await contexte.addInitScript((e) => {
          Storage.prototype.setItem = function () {
            throw new DOMException('refusé', e);
          };
        }, erreur);
        await page.reload();
        await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
        await menu(page, 'Mode1', 'Numeros1');
        await page.click('#ligne-44');
        await page.waitForSelector('#boite[open]');
        assert.equal(
          await page.textContent('#boite-texte'),
          `Vos progrès n'ont pas pu être enregistrés (${raison}). Ils restent en mémoire tant que Zarkane est ouvert, et seront enregistrés dès que possible.`,
        );
        await page.click('#boite .boutons button:visible');
        // The next answer says nothing again; the answers stay in memory.
        await page.click('#ligne-27');
        await page.waitForFunction(() => document.getElementById('Label3').textContent === '2');
        assert.equal(await page.evaluate(() => document.getElementById('boite').open), false);
        await menu(page, 'Mode1', 'Apprentissage1');
        await ouvrirVue(page);
        await page.selectOption('#ChoixExercice', '1');
        assert.equal(await page.textContent('#Reponses'), 'Réponses justes : 2 sur 2');
      }),
    );
});

test('deux onglets ouverts à la fois gardent les réponses de l’un et de l’autre', () =>
  avecPage({}, async ({ page, contexte }) => {
    const autre = await contexte.newPage();
    await autre.goto(page.url());
    await autre.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await menu(page, 'Mode1', 'Numeros1');
    await menu(autre, 'Mode1', 'Numeros1');
    await page.click('#ligne-44'); // Naâma, right
    await autre.click('#ligne-30'); // Oran for Naâma
    await page.click('#ligne-27'); // M'Sila, right
    await page.waitForFunction(() => document.getElementById('Label3').textContent === '2');
    const troisieme = await contexte.newPage();
    await troisieme.goto(page.url());
    await troisieme.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await ouvrirVue(troisieme);
    await troisieme.selectOption('#ChoixExercice', '1');
    assert.equal(await troisieme.textContent('#Reponses'), 'Réponses justes : 2 sur 3');
    assert.deepEqual(await troisieme.$$eval('#Confusions li', (l) => l.map((x) => x.textContent)), ['Oran ↔ Naâma ×1']);
  }));

// "Mes progrès" open in one tab follows the answers given in another (the storage event), and a
// pupil added there appears in its chooser.
test('Mes progrès ouvert dans un onglet suit les réponses données dans un autre', () =>
  avecPage({}, async ({ page, contexte }) => {
    const autre = await contexte.newPage();
    await autre.goto(page.url());
    await autre.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
    await ouvrirVue(page);
    await page.selectOption('#ChoixExercice', '1');
    assert.equal(await page.textContent('#Reponses'), 'Réponses justes : 0 sur 0');
    await menu(autre, 'Mode1', 'Numeros1');
    await autre.click('#ligne-44'); // Naâma, right
    await page.waitForFunction(() => document.getElementById('Reponses').textContent === 'Réponses justes : 1 sur 1');
    await autre.click('#ligne-30'); // Oran for M'Sila
    await page.waitForFunction(() => document.getElementById('Reponses').textContent === 'Réponses justes : 1 sur 2');
    assert.deepEqual(await page.$$eval('#Confusions li', (l) => l.map((x) => x.textContent)), ["M'Sila ↔ Oran ×1"]);
    await autre.evaluate((c) => localStorage.setItem(c, 'zarkane-progres 1\neleve Amina\nfin 2\n'), CLE);
    await page.waitForFunction(() =>
      [...document.querySelectorAll('#ChoixEleve option')].some((o) => o.textContent === 'Amina'),
    );
    // The open view's own answers are not lost: this tab wrote none, and the other's are gone.
    assert.equal(await page.textContent('#Reponses'), 'Réponses justes : 0 sur 0');
  }));

test('la progression reste après un rechargement hors ligne', () =>
  avecPage({}, async ({ page, contexte }) => {
    await controleeParLeServiceWorker(page);
    await serieNumeros(page, 7);
    await rechargerHorsLigne(page, contexte);
    await ouvrirVue(page);
    await page.selectOption('#ChoixExercice', '1');
    assert.equal(await page.textContent('#Reponses'), 'Réponses justes : 7 sur 10');
  }));

describe('la vue Mes progrès', () => {
  test('axe, clavier : la liste dit les chiffres, Échap ferme et rend le focus', () =>
    avecPage({}, async ({ page }) => {
      await serieNumeros(page, 7);
      await page.focus('#ListBox21');
      await ouvrirVue(page);
      await page.selectOption('#ChoixExercice', '1');
      assert.deepEqual(await violationsAxe(page), []);
      await page.focus('#ListeProgres');
      await page.keyboard.press('End');
      await page.keyboard.press('ArrowUp');
      const fiche = await page.textContent('#FicheWilaya');
      assert.match(fiche, /^Ghardaia \(47\) — En cours/);
      assert.equal(
        await page.evaluate(() => document.getElementById('ListeProgres').getAttribute('aria-activedescendant')),
        'progres-46',
      );
      // A letter in the list is not a button's shortcut ("Effacer", "Exercice de révision").
      await page.keyboard.press('e');
      await page.keyboard.press('r');
      assert.equal(await page.evaluate(() => document.getElementById('MesProgres').open), true);
      await page.keyboard.press('Escape');
      await page.waitForSelector('#MesProgres', { state: 'hidden' });
      assert.equal(await page.evaluate(() => document.activeElement.id), 'ListBox21');
    }));

  test('un élève nommé, puis Anonyme qui ne garde rien', () =>
    avecPage({}, async ({ page }) => {
      await ouvrirVue(page);
      await page.click('#NouvelEleve');
      await page.waitForSelector('#NomEleve[open]');
      await page.fill('#NomEleve-valeur', 'Amina');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#NomEleve', { state: 'hidden' });
      assert.deepEqual(await page.$$eval('#ChoixEleve option', (o) => o.map((x) => [x.textContent, x.selected])), [
        ['Amina', true],
        ['Anonyme', false],
      ]);
      await page.selectOption('#ChoixEleve', { label: 'Anonyme' });
      assert.equal(await page.isVisible('#RienGarde'), true);
      assert.equal(await page.isDisabled('#EffacerProgres'), true);
      await page.click('#FermerProgres');
      await menu(page, 'Mode1', 'Numeros1');
      await page.click('#ligne-44');
      await page.waitForFunction(() => document.getElementById('Label3').textContent === '1');
      assert.doesNotMatch((await garde(page))[CLE], /carnet/);
    }));

  test('retirer un nom : demandé d’abord, puis l’élève et sa progression partent ; « Moi » n’a pas de nom à retirer', () =>
    avecPage({}, async ({ page }) => {
      await ouvrirVue(page);
      assert.equal(await page.isDisabled('#RetirerEleve'), true);
      for (const nom of ['Amina', 'Yacine']) {
        await page.click('#NouvelEleve');
        await page.fill('#NomEleve-valeur', nom);
        await page.keyboard.press('Enter');
        await page.waitForSelector('#NomEleve', { state: 'hidden' });
      }
      const confirmer = (reponse) => ({
        boite: {
          titre: 'Mes progrès',
          texte: 'Retirer Yacine de la liste des élèves ? Toutes ses réponses et ses records seront perdus.',
          icone: 'question',
          boutons: ['Oui', 'Non'],
          reponse,
        },
      });
      await page.click('#RetirerEleve');
      await jouer(page, [confirmer('Non')], 'Non');
      assert.match((await garde(page))[CLE], /^eleve Yacine$/m);
      await page.click('#RetirerEleve');
      await jouer(page, [confirmer('Oui')], 'Oui');
      assert.deepEqual(await page.$$eval('#ChoixEleve option', (o) => o.map((x) => [x.textContent, x.selected])), [
        ['Moi', true],
        ['Amina', false],
        ['Anonyme', false],
      ]);
      assert.equal(await page.isDisabled('#RetirerEleve'), true);
      const texte = (await garde(page))[CLE];
      assert.doesNotMatch(texte, /Yacine/);
      assert.match(texte, /^eleve Amina$/m);
    }));

  test('plusieurs élèves : à la première série on demande qui joue ; Échap ne commence rien', () =>
    avecPage({}, async ({ page }) => {
      await menu(page, 'Mode1', 'Numeros1');
      await page.click('#ligne-44');
      await page.waitForFunction(() => document.getElementById('Label3').textContent === '1');
      await menu(page, 'Mode1', 'Apprentissage1');
      await ouvrirVue(page);
      await page.click('#NouvelEleve');
      await page.fill('#NomEleve-valeur', 'Amina');
      await page.keyboard.press('Enter');
      await page.waitForSelector('#NomEleve', { state: 'hidden' });
      await page.selectOption('#ChoixEleve', { label: 'Moi' });
      await page.click('#FermerProgres');
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
      await menu(page, 'Mode1', 'Numeros1');
      await page.waitForSelector('#QuiJoue[open]');
      assert.equal(await page.textContent('#QuiJoue-texte'), "Qui fait l'exercice ?");
      assert.deepEqual(await page.$$eval('#ListeEleves [role="option"]', (b) => b.map((x) => x.textContent)), [
        'Moi',
        'Amina',
        'Anonyme',
      ]);
      await page.keyboard.press('Escape');
      await page.waitForSelector('#QuiJoue', { state: 'hidden' });
      assert.equal(await page.textContent('#Label8'), 'Mode apprentissage');
      assert.equal(await page.isHidden('#Eleve'), true);
      await menu(page, 'Mode1', 'Numeros1');
      await page.waitForSelector('#QuiJoue[open]');
      await page.keyboard.press('Enter'); // "Moi", selected as the pupil chosen before
      await page.click('#ligne-44');
      await page.waitForFunction(() => document.getElementById('Label3').textContent === '1');
      await menu(page, 'Mode1', 'Apprentissage1');
      await ouvrirVue(page);
      await page.selectOption('#ChoixExercice', '1');
      assert.equal(await page.$eval('#ChoixEleve', (s) => s.selectedOptions[0].textContent), 'Moi');
      assert.equal(await page.textContent('#Reponses'), 'Réponses justes : 2 sur 2');
    }));

  test('au doigt sur un téléphone, en arabe : la vue tient dans l’écran, de droite à gauche, un appui dit les chiffres', () =>
    avecPage({ largeur: 390, hauteur: 844, ratio: 3, tactile: true }, async ({ page }) => {
      await page.evaluate(() => localStorage.setItem('zarkane.langue', 'ar'));
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
      await page.tap('#Mode1');
      await page.tap('#Numeros1');
      await page.tap('#ligne-44');
      await page.tap('#Mode1');
      await page.tap('#MesProgres1');
      await page.waitForSelector('#MesProgres[open]');
      const boite = await page.locator('#MesProgres').boundingBox();
      assert.ok(boite.x >= 0 && boite.x + boite.width <= 390, JSON.stringify(boite));
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('MesProgres')).direction), 'rtl');
      assert.match(await page.textContent('#MesProgres-titre'), /[\u0600-\u06ff]/);
      await appuiCarteProgres(page, 44, true);
      const fiche = await page.textContent('#FicheWilaya');
      assert.match(fiche, /[\u0600-\u06ff]/);
      assert.match(fiche, /45/);
      const tailles = await page.$$eval('#MesProgres .boutons button, #ChoixEleve', (b) =>
        b.map((x) => x.getBoundingClientRect().height),
      );
      assert.ok(
        tailles.every((h) => h >= 44),
        String(tailles),
      );
    }));
});

// Greyscale captures of the view after a few series, in each edition at device scale 1 and 2,
// into build-web/captures/ (looked at, not compared).
test('captures en niveaux de gris', () => {
  const dossier = join(RACINE, 'build-web', 'captures');
  mkdirSync(dossier, { recursive: true });
  return Promise.all(
    [1, 2].map(async (ratio) => {
      const o = await ouvrir(n.navigateur, n.site.url, { ratio, largeur: 900, hauteur: 760 });
      try {
        for (const edition of [48, 58, 69]) {
          if (edition !== 48) {
            await menu(o.page, 'Carte1', `Wilayas${edition}`);
            await o.page.waitForFunction(
              (k) => document.querySelectorAll('#ListBox21 [role="option"]').length === k,
              edition,
            );
            await o.page.waitForFunction(() => document.documentElement.dataset.chargement === undefined);
          }
          await serieNumeros(o.page, 6);
          await menu(o.page, 'Mode1', 'Numeros1');
          await finirSerie(o.page, 9);
          await ouvrirVue(o.page);
          await o.page.selectOption('#ChoixExercice', '1');
          // The box is in the top layer: the filter goes on it, not on the page.
          await o.page.evaluate(() => (document.getElementById('MesProgres').style.filter = 'grayscale(1)'));
          await o.page
            .locator('#MesProgres')
            .screenshot({ path: join(dossier, `progres-${edition}-x${ratio}-gris.png`) });
          await o.page.evaluate(() => (document.getElementById('MesProgres').style.filter = ''));
          await o.page.keyboard.press('Escape');
        }
      } finally {
        await o.contexte.close();
      }
    }),
  );
});
