#include "Conversion.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// For a well-formed text whose digits are not all zero: whether its value is below 1 in
// magnitude, i.e. the power of ten of its first significant digit is negative.
bool moinsQueUn(std::string_view t) {
    constexpr long long kBorne = 1'000'000'000'000LL;  // beyond any text's digit count
    std::size_t i = (t.front() == '+' || t.front() == '-') ? 1 : 0;
    long long puissance = 0;  // of the first significant digit, before the exponent
    bool trouve = false;
    long long entiers = 0;
    for (; i < t.size() && chiffre(t[i]); ++i)
        if (trouve || t[i] != '0') trouve = true, ++entiers;
    if (trouve) puissance = entiers - 1;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && chiffre(t[i]); ++i)
            if (!trouve) {
                --puissance;
                trouve = t[i] != '0';
            }
    long long exposant = 0;
    if (i < t.size()) {  // 'e' or 'E'
        ++i;
        const bool negatif = t[i] == '-';
        if (t[i] == '+' || t[i] == '-') ++i;
        for (; i < t.size(); ++i) exposant = std::min(kBorne, exposant * 10 + (t[i] - '0'));
        if (negatif) exposant = -exposant;
    }
    return puissance + exposant < 0;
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

    double v = 0;
    bool horsLimites = false;
    bool entier = false;  // the whole text was read
#if defined(__cpp_lib_to_chars)
    // from_chars takes no leading '+' and ignores the locale.
    if (t.front() == '+') t.remove_prefix(1);
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    horsLimites = erreur == std::errc::result_out_of_range;
    entier = (erreur == std::errc{} || horsLimites) && fin == t.data() + t.size();
#else
    // No floating-point from_chars in this C++ library (emscripten's): strtod, whose C library
    // there knows no locale but "C". The grammar was checked above, so no hexadecimal, no "inf".
    const std::string copie(t);
    char* fin = nullptr;
    errno = 0;
    v = std::strtod(copie.c_str(), &fin);
    horsLimites = errno == ERANGE;
    entier = fin == copie.c_str() + copie.size();
#endif
    // Out of a double's range and below 1 is an underflow: the value truncates to 0.
    if (horsLimites && moinsQueUn(t)) return 0;
    const double tronque = std::trunc(v);
    if (horsLimites || !entier || tronque < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        tronque > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        throw ErreurConversion(cite() + " est hors des limites d'une coordonnée");
    return static_cast<std::int32_t>(tronque);
}

}  // namespace zarkane
