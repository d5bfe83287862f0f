/*
 * Registers with Qt a factory that presents zarkane::MapView widgets to screen readers as a
 * graphic and returns null for other objects; a static local keeps repeated calls from registering
 * it again.
 */
#include "Accessibilite.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace zarkane {

namespace {

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    if (classe == QLatin1String("zarkane::MapView") && objet && objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installerAccessibilite() {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
}

}  // namespace zarkane
