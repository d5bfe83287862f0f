#pragma once

class QWidget;

namespace zarkane {

// The main window's widgets stand at fixed places, as the form gives them, left to right. In a
// right-to-left window each stands mirrored in its parent: x becomes parent width − x − width.

// x of `w` in its parent as the form lays it out, whatever the window's direction.
int xLogique(const QWidget* w);
// Puts `w` at the form's x `x` in its parent, mirrored in a right-to-left window.
void placerLogique(QWidget* w, int x);
// Sizes `w` to its content keeping its form place: its left edge, mirrored its right one.
void ajusterTaille(QWidget* w);
// Mirrors every child of `conteneur`, and theirs where they are panels of the form: called
// once each time the window's direction flips.
void refleter(QWidget* conteneur);

}  // namespace zarkane
