// Entry point: the application object, the three windows in their order, the event loop.
// The draw generator is at its start state before this runs (it is constant-initialised).

#include "impression/DialogueFiches.h"
#include "impression/LigneDeCommande.h"
#include "impression/MaClasse.h"
#include "ui/About.h"
#include "ui/Demarrage.h"
#include "ui/Erreurs.h"
#include "ui/FinSurSignal.h"
#include "ui/StockageFichier.h"
#include "ui/Traductions.h"
#include "ui/Reglages.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>

#include <exception>

using namespace zarkane;

int main(int argc, char* argv[]) {
    if (demandeLigneDeCommande(argc, argv)) {
        // A worksheet needs no screen, whatever the session's platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication ligne(argc, argv);
        QGuiApplication::setApplicationVersion(QStringLiteral(ZARKANE_VERSION));
        installerTraductions();
        return lancerLigneDeCommande(QGuiApplication::arguments());
    }
    QApplication application(argc, argv);
    try {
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
        Form1 = fenetres.form1.get();
        fenetres.aboutBox->direOuEstLeProgres(QDir::toNativeSeparators(stockage.chemin()));
        fenetres.form1->activerProgres(stockage);
        // The language chosen at an earlier run, if one was.
        if (const auto code = langueEnregistree()) fenetres.form1->utiliserLangue(*code);
        fenetres.form1->show();
        FinSurSignal finSurSignal;
        QApplication::exec();
        Form1 = nullptr;
    } catch (const std::exception& e) {
        afficherErreur(QString::fromUtf8(e.what()));
    }
    return 0;
}
