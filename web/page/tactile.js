// The touch layout, for a screen whose pointer is a finger (pointer: coarse; its look is in
// zarkane.css): the window fills the screen, the map zooms and pans (zoom.js), the list has a
// field the on-screen keyboard types into. On the map a tap is a press; a drag pans, two
// fingers pinch, a double tap zooms in, and none of them is ever an answer. A mouse keeps the
// desktop window's presses (carte.js), whatever the layout.
import { peindre, pixelAffiche } from './carte.js';
import { $, canvas, liste } from './elements.js';
import { etat } from './etat.js';
import { montrerSelection, options } from './liste.js';
import { appeler } from './noyau.js';
import { TypeAhead } from './typeahead.js';
import { centrerSur, deplacer, echelleCarte, mesurer, redessiner, zoomer } from './zoom.js';

const SEUIL_GLISSER = 10; // CSS pixels a finger moves before a tap becomes a drag
const DOUBLE_TAP_MS = 300;
const DOUBLE_TAP_PX = 30;
const PAS_ZOOM = 2;
const CALME_QUESTION_MS = 700; // in an exercise, map taps this soon after a new question are dropped

const grossier = matchMedia('(pointer: coarse)');
const cadre = $('Panel4');
const champ = $('recherche');

function choisirDisposition() {
  if (grossier.matches && !etat.tactile) {
    etat.tactile = {
      zoom: 1,
      cadrage: 1, // CSS pixels per map pixel with the whole map in its frame
      x: 0, // where the map's top left corner is in its frame
      y: 0,
      largeur: 0, // the frame's size
      hauteur: 0,
      doigts: new Map(), // pointer id -> its last [x, y] in the frame
      geste: '', // 'appui' (may still be a tap), 'glisser', 'pincement', or '' with no finger down
      depart: null, // where the first finger went down
      pincement: null, // { d: distance between the two fingers, m: their middle }
      dernierTap: null, // the last tap, for a double tap: { t, m (map pixels), attente (its press's timer) }
    };
  } else if (!grossier.matches && etat.tactile) {
    etat.tactile = null;
    for (const c of [canvas, $('curseur')]) Object.assign(c.style, { width: '', height: '', transform: '' });
    delete document.documentElement.dataset.zoom;
  }
  if (etat.tactile) mesurer();
  redessiner();
}
choisirDisposition();
grossier.addEventListener('change', choisirDisposition);
new ResizeObserver(() => {
  if (!etat.tactile) return;
  mesurer();
  redessiner();
}).observe(cadre);

// A finger's place in the map's frame, CSS pixels.
function dansCadre(e) {
  const r = cadre.getBoundingClientRect();
  return [e.clientX - r.left, e.clientY - r.top];
}
const distance = ([ax, ay], [bx, by]) => Math.hypot(ax - bx, ay - by);
function pincement(t) {
  const [a, b] = [...t.doigts.values()];
  return { d: Math.max(1, distance(a, b)), m: [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2] };
}
const doigt = (e) => etat.tactile && e.pointerType !== 'mouse';

// The listeners are the frame's, in the capture phase: a finger's events never reach the
// mouse's press on the canvas (carte.js).
cadre.addEventListener(
  'pointerdown',
  (e) => {
    if (!doigt(e) || e.target !== canvas) return;
    e.stopPropagation();
    const t = etat.tactile;
    canvas.setPointerCapture(e.pointerId);
    t.doigts.set(e.pointerId, dansCadre(e));
    if (t.doigts.size === 1 && !t.geste) {
      t.geste = 'appui';
      t.depart = dansCadre(e);
    } else if (t.doigts.size >= 2) {
      t.geste = 'pincement';
      t.pincement = pincement(t);
    }
  },
  true,
);

cadre.addEventListener(
  'pointermove',
  (e) => {
    const t = etat.tactile;
    if (!doigt(e) || !t.doigts.has(e.pointerId)) return;
    e.stopPropagation();
    const avant = t.doigts.get(e.pointerId);
    const p = dansCadre(e);
    t.doigts.set(e.pointerId, p);
    if (t.geste === 'appui' && distance(p, t.depart) > SEUIL_GLISSER) {
      t.geste = 'glisser';
      deplacer(p[0] - t.depart[0], p[1] - t.depart[1], false);
    } else if (t.geste === 'glisser') {
      deplacer(p[0] - avant[0], p[1] - avant[1], false);
    } else if (t.geste === 'pincement' && t.doigts.size >= 2) {
      const n = pincement(t);
      zoomer(n.d / t.pincement.d, n.m[0], n.m[1], false);
      deplacer(n.m[0] - t.pincement.m[0], n.m[1] - t.pincement.m[1], false);
      t.pincement = n;
    }
  },
  true,
);

function lever(e) {
  const t = etat.tactile;
  if (!doigt(e) || !t.doigts.has(e.pointerId)) return;
  e.stopPropagation();
  t.doigts.delete(e.pointerId);
  if (t.doigts.size > 0) {
    // What fingers stay after a pinch only pan.
    if (t.geste === 'pincement' && t.doigts.size === 1) t.geste = 'glisser';
    else if (t.geste === 'pincement') t.pincement = pincement(t);
    return;
  }
  const geste = t.geste;
  t.geste = '';
  if (geste === 'appui' && e.type === 'pointerup') taper(e);
  else if (geste) redessiner();
}
cadre.addEventListener('pointerup', lever, true);
cadre.addEventListener('pointercancel', lever, true);

// A tap presses; a second one soon after, on the same place of the map, zooms in there instead.
// In an exercise, where a press is an answer, the press waits for that second tap, so that a
// double tap to zoom never spends one; elsewhere it presses at once. Places are compared in
// map pixels: the map may have moved between the taps.
function taper(e) {
  const t = etat.tactile;
  const p = dansCadre(e);
  const k = echelleCarte();
  const m = [(p[0] - t.x) / k, (p[1] - t.y) / k];
  const d = t.dernierTap;
  if (d && e.timeStamp - d.t < DOUBLE_TAP_MS && distance(m, d.m) * k < DOUBLE_TAP_PX) {
    oublierTap();
    zoomer(PAS_ZOOM, p[0], p[1]);
    return;
  }
  const pixel = pixelAffiche(e);
  t.dernierTap = { t: e.timeStamp, m, attente: 0 };
  if (!etat.parValidation) presser(pixel);
  // A finger still tapping on the last answer's place never answers the question just written.
  else if (e.timeStamp - etat.questionEcrite >= CALME_QUESTION_MS)
    t.dernierTap.attente = setTimeout(() => {
      etat.reponseTapee = performance.now();
      presser(pixel);
    }, DOUBLE_TAP_MS);
}

// The question line's time is kept only after an answer tapped on the map (a question started
// from a menu takes a tap at once).
const SUITE_REPONSE_MS = 5000; // the verdict and the asked wilaya shown before the next question
new MutationObserver(() => {
  if (performance.now() - etat.reponseTapee < SUITE_REPONSE_MS) etat.questionEcrite = performance.now();
}).observe($('Label8'), {
  childList: true,
  characterData: true,
  subtree: true,
});

// The last tap no longer counts, and its press, if it still waits, never comes.
function oublierTap() {
  const t = etat.tactile;
  if (t?.dernierTap) clearTimeout(t.dernierTap.attente);
  if (t) t.dernierTap = null;
}
// A press anywhere else (a menu, the list) before a waiting press is made drops it.
document.addEventListener(
  'pointerdown',
  (e) => {
    if (e.target !== canvas) oublierTap();
  },
  true,
);

// The press and the release of the mouse on the desktop, at once, at display pixel [x, y].
async function presser([x, y]) {
  if (etat.occupe || etat.termine || etat.chargement) return;
  const suite = appeler('zk_presse', x, y);
  // A press that opened a box: the release falls while it is open, dropped as the desktop's.
  if (document.querySelector('dialog[open]')) return;
  await suite;
  if (etat.occupe || etat.termine) return;
  etat.M._zk_relache(x, y);
  peindre();
}

// The buttons and the keyboard zoom around the middle of the frame.
const zoomerAuMilieu = (facteur) => zoomer(facteur, etat.tactile.largeur / 2, etat.tactile.hauteur / 2);
$('zoom-plus').addEventListener('click', () => zoomerAuMilieu(PAS_ZOOM));
$('zoom-moins').addEventListener('click', () => zoomerAuMilieu(1 / PAS_ZOOM));

// On the map, + and - zoom; the view follows the keyboard's cursor as the arrows move it.
canvas.addEventListener('keydown', (e) => {
  if (!etat.tactile || e.ctrlKey || e.altKey || e.metaKey) return;
  if (e.key === '+' || e.key === '=') zoomerAuMilieu(PAS_ZOOM);
  else if (e.key === '-') zoomerAuMilieu(1 / PAS_ZOOM);
  else if (e.key.startsWith('Arrow')) suivreCurseur();
  else return;
  e.preventDefault();
});

function suivreCurseur() {
  const { M } = etat;
  if (!M || etat.curseurLigne < 0 || etat.tactile.zoom <= 1) return;
  const p = M._zk_curseur(etat.curseurLigne, etat.curseurContour ? 1 : 0) >> 2;
  const [rx, ry] = M.HEAP32.subarray(p + 4, p + 6);
  const t = etat.tactile;
  const [mx, my] = [rx / etat.echelleVue, ry / etat.echelleVue];
  const k = echelleCarte();
  const marge = Math.min(t.largeur, t.hauteur) / 5;
  const [x, y] = [t.x + mx * k, t.y + my * k];
  if (x < marge || y < marge || x > t.largeur - marge || y > t.hauteur - marge) {
    centrerSur(mx, my);
    redessiner();
  }
}

// The search field: what is typed finds its row by the list's type-ahead rule (the core's),
// as if typed at once; the row is shown and selected, and Enter or a tap on it chooses it.
function chercher() {
  const frappe = new TypeAhead(() => 0);
  let r = -1;
  for (const c of champ.value.trimStart()) r = frappe.caractere(c, etat.lignes);
  if (r < 0 || etat.occupe) return;
  montrerSelection(r);
  options()[r]?.scrollIntoView({ block: 'start' });
}
champ.addEventListener('input', chercher);
champ.addEventListener('keydown', (e) => {
  if (e.key !== 'Enter') return;
  e.preventDefault();
  if (etat.selection < 0 || !champ.value.trim()) return;
  const o = options()[etat.selection];
  champ.value = '';
  o?.click();
});
champ.addEventListener('focus', () => champ.select());
// A tap on a row is a choice: the field starts afresh for the next one.
liste.addEventListener('click', () => {
  if (etat.tactile) champ.value = '';
});
