// Serves the built site on the loopback only, with the same security headers a school's
// server should send, and the precompressed copy of a file when the browser takes gzip.
// Usage: node web/serveur.mjs <site folder> [port]   (default 8048)
import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, sep } from 'node:path';

const site = process.argv[2];
const port = Number(process.argv[3] ?? 8048);
const journal = Boolean(process.env.ZARKANE_JOURNAL); // one line per file sent, for the measures
const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.gz': 'application/gzip',
};
const CSP =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
  "connect-src 'self'; worker-src 'self'; manifest-src 'self'; object-src 'none'; base-uri 'none'; " +
  "form-action 'none'; frame-ancestors 'none'";

const serveur = createServer((req, res) => {
  const chemin = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  let fichier = normalize(join(site, chemin));
  if (!fichier.startsWith(normalize(site + sep)) && fichier !== normalize(site)) {
    res.writeHead(403).end();
    return;
  }
  if (existsSync(fichier) && statSync(fichier).isDirectory()) fichier = join(fichier, 'index.html');
  if (!existsSync(fichier) || (req.method !== 'GET' && req.method !== 'HEAD')) {
    res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Introuvable');
    return;
  }
  // A validator, so that a copy already held (the service worker's, on its first visit) is
  // confirmed rather than sent again.
  const etat = statSync(fichier);
  const etiquette = `"${etat.size.toString(16)}-${Math.floor(etat.mtimeMs).toString(16)}"`;
  if (req.headers['if-none-match'] === etiquette) {
    res.writeHead(304, { ETag: etiquette, 'Cache-Control': 'no-cache' }).end();
    if (journal) console.log(`octets ${chemin} 0 304`);
    return;
  }
  const entetes = {
    ETag: etiquette,
    'Content-Type': types[extname(fichier)] ?? 'application/octet-stream',
    'Content-Security-Policy': CSP,
    'X-Content-Type-Options': 'nosniff',
    'Referrer-Policy': 'no-referrer',
    'Cache-Control': 'no-cache',
    Vary: 'Accept-Encoding',
  };
  let corps;
  if (/\bgzip\b/.test(req.headers['accept-encoding'] ?? '') && existsSync(`${fichier}.gz`)) {
    corps = readFileSync(`${fichier}.gz`);
    entetes['Content-Encoding'] = 'gzip';
  } else {
    corps = readFileSync(fichier);
  }
  entetes['Content-Length'] = corps.length;
  if (journal) console.log(`octets ${chemin} ${corps.length} ${entetes['Content-Encoding'] ?? '-'}`);
  res.writeHead(200, entetes);
  res.end(req.method === 'HEAD' ? undefined : corps);
});

serveur.listen(port, '127.0.0.1', () =>
  console.log(`Zarkane : http://127.0.0.1:${serveur.address().port}/ (Ctrl+C pour arrêter)`),
);
