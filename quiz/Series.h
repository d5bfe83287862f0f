#pragma once

#include <cstdint>
#include <vector>

namespace zarkane {

inline constexpr std::int32_t kQuestionsParSerie = 10;
inline constexpr std::int32_t kPremiereSerie = 1;
inline constexpr std::int32_t kDerniereSerie = 999;

// The rows asked by series `numero` of a table of `n` rows: min(10, n) different rows, the same
// on every machine and every run. Series come in cycles of ceil(n / 10): the series of one cycle
// walk through one shuffle of all the rows, so each cycle asks every row. Empty when n <= 0.
std::vector<std::int32_t> ordreSerie(std::int32_t numero, std::int32_t n);

// The number after `numero`, back to the first after the last.
std::int32_t serieSuivante(std::int32_t numero);

}  // namespace zarkane
