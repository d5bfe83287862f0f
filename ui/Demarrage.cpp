/*
 * Builds the three windows and ties them together: form1 comes first because both boxes are
 * constructed with it, and its callbacks pass changes of language and map on to them.
 */
#include "Demarrage.h"

#include "About.h"
#include "Unit1.h"
#include "Unit2.h"

namespace zarkane {

// Defined here because unique_ptr needs the complete window types to delete them. Members are
// destroyed in reverse order, form1 last.
Fenetres::Fenetres() = default;
Fenetres::~Fenetres() = default;
Fenetres::Fenetres(Fenetres&&) noexcept = default;

Fenetres creerFenetres() {
    Fenetres f;
    f.form1 = std::make_unique<TForm1>();
    f.aboutBox = std::make_unique<TAboutBox>(f.form1.get());
    f.form2 = std::make_unique<TForm2>(f.form1.get());
    f.form1->setAboutBox(f.aboutBox.get());
    f.form1->setExitNotice(f.form2.get());
    f.form1->ajouterMenuExercices();
    f.form1->ajouterMenuCarte();
    f.form1->ajouterMenuLangue();
    // Captures the windows themselves, not f, so the pointers stay good when f is moved.
    f.form1->onLangue = [about = f.aboutBox.get(), sortie = f.form2.get()] {
        about->appliquerTextes();
        sortie->appliquerTextes();
    };
    f.form1->onCarteOsm = [about = f.aboutBox.get()](bool osm) { about->montrerCreditOsm(osm); };
    f.form1->montrerCreditCarte();
    return f;
}

QIcon iconeZarkane() {
    QIcon icone;
    for (int taille : {16, 32, 48, 64, 256})
        icone.addFile(QStringLiteral(":/images/zarkane-%1.png").arg(taille), QSize(taille, taille));
    return icone;
}

}  // namespace zarkane
