// Puts the site together: the page's files, the module, the pictures; writes the service
// worker's list of files with a version drawn from their contents, and a gzip copy of every
// file worth compressing, for servers that send precompressed files.
// Usage: node web/outils/assembler.mjs <module folder> <pictures folder> <fonts folder> <site folder>
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const [moduleDir, imagesDir, policesDir, site] = process.argv.slice(2);
if (!site) {
  console.error(
    'usage : assembler.mjs <dossier du module> <dossier des images> <dossier des polices> <dossier du site>',
  );
  process.exit(2);
}
const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const page = join(racine, 'web', 'page');

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
const copier = (de, vers) => {
  mkdirSync(dirname(join(site, vers)), { recursive: true });
  copyFileSync(de, join(site, vers));
};

for (const f of readdirSync(page)) if (f !== 'sw.js' && f !== 'index.html') copier(join(page, f), f);
// The page's texts from the catalogue (textes.json, made with the module): those it names by id
// (data-texte, data-texte-<attribute>) are written in, so that the page reads whole before the
// module runs; the ones its scripts need before then go in its textes-page block.
const catalogue = JSON.parse(readFileSync(join(moduleDir, '..', 'textes-genere', 'textes', 'textes.json'), 'utf8'));
const francais = catalogue.langues[0].textes;
const texteDe = (id, ou) => {
  if (!francais[id]) throw new Error(`index.html : texte inconnu ${id} (${ou})`);
  return francais[id][0];
};
const echapper = (t) =>
  t.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');
const mnemonique = (t) => {
  const i = t.indexOf('&');
  if (i < 0 || i === t.length - 1) return echapper(t);
  return `${echapper(t.slice(0, i))}<span class="mnemonique">${echapper(t[i + 1])}</span>${echapper(t.slice(i + 2))}`;
};
const index = readFileSync(join(page, 'index.html'), 'utf8')
  .replace(/(<(\w+)\b[^>]*\sdata-texte="(\w+)"[^>]*>)(<\/\2>)/g, (m, ouverture, balise, id, fermeture) => {
    return ouverture + mnemonique(texteDe(id, balise)) + fermeture;
  })
  .replace(
    /\sdata-texte-([a-z-]+)="(\w+)"/g,
    (m, attribut, id) => `${m} ${attribut}="${echapper(texteDe(id, attribut))}"`,
  )
  .replace(
    /(<script type="application\/json" id="textes-page" data-ids="([\w ]+)">)(<\/script>)/,
    (m, ouverture, ids, fin) => {
      const t = Object.fromEntries(ids.split(' ').map((id) => [id, texteDe(id, 'textes-page')]));
      return ouverture + JSON.stringify(t).replaceAll('<', '\\u003c') + fin;
    },
  );
writeFileSync(join(site, 'index.html'), index);
// The installed app's description: the page's own, in French, from the catalogue.
const {
  name,
  short_name: nomCourt,
  ...manifeste
} = JSON.parse(readFileSync(join(page, 'manifest.webmanifest'), 'utf8'));
const description = texteDe('DescriptionPage', 'manifest.webmanifest');
writeFileSync(
  join(site, 'manifest.webmanifest'),
  `${JSON.stringify({ name, short_name: nomCourt, description, ...manifeste }, null, 2)}\n`,
);
// Every module of the page is asked for by the page's head (modulepreload), all at once: found
// only through their imports, they would come one level of imports after another.
const tete = readFileSync(join(page, 'index.html'), 'utf8');
for (const f of readdirSync(page))
  if (
    f.endsWith('.js') &&
    !['amorce.js', 'sw.js', 'demarrage.js'].includes(f) &&
    !tete.includes(`<link rel="modulepreload" href="${f}">`)
  )
    throw new Error(`index.html : il manque <link rel="modulepreload" href="${f}">`);
copier(join(moduleDir, 'zarkane.mjs'), 'zarkane.mjs');
copier(join(moduleDir, 'zarkane.wasm'), 'zarkane.wasm');
// The 1× picture travels compressed; the page inflates it, so the core reads the very bytes.
mkdirSync(join(site, 'carte'), { recursive: true });
// Every edition's: the 48 wilayas', and the 58 and 69 wilayas' that the "Carte" menu shows; each
// lettered in French and in Arabic (<name>-ar), the regions the same.
for (const nom of ['algerie', 'algerie-58', 'algerie-69'].flatMap((n) => [n, `${n}-ar`])) {
  writeFileSync(
    join(site, 'carte', `${nom}.bmp.gz`),
    gzipSync(readFileSync(join(racine, 'atlas', 'map', `${nom}.bmp`)), { level: 9 }),
  );
  for (const e of [2, 3]) copier(join(racine, 'atlas', 'map', `${nom}-${e}x.png`), `carte/${nom}-${e}x.png`);
}
// The editions' outlines for the teacher's sheets (fiches.js), as tools/mapgen writes them; named
// by their number of wilayas, apart from the editions' pictures.
for (const [nom, wilayas] of [
  ['algerie', 48],
  ['algerie-58', 58],
  ['algerie-69', 69],
])
  copier(join(racine, 'atlas', 'map', `${nom}.svg`), `fiches/contours-${wilayas}.svg`);
// zxing-wasm's reader and writer of QR codes (qr.js), from the packages of tests/web: the module
// of each and its WebAssembly, loaded by the page on first use.
const zxing = join(racine, 'tests', 'web', 'node_modules', 'zxing-wasm', 'dist');
for (const f of [
  'es/share.js',
  'es/reader/index.js',
  'es/writer/index.js',
  'reader/zxing_reader.wasm',
  'writer/zxing_writer.wasm',
])
  copier(join(zxing, f), `zxing/${f}`);
for (const f of readdirSync(imagesDir)) {
  const dossier = f.startsWith('zarkane-') ? 'icones' : 'images';
  copier(join(imagesDir, f), `${dossier}/${f}`);
}
// The Arabic font (web/outils/police.py) and its licence.
for (const f of readdirSync(policesDir)) copier(join(policesDir, f), `polices/${f}`);

// Kept by the service worker at once: every file but the pictures of the other editions, kept
// when first fetched, and the large icons, which only installing the app needs. The 48 map's
// pictures in both letterings, 2× and 3× too, are kept at once, so that the page works offline
// at any density and in Arabic though Arabic was never chosen online; the Arabic font and the
// sheets' outlines too, so that any sheet prints offline (the page itself asks for the font
// only when it shows Arabic).
const fichiers = [];
const parcourir = (d) => {
  for (const f of readdirSync(d).sort()) {
    const p = join(d, f);
    if (statSync(p).isDirectory()) parcourir(p);
    else fichiers.push(relative(site, p).split('\\').join('/'));
  }
};
parcourir(site);
const empreinte = createHash('sha256');
for (const f of fichiers) empreinte.update(f).update(readFileSync(join(site, f)));
const precharges = [
  './',
  ...fichiers.filter(
    (f) =>
      !/^carte\/algerie-\d\d[-.]|^icones\/zarkane-(masquable-)?(192|256|512)\.png$|^zxing\//.test(f) &&
      f !== 'index.html',
  ),
];
const sw = readFileSync(join(page, 'sw.js'), 'utf8')
  .replace('@VERSION@', empreinte.digest('hex').slice(0, 12))
  .replace("'@FICHIERS@'", precharges.map((f) => JSON.stringify(f)).join(', '));
writeFileSync(join(site, 'sw.js'), sw);
fichiers.push('sw.js');

for (const f of fichiers)
  if (/\.(html|js|mjs|css|wasm|webmanifest|svg)$/.test(f))
    writeFileSync(join(site, `${f}.gz`), gzipSync(readFileSync(join(site, f)), { level: 9 }));
console.log(`${site} : ${fichiers.length} fichiers`);
