#pragma once

#include "Reglages.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarkane {

// The form in which a name and a typed prefix are compared: code points, case folded (full
// folding of the Latin letters: "É" and "é" are one, "ß" is "ss"), a letter followed by a
// combining French accent composed into one ("e" + U+0301 is "é"). An unaccented letter stays
// apart from its accented forms. Text is UTF-8; a malformed byte stands for U+FFFD.
std::u32string cleComparaison(std::string_view texte);

// Whether `texte` begins with `prefixe`, compared by their keys (cleComparaison).
bool commencePar(std::string_view texte, std::string_view prefixe);

// Whether a word of `texte` begins with `filtre`, compared as the type-ahead compares (an Arabic
// word also after its article): "zoh" finds "Fatima-Zohra", "ج" finds "جميلة" and "الجيلالي".
// An empty filter finds every text.
bool motCommencePar(std::string_view texte, std::string_view filtre);

// Removes the last character as the user sees it (a grapheme: a letter and its combining
// marks, an emoji sequence joined by U+200D, a flag's two regional indicators) from UTF-8 text.
void retirerDernierCaractere(std::string& texte);

// Type-ahead search of the list of names: each typed character is added to a prefix, emptied
// first when kPauseMs or more have passed since the previous key; Backspace removes the last
// character instead. Times are milliseconds from any origin, given by the caller.
class RechercheFrappe {
public:
    static constexpr std::int64_t kPauseMs = kPauseFrappeMs;

    RechercheFrappe() = default;
    // Resumes a search from its state: the prefix (UTF-8) and the time of the previous key.
    RechercheFrappe(std::string prefixe, std::optional<std::int64_t> derniereMs);

    // One typed character (UTF-8); returns the first row that begins with the prefix, an Arabic
    // name also after its article ("ج" finds "الجزائر"), or -1 when none does (nothing should
    // happen).
    int caractere(std::string_view texte, std::int64_t maintenantMs, std::span<const std::string> lignes);
    // Backspace; an empty prefix selects row 0.
    int retourArriere(std::int64_t maintenantMs, std::span<const std::string> lignes);

    const std::string& prefixe() const { return prefixe_; }
    std::optional<std::int64_t> derniereMs() const { return derniereMs_; }

private:
    void oublierSiPause(std::int64_t maintenantMs);
    int chercher(std::span<const std::string> lignes) const;

    std::string prefixe_;
    std::optional<std::int64_t> derniereMs_;
};

}  // namespace zarkane
