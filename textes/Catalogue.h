#pragma once

#include "textes/Ids.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zarkane {

// Every text the program shows or says, by id, in each language of the catalogue (textes/).
// Texts are UTF-8; values go where a text has {1}, {2}, …

enum class Sens { GaucheADroite, DroiteAGauche };

struct Langue {
    std::string_view code;  // "fr", "ar", …
    std::string_view nom;   // in its own language, as a menu offers it
    Sens sens;
};

// Every language of the catalogue, French (the program's own) first.
std::span<const Langue> langues();

// The language texts are given in: French until another is chosen.
const Langue& langue();
// false when the catalogue has no such language; nothing changes then.
bool choisirLangue(std::string_view code);
// The catalogue's language of code `code`; null when it has none.
const Langue* langueDeCode(std::string_view code);

// In the current language; an id not yet translated gives the French text.
std::string_view texte(T id);
std::string_view texte(T id, const Langue& langue);
// The French text, as it stands whatever the language.
std::string_view texteFrancais(T id);
// Whether the language has its own text for the id rather than the French one standing in;
// always for French, never for a language the catalogue does not have.
bool traduit(T id, const Langue& langue);

// In a right-to-left language each value comes wrapped in U+2068 … U+2069 (first strong
// isolate … pop directional isolate), so numbers and Latin names keep their own order.
std::string formater(T id, std::initializer_list<std::string_view> valeurs);
// The form for the number n in the current language's plural rule.
std::string formaterPluriel(T id, std::int64_t n, std::initializer_list<std::string_view> valeurs);
// Puts the values in a text's {1}, {2}, …; a place with no value is left as it stands.
std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs);

std::string_view nomId(T id);
std::optional<T> idDeNom(std::string_view nom);

}  // namespace zarkane
