#include "Tirage.h"

namespace zarkane {

namespace {

// Constant-initialised, so it holds the start state before any code of the program runs.
constinit Generateur programme;

}  // namespace

std::int32_t Generateur::tirer(std::int32_t n) {
    if (n <= 0) return 0;
    etat_ = etat_ * kMultiplicateur + 1;  // unsigned arithmetic: modulo 2^64
    const auto v = static_cast<std::uint32_t>(etat_ >> 32) & 0x7FFF'FFFFu;
    return static_cast<std::int32_t>(v % static_cast<std::uint32_t>(n));
}

Generateur& generateurProgramme() { return programme; }

std::int32_t Tirage(std::int32_t n) { return programme.tirer(n); }

}  // namespace zarkane
