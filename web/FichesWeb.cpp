// The module's entry points for the teacher's sheets (fichier › Fiches à imprimer…).
#include "atlas/Editions.h"
#include "fiches/Fiche.h"
#include "textes/Catalogue.h"

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace zarkane;

namespace {

// clang-format off
EM_JS(void, pageErreurFiche, (const char* texte), { Module.fenetre.erreur(UTF8ToString(texte)); });
// clang-format on

// Runs `f`; an error is shown by the page's error box and the program carries on.
template <typename F>
int garde(F&& f) {
    try {
        f();
        return 0;
    } catch (const std::exception& e) {
        pageErreurFiche(e.what());
    } catch (...) {
        pageErreurFiche(std::string(texte(T::ErreurInconnue)).c_str());
    }
    return 1;
}

}  // namespace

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
