#include "ListeWilayas.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

#include <utility>

namespace zarkane {

namespace {

constexpr int kHauteurLigne = 13;                     // pixels
constexpr int kRoleNom = Qt::UserRole;                // the French name, which the type-ahead matches
const char* const kPoliceArabe = "Noto Sans Arabic";  // Debian package fonts-noto-core

class DelegueLigne : public QStyledItemDelegate {
public:
    DelegueLigne(const int& hauteur, QObject* parent) : QStyledItemDelegate(parent), hauteur_(hauteur) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), hauteur_};
    }
    // A row with its Arabic name: the French one on the first line, from the left; the Arabic
    // one under it, from the right as Arabic is read (the painter shapes it and sets it
    // right to left).
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant nom = index.data(kRoleNom);
        if (!nom.isValid()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString arabe = index.data(Qt::DisplayRole).toString().section(QLatin1Char('\n'), 1);
        o.text.clear();
        const QWidget* w = o.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QRect zone = style->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(2, 0, -2, 0);
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                  o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRect(zone.left(), zone.top(), zone.width(), kHauteurLigne), Qt::AlignLeft | Qt::AlignVCenter,
                    nom.toString());
        p->drawText(QRect(zone.left(), zone.top() + kHauteurLigne, zone.width(), zone.height() - kHauteurLigne),
                    Qt::AlignRight | Qt::AlignVCenter, arabe);
        p->restore();
    }

private:
    const int& hauteur_;
};

// The list's face, falling back on the Arabic one for the glyphs it lacks.
QFont policeAvecArabe(const QFont& base) {
    QFont f = base;
    f.setFamilies({base.family(), QString::fromLatin1(kPoliceArabe)});
    return f;
}

}  // namespace

ListeWilayas::ListeWilayas(QWidget* parent)
    : QListWidget(parent),
      typeAhead_([] { return QDateTime::currentMSecsSinceEpoch(); }),
      hauteurLigne_(kHauteurLigne) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new DelegueLigne(hauteurLigne_, this));
    // Selection, not the current row: focus alone moves the current row without selecting.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (parProgramme_ || selectedItems().isEmpty()) return;
        changeePendantAppui_ = true;
        if (parValidation_) return;
        signalerChoix();
    });
}

void ListeWilayas::signalerChoix() { QMetaObject::invokeMethod(this, &ListeWilayas::choisie, Qt::QueuedConnection); }

QStringList ListeWilayas::lignes() const {
    QStringList l;
    for (int r = 0; r < count(); ++r) l << nomDeLigne(r);
    return l;
}

QString ListeWilayas::nomDeLigne(int ligne) const {
    const QListWidgetItem* i = item(ligne);
    if (!i) return {};
    const QVariant nom = i->data(kRoleNom);
    return nom.isValid() ? nom.toString() : i->text();
}

void ListeWilayas::nommerLigne(int ligne, const QString& francais, const QString& arabe) {
    QListWidgetItem* i = item(ligne);
    if (!i) return;
    if (arabe.isEmpty()) {
        i->setText(francais);
        i->setData(kRoleNom, QVariant());
        i->setData(Qt::FontRole, QVariant());
        i->setData(Qt::AccessibleTextRole, QVariant());
        return;
    }
    ensurePolished();  // the font comes from the style sheet
    i->setText(francais + QLatin1Char('\n') + arabe);
    i->setData(kRoleNom, francais);
    i->setData(Qt::FontRole, policeAvecArabe(font()));
    i->setData(Qt::AccessibleTextRole, francais + QStringLiteral(", ") + arabe);
}

void ListeWilayas::setDeuxLignes(bool oui) {
    ensurePolished();
    QFont arabe = font();
    arabe.setFamilies({QString::fromLatin1(kPoliceArabe)});
    const int hauteur = oui ? kHauteurLigne + QFontMetrics(arabe).height() : kHauteurLigne;
    if (hauteur == hauteurLigne_) return;
    hauteurLigne_ = hauteur;
    doItemsLayout();
}

void ListeWilayas::selectionnerParProgramme(int ligne) {
    parProgramme_ = true;
    setCurrentRow(ligne);
    parProgramme_ = false;
    if (QListWidgetItem* i = item(ligne)) scrollToItem(i);
}

void ListeWilayas::choisirParFrappe(int ligne) {
    if (ligne < 0) return;
    if (currentRow() == ligne && item(ligne)->isSelected()) {
        if (!parValidation_) signalerChoix();  // the same row again still counts as a choice
    } else {
        setCurrentRow(ligne);  // reports through itemSelectionChanged
    }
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
        if (QAccessibleInterface* cellule =
                vue && vue->tableInterface() ? vue->tableInterface()->cellAt(r, 0) : nullptr) {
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
    if (parValidation_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (currentItem() && currentItem()->isSelected()) signalerChoix();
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
    // By validation, a double click is one choice: the question after it is not answered too.
    const bool secondClic = std::exchange(secondClic_, false);
    if (event->button() == Qt::LeftButton && sous.isValid() && sous.row() == currentRow() &&
        (parValidation_ ? !secondClic : appuiSurLaLigneChoisie_ && !changeePendantAppui_))
        signalerChoix();
    appuiSurLaLigneChoisie_ = false;
}

// Qt sends no press for the second click of a double click on the same row, only this.
void ListeWilayas::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex sous = indexAt(event->position().toPoint());
    secondClic_ = parValidation_ && sous.isValid() && sous.row() == currentRow();
    QListWidget::mouseDoubleClickEvent(event);
}

}  // namespace zarkane
