// The pupil chooser on the desktop.
#include "ChoixEleve.h"

#include "session/Session.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace zarkane {

namespace {

// A row's place in the choice's names.
constexpr int kRang = Qt::UserRole;
// Rows shown at once before the list scrolls: 12 of a class of 35 at a glance.
constexpr int kLignesVues = 12;

QString qu(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

DialogueEleve::DialogueEleve(const ChoixEleve& choix, QWidget* parent)
    : QDialog(parent), filtre_(new QLineEdit(this)), liste_(new QListWidget(this)), noms_(choix.noms) {
    setObjectName(QStringLiteral("QuiJoue"));
    setWindowTitle(qu(choix.titre));
    setAccessibleDescription(qu(choix.description));
    auto* question = new QLabel(qu(choix.texte), this);
    question->setObjectName(QStringLiteral("QuiJoue-texte"));
    auto* etiquette = new QLabel(qu(choix.filtre), this);
    etiquette->setBuddy(filtre_);
    filtre_->setObjectName(QStringLiteral("FiltreEleve"));
    filtre_->setClearButtonEnabled(true);
    filtre_->setAccessibleName(qu(choix.filtre));
    liste_->setObjectName(QStringLiteral("ListeEleves"));
    liste_->setAccessibleName(qu(choix.texte));
    liste_->setUniformItemSizes(true);
    // One whole name a row: never cut, the window as wide as the longest (within the screen),
    // else a scroll bar.
    liste_->setTextElideMode(Qt::ElideNone);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (std::size_t i = 0; i < noms_.size(); ++i) {
        auto* item = new QListWidgetItem(qu(noms_[i]), liste_);
        item->setData(kRang, static_cast<int>(i));
        // Each name from its own side, as the page's rows (dir="auto"): an Arabic one from the right.
        item->setTextAlignment(Qt::AlignAbsolute | Qt::AlignVCenter |
                               (item->text().isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (choix.choisi >= 0 && choix.choisi < liste_->count()) liste_->setCurrentRow(choix.choisi);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(boutons, &QDialogButtonBox::accepted, this, &DialogueEleve::accepterSiChoisi);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemActivated, this, &DialogueEleve::accepterSiChoisi);
    connect(filtre_, &QLineEdit::textChanged, this, &DialogueEleve::filtrer);
    connect(liste_, &QListWidget::currentRowChanged, this,
            [boutons](int r) { boutons->button(QDialogButtonBox::Ok)->setEnabled(r >= 0); });
    // Arrows in the field move in the list, so a pupil types then goes down without leaving it.
    filtre_->installEventFilter(this);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(question);
    disposition->addWidget(etiquette);
    disposition->addWidget(filtre_);
    disposition->addWidget(liste_, 1);
    disposition->addWidget(boutons);

    // As wide as the longest name and tall enough for kLignesVues rows, within the screen.
    const QFontMetrics fm = liste_->fontMetrics();
    int large = fm.horizontalAdvance(question->text());
    for (const std::string& n : noms_) large = std::max(large, fm.horizontalAdvance(qu(n)));
    const int ligne = std::max(liste_->sizeHintForRow(0), fm.height());
    const QRect ecran = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int marges = 4 * style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    liste_->setMinimumWidth(std::min(large + marges, ecran.width() * 3 / 4));
    liste_->setMinimumHeight(ligne * std::min(kLignesVues, std::max(4, liste_->count())) + 2 * liste_->frameWidth());
    setMaximumSize(ecran.size() * 9 / 10);
    filtre_->setFocus();
}

int DialogueEleve::choisi() const {
    const QListWidgetItem* item = liste_->currentItem();
    return result() == Accepted && item && !item->isHidden() ? item->data(kRang).toInt() : -1;
}

void DialogueEleve::accepterSiChoisi() {
    const QListWidgetItem* item = liste_->currentItem();
    if (item && !item->isHidden()) accept();
}

// The rows the filter keeps; the selection on the first of them when it hid the selected one.
void DialogueEleve::filtrer(const QString& filtre) {
    const std::string f = filtre.toStdString();
    QListWidgetItem* premier = nullptr;
    for (int r = 0; r < liste_->count(); ++r) {
        QListWidgetItem* item = liste_->item(r);
        const bool garde = Session::eleveTrouve(noms_[static_cast<std::size_t>(item->data(kRang).toInt())], f);
        item->setHidden(!garde);
        if (garde && !premier) premier = item;
    }
    if (!liste_->currentItem() || liste_->currentItem()->isHidden()) liste_->setCurrentItem(premier);
    if (!premier) liste_->setCurrentRow(-1);
}

bool DialogueEleve::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == filtre_ && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Down || touche == Qt::Key_Up || touche == Qt::Key_PageDown || touche == Qt::Key_PageUp) {
            QCoreApplication::sendEvent(liste_, evenement);
            return true;
        }
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            accepterSiChoisi();
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

}  // namespace zarkane
