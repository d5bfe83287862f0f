#include "Editions.h"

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

std::string fichierCarte(Edition e, std::string_view /*langue*/) { return std::string(donneesEdition(e).carte); }

}  // namespace zarkane
