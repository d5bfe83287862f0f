#include "Editions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zarkane {

const DonneesEdition& donneesEdition(Edition e) {
    static const DonneesEdition e48{Edition::Wilayas48,       T::Edition48,  48,   tableLivree(),
                                    generees::nomsArabes48(), "algerie.bmp", true, generees::limites48()};
    static const DonneesEdition e58{Edition::Wilayas58,       T::Edition58,     58,   generees::colonnes58(),
                                    generees::nomsArabes58(), "algerie-58.bmp", true, generees::limites58()};
    static const DonneesEdition e69{Edition::Wilayas69,       T::Edition69,     69,   generees::colonnes69(),
                                    generees::nomsArabes69(), "algerie-69.bmp", true, generees::limites69()};
    switch (e) {
    case Edition::Wilayas48: return e48;
    case Edition::Wilayas58: return e58;
    case Edition::Wilayas69: return e69;
    }
    throw std::invalid_argument("Édition inconnue");
}

PlaceScolaire placeScolaire(std::int32_t numero) {
    // The nine territorial programming spaces of the national land-use plan (SNAT 2030, law
    // 10-02 of 29 June 2010), each read as a region and a direction: Nord-Ouest, Nord-Centre,
    // Nord-Est (the Tell, the littoral included), Hauts Plateaux Ouest, Centre, Est, Sud-Ouest,
    // Sud-Est and Grand Sud (the Sahara, "au sud"). A wilaya created since 1984 lies in its
    // mother's space, except El Aricha (63), on the steppe south of Tlemcen's Tell: Hauts
    // Plateaux Ouest.
    using enum Milieu;
    using enum Cap;
    static constexpr PlaceScolaire kNO{Tell, NordOuest}, kNC{Tell, Nord}, kNE{Tell, NordEst}, kHO{HautsPlateaux, Ouest},
        kHC{HautsPlateaux, Centre}, kHE{HautsPlateaux, Est}, kSO{Sahara, SudOuest}, kSE{Sahara, SudEst},
        kGS{Sahara, Sud};
    static constexpr std::array<PlaceScolaire, 69> kPlaces{
        kSO, kNC, kHC, kHE, kHE, kNC, kSE, kSO, kNC, kNC,       // 1 Adrar .. 10 Bouira
        kGS, kHE, kNO, kHO, kNC, kNC, kHC, kNE, kHE, kHO,       // 11 Tamanrasset .. 20 Saïda
        kNE, kNO, kNE, kNE, kNE, kNC, kNO, kHC, kNO, kSE,       // 21 Skikda .. 30 Ouargla
        kNO, kHO, kGS, kHE, kNC, kNE, kSO, kHO, kSE, kHE,       // 31 Oran .. 40 Khenchela
        kNE, kNC, kNE, kNC, kHO, kNO, kSE, kNO,                 // 41 Souk Ahras .. 48 Relizane
        kSO, kSO, kSE, kSO, kGS, kGS, kSE, kGS, kSE, kSE,       // 49 Timimoun .. 58 El Meniaa
        kHC, kHE, kSE, kHE, kHO, kHO, kHC, kHC, kNC, kHC, kHO,  // 59 Aflou .. 69 El Abiodh Sidi Cheikh
    };
    if (numero < 1 || numero > static_cast<std::int32_t>(kPlaces.size()))
        throw std::out_of_range("numéro de wilaya hors de 1–69");
    return kPlaces[static_cast<std::size_t>(numero - 1)];
}

std::string fichierCarte(Edition e, std::string_view langue) {
    // The languages tools/mapgen letters the map in, besides French.
    static constexpr std::string_view kLettrees[] = {"ar"};
    std::string nom(donneesEdition(e).carte);
    if (std::find(std::begin(kLettrees), std::end(kLettrees), langue) == std::end(kLettrees)) return nom;
    const std::size_t point = nom.rfind('.');
    return nom.insert(point, "-" + std::string(langue));
}

const DonneesEdition* editionDe(const TableWilayas& table) {
    for (Edition e : kEditions) {
        const DonneesEdition& d = donneesEdition(e);
        const ColonnesSource& c = d.colonnes;
        if (table.ListBox21 == c.ListBox9 && table.ListBox22 == c.ListBox10 && table.ListBox23 == c.ListBox11 &&
            table.ListBox24 == c.ListBox12)
            return &d;
    }
    return nullptr;
}

}  // namespace zarkane
