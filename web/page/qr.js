// QR codes on the page, by zxing-wasm (the zxing-cpp library the desktop uses, built for the
// browser), which the site's assembly copies under zxing/: nothing is fetched from elsewhere.
// Each part is loaded on first use only (the writer some 0.5 MB, the reader 0.9 MB): a pupil who
// never hands in by code and a teacher who never scans pay nothing at start. The browser's own
// BarcodeDetector reads where it exists.

const charges = new Map();

// The writer or the reader ('writer', 'reader'), its WebAssembly found next to it.
function zxing(genre) {
  if (!charges.has(genre)) {
    const base = new URL('zxing/', document.baseURI);
    const promesse = import(new URL(`es/${genre}/index.js`, base).href).then(async (m) => {
      await m.prepareZXingModule({
        overrides: {
          locateFile: (f, prefixe) => (f.endsWith('.wasm') ? new URL(`${genre}/${f}`, base).href : prefixe + f),
        },
        fireImmediately: true,
      });
      return m;
    });
    promesse.catch(() => charges.delete(genre));
    charges.set(genre, promesse);
  }
  return charges.get(genre);
}

// The SVG of a QR code of `texte` at error correction M (15 % may be lost to glare), quiet
// zone included.
export async function svgCode(texte) {
  const { writeBarcode } = await zxing('writer');
  const r = await writeBarcode(texte, { format: 'QRCode', options: 'ecLevel=M', scale: 1 });
  if (r.error) throw new Error(r.error);
  // Without its XML prolog and DTD; a viewBox, so that it scales to the room it is given.
  const svg = r.svg.slice(r.svg.indexOf('<svg'));
  const [, l, h] = /width="(\d+)" height="(\d+)"/.exec(svg) ?? [];
  return l ? svg.replace('<svg ', `<svg viewBox="0 0 ${l} ${h}" shape-rendering="crispEdges" `) : svg;
}

// A reader of the QR codes in a picture (ImageData, a canvas's pixels): the texts it finds.
export async function lecteurCodes() {
  if ('BarcodeDetector' in window) {
    try {
      const formats = await window.BarcodeDetector.getSupportedFormats();
      if (formats.includes('qr_code')) {
        const detecteur = new window.BarcodeDetector({ formats: ['qr_code'] });
        return async (image) => (await detecteur.detect(image)).map((c) => c.rawValue);
      }
    } catch {
      // zxing-wasm below
    }
  }
  const { readBarcodes } = await zxing('reader');
  return async (image) =>
    (await readBarcodes(image, { formats: ['QRCode'], tryHarder: true, maxNumberOfSymbols: 4 }))
      .filter((r) => r.isValid)
      .map((r) => r.text);
}
