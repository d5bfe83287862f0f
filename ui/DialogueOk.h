#pragma once

#include <QDialog>

class QKeyEvent;
class QPushButton;

namespace zarkane {

// A small fixed window closed by its OK button (result Accepted) or its close box
// (result Rejected). It has no cancel button, so Escape does nothing.
class DialogueOk : public QDialog {
    Q_OBJECT

public:
    // boutonsCadre: the caption-bar boxes besides the close box.
    explicit DialogueOk(QWidget* parent, Qt::WindowFlags boutonsCadre);

protected:
    // Gives the form's OK button the standard OK glyph and makes it the default button.
    void preparerBoutonOk(QPushButton* bouton);

    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zarkane
