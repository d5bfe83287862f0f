/*
 * Takes over a label's painting to enlarge its pixmap by repeating pixels. An event filter catches
 * the label's paint events, finds the rectangle the pixmap fills, rescales a cached copy when
 * needed and draws that copy.
 */
#include "PixelsNets.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace zarkane {

namespace {

class PeintreSansLissage : public QObject {
public:
    explicit PeintreSansLissage(QLabel* image) : QObject(image), image_(image) {}

    bool eventFilter(QObject* objet, QEvent* event) override {
        if (objet != image_ || event->type() != QEvent::Paint) return false;
        const QPixmap pixmap = image_->pixmap();
        if (pixmap.isNull()) return false;
        const QRect contenu = image_->contentsRect();
        const QRect cible = image_->hasScaledContents()
                                ? contenu
                                : QStyle::alignedRect(image_->layoutDirection(), image_->alignment(),
                                                      pixmap.deviceIndependentSize().toSize(), contenu);
        // Scaled here to the device pixels it covers, so the painter only copies.
        const qreal ratio = image_->devicePixelRatioF();
        // At ratio 1.5, a target 100 wide takes 150 device pixels.
        const QSize taille(static_cast<int>(std::lround(cible.width() * ratio)),
                           static_cast<int>(std::lround(cible.height() * ratio)));
        // The scaled copy is kept until the size, the ratio or the pixmap changes.
        if (taille != cache_.size() || ratio != cache_.devicePixelRatio() || pixmap.cacheKey() != cle_) {
            cache_ = pixmap.toImage().scaled(taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            cache_.setDevicePixelRatio(ratio);
            cle_ = pixmap.cacheKey();
        }
        QPainter p(image_);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(cible.topLeft(), cache_);
        // True ends the event here; otherwise QLabel would paint its own pixmap over this one.
        return true;
    }

private:
    QLabel* image_;
    QImage cache_;
    qint64 cle_ = 0;
};

}  // namespace

// The label is the filter's parent, so it deletes it.
void peindreSansLissage(QLabel* image) { image->installEventFilter(new PeintreSansLissage(image)); }

}  // namespace zarkane
