#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

// Writes one JSON value, its objects' and arrays' commas put in as it goes:
//   Json j; j.objet().cle("n").valeur(3).cle("noms").tableau().valeur("Adrar").fin().fin();
// Strings are UTF-8, written as they are but for the characters JSON escapes.
class Json {
public:
    Json& objet();
    Json& tableau();
    Json& fin();  // of the innermost open object or array
    Json& cle(std::string_view nom);
    Json& valeur(std::string_view texte);
    Json& valeur(const char* texte) { return valeur(std::string_view(texte)); }
    Json& valeur(const std::string& texte) { return valeur(std::string_view(texte)); }
    Json& valeur(bool oui);
    Json& valeur(std::int32_t n) { return valeur(static_cast<std::int64_t>(n)); }
    Json& valeur(std::int64_t n);
    // Finite only; as many digits as it takes to read the same number back.
    Json& valeur(double x);
    template <typename V>
    Json& champ(std::string_view nom, const V& v) {
        return cle(nom).valeur(v);
    }

    // The text written so far; complete once every object and array is closed.
    const std::string& texte() const { return s_; }

private:
    void avant();
    std::string s_;
    std::vector<bool> vides_;  // per open object or array: nothing in it yet
    std::string fermetures_;   // per open object or array: '}' or ']'
    bool apresCle_ = false;
};

// The module's answers to the page as flat JSON objects, field by field, whose fields the page
// reads by name: Objet().texte("nom", n).nombre("x", 3).fin(). Strings are written by Json.
class ObjetJson {
public:
    // `s` as a JSON string.
    static std::string chaine(std::string_view s) { return Json().valeur(s).texte(); }

    ObjetJson& texte(std::string_view nom, std::string_view valeur) { return brut(nom, chaine(valeur)); }
    ObjetJson& nombre(std::string_view nom, long long valeur) { return brut(nom, std::to_string(valeur)); }
    ObjetJson& oui(std::string_view nom, bool valeur) { return brut(nom, valeur ? "true" : "false"); }
    // A value already written as JSON (an object, an array).
    ObjetJson& brut(std::string_view nom, std::string_view json) {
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
