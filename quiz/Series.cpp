#include "Series.h"

#include <algorithm>
#include <numeric>

namespace zarkane {

namespace {

// SplitMix64: a fixed, portable mix, so the same seed gives the same shuffle everywhere
// (the standard library's distributions may differ between implementations).
std::uint64_t melanger(std::uint64_t& etat) {
    std::uint64_t z = (etat += 0x9E37'79B9'7F4A'7C15u);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9u;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBu;
    return z ^ (z >> 31);
}

// Uniform in 0 .. borne - 1, without the bias of a plain modulo.
std::uint32_t tirerSous(std::uint64_t& etat, std::uint32_t borne) {
    const std::uint64_t limite = UINT64_MAX - UINT64_MAX % borne;
    std::uint64_t v;
    do v = melanger(etat);
    while (v >= limite);
    return static_cast<std::uint32_t>(v % borne);
}

// One shuffle of 0 .. n - 1 per cycle and table size (Fisher-Yates).
std::vector<std::int32_t> permutation(std::int64_t cycle, std::int32_t n) {
    std::vector<std::int32_t> p(static_cast<std::size_t>(n));
    std::iota(p.begin(), p.end(), 0);
    std::uint64_t etat =
        (static_cast<std::uint64_t>(cycle) << 16) ^ static_cast<std::uint64_t>(n) ^ 0x5A41'524B'414E'4500u;
    for (std::int32_t i = n - 1; i > 0; --i)
        std::swap(p[static_cast<std::size_t>(i)], p[tirerSous(etat, static_cast<std::uint32_t>(i) + 1)]);
    return p;
}

}  // namespace

std::vector<std::int32_t> ordreSerie(std::int32_t numero, std::int32_t n) {
    if (n <= 0) return {};
    const std::int32_t longueur = std::min(kQuestionsParSerie, n);
    const std::int32_t parCycle = (n + longueur - 1) / longueur;
    // Numbers below 1 are not offered; they still give a series, numbered on from 1 backwards.
    const std::int64_t rang = static_cast<std::int64_t>(numero) - kPremiereSerie;
    const std::int64_t cycle = rang >= 0 ? rang / parCycle : (rang - parCycle + 1) / parCycle;
    const std::int64_t place = rang - cycle * parCycle;
    const std::vector<std::int32_t> p = permutation(cycle, n);
    // The last series of a cycle runs past the shuffle's end and wraps to its start, which the
    // earlier positions of that series, all at or after longueur, never reach: all different.
    std::vector<std::int32_t> serie;
    for (std::int32_t i = 0; i < longueur; ++i)
        serie.push_back(p[static_cast<std::size_t>((place * longueur + i) % n)]);
    return serie;
}

std::int32_t serieSuivante(std::int32_t numero) {
    return numero >= kDerniereSerie || numero < kPremiereSerie ? kPremiereSerie : numero + 1;
}

}  // namespace zarkane
