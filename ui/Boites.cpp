// The modal boxes the session opens.
#include "ChoixEleve.h"
#include "Legende.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace zarkane {

// Takes Win32-style flags and answers with the matching ID codes, on top of a QMessageBox that
// blocks until it is closed.
std::int32_t TForm1::MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags,
                                const std::string& description) {
    QMessageBox boite(this);
    boite.setFont(policeDesBoites());
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setText(QString::fromStdString(texte));
    // The icon sits in bits 4 to 7 and the button set in the low four bits, so each is masked out
    // before it is compared. An icon value other than the two tested shows none.
    const std::uint32_t icone = flags & 0xF0;
    boite.setIcon(icone == MB_ICONQUESTION      ? QMessageBox::Question
                  : icone == MB_ICONINFORMATION ? QMessageBox::Information
                                                : QMessageBox::NoIcon);
    const bool ouiNon = (flags & 0x0F) == MB_YESNO;
    boite.setStandardButtons(ouiNon ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    // MB_DEFBUTTON2 counts only in a Yes/No box, where it makes Enter answer No; a box with OK
    // alone ignores it.
    boite.setDefaultButton(!ouiNon ? QMessageBox::Ok : flags & MB_DEFBUTTON2 ? QMessageBox::No : QMessageBox::Yes);
    // Must follow setStandardButtons(), since it walks the buttons the box already has.
    donnerIconesBoutons(boite);
    if (!description.empty()) boite.setAccessibleDescription(QString::fromStdString(description));
    elargirPourLegende(boite);
    // Qt takes a lone OK, or the No beside a Yes, as the button for Escape, so closing the box
    // that way gives IDOK or IDNO.
    switch (boite.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Ok: return IDOK;
    default: return IDCANCEL;  // closed without a button
    }
}

// Where the style puts icons on buttons (xcb), each box's fresh icons, once painted, add pixmap
// cache entries (up to its 10 MB) and about 240 bytes that nothing frees: the window's own
// copies instead, the same pictures.
void TForm1::donnerIconesBoutons(QMessageBox& boite) {
    for (QAbstractButton* b : boite.buttons()) {
        if (b->icon().isNull()) continue;  // the style draws none
        QStyle::StandardPixmap image;
        switch (boite.standardButton(b)) {
        case QMessageBox::Ok: image = QStyle::SP_DialogOkButton; break;
        case QMessageBox::Yes: image = QStyle::SP_DialogYesButton; break;
        case QMessageBox::No: image = QStyle::SP_DialogNoButton; break;
        default: continue;
        }
        // The icon is made on the first box that needs it and stays in iconesBoutons_ after that
        // box is gone.
        auto i = iconesBoutons_.find(image);
        if (i == iconesBoutons_.end()) i = iconesBoutons_.insert(image, style()->standardIcon(image, nullptr, &boite));
        b->setIcon(*i);
    }
}

// Returns the index in boutons of the button clicked: with three choices, the second gives 1 and
// Escape gives 2.
std::int32_t TForm1::BoiteChoix(const std::string& texte, const std::string& titre,
                                const std::vector<std::string>& boutons, const std::string& description) {
    QMessageBox boite(this);
    boite.setFont(policeDesBoites());
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setText(QString::fromStdString(texte));
    boite.setIcon(QMessageBox::Information);
    // Holds the buttons in the caller's order, whatever order the platform lays them out in, so an
    // index here is an index in boutons.
    QList<QAbstractButton*> liste;
    for (const std::string& b : boutons) liste << boite.addButton(QString::fromStdString(b), QMessageBox::ActionRole);
    if (!liste.isEmpty()) {
        boite.setDefaultButton(static_cast<QPushButton*>(liste.first()));
        boite.setEscapeButton(liste.last());  // Escape and the close box: the last choice, "Terminer"
    }
    boite.setAccessibleDescription(QString::fromStdString(description));
    elargirPourLegende(boite);
    boite.exec();
    // Compared by pointer, so two buttons with the same text stay distinct. With an empty boutons,
    // the clicked button is not in the list and the result is -1.
    return static_cast<std::int32_t>(liste.indexOf(boite.clickedButton()));
}

std::optional<std::int32_t> TForm1::ChoisirEleve(const ChoixEleve& choix) {
    DialogueEleve boite(choix, this);
    // Accepting with nothing chosen (a negative choisi()) counts as a cancel, so a caller that
    // gets a value gets one of 0 or more.
    if (boite.exec() != QDialog::Accepted || boite.choisi() < 0) return std::nullopt;
    return boite.choisi();
}

std::optional<std::int32_t> TForm1::DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                                   std::int32_t max, std::int32_t valeur) {
    QInputDialog boite(this);
    boite.setFont(policeDesBoites());
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setLabelText(QString::fromStdString(texte));
    boite.setInputMode(QInputDialog::IntInput);
    boite.setIntRange(min, max);
    // Qt brings a value outside the range to the nearest limit: with 1 to 10, a valeur of 12
    // starts at 10.
    boite.setIntValue(valeur);
    // A cancel gives no value rather than valeur, so the caller can tell it from a confirmed,
    // unchanged number.
    if (boite.exec() != QDialog::Accepted) return std::nullopt;
    return boite.intValue();
}

}  // namespace zarkane
