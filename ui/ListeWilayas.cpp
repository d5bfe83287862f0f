#include "ListeWilayas.h"

#include <QAccessible>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace zarkane {

namespace {

constexpr int kHauteurLigne = 13;  // pixels

class DelegueLigne : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kHauteurLigne};
    }
};

}  // namespace

ListeWilayas::ListeWilayas(QWidget* parent)
    : QListWidget(parent), typeAhead_([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new DelegueLigne(this));
    // Selection, not the current row: focus alone moves the current row without selecting.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (parProgramme_ || selectedItems().isEmpty()) return;
        changeePendantAppui_ = true;
        signalerChoix();
    });
}

void ListeWilayas::signalerChoix() { QMetaObject::invokeMethod(this, &ListeWilayas::choisie, Qt::QueuedConnection); }

QStringList ListeWilayas::lignes() const {
    QStringList l;
    for (int r = 0; r < count(); ++r) l << item(r)->text();
    return l;
}

void ListeWilayas::selectionnerParProgramme(int ligne) {
    parProgramme_ = true;
    setCurrentRow(ligne);
    parProgramme_ = false;
    if (QListWidgetItem* i = item(ligne)) scrollToItem(i);
}

void ListeWilayas::choisirParFrappe(int ligne) {
    if (ligne < 0) return;
    if (currentRow() == ligne && item(ligne)->isSelected())
        signalerChoix();  // the same row again still counts as a choice
    else
        setCurrentRow(ligne);  // reports through itemSelectionChanged
    scrollToItem(item(ligne));
}

void ListeWilayas::decrireLigne(int ligne, const QString& texte) {
    for (int r = 0; r < count(); ++r) {
        const QString description = r == ligne ? texte : QString();
        QListWidgetItem* i = item(r);
        if (i->data(Qt::AccessibleDescriptionRole).toString() == description) continue;
        i->setData(Qt::AccessibleDescriptionRole, description);
        if (!QAccessible::isActive()) continue;
        QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(this);
        if (QAccessibleInterface* cellule = vue && vue->tableInterface() ? vue->tableInterface()->cellAt(r, 0) : nullptr) {
            QAccessibleEvent changement(cellule, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changement);
        }
    }
}

// Qt makes row 0 current when the list takes the focus with no current row, which draws its
// focus frame as if it were chosen; until the user chooses, no row is current.
void ListeWilayas::focusInEvent(QFocusEvent* event) {
    const bool aucuneCourante = !currentIndex().isValid();
    QListWidget::focusInEvent(event);
    if (aucuneCourante && selectedItems().isEmpty()) selectionModel()->clearCurrentIndex();
}

// Typed characters and Backspace go to the type-ahead only, never also to the list's own
// keyboard search, so one key press makes at most one choice.
void ListeWilayas::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace) {
        choisirParFrappe(typeAhead_.retourArriere(lignes()));
        return;
    }
    const QString texte = event->text();
    const bool imprimable = !texte.isEmpty() && texte.at(0).isPrint() &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (imprimable) {
        choisirParFrappe(typeAhead_.caractere(texte, lignes()));
        return;
    }
    QListWidget::keyPressEvent(event);
}

// A click on the row that is already selected is still a choice: in a quiz the asked wilaya
// may be the row left selected by the previous answer.
void ListeWilayas::mousePressEvent(QMouseEvent* event) {
    changeePendantAppui_ = false;
    const QModelIndex sous = indexAt(event->position().toPoint());
    appuiSurLaLigneChoisie_ = sous.isValid() && sous.row() == currentRow() && item(sous.row())->isSelected();
    QListWidget::mousePressEvent(event);
}

void ListeWilayas::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const QModelIndex sous = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && appuiSurLaLigneChoisie_ && !changeePendantAppui_ && sous.isValid() &&
        sous.row() == currentRow())
        signalerChoix();
    appuiSurLaLigneChoisie_ = false;
}

}  // namespace zarkane
