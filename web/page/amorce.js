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
  window.zarkaneAmorce = { module, carte };
})();
