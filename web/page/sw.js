// Keeps the site's own files so that the page starts and works with no network after one
// visit. Nothing else is stored. The build writes the version and the file list.
const VERSION = 'zarkane-@VERSION@';
const FICHIERS = ['@FICHIERS@'];

self.addEventListener('install', (e) => {
  e.waitUntil(
    caches
      .open(VERSION)
      .then((c) => c.addAll(FICHIERS))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (e) => {
  e.waitUntil(
    caches
      .keys()
      .then((noms) => Promise.all(noms.filter((n) => n !== VERSION).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

// The cache first; what is fetched from the site besides (the pictures for another screen
// density) is kept as well. Requests to any other origin are none of the site's business.
self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  e.respondWith(
    (async () => {
      const cache = await caches.open(VERSION);
      const cle = e.request.mode === 'navigate' ? './' : e.request;
      const garde = await cache.match(cle, { ignoreSearch: true });
      if (garde) return garde;
      const reponse = await fetch(e.request);
      if (reponse.ok && reponse.type === 'basic') {
        await cache.put(e.request, reponse.clone());
        e.waitUntil(garderEdition(cache, url));
      }
      return reponse;
    })(),
  );
});

// A file of an edition's map kept: its other files are kept too (its 1× picture and both display
// pictures, in both letterings), so that the edition works offline on a screen turned or of
// another density, and in the other language.
async function garderEdition(cache, url) {
  const m = /^(.*\/carte\/algerie(?:-\d\d)?)(?:-ar)?(?:-[23]x\.png|\.bmp\.gz)$/.exec(url.pathname);
  if (!m) return;
  for (const lettres of ['', '-ar'])
    for (const suffixe of ['.bmp.gz', '-2x.png', '-3x.png']) {
      const autre = new URL(m[1] + lettres + suffixe, url);
      if (await cache.match(autre)) continue;
      try {
        const r = await fetch(autre);
        if (r.ok) await cache.put(autre, r);
      } catch {
        // offline again: kept when next fetched
      }
    }
}
