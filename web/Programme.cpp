// The module's entry points, called by the page. Each runs one event of the main window to its
// end; an error is shown by the page's error box and the program carries on, as on the desktop.
#include "FenetreWeb.h"
#include "StockageWeb.h"
#include "VueCarte.h"

#include "atlas/Carte.h"
#include "atlas/Editions.h"
#include "fiches/Fiche.h"
#include "quiz/Bulle.h"
#include "quiz/Geographie.h"
#include "quiz/Resserrement.h"
#include "quiz/Saisie.h"
#include "session/Session.h"
#include "textes/Catalogue.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

using namespace zarkane;

namespace {

// The bodies are JavaScript.
// clang-format off
EM_JS(void, pageErreur, (const char* texte), { Module.fenetre.erreur(UTF8ToString(texte)); });
EM_JS(void, pageMenuExercices, (const char* situer, const char* numeros),
      { Module.fenetre.menuExercices(UTF8ToString(situer), UTF8ToString(numeros)); });
// `editions`: one a line, "title<TAB>picture file<TAB>1 when drawn from OpenStreetMap<TAB>the
// title's text id<TAB>number of wilayas".
EM_JS(void, pageMenuCarte,
      (const char* titre, const char* editions, const char* arabe, const char* credit, const char* creditBarre), {
          Module.fenetre.menuCarte(UTF8ToString(titre), UTF8ToString(editions).split('\n').map((l) => l.split('\t')),
                                   UTF8ToString(arabe), UTF8ToString(credit), UTF8ToString(creditBarre));
      });
// `langues`: one a line, "code<TAB>name in its own language"; `choisie` the code of the one in use.
EM_JS(void, pageMenuLangue, (const char* titre, const char* langues, const char* choisie), {
          Module.fenetre.menuLangue(UTF8ToString(titre), UTF8ToString(langues).split('\n').map((l) => l.split('\t')),
                                    UTF8ToString(choisie));
      });
EM_JS(void, pageMenuProgres, (const char* mesProgres, const char* chronometre),
      { Module.fenetre.menuProgres(UTF8ToString(mesProgres), UTF8ToString(chronometre)); });
// clang-format on

struct Programme {
    std::unique_ptr<FenetreWeb> fenetre;
    std::unique_ptr<Session> session;
    std::unique_ptr<VueCarte> vue;
    VueCarte::Zone zone;
    // The keyboard cursor's picture: its box, its reference point (display pixels), its RGBA.
    std::vector<std::uint8_t> curseur;
    int curseurInfo[7] = {};
    std::string textes;
    StockageWeb stockage;
    std::vector<std::uint8_t> carteProgres;  // the map of "Mes progrès", RGBA
    int carteProgresInfo[3] = {};
    std::string vueProgres;
};

Programme programme;

template <typename F>
int garde(F&& f) {
    try {
        f();
        return 0;
    } catch (const std::exception& e) {
        pageErreur(e.what());
    } catch (...) {
        pageErreur(std::string(texte(T::ErreurInconnue)).c_str());
    }
    return 1;
}

// A catalogue text as a string, for the page's calls.
std::string chaine(T id) { return std::string(texte(id)); }

}  // namespace

extern "C" {

// `bmp`: the map picture's file. Builds the window as TForm1's constructor does; zk_menus
// then puts in what the desktop program's start-up adds.
EMSCRIPTEN_KEEPALIVE int zk_demarrer(const std::uint8_t* bmp, int taille) {
    return garde([&] {
        Programme& p = programme;
        p.fenetre = std::make_unique<FenetreWeb>();
        p.session = std::make_unique<Session>(*p.fenetre, lireBmp(std::span(bmp, static_cast<std::size_t>(taille))));
        p.session->demarrer();
        p.vue = std::make_unique<VueCarte>(p.session->carte().image(), p.session->carte().table().pointsReference());
    });
}

// The exercises' items and the "Carte" menu. Called once the map is painted: making the
// editions' tables (for their titles) takes longer than the rest of the start in WebAssembly.
EMSCRIPTEN_KEEPALIVE int zk_menus() {
    return garde([] {
        pageMenuExercices(chaine(T::Situer).c_str(), chaine(T::Numeros).c_str());
        pageMenuProgres(chaine(T::MenuMesProgres).c_str(), chaine(T::MenuChronometre).c_str());
        std::string editions;
        for (Edition e : kEditions) {
            const DonneesEdition& d = donneesEdition(e);
            if (!editions.empty()) editions += '\n';
            editions += chaine(d.titre) + '\t' + std::string(d.carte) + '\t' + (d.osm ? "1" : "0") + '\t' +
                        std::string(nomId(d.titre)) + '\t' + std::to_string(d.nombre);
        }
        pageMenuCarte(chaine(T::MenuCarte).c_str(), editions.c_str(), chaine(libelleNomsAutres()).c_str(),
                      chaine(T::CreditOsm).c_str(), chaine(T::BarreCreditOsm).c_str());
        std::string lignes;
        for (const Langue& l : langues()) {
            if (!lignes.empty()) lignes += '\n';
            lignes += std::string(l.code) + '\t' + std::string(l.nom);
        }
        pageMenuLangue(chaine(T::MenuLangue).c_str(), lignes.c_str(), std::string(langue().code).c_str());
    });
}

// Shows edition `numero` (its place in the "Carte" menu) from `bmp`, its picture's file: its
// list, learning mode, the score at zero, an empty panel; a running exercise ends first and the
// series numbers go on. Everything new is made before anything is replaced: a failure leaves
// the edition in use. The page then gives the view its display pictures again.
EMSCRIPTEN_KEEPALIVE int zk_edition(int numero, const std::uint8_t* bmp, int taille) {
    return garde([&] {
        Programme& p = programme;
        if (p.session->boiteOuverte()) throw std::logic_error("Une boîte est ouverte");
        const Edition e = kEditions.at(static_cast<std::size_t>(numero));
        if (e == p.session->edition()) return;
        Bitmap image = lireBmp(std::span(bmp, static_cast<std::size_t>(taille)));
        // The view reads the session's picture: it goes with it and is made again on the new one.
        p.vue.reset();
        p.session->changerEdition(e, std::move(image));
        p.vue = std::make_unique<VueCarte>(p.session->carte().image(), p.session->carte().table().pointsReference());
    });
}

// The interface in language `code` (a catalogue code), `bmp` being the file of the edition's
// picture lettered for it (zk_fichier_carte): 0 when done, 1 on an error (shown; nothing
// changed), 2 when refused (a box is open, or the catalogue lacks the language). Done, the view
// is made again on the new picture and the page gives it its display pictures again.
EMSCRIPTEN_KEEPALIVE int zk_langue(const char* code, const std::uint8_t* bmp, int taille) {
    Programme& p = programme;
    const std::string_view c = code;
    if (p.session->boiteOuverte() || p.session->arretee() ||
        std::none_of(langues().begin(), langues().end(), [&](const Langue& l) { return l.code == c; }))
        return 2;
    return garde([&] {
        Bitmap image = lireBmp(std::span(bmp, static_cast<std::size_t>(taille)));
        const Bitmap& actuelle = p.session->carte().image();
        if (image.largeur() != actuelle.largeur() || image.hauteur() != actuelle.hauteur())
            throw std::invalid_argument("La carte de cette langue n'a pas la taille de la carte affichée.");
        // The view reads the session's picture: it goes with it and is made again on the new one.
        p.vue.reset();
        p.session->changerLangue(c, std::move(image));
        p.vue = std::make_unique<VueCarte>(p.session->carte().image(), p.session->carte().table().pointsReference());
    });
}

// The file of the picture of edition `numero` (its place in the "Carte" menu; -1: the one in use)
// lettered for language `code`.
EMSCRIPTEN_KEEPALIVE const char* zk_fichier_carte(int numero, const char* code) {
    static std::string fichier;
    fichier = fichierCarte(numero < 0 ? programme.session->edition() : kEditions.at(static_cast<std::size_t>(numero)), code);
    return fichier.c_str();
}

// The Arabic names beside the French ones (1) or not (0): the core fills the list and the
// panel again.
EMSCRIPTEN_KEEPALIVE int zk_noms_arabes(int oui) {
    return garde([&] { programme.session->afficherNomsArabes(oui != 0); });
}

EMSCRIPTEN_KEEPALIVE int zk_edition_actuelle() {
    return static_cast<int>(std::find(kEditions.begin(), kEditions.end(), programme.session->edition()) - kEditions.begin());
}

// `rgba`: the display picture at `echelle` × the 1× size; 1 when the view took it.
EMSCRIPTEN_KEEPALIVE int zk_echelle(int echelle, const std::uint8_t* rgba, int largeur, int hauteur) {
    if (echelle <= 1) {
        programme.vue->echelleUn();
        return 1;
    }
    return programme.vue->choisirEchelle(echelle, rgba, largeur, hauteur) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int zk_largeur() { return programme.vue->largeur(); }
EMSCRIPTEN_KEEPALIVE int zk_hauteur() { return programme.vue->hauteur(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zk_rgba() { return programme.vue->rgba(); }

// Updates the view; returns the changed rectangle as four ints (x, y, width, height).
EMSCRIPTEN_KEEPALIVE const int* zk_actualiser() {
    programme.zone = programme.vue->actualiser();
    return &programme.zone.x;
}

// x, y: the press or release in pixels of the picture shown (display pixels at its scale).
EMSCRIPTEN_KEEPALIVE int zk_presse(int x, int y) {
    return garde([&] {
        const Point p = programme.vue->pointPresse(x, y);
        programme.session->presse(p.x, p.y);
    });
}

EMSCRIPTEN_KEEPALIVE int zk_relache(int x, int y) {
    return garde([&] {
        const Point p = programme.vue->pointPresse(x, y);
        programme.session->relache(p.x, p.y);
    });
}

// The user chose row r of the list; may open the continue prompt.
EMSCRIPTEN_KEEPALIVE int zk_choix(int r) {
    return garde([&] {
        programme.session->choisir(r);
    });
}

EMSCRIPTEN_KEEPALIVE int zk_apprentissage() {
    return garde([] { programme.session->apprentissage(); });
}

// Opens the quiz's introduction box.
EMSCRIPTEN_KEEPALIVE int zk_interrogation() {
    return garde([] { programme.session->interrogation(); });
}

EMSCRIPTEN_KEEPALIVE int zk_situer() {
    return garde([] { programme.session->situer(); });
}

EMSCRIPTEN_KEEPALIVE int zk_numeros() {
    return garde([] { programme.session->numeros(); });
}

EMSCRIPTEN_KEEPALIVE int zk_serie() {
    return garde([] { programme.session->serie(); });
}

// The map's keyboard cursor: shown while the map has the focus; `direction` 0 up, 1 down,
// 2 left, 3 right; a press (Enter or Space) may end a series and open its end box.
EMSCRIPTEN_KEEPALIVE int zk_curseur_montre(int visible) {
    return garde([&] { programme.session->curseurMontre(visible != 0); });
}

EMSCRIPTEN_KEEPALIVE int zk_curseur_deplace(int direction) {
    return garde([&] {
        if (direction >= 0 && direction <= 3) programme.session->curseurDeplace(static_cast<Direction>(direction));
    });
}

EMSCRIPTEN_KEEPALIVE int zk_curseur_appuie() {
    return garde([] { programme.session->curseurAppuie(); });
}

// The picture of row `ligne`'s cursor over the picture shown: seven ints, the box (x, y,
// width, height; width 0 for none), the reference point (x, y) and the address of its RGBA.
// `contourSeul`: the region's edge only (it is red).
EMSCRIPTEN_KEEPALIVE const int* zk_curseur(int ligne, int contourSeul) {
    Programme& p = programme;
    int* info = p.curseurInfo;
    std::fill(info, info + 7, 0);
    garde([&] {
        const Geographie& g = p.session->modes().geographie();
        const VueCarte::Zone z = p.vue->curseur(ligne, g.lignes(), p.curseur, contourSeul != 0);
        if (z.vide() || ligne < 0 || ligne >= static_cast<int>(g.references().size())) return;
        const Point r = pointAffiche(g.references()[static_cast<std::size_t>(ligne)], p.vue->echelle());
        const int valeurs[7] = {z.x,
                                z.y,
                                z.largeur,
                                z.hauteur,
                                r.x,
                                r.y,
                                static_cast<int>(reinterpret_cast<std::uintptr_t>(p.curseur.data()))};
        std::copy(valeurs, valeurs + 7, info);
    });
    return info;
}

EMSCRIPTEN_KEEPALIVE int zk_mode() { return programme.session->modes().Mode; }

// Every text of the catalogue in the language in use, for the page's own texts: one a line,
// "id<TAB>text", line breaks in a text written \\n.
EMSCRIPTEN_KEEPALIVE const char* zk_textes() {
    std::string& t = programme.textes;
    t.clear();
    for (std::size_t i = 0; i < kNombreTextes; ++i) {
        const T id = static_cast<T>(i);
        t += nomId(id);
        t += '\t';
        for (char c : texte(id)) {
            if (c == '\n') t += "\\n";
            else t += c;
        }
        t += '\n';
    }
    return t.c_str();
}

// Where the map's hint goes (placeBulle): `x`, `y` the mouse and `largeur`, `hauteur` the hint,
// in pixels of the window's client area at 1× (the map's, its origin at the map's corner),
// that area `clientLargeur` × `clientHauteur` from `clientX` (the client's left edge: 0, or
// left of the map in a right-to-left window). Three ints: 1 when a place was found, else 0;
// the hint's left and top.
EMSCRIPTEN_KEEPALIVE const int* zk_place_bulle(double x, double y, int largeur, int hauteur, int clientLargeur,
                                               int clientHauteur, int clientX) {
    static int place[3];
    const Point souris{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    const auto p = placeBulle(souris, largeur, hauteur, zoneRouge(programme.session->carte().image()),
                              {clientX, 0, clientLargeur, clientHauteur});
    place[0] = p ? 1 : 0;
    place[1] = p ? p->x : 0;
    place[2] = p ? p->y : 0;
    return place;
}

// The stretch in percent (50 to 100) at which a label `largeur` wide fits `place` (etirementPour).
EMSCRIPTEN_KEEPALIVE int zk_etirement(int largeur, int place) { return etirementPour(largeur, place); }

// ---- The progress kept in the browser ("Mes progrès", the stopwatch).

// Keeps the exercises' answers in the browser's local storage, read now (nothing is written
// before an answer); may open a box saying that what was kept had to be set aside.
EMSCRIPTEN_KEEPALIVE int zk_conserver() {
    return garde([] {
        Programme& p = programme;
        // Milliseconds of a steady clock: a change of the system's time does not change a round's.
        p.session->horloge = [] { return static_cast<std::int64_t>(emscripten_get_now()); };
        p.session->conserver(p.stockage);
    });
}

// The exercise "Mes progrès" opens on: the one running, else "Situer" (0; "Numéros" 1).
EMSCRIPTEN_KEEPALIVE int zk_progres_exercice() {
    Session& s = *programme.session;
    return s.enExercice() && s.modes().exercices().exercice() == Exercice::Numeros ? 1 : 0;
}

// What "Mes progrès" shows of exercise `exercice` (0 Situer, 1 Numéros), one item a line:
// 1 when nothing is kept ("Anonyme"), the answers, the counts, the record, the bands (a digit
// a row: 0 not asked, 1 to revise, 2 known, 3 being learnt), the confusions (tab between them),
// then each row's figures.
EMSCRIPTEN_KEEPALIVE const char* zk_vue_progres(int exercice) {
    Programme& p = programme;
    p.vueProgres.clear();
    garde([&] {
        const Session::VueProgres v = p.session->vueProgres(exercice == 1 ? Exercice::Numeros : Exercice::Situer);
        std::string bandes, confusions;
        for (Bande b : v.bandes) bandes += static_cast<char>('0' + static_cast<int>(b));
        for (const std::string& c : v.confusions) confusions += (confusions.empty() ? "" : "\t") + c;
        std::string t = std::string(v.rienGarde ? "1" : "0") + '\n' + v.reponses + '\n' + v.comptes + '\n' + v.record +
                        '\n' + bandes + '\n' + confusions;
        for (const std::string& f : v.fiches) t += '\n' + f;
        p.vueProgres = std::move(t);
    });
    return p.vueProgres.c_str();
}

namespace {

// The bands' fills, those of the desktop's "Mes progrès" (ui/MesProgres.cpp): Okabe and Ito's
// orange and blue, told apart by every common colour blindness, with greyscale values (about
// 162 and 87, against 240 for "not asked") apart too; "to revise" crossed by dark hatching,
// one line in five at 45°; "being learnt" pale blue (greyscale about 193) dotted with the known
// blue. `pas`: display pixels per map pixel.
void pixelBande(Bande b, int x, int y, int pas, std::uint8_t* pixel) {
    std::uint32_t rgb = 0xF0F0F0;
    if (b == Bande::Connue)
        rgb = 0x0B5A96;
    else if (b == Bande::AReviser)
        rgb = ((x + y) / pas) % 5 == 0 ? 0x3A2500 : 0xE69F00;
    else if (b == Bande::EnCours)
        rgb = (x / pas) % 4 == 0 && (y / pas) % 4 == 0 ? 0x0B5A96 : 0x9CCBEB;
    pixel[0] = static_cast<std::uint8_t>(rgb >> 16);
    pixel[1] = static_cast<std::uint8_t>(rgb >> 8);
    pixel[2] = static_cast<std::uint8_t>(rgb);
    pixel[3] = 255;
}

// The digits are Bande's values.
Bande bandeDe(char c) { return c >= '1' && c <= '3' ? static_cast<Bande>(c - '0') : Bande::PasDemandee; }

}  // namespace

// The map of "Mes progrès" at the scale the page's map is shown: each region filled by its
// band, `bandes` a digit a row as zk_vue_progres gives them. Three ints: width, height and
// the address of its RGBA.
EMSCRIPTEN_KEEPALIVE const int* zk_carte_progres(const char* bandes) {
    Programme& p = programme;
    int* info = p.carteProgresInfo;
    std::fill(info, info + 3, 0);
    garde([&] {
        const std::string_view b = bandes;
        const int echelle = p.vue->echelle();
        p.vue->peindreRegions(
            p.session->modes().geographie().lignes(),
            [&](std::int32_t ligne, int x, int y, std::uint8_t* pixel) {
                pixelBande(ligne < static_cast<int>(b.size()) ? bandeDe(b[static_cast<std::size_t>(ligne)])
                                                              : Bande::PasDemandee,
                           x, y, echelle, pixel);
            },
            p.carteProgres);
        info[0] = p.vue->largeur();
        info[1] = p.vue->hauteur();
        info[2] = static_cast<int>(reinterpret_cast<std::uintptr_t>(p.carteProgres.data()));
    });
    return info;
}

// A legend's sample of band `bande` (0 to 3 as above): `cote` × `cote` pixels at `echelle`
// display pixels each, RGBA; its address.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* zk_echantillon(int bande, int cote, int echelle) {
    static std::vector<std::uint8_t> rgba;
    const int n = cote * echelle;
    rgba.assign(static_cast<std::size_t>(n) * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            pixelBande(bandeDe(static_cast<char>('0' + bande)), x, y, echelle,
                       rgba.data() + (static_cast<std::size_t>(y) * n + x) * 4);
    return rgba.data();
}

// The table row of the region at 1× point (x, y); -1 for none.
EMSCRIPTEN_KEEPALIVE int zk_progres_ligne(int x, int y) {
    return programme.session->modes().geographie().ligne({x, y});
}

// The pupils kept, one a line: first the place of the one chosen (-1: "Anonyme"), then each
// as "name<TAB>name shown".
EMSCRIPTEN_KEEPALIVE const char* zk_eleves() {
    static std::string t;
    Conservation* c = programme.session->conservation();
    std::vector<std::string> noms = c ? c->eleves() : std::vector<std::string>{};
    const std::optional<std::string> choisi = c ? c->eleve() : std::nullopt;
    if (choisi && std::find(noms.begin(), noms.end(), *choisi) == noms.end()) noms.insert(noms.begin(), *choisi);
    const auto place = choisi ? std::find(noms.begin(), noms.end(), *choisi) - noms.begin() : -1;
    t = std::to_string(place);
    for (const std::string& n : noms) t += '\n' + n + '\t' + Session::nomEleve(n);
    return t.c_str();
}

// The pupil answers are kept for (`anonyme` 1: "Anonyme", who keeps nothing); 1 when chosen.
EMSCRIPTEN_KEEPALIVE int zk_choisir_eleve(const char* nom, int anonyme) {
    bool fait = false;
    garde([&] { fait = programme.session->choisirEleve(anonyme ? std::nullopt : std::optional<std::string>(nom)); });
    return fait ? 1 : 0;
}

// A new pupil, chosen; 1 when the name can be kept.
EMSCRIPTEN_KEEPALIVE int zk_ajouter_eleve(const char* nom) {
    bool fait = false;
    garde([&] { fait = programme.session->ajouterEleve(nom); });
    return fait ? 1 : 0;
}

// A named pupil removed with all her progress (the page has asked first); may open a box saying
// why it could not be written.
EMSCRIPTEN_KEEPALIVE int zk_retirer_eleve(const char* nom) {
    return garde([&] { programme.session->retirerEleve(nom); });
}

// A revision series of exercise `exercice` (0, 1); its boxes open as the exercises' do.
EMSCRIPTEN_KEEPALIVE int zk_reviser(int exercice) {
    return garde([&] { programme.session->reviser(exercice == 1 ? Exercice::Numeros : Exercice::Situer); });
}

// The chosen pupil's progress erased (the page has asked first); may open a box saying why it
// could not be written.
EMSCRIPTEN_KEEPALIVE int zk_effacer_progres() {
    return garde([] { programme.session->effacerProgres(); });
}

EMSCRIPTEN_KEEPALIVE int zk_chronometre(int actif) {
    return garde([&] { programme.session->chronometre(actif != 0); });
}

// The page's timer: the running round's time shown again.
EMSCRIPTEN_KEEPALIVE int zk_tic() {
    return garde([] { programme.session->tic(); });
}

}  // extern "C"

namespace {

std::string prefixeFrappe;  // the type-ahead's prefix after the last key, for zk_frappe_prefixe

// The type-ahead (RechercheFrappe) resumed from the page's state: `prefixe` and the time of the
// previous key, NaN before the first (milliseconds, as `maintenantMs`); `lignes` the rows, one
// a line.
template <typename F>
int frapper(const char* prefixe, double derniereMs, double maintenantMs, const char* lignes, F&& touche) {
    std::vector<std::string> l;
    if (*lignes) {
        std::string_view reste = lignes;
        for (std::size_t fin; (fin = reste.find('\n')) != std::string_view::npos; reste.remove_prefix(fin + 1))
            l.emplace_back(reste.substr(0, fin));
        l.emplace_back(reste);
    }
    const auto ms = [](double t) { return static_cast<std::int64_t>(std::floor(t)); };
    RechercheFrappe r(prefixe, std::isnan(derniereMs) ? std::nullopt : std::optional(ms(derniereMs)));
    const int ligne = touche(r, ms(maintenantMs), l);
    prefixeFrappe = r.prefixe();
    return ligne;
}

}  // namespace

extern "C" {

// A typed character `texte` (UTF-8); returns the row to select, or -1 for nothing.
EMSCRIPTEN_KEEPALIVE int zk_frappe_caractere(const char* prefixe, double derniereMs, double maintenantMs,
                                             const char* texte, const char* lignes) {
    return frapper(prefixe, derniereMs, maintenantMs, lignes, [&](RechercheFrappe& r, std::int64_t t, const auto& l) {
        return r.caractere(texte, t, l);
    });
}

// Backspace; returns the row to select, or -1 for nothing.
EMSCRIPTEN_KEEPALIVE int zk_frappe_retour(const char* prefixe, double derniereMs, double maintenantMs,
                                          const char* lignes) {
    return frapper(prefixe, derniereMs, maintenantMs, lignes,
                   [](RechercheFrappe& r, std::int64_t t, const auto& l) { return r.retourArriere(t, l); });
}

// The prefix after the last zk_frappe_caractere or zk_frappe_retour (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* zk_frappe_prefixe() { return prefixeFrappe.c_str(); }

}  // extern "C"

// The teacher's sheets (fichier › Fiches à imprimer…): what a sheet says comes from the core
// (composerFiche), as on the desktop; the page draws it (fiches.js) over the edition's outlines.
namespace {

std::string json(std::string_view s) {
    std::string r = "\"";
    for (char c : s) {
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\t': r += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char u[8];
                    std::snprintf(u, sizeof u, "\\u%04x", c);
                    r += u;
                } else {
                    r += c;
                }
        }
    }
    return r + '"';
}

}  // namespace

extern "C" {

// The choices of the sheets' view as JSON: the series' range and the sheets' languages (the
// school's two), each named in its own words.
EMSCRIPTEN_KEEPALIVE const char* zk_fiches_choix() {
    static std::string r;
    r = "{\"serieMin\":" + std::to_string(kPremiereSerie) + ",\"serieMax\":" + std::to_string(kDerniereSerie) +
        ",\"langues\":[";
    bool premiere = true;
    for (const Langue& l : langues()) {
        if (l.code != "fr" && l.code != "ar") continue;
        if (!premiere) r += ',';
        premiere = false;
        r += '[' + json(l.code) + ',' + json(l.nom) + ']';
    }
    r += "]}";
    return r.c_str();
}

// The sheet of `genre` (0 blank map, 1 names to place, 2 key) for edition `numero` (its place in
// the "Carte" menu), `noms` names (0: all), series `serie`, in language `code`, as JSON; an
// empty string after an error (shown). Rows are wilaya numbers − 1; `wilayas` names the
// edition's outlines (fiches/contours-<wilayas>.svg).
EMSCRIPTEN_KEEPALIVE const char* zk_fiche(int genre, int numero, int noms, int serie, const char* code) {
    static std::string r;
    r.clear();
    garde([&] {
        if (genre < 0 || genre > 2) throw std::invalid_argument("Genre de fiche inconnu.");
        DemandeFiche d;
        d.edition = kEditions.at(static_cast<std::size_t>(numero));
        d.genre = static_cast<GenreFiche>(genre);
        d.noms = noms;
        d.serie = serie;
        d.langue = code;
        const ContenuFiche c = composerFiche(d);
        std::string s = "{\"rtl\":";
        s += c.sens == Sens::DroiteAGauche ? "true" : "false";
        s += ",\"titre\":" + json(c.titre) + ",\"nomClasse\":" + json(c.nomClasse) +
             ",\"consigne\":" + json(c.consigne) + ",\"pied\":" + json(c.pied);
        s += ",\"corrige\":";
        s += c.corrige ? "true" : "false";
        s += ",\"colonnes\":[" + json(c.colonneNumero) + ',' + json(c.colonneFrancais) + ',' +
             json(c.colonneArabe) + "]";
        s += ",\"wilayas\":" + std::to_string(donneesEdition(d.edition).nombre) + ",\"numeros\":[";
        for (std::size_t i = 0; i < c.numerosSurCarte.size(); ++i)
            s += (i ? "," : "") + std::to_string(c.numerosSurCarte[i]);
        s += "],\"liste\":[";
        for (std::size_t i = 0; i < c.liste.size(); ++i) {
            const LigneFiche& l = c.liste[i];
            s += (i ? ",[" : "[") + std::to_string(l.numero) + ',' + json(l.nom) + ',' + json(l.francais) + ',' +
                 json(l.arabe) + ']';
        }
        s += "]}";
        r = std::move(s);
    });
    return r.c_str();
}

}  // extern "C"
