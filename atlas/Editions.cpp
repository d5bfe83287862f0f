#include "Editions.h"

#include <stdexcept>

namespace zarkane {

const DonneesEdition& donneesEdition(Edition e) {
    static const DonneesEdition e48{Edition::Wilayas48,       T::Edition48, 48,   tableLivree(),
                                    generees::nomsArabes48(), "algerie.bmp",       false};
    static const DonneesEdition e58{Edition::Wilayas58,       T::Edition58, 58,  generees::colonnes58(),
                                    generees::nomsArabes58(), "algerie-58.bmp",    true};
    static const DonneesEdition e69{Edition::Wilayas69,       T::Edition69, 69,  generees::colonnes69(),
                                    generees::nomsArabes69(), "algerie-69.bmp",    true};
    switch (e) {
    case Edition::Wilayas48: return e48;
    case Edition::Wilayas58: return e58;
    case Edition::Wilayas69: return e69;
    }
    throw std::invalid_argument("Édition inconnue");
}

}  // namespace zarkane
