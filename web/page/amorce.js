// The page's first script, classic and async so that it runs before the window's modules are
// even evaluated: compiling the module and inflating the 1× picture start while the page is
// still being laid out. demarrage.js takes both from window.zarkaneAmorce, or does them itself
// when this script has not run. Neither promise is left unhandled: demarrage.js sees their
// failures.
(() => {
  const garder = (p) => {
    p.catch(() => {});
    return p;
  };
  const module = garder(
    fetch('zarkane.wasm').then((r) => {
      if (!r.ok) throw new Error(`zarkane.wasm : ${r.status}`);
      // A server that does not name it application/wasm: compiled from its bytes instead.
      const copie = r.clone();
      return WebAssembly.compileStreaming(r).catch(() => copie.arrayBuffer().then((o) => WebAssembly.compile(o)));
    }),
  );
  const carte = garder(
    fetch('carte/algerie.bmp.gz')
      .then((r) => {
        if (!r.ok) throw new Error(`${r.status}`);
        return new Response(r.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
      })
      .then((o) => new Uint8Array(o)),
  );
  // Presses on the map's picture while the program starts (#apercu), in map pixels and in order;
  // demarrage.js carries them out once it is ready, told of each by `surAppui`. A mouse presses
  // as its button goes down; a finger as it lifts, unless it moved or a second one came.
  const amorce = { module, carte, appuis: [], surAppui: null };
  const LARGEUR = 511;
  const HAUTEUR = 506;
  const SEUIL_GLISSER = 10; // CSS pixels, as a tap on the map (tactile.js)
  const surApercu = (e) => e.target instanceof Element && e.target.id === 'apercu';
  let doigt = null;
  const garderAppui = (e) => {
    // The picture is fitted whole in its box, centred (object-fit: contain).
    const r = e.target.getBoundingClientRect();
    const k = Math.min(r.width / LARGEUR, r.height / HAUTEUR);
    const x = (e.clientX - r.left - (r.width - LARGEUR * k) / 2) / k;
    const y = (e.clientY - r.top - (r.height - HAUTEUR * k) / 2) / k;
    if (!(k > 0 && x >= 0 && y >= 0 && x < LARGEUR && y < HAUTEUR)) return;
    amorce.appuis.push([x, y]);
    amorce.surAppui?.();
  };
  const options = { capture: true };
  addEventListener(
    'pointerdown',
    (e) => {
      if (!surApercu(e)) return;
      if (e.pointerType === 'mouse') {
        if (e.button === 0) garderAppui(e);
      } else {
        doigt = e.isPrimary && !doigt ? { id: e.pointerId, x: e.clientX, y: e.clientY } : null;
      }
    },
    options,
  );
  addEventListener(
    'pointerup',
    (e) => {
      if (doigt?.id !== e.pointerId) return;
      const tap = Math.hypot(e.clientX - doigt.x, e.clientY - doigt.y) <= SEUIL_GLISSER;
      doigt = null;
      if (tap && surApercu(e)) garderAppui(e);
    },
    options,
  );
  addEventListener('pointercancel', () => (doigt = null), options);
  window.zarkaneAmorce = amorce;
})();
