#pragma once

#include "FenetreWeb.h"
#include "StockageWeb.h"
#include "VueCarte.h"

#include "session/Session.h"
#include "textes/Catalogue.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace zarkane {

// What the module keeps between the page's calls.
struct Programme {
    std::unique_ptr<FenetreWeb> fenetre;
    std::unique_ptr<Session> session;
    std::unique_ptr<VueCarte> vue;
    std::vector<std::uint8_t> curseur;  // the keyboard cursor's picture, RGBA
    StockageWeb stockage;
    std::vector<std::uint8_t> carteProgres;  // the map of "Mes progrès", RGBA
    std::string reponse;                     // the last answer given as text
};

extern Programme programme;

// The page's error box.
void montrerErreur(const char* texte);

// Runs `f`; an error is shown by the page's error box and the program carries on, as on the
// desktop: 0 when done, 1 after an error.
template <typename F>
int garde(F&& f) {
    try {
        f();
        return 0;
    } catch (const std::exception& e) {
        montrerErreur(e.what());
    } catch (...) {
        montrerErreur(std::string(texte(T::ErreurInconnue)).c_str());
    }
    return 1;
}

// A catalogue text as a string, for the page's calls.
inline std::string chaine(T id) { return std::string(texte(id)); }

// `texte` kept until the next answer, for the page to read.
inline const char* repondre(std::string texte) {
    programme.reponse = std::move(texte);
    return programme.reponse.c_str();
}

}  // namespace zarkane
