#include "Editions.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zarkane {

const DonneesEdition& donneesEdition(Edition e) {
    static const DonneesEdition e48{Edition::Wilayas48,       T::Edition48,  48,   tableLivree(),
                                    generees::nomsArabes48(), "algerie.bmp", false, generees::limites48()};
    static const DonneesEdition e58{Edition::Wilayas58,       T::Edition58,     58,    generees::colonnes58(),
                                    generees::nomsArabes58(), "algerie-58.bmp", true, generees::limites58()};
    static const DonneesEdition e69{Edition::Wilayas69,       T::Edition69,     69,    generees::colonnes69(),
                                    generees::nomsArabes69(), "algerie-69.bmp", true, generees::limites69()};
    switch (e) {
    case Edition::Wilayas48: return e48;
    case Edition::Wilayas58: return e58;
    case Edition::Wilayas69: return e69;
    }
    throw std::invalid_argument("Édition inconnue");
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
