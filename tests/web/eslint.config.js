// The page's JavaScript, its tools' and its tests': ESLint's recommended rules (the layout is
// Prettier's, .prettierrc.json). Run from the root by scripts/web.sh lint.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  { files: ['web/page/**'], languageOptions: { globals: globals.browser } },
  { files: ['web/page/sw.js'], languageOptions: { globals: globals.serviceworker } },
  // The tests run code in the page too.
  {
    files: ['web/outils/**', 'web/*.mjs', 'tests/web/**'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    files: ['web/page/**'],
    rules: {
      'no-restricted-syntax': [
        'error',
        { selector: 'Program > VariableDeclaration[kind="let"]', message: "L'état de la page va dans etat.js." },
      ],
    },
  },
];
