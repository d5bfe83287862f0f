#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarkane {

// What the program keeps between runs once the user has chosen it: the interface language, the
// display size and the high contrast, in zarkane.ini in the user's configuration folder
// (XDG_CONFIG_HOME/Zarkane on Linux). Nothing is written until one of them is chosen; each
// enregistrer… throws std::runtime_error with the reason when the file cannot be written.

// The language code kept, if the file holds one.
std::optional<std::string> langueEnregistree();
// Keeps `code`; throws std::runtime_error with the reason when the file cannot be written.
void enregistrerLangue(std::string_view code);
// The display size kept, in percent, if the file holds a number (checked by the caller).
std::optional<int> tailleEnregistree();
void enregistrerTaille(int pourcent);
// Whether the high contrast was chosen (false when nothing is kept).
bool contrasteEnregistre();
void enregistrerContraste(bool eleve);

}  // namespace zarkane
