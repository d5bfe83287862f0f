#include "DialogueOk.h"

#include <QApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace zarkane {

namespace {

// A style's standard icon, looked up the first time it is drawn or measured. The look-up
// searches the icon themes and costs about as much as building the main window's widgets,
// and the program does not need it until a box is shown.
class IconeStandardDifferee final : public QIconEngine {
public:
    IconeStandardDifferee(QStyle::StandardPixmap type, QWidget* widget) : type_(type), widget_(widget) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icone().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icone().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icone().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icone().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icone().availableSizes(mode, state);
    }
    bool isNull() override { return icone().isNull(); }
    QIconEngine* clone() const override { return new IconeStandardDifferee(*this); }

private:
    const QIcon& icone() {
        if (!resolue_) {
            const QWidget* w = widget_.data();
            icone_ = (w ? w->style() : QApplication::style())->standardIcon(type_, nullptr, w);
            resolue_ = true;
        }
        return icone_;
    }

    QStyle::StandardPixmap type_;
    QPointer<QWidget> widget_;
    QIcon icone_;
    bool resolue_ = false;
};

}  // namespace

DialogueOk::DialogueOk(QWidget* parent, Qt::WindowFlags boutonsCadre)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | boutonsCadre) {}

void DialogueOk::preparerBoutonOk(QPushButton* bouton) {
    bouton->setIcon(QIcon(new IconeStandardDifferee(QStyle::SP_DialogOkButton, bouton)));
    bouton->setDefault(true);
}

void DialogueOk::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zarkane
