#include "MapView.h"

#include "CurseurCarte.h"

#include "quiz/Bulle.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

#include <cmath>

namespace zarkane {

namespace {

// Widget coordinates are logical pixels, equal to map pixels at any device pixel ratio.
int versPixel(qreal v) { return static_cast<int>(std::floor(v)); }

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    attenteBulle_.setSingleShot(true);
    attenteBulle_.setInterval(kAttenteBulleMs);
    connect(&attenteBulle_, &QTimer::timeout, this, &MapView::afficherBulle);
    installerClavier();
}

void MapView::setImage(const Bitmap* image) {
    image_ = image;
    update();
}

void MapView::setAffichage(AffichageCarte* affichage) {
    affichage_ = affichage;
    update();
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_) {
        p.fillRect(rect(), palette().window());
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The ratio of what is painted on (the screen's, a grab's, or that of the picture render()
    // is redirected to), read at every paint: a window moved to a screen of another ratio
    // repaints at the new one.
    if (affichage_) {
        const QPaintDevice* cible = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
        const QImage& vue = affichage_->vue(*image_, (cible ? cible : p.device())->devicePixelRatioF());
        if (!vue.isNull()) {
            // The picture is already in device pixels: drawn one for one, at a whole device
            // pixel, outside the painter's scale (Qt's raster engine would resample it, and
            // at ratio 3 slowly).
            const QTransform d = p.deviceTransform();
            if (d.type() <= QTransform::TxScale && qFuzzyCompare(d.m11(), vue.devicePixelRatio()) &&
                qFuzzyCompare(d.m22(), vue.devicePixelRatio())) {
                const QTransform appareil = QTransform::fromTranslate(std::round(d.dx()), std::round(d.dy()));
                p.setWorldTransform(appareil * d.inverted() * p.worldTransform());
                p.drawImage(QRectF(0, 0, vue.width(), vue.height()), vue, QRectF(vue.rect()));
            } else {
                p.drawImage(QPoint(0, 0), vue);
            }
            return;
        }
    }
    const QImage vue(image_->donnees(), image_->largeur(), image_->hauteur(),
                     static_cast<qsizetype>(image_->octetsParLigne()), QImage::Format_RGB888);
    p.drawImage(QPoint(0, 0), vue);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    attenteBulle_.stop();
    QToolTip::hideText();
    if (onPress) {
        const Point p = pointCarte(event);
        onPress(p.x, p.y);
    }
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) {
        const Point p = pointCarte(event);
        onRelease(p.x, p.y);
    }
}

// The pointer in widget coordinates as the platform gave it. Qt hands a widget its position
// rounded to whole logical pixels, so on a screen of ratio 2 a press on the right half of a map
// pixel would land on the next one; the window-local position keeps the platform's own (device
// pixels divided by the ratio). An event made for this widget alone carries no window-local
// position of its own: its widget position stands.
QPointF MapView::positionExacte(const QMouseEvent* event) const {
    const QPointF exacte = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    const QPointF ecart = exacte - event->position();
    if (std::abs(ecart.x()) > 0.5 || std::abs(ecart.y()) > 0.5) return event->position();
    return exacte;
}

// The map point a press acts on: where a display picture is shown, what it shows under the
// device pixel pressed (AffichageCarte::pointVise); else the map pixel under the pointer.
Point MapView::pointCarte(const QMouseEvent* event) {
    const QPointF local = positionExacte(event);
    if (image_ && affichage_) {
        // Device pixels of the window; paintEvent draws the map's corner at the nearest whole one.
        const double ratio = devicePixelRatioF();
        const QPointF coin = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
        const QPointF appareil = local * ratio + coin;
        const QPoint pixel(static_cast<int>(std::floor(appareil.x() + 1e-6) - std::round(coin.x())),
                           static_cast<int>(std::floor(appareil.y() + 1e-6) - std::round(coin.y())));
        if (const auto p = affichage_->pointVise(*image_, ratio, pixel)) return *p;
    }
    return {versPixel(local.x()), versPixel(local.y())};
}

// The hint needs the mouse to move over the map, then rest. The map being entered under a
// mouse that has not moved (the window appearing, a box closing over it) starts nothing, nor
// does a move to the same spot.
void MapView::mouseMoveEvent(QMouseEvent* event) {
    souris_ = event->position().toPoint();
    suivreSouris(event->globalPosition().toPoint());
}

void MapView::enterEvent(QEnterEvent* event) {
    souris_ = event->position().toPoint();
    bulleDejaMontree_ = false;
    suivreSouris(event->globalPosition().toPoint());
}

// The first position the map learns of is where the mouse already was, not a move.
void MapView::suivreSouris(QPoint global) {
    const bool bouge = sourisEcran_ && global != *sourisEcran_;
    sourisEcran_ = global;
    if (bouge && !bulleDejaMontree_ && !bulle_.isEmpty()) attenteBulle_.start();
}

void MapView::leaveEvent(QEvent*) {
    attenteBulle_.stop();
    QToolTip::hideText();
}

// Qt's own delayed tooltip is replaced by the timer above.
bool MapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) return true;
    return QWidget::event(event);
}

// The hint never covers the red region: its place is the core's (placeBulle), in screen
// coordinates (logical pixels) within the screen's available area; none hides it.
void MapView::afficherBulle() {
    bulleDejaMontree_ = true;
    const QPoint souris = mapToGlobal(souris_);
    QToolTip::showText(souris, bulle_, this, QRect(), kDureeBulleMs);
    QWidget* bulle = bulleVisible();
    if (!bulle) {
        emit bulleAffichee();
        return;
    }
    Zone rouge = image_ ? zoneRouge(*image_) : Zone{};
    const QPoint coin = mapToGlobal(QPoint(rouge.x, rouge.y));
    rouge.x = coin.x();
    rouge.y = coin.y();
    const QRect ecran = screen()->availableGeometry();
    const auto place = placeBulle({souris.x(), souris.y()}, bulle->width(), bulle->height(), rouge,
                                  {ecran.x(), ecran.y(), ecran.width(), ecran.height()});
    if (!place) {
        bulle->hide();
        return;
    }
    bulle->move(place->x, place->y);
    emit bulleAffichee();
}

// Qt's tooltip window, found by the object name Qt gives it.
QWidget* MapView::bulleVisible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
    return nullptr;
}

// ---- The keyboard

void MapView::installerClavier() {
    setFocusPolicy(Qt::TabFocus);
    curseur_ = new CurseurCarte(this);
}

void MapView::setCurseur(const ImageCurseur& image, QPoint reference, bool contourSeul) {
    curseur_->setCurseur(image, reference, contourSeul);
}

void MapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    curseur_->setGeometry(rect());
}

void MapView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    curseur_->setCadre(true);
    if (onFocus) onFocus(true);
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    curseur_->setCadre(false);
    if (onFocus) onFocus(false);
}

void MapView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        if (onFleche) onFleche(Direction::Haut);
        return;
    case Qt::Key_Down:
        if (onFleche) onFleche(Direction::Bas);
        return;
    case Qt::Key_Left:
        if (onFleche) onFleche(Direction::Gauche);
        return;
    case Qt::Key_Right:
        if (onFleche) onFleche(Direction::Droite);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && onValider) onValider();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

}  // namespace zarkane
