#include "DialogueOk.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace zarkane {

DialogueOk::DialogueOk(QWidget* parent, Qt::WindowFlags boutonsCadre)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | boutonsCadre)
{
}

void DialogueOk::preparerBoutonOk(QPushButton* bouton)
{
    bouton->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, bouton));
    bouton->setDefault(true);
}

void DialogueOk::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zarkane
