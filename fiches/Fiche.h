#pragma once

#include "atlas/Editions.h"
#include "quiz/Series.h"
#include "textes/Catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

// The teacher's printed sheets (A4), each for one edition and in one language.
enum class GenreFiche {
    CarteMuette,    // the outlines and every number
    PlacerWilayas,  // the outlines without numbers, and names to number on them
    Corrige,        // the key of the "placer" sheet of the same series (of the blank map for all names)
};
inline constexpr std::int32_t kTousLesNoms = 0;

struct DemandeFiche {
    Edition edition = Edition::Wilayas48;
    GenreFiche genre = GenreFiche::CarteMuette;
    std::int32_t noms = 10;  // 10, 20 or kTousLesNoms
    std::int32_t serie = kPremiereSerie;
    std::string_view langue = "fr";  // a code of langues()
};

// The rows a sheet of `noms` names (kTousLesNoms: all) lists for series `serie` of a table of
// `n` rows: the first `noms` different rows met along the exercises' series k·(serie − 1) + 1,
// k·(serie − 1) + 2, … with k = ceil(noms / 10), so that 10 names are exactly that exercise
// series. Pure: the same numbers give the same rows in the same order everywhere.
std::vector<std::int32_t> nomsDeLaFiche(std::int32_t serie, std::int32_t noms, std::int32_t n);

// What the sheet says, in its language; the drawing is the shell's.
struct LigneFiche {
    std::int32_t numero = 0;  // the wilaya's number, row + 1
    std::string nom;          // in the sheet's language
    std::string francais;
    std::string arabe;
};

struct ContenuFiche {
    Sens sens = Sens::GaucheADroite;
    std::string titre;
    std::string nomClasse;  // empty on a key
    std::string consigne;
    std::vector<std::int32_t> numerosSurCarte;  // rows whose number the map shows
    std::vector<LigneFiche> liste;              // names to place, or the key's rows
    bool corrige = false;                       // the list is a key: number, French, Arabic
    bool lignesReponse = false;                 // a numbered line to write on for each number on the map
    // Every wilaya asked (the blank map, all names): the key of all names lies over the blank map,
    // a key of 10 or 20 names over the sheet of names to place of its series.
    bool tousLesNoms = false;
    std::string colonneNumero, colonneFrancais, colonneArabe;
    std::string pied;
};

// Throws std::invalid_argument (French message) for a language the catalogue lacks, a number
// of names other than 10, 20 or all, or a series outside kPremiereSerie … kDerniereSerie.
ContenuFiche composerFiche(const DemandeFiche& demande);

}  // namespace zarkane
