#pragma once

namespace zarkane {

// Loads Qt's own French texts ("Oui", "Non" ...) into the running application.
// Returns false when the translation file is not installed.
bool installerTraductions();

}  // namespace zarkane
