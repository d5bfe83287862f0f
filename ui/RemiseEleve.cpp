#include "RemiseEleve.h"

#include "TexteQt.h"

#include "bilan/Remise.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

namespace zarkane {

void remettreProgres(QWidget& parent, Session& session, const std::function<void(const std::string&)>& informer,
                     std::function<QString(const QString&)> choisir) {
    Conservation* c = session.conservation();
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
    if (chemin.isEmpty()) return;
    // Whole or not at all: a stick pulled out mid-write leaves no half file.
    QSaveFile f(chemin);
    const QByteArray octets = QByteArray::fromStdString(*texteRemise);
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

}  // namespace zarkane
