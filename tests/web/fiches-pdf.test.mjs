// The same sheet from the desktop's command line (zarkane --fiche …) and from the page's print
// (Chromium's PDF of the view): the same words at the same places on the paper, within 2 mm.
// Both come from the core's layout; each shell measures with its own fonts. Compared: the words
// in Latin letters and the numbers (the map's, the lists', the key's).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { RACINE, navigateurDeTests } from './outils.mjs';

const PROGRAMME = process.env.ZARKANE_PROGRAMME ?? join(RACINE, 'build', 'app', 'zarkane');
const EDITIONS = [48, 58, 69]; // the "Carte" menu's order
const GENRES = { muette: '0', placer: '1', corrige: '2' };
const MM = 72 / 25.4; // PDF points in a millimetre
const ECART_MAX = 2; // mm

const navigateur = navigateurDeTests();
const dossier = mkdtempSync(join(tmpdir(), 'zarkane-fiches-pdf-'));
after(() => rmSync(dossier, { recursive: true, force: true }));

// pdftotext's words with their boxes' centres, in mm from the paper's top-left corner.
function mots(pdf) {
  const html = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  return [...html.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
    .map(([, x0, y0, x1, y1, mot]) => ({
      // Direction marks and punctuation aside: each shell's bidi may put a bracket on either side
      // of a number.
      mot: mot
        .replace(/&amp;/g, '&')
        .replace(/&quot;/g, '"')
        .replace(/&apos;/g, "'")
        .replace(/[\u200e\u200f\u202a-\u202e\u2066-\u2069]/g, '')
        .replace(/^\p{P}+|\p{P}+$/gu, ''),
      x: (Number(x0) + Number(x1)) / 2 / MM,
      y: (Number(y0) + Number(y1)) / 2 / MM,
    }))
    .filter(({ mot }) => /^[\p{Script=Latin}\d][\p{Script=Latin}\d\p{P}]*$/u.test(mot));
}

const FICHES = [
  { carte: 48, fiche: 'placer', noms: 20, serie: 3, langue: 'fr' },
  { carte: 58, fiche: 'muette', noms: 10, serie: 1, langue: 'fr' },
  { carte: 69, fiche: 'corrige', noms: 0, serie: 2, langue: 'fr' },
  { carte: 58, fiche: 'corrige', noms: 20, serie: 1, langue: 'ar' },
];

test(
  'le PDF du bureau et celui de la page : les mêmes mots aux mêmes endroits, à 2 mm près',
  { skip: !existsSync(PROGRAMME) && `pas de programme de bureau construit (${PROGRAMME})` },
  () =>
    navigateur.avecPage({}, async ({ page }) => {
      await page.click('#ChoixduContinent1');
      await page.click('#Fiches1');
      await page.waitForSelector('#DialogueFiches[open] .feuille');
      for (const f of FICHES) {
        const nom = `${f.carte}-${f.fiche}-${f.noms}-${f.langue}`;
        const bureau = join(dossier, `bureau-${nom}.pdf`);
        execFileSync(PROGRAMME, [
          ...['--fiche', f.fiche, '--carte', String(f.carte), '--noms', f.noms ? String(f.noms) : 'tous'],
          ...['--serie', String(f.serie), '--langue', f.langue, '--sortie', bureau],
        ]);
        await page.evaluate(() => document.querySelectorAll('.feuille').forEach((f) => f.classList.add('ancienne')));
        await page.selectOption('#carteFiche', String(EDITIONS.indexOf(f.carte)));
        await page.selectOption('#genreFiche', GENRES[f.fiche]);
        if (f.fiche !== 'muette') {
          await page.selectOption('#nomsFiche', String(f.noms));
          await page.fill('#serieFiche', String(f.serie));
        }
        await page.selectOption('#langueFiche', f.langue);
        // The sheet of these choices: its language, its edition in the foot, its numbers listed and mapped.
        const liste = f.fiche === 'muette' ? 0 : f.noms || f.carte;
        const surCarte = { muette: f.carte, placer: 0, corrige: liste }[f.fiche];
        await page.waitForFunction(
          ({ langue, carte, liste, surCarte }) => {
            const e = document.querySelector('#apercuFiche[aria-busy="false"] .feuille');
            return (
              e &&
              !e.classList.contains('ancienne') &&
              e.getAttribute('lang') === langue &&
              e.querySelector('.pied').textContent.includes(String(carte)) &&
              // A key's table may be on its second page.
              e.parentNode.querySelectorAll('.placer .numero, .corrige .numero').length === liste &&
              e.querySelectorAll('.carte-fiche text').length === surCarte
            );
          },
          { langue: f.langue, carte: f.carte, liste, surCarte },
        );
        await page.emulateMedia({ media: 'print' });
        const navigateurPdf = join(dossier, `page-${nom}.pdf`);
        writeFileSync(navigateurPdf, await page.pdf({ format: 'A4', preferCSSPageSize: true }));
        await page.emulateMedia({ media: 'screen' });

        const attendus = mots(bureau);
        const lus = mots(navigateurPdf);
        assert.ok(attendus.length > 20, `${nom} : ${attendus.length} mots`);
        const loin = attendus
          .map((a) => {
            const ecart = Math.min(...lus.filter((l) => l.mot === a.mot).map((l) => Math.hypot(l.x - a.x, l.y - a.y)));
            return { ...a, ecart };
          })
          .filter(({ ecart }) => !(ecart <= ECART_MAX));
        assert.deepEqual(
          loin.map(({ mot, x, y, ecart }) => `${mot} (${x.toFixed(1)}, ${y.toFixed(1)}) à ${ecart.toFixed(1)} mm`),
          [],
          nom,
        );
      }
    }),
);
