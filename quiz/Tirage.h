#pragma once

#include <cstdint>

namespace zarkane {

// The question draw: a 64-bit linear congruential generator with a fixed start state,
// so every run asks the same wilayas in the same order.
class Generateur {
public:
    static constexpr std::uint64_t kEtatDepart = 22'695'478;  // 1 × 0x015A4E35 + 1
    static constexpr std::uint64_t kMultiplicateur = 0x0000015A00004E35;

    // Index in 0 .. n − 1; 0 without advancing when n ≤ 0.
    std::int32_t tirer(std::int32_t n);
    std::uint64_t etat() const { return etat_; }

private:
    std::uint64_t etat_ = kEtatDepart;
};

// The program's one generator, at its start state before main() runs.
Generateur& generateurProgramme();

// Draws from the program's generator.
std::int32_t Tirage(std::int32_t n);

}  // namespace zarkane
