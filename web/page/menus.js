// The menu bar: ARIA menubar with one pull-down menu each, driven by mouse and keyboard as a
// desktop menu bar is (arrows, Enter, Space, Escape, the underlined letters, Alt+A). Menus and
// items put in after it is made (the program's start-up adds some) work as the others.

const ARTICLE = '[role="menuitem"], [role="menuitemradio"], [role="menuitemcheckbox"]';

// A menu that would run off the screen's side is moved back inside it (the last menus of a bar
// on a phone). Its shift is in its own CSS pixels, the window being perhaps scaled: measured
// again once moved, for what rounding left.
function placerDansEcran(menu) {
  const depasse = () => {
    const r = menu.getBoundingClientRect();
    const largeur = document.documentElement.clientWidth;
    return [r.right > largeur ? Math.max(largeur - r.right, -r.left) : r.left < 0 ? -r.left : 0, r.width];
  };
  menu.style.translate = '';
  let decalage = 0;
  for (let essai = 0; essai < 2; ++essai) {
    const [dx, largeur] = depasse();
    if (Math.abs(dx) < 0.01) break;
    decalage += (dx * menu.offsetWidth) / largeur;
    menu.style.translate = `${decalage}px 0`;
  }
}

export class BarreMenus {
  #barre;
  #ouvert = null;
  #retour = null;
  #defaut;
  #actions;

  // `actions`: command id -> function run when the command is chosen (given the item). A command
  // gives the focus back to where it was before the menu opened (`defaut` when that was
  // nowhere) before it runs.
  constructor(barre, actions, defaut) {
    this.#barre = barre;
    this.#defaut = defaut;
    this.#actions = actions;
    barre.addEventListener('click', (e) => {
      const article = this.#article(e.target);
      if (!article) return;
      if (this.#estTete(article)) {
        if (this.#ouvert === article) this.fermer();
        else this.#ouvrir(article, false);
        return;
      }
      this.fermer();
      const retour = this.#retour?.isConnected && this.#retour !== document.body ? this.#retour : this.#defaut;
      retour.focus();
      this.#actions[article.id]?.(article);
    });
    barre.addEventListener('pointerover', (e) => {
      const article = this.#article(e.target);
      if (!article) return;
      if (!this.#estTete(article)) article.focus();
      else if (this.#ouvert && this.#ouvert !== article) this.#ouvrir(article, false);
    });
    barre.addEventListener('keydown', (e) => {
      const article = this.#article(e.target);
      if (!article) return;
      if (this.#estTete(article)) this.#toucheTete(e, article);
      else this.#toucheArticle(e, this.#teteDe(article), article);
    });
    document.addEventListener('pointerdown', (e) => {
      if (this.#ouvert && !this.#barre.contains(e.target)) this.fermer();
    });
    document.addEventListener('keydown', (e) => {
      // A box open keeps the keyboard: the menus wait behind it.
      if (document.querySelector('dialog[open]')) return;
      if (e.altKey && !e.ctrlKey && !e.metaKey) {
        const tete = this.#tetes().find((t) => t.dataset.touche && t.dataset.touche === e.key.toLowerCase());
        if (tete) {
          e.preventDefault();
          this.#ouvrir(tete, true);
        }
      }
    });
  }

  fermer(rendreFocus = false) {
    const tete = this.#ouvert;
    if (!tete) return;
    this.#menu(tete).hidden = true;
    tete.setAttribute('aria-expanded', 'false');
    this.#ouvert = null;
    if (rendreFocus) tete.focus();
  }

  #article(cible) {
    const a = cible.closest?.(ARTICLE);
    return a && this.#barre.contains(a) ? a : null;
  }
  #tetes() {
    return [...this.#barre.querySelectorAll(':scope > li > [role="menuitem"]')];
  }
  #estTete(article) {
    return article.parentElement?.parentElement === this.#barre;
  }
  #teteDe(article) {
    return document.getElementById(article.closest('[role="menu"]').getAttribute('aria-labelledby'));
  }
  #menu(tete) {
    return document.getElementById(tete.getAttribute('aria-controls'));
  }
  #articles(tete) {
    return [...this.#menu(tete).querySelectorAll(ARTICLE)];
  }

  #activer(tete) {
    for (const t of this.#tetes()) t.tabIndex = t === tete ? 0 : -1;
  }

  #ouvrir(tete, focusPremier) {
    if (!this.#ouvert && !this.#barre.contains(document.activeElement)) this.#retour = document.activeElement;
    if (this.#ouvert !== tete) this.fermer();
    this.#activer(tete);
    const menu = this.#menu(tete);
    menu.hidden = false;
    placerDansEcran(menu);
    // Its letters' font may come after: wider then.
    document.fonts.ready.then(() => {
      if (!menu.hidden) placerDansEcran(menu);
    });
    tete.setAttribute('aria-expanded', 'true');
    this.#ouvert = tete;
    if (focusPremier) this.#articles(tete)[0]?.focus();
    else tete.focus();
  }

  // The next menu to the right is the previous one in a right-to-left bar.
  #pas(touche) {
    const suivant = (touche === 'ArrowRight') === (getComputedStyle(this.#barre).direction !== 'rtl');
    return suivant ? 1 : -1;
  }

  #voisine(tete, pas) {
    const tetes = this.#tetes();
    const i = tetes.indexOf(tete);
    return tetes[(i + pas + tetes.length) % tetes.length];
  }

  #toucheTete(e, tete) {
    switch (e.key) {
      case 'ArrowRight':
      case 'ArrowLeft': {
        const autre = this.#voisine(tete, this.#pas(e.key));
        if (this.#ouvert) this.#ouvrir(autre, true);
        else {
          this.#activer(autre);
          autre.focus();
        }
        break;
      }
      case 'ArrowDown':
      case 'Enter':
      case ' ':
        this.#ouvrir(tete, true);
        break;
      case 'ArrowUp': {
        this.#ouvrir(tete, false);
        const a = this.#articles(tete);
        a[a.length - 1]?.focus();
        break;
      }
      case 'Escape':
        this.fermer(true);
        break;
      default:
        return;
    }
    e.preventDefault();
    e.stopPropagation();
  }

  #toucheArticle(e, tete, article) {
    const articles = this.#articles(tete);
    const i = articles.indexOf(article);
    switch (e.key) {
      case 'ArrowDown':
        articles[(i + 1) % articles.length].focus();
        break;
      case 'ArrowUp':
        articles[(i - 1 + articles.length) % articles.length].focus();
        break;
      case 'Home':
        articles[0].focus();
        break;
      case 'End':
        articles[articles.length - 1].focus();
        break;
      case 'ArrowRight':
      case 'ArrowLeft':
        this.#ouvrir(this.#voisine(tete, this.#pas(e.key)), true);
        break;
      case 'Escape':
        this.fermer(true);
        break;
      case 'Tab':
        this.fermer();
        return;
      case 'Enter':
      case ' ':
        article.click();
        break;
      default: {
        const cible = articles.find((a) => a.dataset.touche && a.dataset.touche === e.key.toLowerCase());
        if (!cible) return;
        cible.click();
      }
    }
    e.preventDefault();
    e.stopPropagation();
  }
}

// A menu item (`role` menuitem, menuitemradio or menuitemcheckbox) in its list element.
export function articleMenu(id, texte, role = 'menuitem') {
  const li = document.createElement('li');
  li.setAttribute('role', 'none');
  const b = document.createElement('button');
  b.type = 'button';
  b.id = id;
  b.tabIndex = -1;
  b.setAttribute('role', role);
  if (role !== 'menuitem') b.setAttribute('aria-checked', 'false');
  b.textContent = texte;
  li.append(b);
  return li;
}

// A menu the program's start-up adds to the bar: its head (text `texte`, catalogue id `idTexte`)
// and its empty list. Fill `menu`, then put `li` in the bar.
export function menuAjoute(id, idMenu, idTexte, texte) {
  const tete = document.createElement('button');
  Object.assign(tete, { type: 'button', id, tabIndex: -1, textContent: texte });
  tete.dataset.texte = idTexte;
  tete.setAttribute('role', 'menuitem');
  tete.setAttribute('aria-haspopup', 'menu');
  tete.setAttribute('aria-expanded', 'false');
  tete.setAttribute('aria-controls', idMenu);
  const menu = document.createElement('ul');
  menu.id = idMenu;
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-labelledby', id);
  menu.hidden = true;
  const li = document.createElement('li');
  li.setAttribute('role', 'none');
  li.append(tete, menu);
  return { li, menu };
}

export function separateurMenu() {
  const li = document.createElement('li');
  li.setAttribute('role', 'separator');
  return li;
}
