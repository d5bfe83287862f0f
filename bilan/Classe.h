#pragma once

#include "progres/Format.h"
#include "progres/Progres.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zarkane {

// One file given to the class view: a pupil's hand-in, a shared device's whole progress file.
struct SourceClasse {
    std::string nom;    // as the teacher knows it (the file's name), for messages
    std::string texte;  // its bytes
};

// A file set aside, and why (in the current language).
struct FichierRefuse {
    std::string nom;
    std::string raison;
};

struct EleveClasse {
    std::string prenom;  // as kept in the file; empty for a device nobody named pupils on
    std::string nom;     // as the class view shows it: unique within the class
    std::string source;  // the file it came from
    ProgresEleve progres;
};

struct Classe {
    std::vector<EleveClasse> eleves;  // by shown name
    std::vector<FichierRefuse> refuses;
    // Same first name, different pupils: each kept apart, named with its file. Shown names.
    std::vector<std::vector<std::string>> homonymes;
};

// Reads every source. A pupil found again with answers that only add to an earlier copy's
// (every count as large or larger) is the same pupil handed in later: the larger copy counts,
// once. Two copies of a first name where neither holds the other are two pupils, both kept.
// The unnamed pupil of a device is named after its file.
Classe lireClasse(const std::vector<SourceClasse>& sources);

// Whether `tard` holds everything `tot` holds: the same pupil, `tard` answered since.
bool contient(const ProgresEleve& tard, const ProgresEleve& tot);

// The share of the exercise's pupils who know a wilaya, in bands drawn from dark (nobody) to
// light (three quarters and more), so that they read in black and white; PasDemandee apart,
// when no pupil was asked it.
enum class BandeClasse { PasDemandee, Personne, MoinsDeLaMoitie, MoinsDeTroisQuarts, TroisQuartsEtPlus };
inline constexpr int kBandesClasse = 5;
// `interroges`: pupils asked this wilaya; `eleves`: pupils with answers in the exercise.
BandeClasse bandeClasse(std::int32_t connaissent, std::int32_t interroges, std::int32_t eleves);

// One pupil's counts in one exercise, from the progress's own band rule.
struct LigneEleve {
    std::string nom;
    std::int32_t connues = 0, enCours = 0, aReviser = 0, pasDemandees = 0;
    std::int32_t demandes = 0, justes = 0;
};

struct WilayaClasse {
    std::int32_t connaissent = 0;  // pupils whose band is "known"
    std::int32_t interroges = 0;   // pupils asked it at least once
    std::int32_t aReviser = 0;
    BandeClasse bande = BandeClasse::PasDemandee;
};

// Two wilayas taken for each other across the class.
struct ConfusionClasse {
    std::int32_t a = 0, b = 0;  // rows, a < b
    std::int32_t eleves = 0;    // pupils who confused them at least once
    std::int32_t fois = 0;      // all of their times together
};

struct BilanClasse {
    CleCarnet cle;
    std::int32_t eleves = 0;                  // pupils of the class
    std::int32_t interroges = 0;              // of them, those with answers in this exercise
    std::vector<WilayaClasse> wilayas;        // by row
    std::vector<std::int32_t> moinsConnues;   // rows asked, least known first
    std::vector<ConfusionClasse> confusions;  // most pupils first
    std::vector<LigneEleve> lignes;           // one per pupil, in the class's order
};

// The class for one edition and exercise; `moins` and `paires` bound the two lists.
BilanClasse bilanClasse(const Classe& classe, CleCarnet cle, std::size_t moins = 10, std::size_t paires = 10);

// Who knows a wilaya, who is still at it, and what the class takes it for.
struct DetailWilaya {
    std::vector<std::string> connaissent, enCours, aReviser, jamais;
    struct Prise {
        std::int32_t ligne = 0;   // the row given instead
        std::int32_t eleves = 0;  // pupils who gave it
        std::int32_t fois = 0;
    };
    std::vector<Prise> prisePour;  // most pupils first
};
DetailWilaya detailWilaya(const Classe& classe, CleCarnet cle, std::int32_t ligne);

// The editions and exercises the class has answers in, in the menus' order.
std::vector<CleCarnet> carnetsDeLaClasse(const Classe& classe);

}  // namespace zarkane
