// convertirCoordonnee against a reference built from obviously correct pieces: a regular
// expression for the grammar, strtod in the C locale for the value, then truncation and the
// 32-bit range checked in long double.
#include "atlas/Conversion.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

std::optional<std::int32_t> reference(const std::string& texte) {
    static const std::regex grammaire(
        R"([ \t\r\n\f\v]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t\r\n\f\v]*)");
    if (!std::regex_match(texte, grammaire)) return std::nullopt;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    const double v = strtod_l(texte.c_str(), nullptr, c);  // ±HUGE_VAL on overflow, tiny or 0 on underflow
    const long double t = std::trunc(static_cast<long double>(v));
    if (!std::isfinite(v) || t < -2147483648.0L || t > 2147483647.0L) return std::nullopt;
    return static_cast<std::int32_t>(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille > 4096) return 0;
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    if (texte.find('\0') != std::string::npos) return 0;  // strtod would stop there
    std::optional<std::int32_t> obtenu;
    try {
        obtenu = zarkane::convertirCoordonnee(texte);
    } catch (const zarkane::ErreurConversion&) {}
    const std::optional<std::int32_t> attendu = reference(texte);
    if (obtenu != attendu) {
        std::fprintf(stderr, "texte '%s': obtenu %s, attendu %s\n", texte.c_str(),
                     obtenu ? std::to_string(*obtenu).c_str() : "erreur",
                     attendu ? std::to_string(*attendu).c_str() : "erreur");
        std::abort();
    }
    return 0;
}
