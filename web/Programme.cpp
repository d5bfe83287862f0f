// The module's entry points, called by the page: the start, the menus, the editions, the
// languages, the display pictures. Each runs one event of the main window to its end; an error
// is shown by the page's error box and the program carries on, as on the desktop. The events of
// the window are in Evenements.cpp, the progress kept in ProgresWeb.cpp.
#include "Programme.h"
#include "Json.h"

#include "atlas/Carte.h"
#include "atlas/Editions.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

using namespace zarkane;

namespace zarkane {

Programme programme;

}  // namespace zarkane

namespace {

// The bodies are JavaScript; each structured argument is a JSON object the page reads by name.
// clang-format off
EM_JS(void, pageErreur, (const char* texte), { Module.fenetre.erreur(UTF8ToString(texte)); });
EM_JS(void, pageMenuExercices, (const char* situer, const char* numeros),
      { Module.fenetre.menuExercices(UTF8ToString(situer), UTF8ToString(numeros)); });
EM_JS(void, pageMenuCarte, (const char* menu), { Module.fenetre.menuCarte(JSON.parse(UTF8ToString(menu))); });
EM_JS(void, pageMenuLangue, (const char* menu), { Module.fenetre.menuLangue(JSON.parse(UTF8ToString(menu))); });
EM_JS(void, pageMenuProgres, (const char* mesProgres, const char* chronometre),
      { Module.fenetre.menuProgres(UTF8ToString(mesProgres), UTF8ToString(chronometre)); });
// clang-format on

}  // namespace

void zarkane::montrerErreur(const char* texte) { pageErreur(texte); }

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
// The "Carte" menu: its title, each edition (its title, its picture's file, drawn from
// OpenStreetMap or not, its title's text id, its number of wilayas), the names switch and the
// credits; the "Langue" menu: its title, each language (code, name in its own words) and the
// one in use.
EMSCRIPTEN_KEEPALIVE int zk_menus() {
    return garde([] {
        pageMenuExercices(chaine(T::Situer).c_str(), chaine(T::Numeros).c_str());
        pageMenuProgres(chaine(T::MenuMesProgres).c_str(), chaine(T::MenuChronometre).c_str());
        const std::string editions = ObjetJson::tableau(kEditions, [](Edition e) {
            const DonneesEdition& d = donneesEdition(e);
            return ObjetJson()
                .texte("titre", chaine(d.titre))
                .texte("fichier", d.carte)
                .oui("osm", d.osm)
                .texte("texte", nomId(d.titre))
                .nombre("nombre", d.nombre)
                .fin();
        });
        pageMenuCarte(ObjetJson()
                          .texte("titre", chaine(T::MenuCarte))
                          .brut("editions", editions)
                          .texte("arabe", chaine(libelleNomsAutres()))
                          .texte("credit", chaine(T::CreditOsm))
                          .texte("creditBarre", chaine(T::BarreCreditOsm))
                          .fin()
                          .c_str());
        const std::string lignes = ObjetJson::tableau(
            langues(), [](const Langue& l) { return ObjetJson().texte("code", l.code).texte("nom", l.nom).fin(); });
        pageMenuLangue(ObjetJson()
                           .texte("titre", chaine(T::MenuLangue))
                           .brut("langues", lignes)
                           .texte("choisie", langue().code)
                           .fin()
                           .c_str());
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
    fichier =
        fichierCarte(numero < 0 ? programme.session->edition() : kEditions.at(static_cast<std::size_t>(numero)), code);
    return fichier.c_str();
}

// The Arabic names beside the French ones (1) or not (0): the core fills the list and the
// panel again.
EMSCRIPTEN_KEEPALIVE int zk_noms_arabes(int oui) {
    return garde([&] { programme.session->afficherNomsArabes(oui != 0); });
}

EMSCRIPTEN_KEEPALIVE int zk_edition_actuelle() {
    return static_cast<int>(std::find(kEditions.begin(), kEditions.end(), programme.session->edition()) -
                            kEditions.begin());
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

// Updates the view; returns what changed: {x, y, largeur, hauteur}, in display pixels.
EMSCRIPTEN_KEEPALIVE const char* zk_actualiser() {
    const VueCarte::Zone z = programme.vue->actualiser();
    return repondre(
        ObjetJson().nombre("x", z.x).nombre("y", z.y).nombre("largeur", z.largeur).nombre("hauteur", z.hauteur).fin());
}

// Every text of the catalogue in the language in use, for the page's own texts: one a line,
// "id<TAB>text", line breaks in a text written \\n.
EMSCRIPTEN_KEEPALIVE const char* zk_textes() {
    std::string t;
    for (std::size_t i = 0; i < kNombreTextes; ++i) {
        const T id = static_cast<T>(i);
        t += nomId(id);
        t += '\t';
        for (char c : texte(id)) {
            if (c == '\n')
                t += "\\n";
            else
                t += c;
        }
        t += '\n';
    }
    return repondre(std::move(t));
}

}  // extern "C"
