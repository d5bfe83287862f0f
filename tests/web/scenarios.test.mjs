// The scenarios of tests/scenarios/fenetre.json, played on the page at device pixel ratios 1,
// 1.5 and 2; the desktop program's tests play the same table (tests/ui/ScenariosTest.cpp).
import { describe, test } from 'node:test';
import { navigateurDeTests } from './outils.mjs';
import { jouer, scenarios } from './scenarios.mjs';

for (const ratio of [1, 1.5, 2]) {
  describe(`scénarios de la fenêtre, densité ${ratio}`, () => {
    const { avecPage } = navigateurDeTests();
    for (const s of scenarios) test(s.nom, () => avecPage({ ratio }, ({ page }) => jouer(page, s.etapes, s.nom)));
  });
}
