#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarkane {

// What the program keeps between runs once the user has chosen it: the interface language,
// in zarkane.ini in the user's configuration folder (XDG_CONFIG_HOME/Zarkane on Linux). Nothing
// is written until a language is chosen.

// The language code kept, if the file holds one.
std::optional<std::string> langueEnregistree();
// Keeps `code`; throws std::runtime_error with the reason when the file cannot be written.
void enregistrerLangue(std::string_view code);

}  // namespace zarkane
