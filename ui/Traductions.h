#pragma once

#include <string_view>

namespace zarkane {

// Loads Qt's own texts ("Oui", "Non", the standard dialogs' …) in the language `code` into the
// running application, in place of those loaded before; French by default.
// Returns false when the translation file is not installed.
bool installerTraductions(std::string_view code = "fr");

}  // namespace zarkane
