#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace zarkane::art {

// The about box's logo: 130 × 40, full colour (reduced to 16 colours when saved).
QImage dessinerLogo();

// The exit notice's picture: 230 × 198, a hand holding the globe, with the program's name
// (reduced to 256 colours when saved).
QImage dessinerSortie();

// The program's icon, `taille` pixels square, with transparency.
QImage dessinerIcone(int taille);

// The same icon in shapes alone, for a scalable picture: the globe's lands as outlines with
// flat colours and gradients instead of the computed pixels of dessinerIcone.
void dessinerIconeVectorielle(QPainter& p, int taille);

// The program's name as a title, bold italic green with a white rim, its box centred
// on `centre`; `pixels`: font height.
void dessinerNom(QPainter& p, QPointF centre, double pixels);

// A red map pin whose point is at `pointe`, `hauteur` pixels tall.
void dessinerEpingle(QPainter& p, QPointF pointe, double hauteur);

}  // namespace zarkane::art
