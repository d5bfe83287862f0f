#include "Conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zarkane {

namespace {

bool blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Accepts [sign] digits [. digits] [(e|E) [sign] digits] with at least one mantissa digit.
bool nombreBienForme(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t chiffres = 0;
    while (i < t.size() && chiffre(t[i])) ++i, ++chiffres;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && chiffre(t[i])) ++i, ++chiffres;
    }
    if (chiffres == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exposant = 0;
        while (i < t.size() && chiffre(t[i])) ++i, ++exposant;
        if (exposant == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::int32_t convertirCoordonnee(std::string_view texte) {
    std::string_view t = texte;
    while (!t.empty() && blanc(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanc(t.back())) t.remove_suffix(1);
    // The quoted text is built only for an error: the 96 conversions of each press go without.
    const auto cite = [texte] {
        std::string c(1, '\'');
        c.append(texte).push_back('\'');
        return c;
    };
    if (!nombreBienForme(t)) throw ErreurConversion(cite() + " n'est pas une valeur numérique correcte");

    // The table's own texts are plain digits: read at once, no room for rounding or overflow.
    if (t.size() <= 9 && std::all_of(t.begin(), t.end(), chiffre)) {
        std::int32_t v = 0;
        for (const char c : t) v = v * 10 + (c - '0');
        return v;
    }

    // from_chars takes no leading '+' and ignores the locale.
    if (t.front() == '+') t.remove_prefix(1);
    double v = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Out of range with a negative exponent is an underflow: the value truncates to 0.
    const bool exposantNegatif = t.find("e-") != t.npos || t.find("E-") != t.npos;
    if (erreur == std::errc::result_out_of_range && exposantNegatif) return 0;
    const double tronque = std::trunc(v);
    if (erreur != std::errc{} || fin != t.data() + t.size() ||
        tronque < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        tronque > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        throw ErreurConversion(cite() + " est hors des limites d'une coordonnée");
    return static_cast<std::int32_t>(tronque);
}

}  // namespace zarkane
