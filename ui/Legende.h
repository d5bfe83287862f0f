#pragma once

#include <QString>
#include <Qt>

class QMessageBox;

namespace zarkane {

// Width, in logical pixels, that a window needs for its caption bar to show `titre` whole:
// the text in the title font (bold, as window managers draw it) with room for the window
// icon and the caption-bar boxes that `drapeaux` ask for.
int largeurLegende(const QString& titre, Qt::WindowFlags drapeaux);

// Makes a message box at least as wide as its caption needs; its text and buttons stay.
void elargirPourLegende(QMessageBox& boite);

}  // namespace zarkane
