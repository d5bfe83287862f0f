#pragma once

#include "support/DessinTexte.h"

#include <string>
#include <string_view>
#include <vector>

namespace zarkane::test {

// A plan in the symbols of DessinTexte.h whose regions are written as the letters 'A' to 'H'.
using Plan = std::vector<std::string>;

inline bool estRegion(char c) { return c >= 'A' && c <= 'H'; }

// The picture as DessinTexte.h writes it: the regions listed in `rouges` red, the others white.
inline std::string colorier(const Plan& plan, std::string_view rouges = "") {
    std::string s;
    for (const auto& ligne : plan) {
        if (!s.empty()) s += '\n';
        for (char c : ligne) s += estRegion(c) ? (rouges.find(c) == std::string_view::npos ? '.' : 'R') : c;
    }
    return s;
}

// The plan drawn with every region white.
inline Bitmap dessiner(const Plan& plan) {
    std::vector<std::string> lignes;
    for (const auto& ligne : plan) lignes.push_back(colorier({ligne}));
    return dessin(std::vector<std::string_view>(lignes.begin(), lignes.end()));
}

}  // namespace zarkane::test
