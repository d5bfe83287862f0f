// The list's type-ahead rule, with a clock the test moves.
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

const cas = [
  // [name, keys with the pause before each, expected rows]
  [
    't puis l sans pause',
    [
      ['t', 0],
      ['l', 100],
    ],
    ['Tamanrasset', 'Tlemcen'],
  ],
  [
    't, une seconde, puis l',
    [
      ['t', 0],
      ['l', 1000],
    ],
    ['Tamanrasset', 'Laghouat'],
  ],
  [
    'la pause juste sous 500 ms garde le préfixe',
    [
      ['t', 0],
      ['l', PAUSE_MS - 1],
    ],
    ['Tamanrasset', 'Tlemcen'],
  ],
  [
    'la pause de 500 ms le vide',
    [
      ['t', 0],
      ['l', PAUSE_MS],
    ],
    ['Tamanrasset', 'Laghouat'],
  ],
  [
    'majuscules et accents : « BÉ »',
    [
      ['B', 0],
      ['É', 10],
    ],
    ['Batna', 'Béjaïa'],
  ],
  [
    'sans correspondance, rien',
    [
      ['t', 0],
      ['z', 10],
    ],
    ['Tamanrasset', null],
  ],
  [
    "l'apostrophe de M'Sila",
    [
      ['m', 0],
      ["'", 10],
    ],
    ['Médéa', "M'Sila"],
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
