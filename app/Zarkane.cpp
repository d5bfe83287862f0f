// Entry point: the application object, the three windows in their order, the event loop.
// The draw generator is at its start state before this runs (it is constant-initialised).

#include "impression/LigneDeCommande.h"
#include "ui/About.h"
#include "ui/Demarrage.h"
#include "ui/DialogueFiches.h"
#include "ui/Erreurs.h"
#include "ui/FinSurSignal.h"
#include "ui/MaClasse.h"
#include "ui/Reglages.h"
#include "ui/StockageFichier.h"
#include "ui/TailleAffichage.h"
#include "ui/TexteQt.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>

#include <exception>

using namespace zarkane;

int main(int argc, char* argv[]) {
    // The signals are caught from the first instant, before any box can show.
    if (demandeLigneDeCommande(argc, argv)) {
        attraperSignauxLigneDeCommande();
        // A worksheet needs no screen, whatever the session's platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication ligne(argc, argv);
        QGuiApplication::setApplicationVersion(QStringLiteral(ZARKANE_VERSION));
        installerTraductions();
        return lancerLigneDeCommande(QGuiApplication::arguments());
    }
    FinSurSignal::attraperTot();
    appliquerTailleEnregistree();  // Qt reads its scale factor once, as the application starts
    // What a start at another display size carries over from the window it replaces.
    const std::string reprise = qEnvironmentVariable("ZARKANE_REPRISE").toStdString();
    qunsetenv("ZARKANE_REPRISE");
    QApplication application(argc, argv);
    bool redemarrer = false;
    try {
        FinSurSignal finSurSignal;
        QApplication::setApplicationVersion(QStringLiteral(ZARKANE_VERSION));
        QApplication::setDesktopFileName(QStringLiteral(ZARKANE_APP_ID));  // its desktop entry and icons
        QApplication::setWindowIcon(iconeZarkane());
        installerTraductions();

        // Arabic in the interface's Latin face comes from the Arabic face the package depends on.
        QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic"));
        // The exercises' answers kept in the user's data folder.
        StockageFichier stockage;
        Fenetres fenetres = creerFenetres();
        ajouterMenuFiches(*fenetres.form1);
        ajouterMenuMaClasse(*fenetres.form1);
        fenetres.form1->ajouterMenuAffichage();
        Form1 = fenetres.form1.get();
        fenetres.aboutBox->direOuEstLeProgres(QDir::toNativeSeparators(stockage.chemin()));
        fenetres.form1->activerProgres(stockage);
        // The language chosen at an earlier run, if one was.
        if (const auto code = langueEnregistree()) fenetres.form1->utiliserLangue(*code);
        if (contrasteEnregistre()) fenetres.form1->utiliserContraste(true);
        if (!reprise.empty()) fenetres.form1->reprendre(reprise);
        // A signal while the start-up box was open, or before: the window never shows.
        if (!FinSurSignal::recu()) {
            fenetres.form1->show();
            QApplication::exec();
        }
        redemarrer = fenetres.form1->redemarrageDemande();
        if (redemarrer) qputenv("ZARKANE_REPRISE", QByteArray::fromStdString(fenetres.form1->etatDeReprise()));
        Form1 = nullptr;
    } catch (const std::exception& e) {
        afficherErreur(QString::fromUtf8(e.what()));
    }
    // Started once the windows and the progress file are let go, so the new run finds them free.
    if (redemarrer) {
        QProcess relance;
        relance.setProgram(QApplication::applicationFilePath());
        relance.setArguments(QApplication::arguments().mid(1));
        relance.setProcessEnvironment(environnementDOrigine());
        if (!relance.startDetached()) afficherErreur(qTexte(T::ErreurRedemarrage));
    }
    return 0;
}
