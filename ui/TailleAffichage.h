#pragma once

#include <QProcessEnvironment>

#include <array>
#include <optional>

namespace zarkane {

// The display size: the whole program drawn larger through Qt's scale factor (fonts, widgets,
// the map from its 2×/3× pictures, presses in the same logical pixels). Qt reads that factor
// once, before the application object exists, so another size means starting again.

// In percent of the window the form lays out; 100 is the default.
inline constexpr std::array kTaillesAffichage{100, 125, 150, 200};

// The size `kept` stands for: itself when it is one of the list, else 100.
int tailleValide(std::optional<int> gardee);
// QT_SCALE_FACTOR's value for `taille` over the factor the session gives (`origine`, empty or
// not a positive number meaning 1); empty when nothing is to change (100 %).
QByteArray facteurPourTaille(const QByteArray& origine, int taille);

// Before the application object: the size kept (100 when none, or one not in the list)
// multiplied into QT_SCALE_FACTOR, whatever the user's session already asks. Returns that size.
int appliquerTailleEnregistree();
// The size applied at start (100 when appliquerTailleEnregistree did not run).
int tailleAffichage();
// This process's environment with QT_SCALE_FACTOR as the session gave it, for a new start.
QProcessEnvironment environnementDOrigine();

}  // namespace zarkane
