#pragma once

#include "quiz/AspectCurseur.h"

#include <QImage>
#include <QWidget>

namespace zarkane {

// Drawn over the map, for the keyboard: a focus frame while the map has the focus, and the
// cursor as the core draws it (quiz/AspectCurseur.h). Lets every mouse event through to the map.
class CurseurCarte : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kCouleur = qRgb(kBordCurseur[0], kBordCurseur[1], kBordCurseur[2]);

    explicit CurseurCarte(QWidget* carte);

    // The core's picture of the cursor (map pixels); an empty one, no cursor.
    void setCurseur(const ImageCurseur& image, QPoint reference, bool contourSeul = false);
    bool curseurVisible() const { return !teinte_.isNull(); }
    void setCadre(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage teinte_;  // the region tinted and outlined, map pixels, at origine_
    QPoint origine_;
    bool contourSeul_ = false;
    QPoint reference_;
    bool cadre_ = false;
};

}  // namespace zarkane
