// The page's type-ahead: its wiring to the core's rule, with a clock the test moves.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PAUSE_MS, TypeAhead } from '../../web/page/typeahead.js';
import { tableWilayas } from './outils.mjs';

const lignes = tableWilayas().map((w) => w.nom);

function avecHorloge() {
  let t = 1000;
  return {
    ta: new TypeAhead(() => t),
    avancer: (ms) => {
      t += ms;
    },
  };
}

// The rule itself is the core's (tests/quiz/SaisieTest.cpp, and the shared scenarios): here only
// that keys, the page's clock and the list reach it and its row comes back.
const cas = [
  // [name, keys with the pause before each, expected rows]
  [
    'une lettre accentuée atteint la règle telle quelle : « BÉ »',
    [
      ['B', 0],
      ['É', 10],
    ],
    ['Batna', 'Béjaïa'],
  ],
  [
    "l'horloge de la page atteint la règle : la pause de PAUSE_MS vide le préfixe",
    [
      ['t', 0],
      ['l', PAUSE_MS],
    ],
    ['Tamanrasset', 'Laghouat'],
  ],
  [
    'sans correspondance, aucune ligne',
    [
      ['t', 0],
      ['z', 10],
    ],
    ['Tamanrasset', null],
  ],
];

for (const [nom, touches, attendus] of cas) {
  test(nom, () => {
    const { ta, avancer } = avecHorloge();
    const vus = touches.map(([c, pause]) => {
      avancer(pause);
      const r = ta.caractere(c, lignes);
      return r < 0 ? null : lignes[r];
    });
    assert.deepEqual(vus, attendus);
  });
}

test('retour arrière : retire une lettre, puis la ligne 0 quand le préfixe est vide', () => {
  const { ta, avancer } = avecHorloge();
  ta.caractere('t', lignes);
  avancer(10);
  ta.caractere('l', lignes);
  avancer(10);
  assert.equal(lignes[ta.retourArriere(lignes)], 'Tamanrasset');
  avancer(10);
  assert.equal(ta.retourArriere(lignes), 0);
  assert.equal(ta.prefixe, '');
});
