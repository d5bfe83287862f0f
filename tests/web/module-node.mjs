// Loaded before the tests run under node (node --import): the site's module, instantiated from
// its file, given to the page's scripts whose rules it holds, as the page gives it at start.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { lierModule } from '../../web/page/typeahead.js';

const racine = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.ZARKANE_SITE ?? join(racine, 'build-web', 'site');
const { default: creerZarkane } = await import(pathToFileURL(join(site, 'zarkane.mjs')).href);
const octets = readFileSync(join(site, 'zarkane.wasm'));
lierModule(
  await creerZarkane({
    fenetre: null,
    instantiateWasm(imports, recevoir) {
      WebAssembly.instantiate(octets, imports).then((r) => recevoir(r.instance));
      return {};
    },
  }),
);
