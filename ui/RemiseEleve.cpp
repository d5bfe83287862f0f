/*
 * Hands in the current pupil's progress, either as a file or as a window of QR codes. Both ways
 * first need a conservation, a pupil and a text from remise; without them the file way reports
 * through informer and the window way returns nullptr. The file way then asks for a path and
 * writes the text, while the window way compresses it, cuts it into codes and shows one at a time.
 */
#include "RemiseEleve.h"

#include "TexteQt.h"

#include "CodesQr.h"

#include "bilan/CodesRemise.h"
#include "bilan/Remise.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

namespace zarkane {

void remettreProgres(QWidget& parent, Session& session, const std::function<void(const std::string&)>& informer,
                     std::function<QString(const QString&)> choisir) {
    Conservation* c = session.conservation();
    // The conditional yields a temporary optional, which this reference keeps alive until the
    // function ends.
    const auto& eleve = c ? c->eleve() : std::optional<std::string>();
    const std::optional<std::string> texteRemise = eleve ? remise(c->progres(), *eleve) : std::nullopt;
    if (!texteRemise) {
        if (informer) informer(std::string(texte(T::ProgresRienGarde)));
        return;
    }
    const QString propose = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(QString::fromStdString(nomDeRemise(*eleve)));
    const QString chemin =
        choisir ? choisir(propose)
                : QFileDialog::getSaveFileName(&parent, qTexte(T::ProgresRemettre), propose, qTexte(T::MaClasseFiltre));
    // Cancelling is not an error, so informer is not called.
    if (chemin.isEmpty()) return;
    // Whole or not at all: a stick pulled out mid-write leaves no half file.
    QSaveFile f(chemin);
    const QByteArray octets = QByteArray::fromStdString(*texteRemise);
    // The order matters: only commit puts the new contents in place of the target. A failed open
    // or a short write returns before it, and QSaveFile then discards its temporary file, leaving
    // an earlier file at that path unchanged.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
        if (informer)
            informer(formater(T::ProgresRemiseImpossible,
                              {QDir::toNativeSeparators(chemin).toStdString(), f.errorString().toStdString()}));
        return;
    }
    if (informer)
        informer(formater(T::ProgresRemiseEcrite,
                          {Session::nomEleve(*eleve), QDir::toNativeSeparators(chemin).toStdString()}));
}

QDialog* fenetreCodesRemise(QWidget& parent, Session& session) {
    Conservation* c = session.conservation();
    const auto& eleve = c ? c->eleve() : std::optional<std::string>();
    const std::optional<std::string> texteRemise = eleve ? remise(c->progres(), *eleve) : std::nullopt;
    if (!texteRemise) return nullptr;
    // The window needs at least one code, since montrer(0) reads the first.
    const std::vector<std::string> codes = codesDeRemise(deflater(*texteRemise));
    auto* d = new QDialog(&parent);
    d->setObjectName(QStringLiteral("CodesRemise"));
    // Closing destroys the window, so a caller must not use the pointer afterwards; if it is never
    // shown, the parent still owns it.
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle(qTexte(T::ProgresRemettre).remove(QStringLiteral("…")));
    auto* explication =
        new QLabel(QString::fromStdString(formater(T::ProgresCodeExplication, {Session::nomEleve(*eleve)})));
    explication->setWordWrap(true);
    auto* partie = new QLabel;
    partie->setObjectName(QStringLiteral("partie"));
    partie->setAlignment(Qt::AlignCenter);
    QFont grand = partie->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.5);
    grand.setBold(true);
    partie->setFont(grand);
    auto* image = new QLabel;
    image->setObjectName(QStringLiteral("code"));
    image->setAlignment(Qt::AlignCenter);
    auto* boutons = new QDialogButtonBox;
    QPushButton* suivant = boutons->addButton(qTexte(T::ProgresCodeSuivant), QDialogButtonBox::ActionRole);
    suivant->setObjectName(QStringLiteral("suivant"));
    // As the default button, Enter closes the window instead of moving to the next code.
    boutons->addButton(qTexte(T::ProgresFermer), QDialogButtonBox::RejectRole)->setDefault(true);
    auto* l = new QVBoxLayout(d);
    l->addWidget(explication);
    l->addWidget(partie);
    l->addWidget(image, 1);
    l->addWidget(boutons);
    suivant->setVisible(codes.size() > 1);
    partie->setVisible(codes.size() > 1);
    // Pixels a module: the largest code (some 125 modules with its quiet zone) within 640 pixels.
    auto montrer = [=](std::size_t i) {
        // At 5 pixels a module, 125 modules take 625 pixels.
        const QImage code = imageCodeQr(codes[i], 5);
        image->setPixmap(QPixmap::fromImage(code));
        image->setProperty("texte", QString::fromStdString(codes[i]));
        partie->setText(QString::fromStdString(
            formater(T::ProgresCodePartie, {std::to_string(i + 1), std::to_string(codes.size())})));
        // The lambda's captures are read-only copies, so the current index lives on the dialog,
        // where the click handler reads it back.
        d->setProperty("numero", static_cast<int>(i));
    };
    montrer(0);
    // The modulo wraps round: three codes show as 0, 1, 2, then 0 again. The handler captures by
    // copy because the local codes vector is gone when a click comes.
    QObject::connect(suivant, &QPushButton::clicked, d,
                     [=] { montrer((static_cast<std::size_t>(d->property("numero").toInt()) + 1) % codes.size()); });
    QObject::connect(boutons, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return d;
}

}  // namespace zarkane
