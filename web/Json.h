#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zarkane {

// The module's structured answers to the page: JSON objects whose fields the page reads by name.
class Json {
public:
    // `s` as a JSON string (UTF-8 passed through).
    static std::string chaine(std::string_view s) {
        std::string r = "\"";
        for (char c : s) {
            switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\t': r += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char u[8];
                    std::snprintf(u, sizeof u, "\\u%04x", c);
                    r += u;
                } else {
                    r += c;
                }
            }
        }
        return r + '"';
    }

    Json& texte(std::string_view nom, std::string_view valeur) { return brut(nom, chaine(valeur)); }
    Json& nombre(std::string_view nom, long long valeur) { return brut(nom, std::to_string(valeur)); }
    Json& oui(std::string_view nom, bool valeur) { return brut(nom, valeur ? "true" : "false"); }
    // A value already written as JSON (an object, an array).
    Json& brut(std::string_view nom, std::string_view json) {
        corps_ += corps_.empty() ? "{" : ",";
        corps_ += chaine(nom);
        corps_ += ':';
        corps_ += json;
        return *this;
    }
    std::string fin() const { return corps_.empty() ? "{}" : corps_ + '}'; }

    // A JSON array of the elements of `c`, each written by `f` as JSON.
    template <typename C, typename F>
    static std::string tableau(const C& c, F&& f) {
        std::string r = "[";
        for (const auto& e : c) {
            if (r.size() > 1) r += ',';
            r += f(e);
        }
        return r + ']';
    }

private:
    std::string corps_;
};

}  // namespace zarkane
