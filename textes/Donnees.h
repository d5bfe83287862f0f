#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The tables made from the catalogue's files (tools/textes/compiler.py); read through
// Catalogue.h.
namespace zarkane::donnees {

inline constexpr std::size_t kFormesMax = 6;  // Arabic has six plural forms

struct Entree {
    std::uint8_t formes;  // 0: not translated, the source text stands in
    std::array<std::string_view, kFormesMax> textes;
};

struct DonneesLangue {
    std::string_view code;
    std::string_view nom;
    bool droiteAGauche;
    std::span<const Entree> entrees;  // in the order of the ids
};

// The source language (French) first.
extern const std::span<const DonneesLangue> kLangues;
extern const std::span<const std::string_view> kIds;

}  // namespace zarkane::donnees
