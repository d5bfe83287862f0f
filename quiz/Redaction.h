#pragma once

#include "Fenetre.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace zarkane {

// What the modes last wrote in each label and told a screen reader, kept as the way to write
// it: in another language the same state is written again in the new words.
class Redaction {
public:
    // Where a writing goes; the last one is the exercise's description.
    static constexpr std::size_t kPlaces = 8;
    static constexpr std::size_t kDescription = 7;

    // Writes at once and keeps `ecrire` for later.
    void faire(std::size_t place, std::function<void()> ecrire) {
        ecrire();
        places_[place] = {++rang_, std::move(ecrire)};
    }
    // Everything kept, written again in the order it was first written (a later writing over a
    // label wins, as it did).
    void refaire() const {
        std::array<const Place*, kPlaces> ordre{};
        for (std::size_t i = 0; i < kPlaces; ++i) ordre[i] = &places_[i];
        std::sort(ordre.begin(), ordre.end(), [](const Place* a, const Place* b) { return a->rang < b->rang; });
        for (const Place* p : ordre)
            if (p->ecrire) p->ecrire();
    }

private:
    struct Place {
        std::uint64_t rang = 0;
        std::function<void()> ecrire;
    };
    std::array<Place, kPlaces> places_{};
    std::uint64_t rang_ = 0;
};

inline std::size_t place(Etiquette e) { return static_cast<std::size_t>(e); }

}  // namespace zarkane
