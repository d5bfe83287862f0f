/*
 * Turns a widget's form x into its real x and back with one reflection: in a parent 200 wide, a
 * widget 50 wide at 10 goes to 140, and 140 gives 10 again.
 */
#include "Miroir.h"

#include <QWidget>

namespace zarkane {

namespace {

int miroir(const QWidget* w, int x) { return w->parentWidget()->width() - x - w->width(); }

}  // namespace

int xLogique(const QWidget* w) { return w->isRightToLeft() && w->parentWidget() ? miroir(w, w->x()) : w->x(); }

void placerLogique(QWidget* w, int x) { w->move(w->isRightToLeft() && w->parentWidget() ? miroir(w, x) : x, w->y()); }

void ajusterTaille(QWidget* w) {
    // Read before the resize, since the mirrored x depends on the width.
    const int x = xLogique(w);
    w->adjustSize();
    placerLogique(w, x);
}

void refleter(QWidget* conteneur) {
    for (QWidget* w : conteneur->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        w->move(miroir(w, w->x()), w->y());
        if (w->objectName().startsWith(QLatin1String("Panel"))) refleter(w);
    }
}

}  // namespace zarkane
