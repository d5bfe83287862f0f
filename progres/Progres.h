#pragma once

#include "atlas/Editions.h"
#include "quiz/Exercices.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zarkane {

// What a pupil has answered, kept between runs: per edition, per exercise and per wilaya.
// Rows are the edition's table rows.

// How many of a wilaya's last answers are kept, oldest first.
inline constexpr std::size_t kDernieresReponses = 8;
// The answers, from the last, that decide whether a wilaya is known.
inline constexpr std::size_t kReponsesPourConnue = 3;

// A wilaya's band on the map of "Mes progrès":
//  - PasDemandee: never asked in that exercise;
//  - AReviser: asked, and one of its last 3 answers (all, when fewer) was wrong;
//  - Connue: its last 3 answers were right;
//  - EnCours: answered right once or twice, never wrong.
// A wilaya is thus known after three right answers in a row, a mistake or not before them.
enum class Bande { PasDemandee, AReviser, Connue, EnCours };

struct SuiviWilaya {
    std::int32_t demandes = 0;
    std::int32_t justes = 0;
    std::string dernieres;                         // 'j' right, 'f' wrong, oldest first
    std::map<std::int32_t, std::int32_t> donnees;  // row given instead -> times

    Bande bande() const;
    // Right answers in a row at the end of `dernieres`.
    std::int32_t serieJuste() const;
    bool vide() const { return demandes == 0; }
    friend bool operator==(const SuiviWilaya&, const SuiviWilaya&) = default;
};

// One exercise in one edition.
struct Carnet {
    std::map<std::int32_t, SuiviWilaya> wilayas;  // rows asked at least once
    std::optional<std::int64_t> record;           // best time at 10 of 10, ms

    void repondre(std::int32_t demandee, std::int32_t donnee, bool juste);
    Bande bande(std::int32_t ligne) const;
    bool vide() const { return wilayas.empty() && !record; }
    friend bool operator==(const Carnet&, const Carnet&) = default;
};

// Two wilayas taken for each other, both ways counted together.
struct Confusion {
    std::int32_t a = 0, b = 0;  // rows, a < b
    std::int32_t fois = 0;
    friend bool operator==(const Confusion&, const Confusion&) = default;
};

// What an exercise's carnet adds up to, for the counts beside the map.
struct Comptes {
    std::int32_t demandes = 0, justes = 0;
    std::int32_t pasDemandees = 0, aReviser = 0, connues = 0, enCours = 0;
    friend bool operator==(const Comptes&, const Comptes&) = default;
};

struct CleCarnet {
    Edition edition = Edition::Wilayas48;
    Exercice exercice = Exercice::Situer;
    auto operator<=>(const CleCarnet&) const = default;
};

// One pupil's progress.
struct ProgresEleve {
    std::map<CleCarnet, Carnet> carnets;

    const Carnet* carnet(Edition e, Exercice x) const;
    Carnet& carnet(Edition e, Exercice x) { return carnets[{e, x}]; }
    bool vide() const;
    friend bool operator==(const ProgresEleve&, const ProgresEleve&) = default;
};

// Everything kept on the device: the pupils by name. The empty name is the pupil of a
// device nobody named pupils on (shown as "Moi"); "Anonyme" is never kept.
struct Progres {
    std::map<std::string, ProgresEleve> eleves;

    bool vide() const;
    friend bool operator==(const Progres&, const Progres&) = default;
};

// The most confused pairs, most often first (ties: lower rows first); at most `nombre`.
std::vector<Confusion> confusions(const Carnet& carnet, std::size_t nombre);
// Over the edition's n rows.
Comptes comptes(const Carnet& carnet, std::int32_t n);

// Adds `ajout` to `base`: counts and confusions summed, `ajout`'s last answers after
// `base`'s (the last kDernieresReponses kept), the better record. `ajout` holds what one copy
// of the program recorded since it last read the file, so two copies open at once keep both.
void fusionner(Progres& base, const Progres& ajout);
void fusionner(Carnet& base, const Carnet& ajout);

// The questions of a revision series over the edition's n rows: min(10, n) different rows.
// At least min(7, rows to revise) are to revise; each row weighs more the more of its last
// answers were wrong, and half as much for each right answer in a row it ends with (up to 6),
// so a wilaya answered right several times in a row comes back less often. The same carnet
// gives the same series.
std::vector<std::int32_t> serieRevision(const Carnet& carnet, std::int32_t n);

}  // namespace zarkane
