// The module's entry points for the main window's events: presses, the list, the modes, the
// keyboard cursor, the hint's place, the type-ahead; and the timings the page shares with the
// desktop.
#include "Json.h"
#include "Programme.h"

#include "quiz/AspectCurseur.h"
#include "quiz/Bulle.h"
#include "quiz/Geographie.h"
#include "quiz/Reglages.h"
#include "quiz/Resserrement.h"
#include "quiz/Saisie.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zarkane;

extern "C" {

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
    return garde([&] { programme.session->choisir(r); });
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

// The exercise running, started on a series the user chooses (asked by a number prompt).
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

// The picture of row `ligne`'s cursor over the picture shown: {x, y, largeur, hauteur} its box
// (largeur 0 for none), {rx, ry} the reference point (display pixels) and `adresse` that of its
// RGBA. `contourSeul`: the region's edge only (it is red).
EMSCRIPTEN_KEEPALIVE const char* zk_curseur(int ligne, int contourSeul) {
    Programme& p = programme;
    ObjetJson j;
    garde([&] {
        const Geographie& g = p.session->modes().geographie();
        const VueCarte::Zone z = p.vue->curseur(ligne, g.lignes(), p.curseur, contourSeul != 0);
        if (z.vide() || ligne < 0 || ligne >= static_cast<int>(g.references().size())) return;
        const Point r = pointAffiche(g.references()[static_cast<std::size_t>(ligne)], p.vue->echelle());
        j.nombre("x", z.x).nombre("y", z.y).nombre("largeur", z.largeur).nombre("hauteur", z.hauteur);
        j.nombre("rx", r.x).nombre("ry", r.y);
        j.nombre("adresse", static_cast<long long>(reinterpret_cast<std::uintptr_t>(p.curseur.data())));
    });
    return repondre(j.fin());
}

EMSCRIPTEN_KEEPALIVE int zk_mode() { return programme.session->modes().Mode; }

// Where the map's hint goes (placeBulle): `x`, `y` the mouse and `largeur`, `hauteur` the hint,
// in pixels of the window's client area at 1× (the map's, its origin at the map's corner),
// that area `clientLargeur` × `clientHauteur` from `clientX` (the client's left edge: 0, or
// left of the map in a right-to-left window). {trouvee, x, y}: whether a place was found, and
// the hint's left and top.
EMSCRIPTEN_KEEPALIVE const char* zk_place_bulle(double x, double y, int largeur, int hauteur, int clientLargeur,
                                                int clientHauteur, int clientX) {
    const Point souris{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
    const auto p = placeBulle(souris, largeur, hauteur, zoneRouge(programme.session->carte().image()),
                              {clientX, 0, clientLargeur, clientHauteur});
    return repondre(
        ObjetJson().oui("trouvee", p.has_value()).nombre("x", p ? p->x : 0).nombre("y", p ? p->y : 0).fin());
}

// The stretch in percent (50 to 100) at which a label `largeur` wide fits `place` (etirementPour).
EMSCRIPTEN_KEEPALIVE int zk_etirement(int largeur, int place) { return etirementPour(largeur, place); }

// The timings and sizes the page shares with the desktop (quiz/Reglages.h), and the keyboard
// cursor's ring (quiz/AspectCurseur.h): its radius and pens in map pixels, its blue.
EMSCRIPTEN_KEEPALIVE const char* zk_reglages() {
    const std::string bleu = "rgb(" + std::to_string(kBordCurseur[0]) + ", " + std::to_string(kBordCurseur[1]) + ", " +
                             std::to_string(kBordCurseur[2]) + ")";
    return repondre(ObjetJson()
                        .nombre("attenteBulleMs", kAttenteBulleMs)
                        .nombre("dureeBulleMs", kDureeBulleMs)
                        .nombre("pauseFrappeMs", kPauseFrappeMs)
                        .nombre("ticChronoMs", kTicChronoMs)
                        .nombre("coteEchantillon", kCoteEchantillon)
                        .nombre("rayonAnneau", kRayonAnneau)
                        .nombre("traitAnneauBlanc", kTraitAnneauBlanc)
                        .nombre("traitAnneau", kTraitAnneau)
                        .texte("bleuCurseur", bleu)
                        .fin());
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
    return frapper(prefixe, derniereMs, maintenantMs, lignes,
                   [&](RechercheFrappe& r, std::int64_t t, const auto& l) { return r.caractere(texte, t, l); });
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
