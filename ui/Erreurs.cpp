/*
 * Shows errors in a modal box titled with the program's name, and runs handlers so that whatever
 * they throw ends in that box.
 */
#include "Erreurs.h"

#include "Legende.h"
#include "TexteQt.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace zarkane {

QString titreErreurs() {
    const QString nom = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // A program file named QUIZ.exe gives the title Quiz.
    return nom.left(1).toUpper() + nom.mid(1).toLower();
}

void afficherErreur(const QString& message) {
    QMessageBox boite(QMessageBox::Critical, titreErreurs(), message, QMessageBox::Ok, QApplication::activeWindow());
    boite.setObjectName(QStringLiteral("ErreurApplication"));
    elargirPourLegende(boite);
    boite.exec();
}

void executerGarde(const std::function<void()>& gestionnaire) {
    try {
        gestionnaire();
    } catch (const std::exception& e) {
        // what() is read as UTF-8, so messages thrown with accents must be encoded that way.
        afficherErreur(QString::fromUtf8(e.what()));
    } catch (...) {
        afficherErreur(qTexte(T::ErreurInconnue));
    }
}

}  // namespace zarkane
