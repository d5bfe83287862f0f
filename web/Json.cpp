/*
 * Builds JSON text by appending to one string, with a stack of open containers that tells where
 * commas go and which bracket closes next. Each value or opening bracket first passes through
 * avant(), which settles the separator. Misplaced keys and closings throw instead of producing
 * broken text.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zarkane {

void Json::avant() {
    // A value that follows a key needs no comma, since the key already wrote its own.
    if (apresCle_) {
        apresCle_ = false;
        return;
    }
    if (!vides_.empty()) {
        if (!vides_.back()) s_ += ',';
        vides_.back() = false;
    }
}

Json& Json::objet() {
    avant();
    s_ += '{';
    vides_.push_back(true);
    fermetures_ += '}';
    return *this;
}

Json& Json::tableau() {
    avant();
    s_ += '[';
    vides_.push_back(true);
    fermetures_ += ']';
    return *this;
}

Json& Json::fin() {
    // Both stacks are pushed and popped together, so checking one is enough.
    if (fermetures_.empty() || apresCle_) throw std::logic_error("Json::fin: nothing open, or a key without value");
    s_ += fermetures_.back();
    fermetures_.pop_back();
    vides_.pop_back();
    return *this;
}

Json& Json::cle(std::string_view nom) {
    if (fermetures_.empty() || fermetures_.back() != '}' || apresCle_)
        throw std::logic_error("Json::cle: a key outside an object");
    // Writing the name as a value gives it its comma and escapes. The flag is set only afterwards,
    // or avant() would consume it here.
    valeur(nom);
    s_ += ':';
    apresCle_ = true;
    return *this;
}

Json& Json::valeur(std::string_view t) {
    avant();
    s_ += '"';
    for (char c : t) {
        switch (c) {
        case '"': s_ += "\\\""; break;
        case '\\': s_ += "\\\\"; break;
        case '\n': s_ += "\\n"; break;
        case '\t': s_ += "\\t"; break;
        default:
            // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast they
            // would be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(c));
                s_ += u;
            } else {
                s_ += c;
            }
        }
    }
    s_ += '"';
    return *this;
}

Json& Json::valeur(bool oui) {
    avant();
    s_ += oui ? "true" : "false";
    return *this;
}

Json& Json::valeur(std::int64_t n) {
    avant();
    s_ += std::to_string(n);
    return *this;
}

Json& Json::valeur(double x) {
    // Checked before avant(), so a refused number leaves the text and the flags untouched.
    if (!std::isfinite(x)) throw std::invalid_argument("Json: a number that is not finite");
    avant();
    // The fewest digits that read back as the same double.
    char t[32];
    // For 0.25, one digit reads back as another number and two digits match; 17 are enough for any
    // double.
    for (int chiffres = 1; chiffres <= 17; ++chiffres) {
        std::snprintf(t, sizeof t, "%.*g", chiffres, x);
        if (std::strtod(t, nullptr) == x) break;
    }
    s_ += t;
    return *this;
}

}  // namespace zarkane
