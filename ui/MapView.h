#pragma once

#include "atlas/Bitmap.h"
#include "quiz/AspectCurseur.h"
#include "quiz/Curseur.h"
#include "quiz/Reglages.h"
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
    static constexpr int kAttenteBulleMs = zarkane::kAttenteBulleMs;
    static constexpr int kDureeBulleMs = zarkane::kDureeBulleMs;

    explicit MapView(QWidget* parent = nullptr);

    void setImage(const Bitmap* image);
    void setAffichage(AffichageCarte* affichage);
    void setBulle(const QString& texte) { bulle_ = texte; }
    const QString& bulle() const { return bulle_; }

    std::function<void(int x, int y)> onPress;
    std::function<void(int x, int y)> onRelease;

    // The keyboard: the map takes the focus by Tab only, so clicks leave the focus where it was.
    // Arrows move the cursor, Enter and Space press on its wilaya.
    std::function<void(bool aLeFocus)> onFocus;
    std::function<void(Direction)> onFleche;
    std::function<void()> onValider;
    // The cursor as the core draws it, in map pixels, and its reference point; empty: none.
    // `contourSeul`: only the region's edge is drawn (the region is red and stays so).
    void setCurseur(const ImageCurseur& image, QPoint reference, bool contourSeul = false);
    class CurseurCarte* curseur() const {
        return curseur_;
    }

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
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF positionExacte(const QMouseEvent* event) const;
    Point pointCarte(const QMouseEvent* event);
    void installerClavier();
    void afficherBulle();
    void suivreSouris(QPoint global);
    static QWidget* bulleVisible();

    const Bitmap* image_ = nullptr;
    AffichageCarte* affichage_ = nullptr;
    QString bulle_;
    QTimer attenteBulle_;
    bool bulleDejaMontree_ = false;
    QPoint souris_;                      // last mouse position, widget coordinates
    std::optional<QPoint> sourisEcran_;  // the same in screen coordinates, as last seen by the map
    class CurseurCarte* curseur_ = nullptr;
};

}  // namespace zarkane
