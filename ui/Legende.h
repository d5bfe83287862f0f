#pragma once

#include <QString>

class QMessageBox;

namespace zarkane {

// Width, in logical pixels, that a window needs for its caption bar to show `titre` whole:
// the text in the title font (bold, as window managers draw it) with room for the window
// icon and the minimize, maximize and close boxes, which some window managers draw even on
// windows that do not ask for them.
int largeurLegende(const QString& titre);

// Makes a message box at least as wide as its caption needs; its text and buttons stay.
void elargirPourLegende(QMessageBox& boite);

}  // namespace zarkane
