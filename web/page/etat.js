// The page's state, in one place: every value the window's parts share or keep between events.
// The other modules keep no variable of their own (only their elements, and the type-ahead its
// typed prefix); sealed, so that a misspelt field is an error.
export const etat = Object.seal({
  M: null, // the module, once created
  occupe: false, // an event is running in the module (a box may be open)
  termine: false, // the program has ended: nothing reaches the module any more
  chargement: true, // the program starts, or an edition's pictures are on their way
  demarrage: true, // the program starts: a press waits with the commands instead of being refused
  attente: [], // commands chosen meanwhile, run once it is ready
  tactile: null, // the touch layout's zoom and gestures (tactile.js), null for a mouse

  // The window and the map's canvas.
  echelleFenetre: 1, // CSS scale of the whole window (below 1 on a narrow screen)
  echelleVue: 1, // scale of the display picture the module shows (1, 2 or 3)
  affichageVoulu: 1, // the display picture's scale asked for last
  fichierCarte: 'algerie.bmp', // the 1× picture of the edition in use, in carte/
  source: null, // a canvas with the module's picture, when the map's canvas is not at its scale
  sourceCtx: null,
  toutRedessiner: true, // the next paint copies the whole picture, not its changed rectangle
  requeteDensite: null, // the media query that tells when the screen's density changes
  appuiCarte: false, // a press on the map waits for its release

  // The keyboard cursor's overlay.
  calqueCtx: null, // made when a cursor is first drawn
  calqueVide: true,
  curseurLigne: -1, // row under the cursor, -1: none shown
  curseurContour: false, // the cursor's region is red: its outline only
  curseurAJour: true,
  curseurModule: false, // whether the module was last told the map has the focus

  // The hint (timers of setTimeout, 0: none).
  bulleAttente: 0,
  bulleDuree: 0,
  bulleDejaMontree: false, // shown once since the mouse came onto the map
  bulleDerniere: null, // the mouse's last position over the map, "x,y" in client pixels

  // The list and the panel.
  selection: -1,
  lignes: [], // the names in the language's script (French, or Arabic in Arabic): what the type-ahead matches
  arabes: [], // the names in the other script as the core gives them: empty unless chosen in "Carte"
  nomsArabes: false, // as "Carte" shows the choice
  parValidation: false, // in the exercises, arrows and type-ahead only select: Enter or a click answers
  reponseTapee: -Infinity, // when the last answer tapped on the map was pressed (events' clock, ms)
  questionEcrite: -Infinity, // when the question line last changed soon after such an answer
  aResserrer: new Set(), // panel labels to narrow before the next frame

  // The worksheets' view (fiches.js).
  fiches: {
    retour: null, // what had the focus before it opened
    bornes: null, // the core's series range and the sheets' languages (zk_fiches_choix)
    serie: 1, // the last valid series number typed
    remise: 0, // the timer that shows the refusal again (setTimeout), 0: none
    numero: 0, // of the sheet asked for last: an older one that arrives later is dropped
    attente: null, // the drawing of that sheet, once started
    cartes: new Map(), // SVG file -> the promise of its outlines ({ texte, svg: its element })
    donnees: new Set(), // the numbers of wilayas of the editions whose outlines the module has
  },

  // The "Carte" menu.
  editions: [], // { titre, fichier (the French picture's), osm, id, texte (its title's id), nombre (of wilayas) } in the menu's order
  editionCourante: 0,

  // The "Langue" menu.
  langue: 'fr', // the catalogue code of the language in use

  // "Mes progrès" and the stopwatch (progres.js).
  chronometre: false, // as "Mode" shows the choice
  ticChrono: 0, // the stopwatch's timer (setInterval), 0: none
  progresEleves: [], // the pupils kept, as the core names them ('' the unnamed one), in the view's order
  progresLigne: -1, // the row whose figures the view shows, -1: none

  // The hand-in and the class view (classe.js).
  classe: {
    style: null, // their style sheet, once made
    numero: -1, // the exercise shown (edition's place × 2 + 0 Situer, 1 Numéros), -1: the class's first
    scan: null, // the camera's scan running: { flux, arret }
    lues: 0, // hand-ins read by the camera since the view opened
  },
});
