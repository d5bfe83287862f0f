#include "MapView.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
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
    if (onPress) onPress(versPixel(event->position().x()), versPixel(event->position().y()));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (onRelease) onRelease(versPixel(event->position().x()), versPixel(event->position().y()));
}

// The hint shows once the mouse has rested, once per visit of the map.
void MapView::mouseMoveEvent(QMouseEvent* event) {
    souris_ = event->position().toPoint();
    if (!bulleDejaMontree_ && !bulle_.isEmpty()) attenteBulle_.start();
}

void MapView::enterEvent(QEnterEvent* event) {
    souris_ = event->position().toPoint();
    bulleDejaMontree_ = false;
    if (!bulle_.isEmpty()) attenteBulle_.start();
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

void MapView::afficherBulle() {
    bulleDejaMontree_ = true;
    QToolTip::showText(mapToGlobal(souris_), bulle_, this, QRect(), kDureeBulleMs);
    emit bulleAffichee();
}

}  // namespace zarkane
