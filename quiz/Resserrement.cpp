#include "Resserrement.h"

#include <algorithm>

namespace zarkane {

int etirementPour(int largeur, int place) {
    if (largeur <= place) return 100;
    if (place <= 0) return kEtirementMin;
    // Rounded down: the narrowed label ends at or before the room's edge.
    const long long proportion = 100LL * place / largeur;
    return static_cast<int>(std::clamp<long long>(proportion, kEtirementMin, 100));
}

int etirementMesure(int place, const std::function<int(int etirement)>& largeurA) {
    const int naturelle = largeurA(100);
    if (naturelle <= place) return 100;
    for (int e = std::min(etirementPour(naturelle, place), 99); e > kEtirementMin; --e)
        if (largeurA(e) <= place) return e;
    return kEtirementMin;
}

}  // namespace zarkane
