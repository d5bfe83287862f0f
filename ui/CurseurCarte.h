#pragma once

#include <QImage>
#include <QWidget>

namespace zarkane {

// Drawn over the map, for the keyboard: a focus frame while the map has the focus, and the
// cursor's wilaya, tinted blue (never red, the highlight's colour) and ringed at its reference
// point so that the smallest region shows. Lets every mouse event through to the map.
class CurseurCarte : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kCouleur = qRgb(0, 90, 255);

    explicit CurseurCarte(QWidget* carte);

    // masque: the region's pixels, in map pixels (any non-zero alpha); a null image, no cursor.
    void setCurseur(const QImage& masque, QPoint reference, bool contourSeul = false);
    bool curseurVisible() const { return !masque_.isNull(); }
    void setCadre(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage teinte_;  // the region tinted and outlined, map pixels
    bool contourSeul_ = false;
    QImage masque_;
    QPoint reference_;
    bool cadre_ = false;
};

}  // namespace zarkane
