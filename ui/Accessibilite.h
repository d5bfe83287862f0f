#pragma once

namespace zarkane {

// Lets screen readers see the map as a picture rather than an empty area. Safe to call more
// than once.
void installerAccessibilite();

}  // namespace zarkane
