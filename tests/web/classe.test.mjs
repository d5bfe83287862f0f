// The class at a glance on the page: a pupil's hand-in ("Mes progrès › Remettre à
// l'enseignant…": its file, its QR code) and "Mode › Ma classe…" (files opened, a press on a
// wilaya, and two pupils' codes scanned through a fake camera fed from pictures of the codes).
// ZARKANE_CAPTURES=<folder> also saves the views on a phone and a tablet, in French and Arabic.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { navigateurDeTests, ouvrir } from './outils.mjs';

const n = navigateurDeTests();
const { avecPage } = n;
const CLE = 'zarkane.progres';
const captures = process.env.ZARKANE_CAPTURES;
const dossier = mkdtempSync(join(tmpdir(), 'zarkane-classe-'));
after(() => rmSync(dossier, { recursive: true, force: true }));

// Two pupils on one device: Amel knows Adrar (row 0) and took Tébessa (11) for Alger (15);
// Yacine knows Adrar and Tébessa.
const DEUX =
  'zarkane-progres 1\neleve Amel\ncarnet 48 situer\nw 0 2 2 jj\nw 11 2 0 ff 15:2\n' +
  'eleve Yacine\ncarnet 48 situer\nw 0 1 1 j\nw 11 3 3 jjj\nfin 9\n';

async function menu(page, tete, article) {
  await page.click(`#${tete}`);
  await page.click(`#${article}`);
}

// The pupil's hand-in as the page gives it: its file's text and its codes' texts.
async function remiseDe(page, eleve) {
  await menu(page, 'Mode1', 'MesProgres1');
  await page.waitForSelector('#MesProgres[open]');
  await page.selectOption('#ChoixEleve', { label: eleve });
  await page.click('#RemettreProgres');
  await page.waitForSelector('#Remise[open] #Remise-code svg');
  const [telechargement] = await Promise.all([page.waitForEvent('download'), page.click('#RemiseTelecharger')]);
  const fichier = {
    nom: telechargement.suggestedFilename(),
    texte: readFileSync(await telechargement.path(), 'utf8'),
  };
  const code = await page.$eval('#Remise-code', (z) => z.dataset.code);
  const svg = await page.$eval('#Remise-code', (z) => z.innerHTML);
  return { fichier, code, svg };
}

// Frames of a .y4m video (4:2:0, grey: the chroma planes at 128), each SVG drawn black on white
// in the middle of a 640×480 picture, `n` frames of each, by the page's own canvas.
async function videoY4m(page, svgs, n = 10) {
  const L = 640;
  const H = 480;
  const images = await page.evaluate(
    ([svgs, L, H]) => {
      const sortie = [];
      for (const s of svgs) {
        // The code's modules (its SVG path, a unit a module) filled on the canvas: the page's
        // rules allow no picture from a blob or data address.
        const svg = new DOMParser().parseFromString(s, 'image/svg+xml').documentElement;
        const modules = Number(svg.getAttribute('width'));
        const c = new OffscreenCanvas(L, H);
        const ctx = c.getContext('2d');
        ctx.fillStyle = '#fff';
        ctx.fillRect(0, 0, L, H);
        const cote = 420;
        ctx.setTransform(cote / modules, 0, 0, cote / modules, (L - cote) / 2, (H - cote) / 2);
        ctx.fillStyle = '#000';
        for (const p of svg.querySelectorAll('path')) ctx.fill(new Path2D(p.getAttribute('d')));
        const d = ctx.getImageData(0, 0, L, H).data;
        const y = new Array(L * H);
        for (let i = 0; i < L * H; i++)
          y[i] = Math.round(0.299 * d[4 * i] + 0.587 * d[4 * i + 1] + 0.114 * d[4 * i + 2]);
        sortie.push(y);
      }
      return sortie;
    },
    [svgs, L, H],
  );
  const morceaux = [Buffer.from(`YUV4MPEG2 W${L} H${H} F5:1 Ip A1:1 C420jpeg\n`)];
  const chroma = Buffer.alloc((L / 2) * (H / 2) * 2, 128);
  for (const y of images) for (let k = 0; k < n; k++) morceaux.push(Buffer.from('FRAME\n'), Buffer.from(y), chroma);
  return Buffer.concat(morceaux);
}

describe('remettre et lire la classe', () => {
  test('la remise : le fichier d’un élève, son code ; sans élève nommé, rien', () =>
    avecPage({}, async ({ page }) => {
      await page.evaluate(([c, t]) => localStorage.setItem(c, t), [CLE, DEUX]);
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
      const { fichier, code } = await remiseDe(page, 'Amel');
      assert.equal(fichier.nom, 'zarkane-Amel.txt');
      assert.match(fichier.texte, /^zarkane-progres 1\neleve Amel\n/);
      assert.ok(!fichier.texte.includes('Yacine'));
      assert.match(code, /^ZK1:[0-9A-F]{8}:1\/1:[0-9A-Z $%*+\-./:]+$/);
      assert.equal(await page.isVisible('#RemiseSuivant'), false);
    }));

  test('Ma classe : des fichiers ouverts, la carte, un appui sur une wilaya', () =>
    avecPage({}, async ({ page }) => {
      await menu(page, 'Mode1', 'MaClasse1');
      await page.waitForSelector('#MaClasse[open]');
      assert.equal(
        await page.textContent('#MaClasseResume'),
        'Ouvrez les fichiers remis par les élèves, ou déposez-les sur cette fenêtre.',
      );
      await page.setInputFiles('#MaClasse-fichiers', [
        { name: 'classe.txt', mimeType: 'text/plain', buffer: Buffer.from(DEUX) },
        { name: 'casse.txt', mimeType: 'text/plain', buffer: Buffer.from('zarkane-progres 1\neleve Zo') },
      ]);
      await page.waitForSelector('#MaClasseTable tbody tr');
      const lignes = await page.$$eval('#MaClasseTable tbody tr', (t) => t.map((r) => r.firstElementChild.textContent));
      assert.deepEqual(lignes, ['Amel', 'Yacine']);
      assert.match(await page.textContent('#MaClasseRemarques'), /casse\.txt/);
      assert.match(await page.textContent('#MaClasseConfusions'), /Alger/);
      // Tébessa: Amel took it for Alger.
      await page.$eval('#MaClasseCarte path[data-ligne="11"]', (p) =>
        p.dispatchEvent(new MouseEvent('click', { bubbles: true })),
      );
      const detail = await page.textContent('#MaClasseDetail');
      assert.match(detail, /Yacine/);
      assert.match(detail, /Alger \(1 élève\(s\)\)/);
      assert.equal(await page.$$eval('#MaClasseLegende li', (l) => l.length), 5);
    }));

  test('deux élèves scannés l’un après l’autre par la caméra remplissent la vue', async () => {
    // Their codes, from the page as a pupil would show them.
    let y4m;
    await avecPage({}, async ({ page }) => {
      await page.evaluate(([c, t]) => localStorage.setItem(c, t), [CLE, DEUX]);
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
      const amel = await remiseDe(page, 'Amel');
      await page.click('#RemiseFermer');
      await page.click('#FermerProgres');
      const yacine = await remiseDe(page, 'Yacine');
      y4m = await videoY4m(page, [amel.svg, yacine.svg]);
    });
    const video = join(dossier, 'codes.y4m');
    writeFileSync(video, y4m);
    const navigateur = await chromium.launch({
      executablePath: process.env.ZARKANE_CHROMIUM ?? '/usr/bin/chromium',
      headless: true,
      args: [
        '--headless',
        '--no-sandbox',
        '--disable-gpu',
        '--use-fake-device-for-media-stream',
        '--use-fake-ui-for-media-stream',
        `--use-file-for-fake-video-capture=${video}`,
      ],
    });
    try {
      const { contexte, page, erreurs } = await ouvrir(navigateur, n.site.url);
      await contexte.grantPermissions(['camera']);
      await menu(page, 'Mode1', 'MaClasse1');
      await page.waitForSelector('#MaClasse[open]');
      await page.click('#MaClasseCodes');
      await page.waitForFunction(() => document.querySelectorAll('#MaClasseTable tbody tr').length === 2, null, {
        timeout: 60_000,
      });
      const lignes = await page.$$eval('#MaClasseTable tbody tr', (t) => t.map((r) => r.firstElementChild.textContent));
      assert.deepEqual(lignes, ['Amel', 'Yacine']);
      assert.match(await page.textContent('#MaClasseScanEtat'), /Remises lues : 2/);
      if (captures) await page.screenshot({ path: join(captures, 'page-scan.png') });
      await page.click('#MaClasseFermer');
      assert.deepEqual(erreurs, []);
      await contexte.close();
    } finally {
      await navigateur.close();
    }
  });

  if (captures)
    for (const [largeur, hauteur, tactile] of [
      [393, 851, true],
      [1280, 800, false],
    ])
      for (const langue of ['fr', 'ar'])
        test(`captures ${largeur}×${hauteur} ${langue}`, () =>
          avecPage({ largeur, hauteur, tactile, ratio: tactile ? 2.75 : 1 }, async ({ page }) => {
            await page.evaluate(
              ([c, t, l]) => {
                localStorage.setItem(c, t);
                localStorage.setItem('zarkane.langue', l);
              },
              [CLE, DEUX, langue],
            );
            await page.reload();
            await page.waitForFunction(() => document.documentElement.dataset.etat === 'pret');
            await remiseDe(page, 'Amel');
            await page.screenshot({ path: join(captures, `page-remise-${largeur}-${langue}.png`) });
            await page.click('#RemiseFermer');
            await page.click('#FermerProgres');
            await menu(page, 'Mode1', 'MaClasse1');
            await page.waitForSelector('#MaClasse[open]');
            await page.setInputFiles('#MaClasse-fichiers', [
              { name: 'classe.txt', mimeType: 'text/plain', buffer: Buffer.from(DEUX) },
            ]);
            await page.waitForSelector('#MaClasseCarte svg');
            await page.$eval('#MaClasseCarte path[data-ligne="11"]', (p) =>
              p.dispatchEvent(new MouseEvent('click', { bubbles: true })),
            );
            await page.screenshot({ path: join(captures, `page-classe-${largeur}-${langue}.png`), fullPage: false });
            await page.$eval('#MaClasse', (d) => (d.scrollTop = d.scrollHeight));
            await page.screenshot({ path: join(captures, `page-classe-bas-${largeur}-${langue}.png`) });
          }));
});
