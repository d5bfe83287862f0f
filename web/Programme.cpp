// The module's entry points, called by the page. Each runs one event of the main window to its
// end; an error is shown by the page's error box and the program carries on, as on the desktop.
#include "FenetreWeb.h"
#include "VueCarte.h"

#include "atlas/Carte.h"
#include "quiz/Modes.h"

#include <emscripten.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <span>

using namespace zarkane;

namespace {

EM_JS(void, pageErreur, (const char* texte), { Module.fenetre.erreur(UTF8ToString(texte)); });

struct Programme {
    std::unique_ptr<Carte> carte;
    std::unique_ptr<FenetreWeb> fenetre;
    std::unique_ptr<Modes> modes;
    std::unique_ptr<VueCarte> vue;
    VueCarte::Zone zone;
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
        pageErreur("Erreur inconnue");
    }
    return 1;
}

}  // namespace

extern "C" {

// `bmp`: the map picture's file. Builds the window as TForm1's constructor does.
EMSCRIPTEN_KEEPALIVE int zk_demarrer(const std::uint8_t* bmp, int taille) {
    return garde([&] {
        Programme& p = programme;
        p.carte = std::make_unique<Carte>(lireBmp(std::span(bmp, static_cast<std::size_t>(taille))), TableWilayas());
        p.fenetre = std::make_unique<FenetreWeb>(p.carte->table().ListBox21);
        p.modes = std::make_unique<Modes>(*p.carte, *p.fenetre);
        p.modes->demarrer();
        std::vector<Point> references;
        for (int r = 0; r < p.carte->table().nombre(); ++r) {
            // A row whose point does not convert has no display region; its error shows when
            // the program itself reads that point.
            Point ref{-1, -1};
            try {
                ref = p.carte->table().pointReference(r);
            } catch (const std::exception&) {}
            references.push_back(ref);
        }
        p.vue = std::make_unique<VueCarte>(p.carte->image(), std::move(references));
    });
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
        programme.modes->FormMouseDown(p.x, p.y);
    });
}

EMSCRIPTEN_KEEPALIVE int zk_relache(int x, int y) {
    return garde([&] {
        const Point p = programme.vue->pointPresse(x, y);
        programme.modes->FormMouseUp(p.x, p.y);
    });
}

// The user chose row r of the list; may open the continue prompt.
EMSCRIPTEN_KEEPALIVE int zk_choix(int r) {
    return garde([&] {
        programme.fenetre->choisieParUtilisateur(r);
        programme.modes->ListBox21Click();
    });
}

EMSCRIPTEN_KEEPALIVE int zk_apprentissage() {
    return garde([] { programme.modes->Apprentissage1Click(); });
}

// Opens the quiz's introduction box.
EMSCRIPTEN_KEEPALIVE int zk_interrogation() {
    return garde([] { programme.modes->interrogation1Click(); });
}

EMSCRIPTEN_KEEPALIVE int zk_mode() { return programme.modes->Mode; }

// The red region's bounding box in map pixels (x, y, width, height; width 0 when nothing is
// red), which the hint must not cover.
EMSCRIPTEN_KEEPALIVE const int* zk_zone_rouge() {
    const Bitmap& b = programme.carte->image();
    int gauche = b.largeur(), haut = b.hauteur(), droite = -1, bas = -1;
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x)
            if (b.pixel(x, y) == clRed) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    programme.zone = droite < 0 ? VueCarte::Zone{} : VueCarte::Zone{gauche, haut, droite - gauche + 1, bas - haut + 1};
    return &programme.zone.x;
}

}  // extern "C"
