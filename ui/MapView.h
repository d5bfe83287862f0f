#pragma once

#include "atlas/Bitmap.h"
#include "ui/AffichageCarte.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace zarkane {

// Shows the map picture unscaled at its top-left corner and reports presses and releases in
// map pixels. On a high-density screen it shows the display picture that suits the screen's
// ratio, with the picture's state carried over (AffichageCarte).
class MapView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAttenteBulleMs = 500;
    static constexpr int kDureeBulleMs = 2500;

    explicit MapView(QWidget* parent = nullptr);

    void setImage(const Bitmap* image);
    void setAffichage(AffichageCarte* affichage);
    void setBulle(const QString& texte) { bulle_ = texte; }
    const QString& bulle() const { return bulle_; }

    std::function<void(int x, int y)> onPress;
    std::function<void(int x, int y)> onRelease;

signals:
    void bulleAffichee();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPointF positionExacte(const QMouseEvent* event) const;
    Point pointCarte(const QMouseEvent* event);
    void afficherBulle();
    void suivreSouris(QPoint global);
    QRect zoneRouge() const;
    static QWidget* bulleVisible();

    const Bitmap* image_ = nullptr;
    AffichageCarte* affichage_ = nullptr;
    QString bulle_;
    QTimer attenteBulle_;
    bool bulleDejaMontree_ = false;
    QPoint souris_;  // last mouse position, widget coordinates
    std::optional<QPoint> sourisEcran_;  // the same in screen coordinates, as last seen by the map
};

}  // namespace zarkane
