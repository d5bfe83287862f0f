#pragma once

class QLabel;

namespace zarkane {

// Makes a picture label draw its pixmap magnified by repeating pixels, never smoothed, at any
// device pixel ratio, keeping its alignment or its stretch. For labels without a frame.
void peindreSansLissage(QLabel* image);

}  // namespace zarkane
