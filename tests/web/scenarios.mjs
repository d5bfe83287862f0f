// Playing the scenarios of tests/scenarios/fenetre.json on the page (scenarios.test.mjs, and
// in another language langues.test.mjs).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { RACINE, rougesSur, tableWilayas } from './outils.mjs';

export const { scenarios } = JSON.parse(readFileSync(join(RACINE, 'tests', 'scenarios', 'fenetre.json'), 'utf8'));
// The table of the edition shown: the 48 wilayas' at start, another after its "Carte" item.
const tables = Object.fromEntries([48, 58, 69].map((n) => [n, tableWilayas(n)]));
let table = tables[48];
const ligneDe = (nom) => {
  const r = table.findIndex((w) => w.nom === nom);
  assert.ok(r >= 0, `wilaya inconnue : ${nom}`);
  return r;
};

async function etat(page) {
  return page.evaluate(() => {
    const t = (id) => document.getElementById(id).textContent;
    return {
      Label1: t('Label1'),
      Label2: t('Label2'),
      Label3: t('Label3'),
      Label4: t('Label4'),
      Label8: t('Label8'),
      Label10: t('Label10'),
      Label11: t('Label11'),
      Eleve: t('Eleve'),
      selection: document.querySelector('#ListBox21 [aria-selected="true"]')?.textContent ?? null,
      carte: document.getElementById('Image').getAttribute('aria-label'),
      // The rest of what a screen reader gets, named as in the table.
      lecteur: (() => {
        const decrite = (el) =>
          (el.getAttribute('aria-describedby') ?? '')
            .split(' ')
            .filter(Boolean)
            .map((id) => t(id))
            .join(' ') ||
          el.getAttribute('aria-description') ||
          '';
        const ligne = document.querySelector('#ListBox21 [aria-description]');
        const boite = document.querySelector('dialog[open]');
        return {
          aideCarte: decrite(document.getElementById('Image')),
          aideListe: decrite(document.getElementById('ListBox21')),
          bon: document.getElementById('Label3').getAttribute('aria-label'),
          faux: document.getElementById('Label4').getAttribute('aria-label'),
          ligneDecrite: ligne ? `${ligne.textContent} : ${ligne.getAttribute('aria-description')}` : '',
          // The box's description before its own text.
          boite: boite
            ? (document.getElementById((boite.getAttribute('aria-describedby') ?? '').split(' ')[0])?.textContent ?? '')
            : '(aucune)',
        };
      })(),
    };
  });
}

// `voulu` with each text that `correspond(vu, voulu)` accepts as the one seen: in another
// language, the table's French texts then compare with the page's own.
function traduits(vu, voulu, correspond) {
  if (Array.isArray(voulu)) return voulu.map((v, i) => traduits(vu?.[i], v, correspond));
  if (voulu && typeof voulu === 'object')
    return Object.fromEntries(Object.entries(voulu).map(([k, v]) => [k, traduits(vu?.[k], v, correspond)]));
  return correspond(vu, voulu) ? vu : voulu;
}

// Polls briefly: an answer resumes the module after the click's own task.
async function verifier(page, attendu, ou, correspond) {
  let vu;
  for (let essai = 0; essai < 40; ++essai) {
    vu = await etat(page);
    if (attendu.rouges) {
      const rouges = await rougesSur(
        page,
        table.map((w) => [w.x, w.y]),
      );
      vu.rouges = table.filter((w, r) => rouges[r]).map((w) => w.nom);
    }
    const vuDe = (k) =>
      k === 'rouges'
        ? [...vu.rouges]
        : k === 'lecteur'
          ? Object.fromEntries(Object.keys(attendu.lecteur).map((c) => [c, vu.lecteur[c]]))
          : vu[k];
    const partiel = Object.fromEntries(Object.keys(attendu).map((k) => [k, vuDe(k)]));
    const voulu = {
      ...attendu,
      ...(attendu.rouges ? { rouges: [...attendu.rouges].sort((a, b) => ligneDe(a) - ligneDe(b)) } : {}),
    };
    try {
      assert.deepEqual(partiel, correspond ? traduits(partiel, voulu, correspond) : voulu, ou);
      return;
    } catch (e) {
      if (essai === 39) throw e;
    }
    await page.waitForTimeout(25);
  }
}

// Answers an open box: by a button's text, its close box ("fermer"), Escape ("echap") or Enter
// ("entree": the default button, or in the number prompt its field).
async function repondre(page, boite, reponse, traduire) {
  if (reponse === 'fermer') await page.click(`${boite} [data-fermer]`);
  else if (reponse === 'echap') await page.keyboard.press('Escape');
  else if (reponse === 'entree') await page.keyboard.press('Enter');
  else await page.click(`${boite} .boutons button:visible:text-is("${traduire(reponse)}")`);
}

// What box `id` shows once open: title, text, its visible buttons, and for the message box
// its icon, for the number prompt its field.
function vueBoite(id) {
  const d = document.getElementById(id);
  const vue = {
    titre: document.getElementById(`${id}-titre`).textContent,
    texte: document.getElementById(`${id}-texte`).textContent,
  };
  if (id === 'boite')
    vue.icone = ['information', 'question']
      .filter((i) => getComputedStyle(d.querySelector(`.icone.${i}`)).display !== 'none')
      .join();
  vue.boutons = [...d.querySelectorAll('.boutons button')].filter((b) => !b.hidden).map((b) => b.textContent);
  if (id === 'nombre') vue.valeur = document.getElementById('nombre-valeur').value;
  return vue;
}

// Waits for box `id`, compares what it shows with the step's expectation and checks the window
// behind it (`pendant`); returns the step's other fields (the answer and what goes with it).
async function boiteOuverte(page, id, { reponse, pendant, saisie, refuse, ...attendue }, ou, correspond) {
  await page.waitForSelector(`#${id}[open]`);
  const vue = await page.evaluate(vueBoite, id);
  assert.deepEqual(vue, correspond ? traduits(vue, attendue, correspond) : attendue, ou);
  if (pendant) await verifier(page, pendant, `${ou} (boîte ouverte)`, correspond);
  return { reponse, saisie, refuse };
}

// The pupil chooser (an "eleve" step): what it shows, the rows typing leaves, then the answer.
async function choixEleve(page, { reponse, frappe, trouves, ...attendu }, ou) {
  await page.waitForSelector('#QuiJoue[open]');
  const vue = await page.evaluate(() => {
    const options = [...document.querySelectorAll('#ListeEleves [role="option"]')];
    return {
      titre: document.getElementById('QuiJoue-titre').textContent,
      texte: document.getElementById('QuiJoue-texte').textContent,
      lignes: options.length,
      choisi: options.find((o) => o.getAttribute('aria-selected') === 'true')?.textContent ?? '',
    };
  });
  assert.deepEqual(vue, attendu, ou);
  if (frappe !== undefined) {
    await page.keyboard.type(frappe); // the field holds the keyboard as the box opens
    const vus = await page.$$eval('#ListeEleves [role="option"]:not([hidden])', (o) => o.map((x) => x.textContent));
    assert.deepEqual(vus, trouves, `${ou} : trouvés`);
  }
  if (reponse === 'echap') await page.keyboard.press('Escape');
  else if (reponse === 'entree') await page.keyboard.press('Enter');
  else if (reponse === 'Annuler') await page.click('#QuiJoue .boutons [data-bouton="2"]');
  else {
    await page.click(`#ListeEleves [role="option"]:text-is("${reponse}")`);
    await page.click('#QuiJoue .boutons [data-bouton="1"]');
  }
  await page.waitForSelector('#QuiJoue', { state: 'hidden' });
}

// In another language than French, `traduire` gives a button's text from the table's French one
// and `correspond(vu, attendu)` says whether a text seen is the one expected.
export async function jouer(page, etapes, nom, { traduire = (t) => t, correspond = null } = {}) {
  table = tables[48];
  await page.evaluate(() => {
    window.fermeturesNombre = 0;
    document.getElementById('nombre').addEventListener('close', () => ++window.fermeturesNombre);
  });
  for (const [i, e] of etapes.entries()) {
    const ou = `${nom}, étape ${i + 1} : ${JSON.stringify(e)}`;
    if (e.appui) {
      const b = await page.locator('#Image').boundingBox();
      await page.mouse.click(b.x + e.appui[0] + 0.5, b.y + e.appui[1] + 0.5);
    } else if (e.liste) {
      await page.locator(`#ligne-${ligneDe(e.liste)}`).click();
    } else if (e.frappe) {
      await page.focus('#ListBox21');
      await page.keyboard.type(e.frappe);
    } else if (e.touche) {
      await page.focus('#ListBox21');
      await page.keyboard.press(e.touche);
    } else if (e.clavier) {
      await page.keyboard.press(e.clavier);
    } else if (e.pause) {
      await page.waitForTimeout(e.pause);
    } else if (e.menu) {
      const tete = await page
        .locator(`#${e.menu}`)
        .evaluate((el) => el.closest('[role="menu"]').getAttribute('aria-labelledby'));
      await page.click(`#${tete}`);
      await page.click(`#${e.menu}`);
      const edition = /^Wilayas(\d+)$/.exec(e.menu);
      if (edition) table = tables[edition[1]];
    } else if (e.boite || e.choix) {
      // A message box, or a series' end box with its buttons in their order.
      const id = e.boite ? 'boite' : 'choix';
      const { reponse } = await boiteOuverte(page, id, e.boite ?? e.choix, ou, correspond);
      await repondre(page, `#${id}`, reponse, traduire);
      await page.waitForFunction(
        (i) => !document.getElementById(i).open || document.getElementById(`${i}-texte`).textContent === '',
        id,
      );
    } else if (e.eleve) {
      await choixEleve(page, e.eleve, ou);
    } else if (e.nombre) {
      // The number prompt: `saisie` put in its field (as a paste would, unfiltered), then the
      // answer; a prompt that refuses the entry stays open.
      const { reponse, saisie, refuse } = await boiteOuverte(page, 'nombre', e.nombre, ou, correspond);
      if (saisie !== undefined) await page.fill('#nombre-valeur', saisie);
      // The answer either closes the prompt (counted by the dialog's close events, so that a
      // prompt closed and asked again is no refusal) or marks its field invalid again.
      const fermetures = await page.evaluate(() => {
        document.getElementById('nombre-valeur').removeAttribute('aria-invalid');
        return window.fermeturesNombre;
      });
      await repondre(page, '#nombre', reponse, traduire);
      await page.waitForFunction(
        (avant) =>
          window.fermeturesNombre > avant ||
          document.getElementById('nombre-valeur').getAttribute('aria-invalid') === 'true',
        fermetures,
      );
      const fermee = await page.evaluate((avant) => window.fermeturesNombre > avant, fermetures);
      assert.equal(fermee, !refuse, `${ou} : ${refuse ? "la demande s'est fermée" : 'la demande reste ouverte'}`);
    } else if (e.attendu) {
      await verifier(page, e.attendu, ou, correspond);
    } else {
      assert.fail(`étape inconnue : ${ou}`);
    }
  }
}
