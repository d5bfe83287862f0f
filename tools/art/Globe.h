#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

namespace zarkane::art {

// How the Earth is seen: orthographic view from far away, centred on (lon0, lat0).
struct Vue {
    double lon0 = 3.0;      // degrees east
    double lat0 = 28.0;     // degrees north
    bool graticule = true;  // faint meridians and parallels every 30 degrees
    bool algerie = true;    // Algeria in the program's highlight red
    bool lacs = true;       // inland seas and lakes
};

// The globe as a disc `diametre` pixels across, lit from the upper left, transparent
// outside the disc. Each pixel averages sur × sur samples.
QImage dessinerGlobe(int diametre, const Vue& vue, int sur = 4);

// The same globe in shapes alone (lands as outlines, light as gradients), its disc
// `diametre` across with its top-left corner at `coin`.
void dessinerGlobeVectoriel(QPainter& p, QPointF coin, double diametre, const Vue& vue);

// Where the point (lon, lat), in degrees, falls in that picture (pixels from its top-left
// corner); false when it is on the far side.
bool projeter(double lon, double lat, const Vue& vue, double diametre, QPointF& point);

}  // namespace zarkane::art
