// Entry point: the application object, the three windows in their order, the event loop.

#include "quiz/Tirage.h"
#include "ui/Erreurs.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QApplication>

#include <exception>

using namespace zarkane;

int main(int argc, char* argv[]) {
    // The draw generator is at its start state already: it is constant-initialised.
    QApplication application(argc, argv);
    try {
        installerTraductions();

        TForm1 fenetre;
        Form1 = &fenetre;
        fenetre.show();
        QApplication::exec();
        Form1 = nullptr;
    } catch (const std::exception& e) {
        afficherErreur(QString::fromUtf8(e.what()));
    }
    return 0;
}
