#pragma once

#include "Classe.h"

#include "textes/Catalogue.h"

#include <string>
#include <vector>

namespace zarkane {

// The class report's texts in one language; the drawing (PDF, window, page) is the shell's.
struct ContenuBilan {
    Sens sens = Sens::GaucheADroite;
    Edition edition = Edition::Wilayas48;
    std::string titre, eleves;
    std::string legende;
    std::vector<std::string> nomsBandes;  // by BandeClasse
    std::vector<BandeClasse> bandes;      // by row
    std::string titreMoinsConnues;
    std::vector<std::string> moinsConnues;
    std::string titreConfusions;
    std::vector<std::string> confusions;
    std::vector<std::string> colonnes;             // pupil, known, in progress, to revise, not asked, right
    std::vector<std::vector<std::string>> lignes;  // one per pupil, as the columns
    std::vector<std::string> remarques;            // same first names, files not read
    std::string pied;
};

// A wilaya's name in the language: Arabic for "ar", the French name otherwise.
std::string nomWilaya(Edition e, std::int32_t ligne, const Langue& langue);

ContenuBilan composerBilan(const Classe& classe, const BilanClasse& bilan, const Langue& langue);

}  // namespace zarkane
