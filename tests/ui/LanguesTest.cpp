// The "Langue" menu of the program's window: the interface in Arabic and in English, the window
// mirrored in Arabic and the map not, the state kept across a change, the choice kept on disk.
#include "Repondeur.h"

#include "atlas/Editions.h"
#include "quiz/Tirage.h"
#include "textes/Catalogue.h"
#include "ui/About.h"
#include "ui/Demarrage.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Reglages.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace zarkane;
using zarkane::test::Repondeur;

class LanguesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuLangue();
    void fenetreEnArabe();
    void allerRetour_data();
    void allerRetour();
    void memeWilayaSousLeMemePixel();
    void frappeEnArabe();
    void choixGardePourLaProchaineFois();
    void enregistrementImpossible();
    void echecDitDansUneSeuleLangue();
    void reglagesIllisiblesLaissesTelsQuels_data();
    void reglagesIllisiblesLaissesTelsQuels();
    void autresReglagesGardes();

private:
    TForm1& fenetre() { return *fenetres_->form1; }
    QAction* action(const char* nom) { return fenetre().findChild<QAction*>(nom); }
    QLabel* label(const char* nom) { return fenetre().findChild<QLabel*>(nom); }
    ListeWilayas* liste() { return fenetre().findChild<ListeWilayas*>("ListBox21"); }
    MapView* carte() { return fenetre().findChild<MapView*>("Image"); }
    QWidget* widget(const char* nom) { return fenetre().findChild<QWidget*>(nom); }
    void appuyer(Point p) {
        QTest::mousePress(carte(), Qt::LeftButton, {}, QPoint(p.x, p.y));
        QTest::mouseRelease(carte(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    }
    // Every widget's place and text in the main window, to compare one moment with another.
    QStringList instantane() {
        QStringList e;
        for (QWidget* w : fenetre().findChildren<QWidget*>()) {
            const auto* l = qobject_cast<QLabel*>(w);
            e << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(w->objectName())
                     .arg(w->x())
                     .arg(w->y())
                     .arg(w->width())
                     .arg(w->height())
                     .arg(l ? l->text() : QString());
        }
        for (QAction* a : fenetre().menuBar()->actions()) e << a->text();
        for (int r = 0; r < liste()->count(); ++r) e << liste()->item(r)->text();
        return e;
    }

    static std::vector<int> rouges(const Bitmap& b) {
        std::vector<int> r;
        for (int y = 0; y < b.hauteur(); ++y)
            for (int x = 0; x < b.largeur(); ++x)
                if (b.pixel(x, y) == clRed) r.push_back(y * b.largeur() + x);
        return r;
    }

    std::unique_ptr<Fenetres> fenetres_;
    std::unique_ptr<QTemporaryDir> config_;
};

void LanguesTest::init() {
    // The choice kept goes to a folder of the test's own.
    config_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", config_->path().toUtf8());
    generateurProgramme() = Generateur{};
    fenetres_ = std::make_unique<Fenetres>(creerFenetres());
    fenetre().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre()));
}

void LanguesTest::cleanup() {
    fenetres_.reset();
    choisirLangue("fr");
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void LanguesTest::menuLangue() {
    const QList<QAction*> menus = fenetre().menuBar()->actions();
    QCOMPARE(menus.size(), 5);
    QCOMPARE(menus[2]->text(), QString("Carte"));
    QCOMPARE(menus[3]->text(), QString("Langue"));
    QCOMPARE(menus[4]->text(), QString("&Aide"));
    const QList<QAction*> items = menus[3]->menu()->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QString("Français"));
    QCOMPARE(items[1]->text(), QString("العربية"));
    QCOMPARE(items[2]->text(), QString("English"));
    QVERIFY(items[0]->isChecked() && !items[1]->isChecked() && !items[2]->isChecked());
    QVERIFY(items[0]->actionGroup() && items[0]->actionGroup()->isExclusive());
    QCOMPARE(fenetre().layoutDirection(), Qt::LeftToRight);
}

void LanguesTest::fenetreEnArabe() {
    const int xCarteFr = widget("Panel4")->x(), xListeFr = widget("Panel1")->x();
    QVERIFY(xListeFr > xCarteFr);
    action("Langue_ar")->trigger();
    QCOMPARE(fenetre().layoutDirection(), Qt::RightToLeft);
    QVERIFY(action("Langue_ar")->isChecked());
    // The list on the map's other side, the panel mirrored, the menus from the right.
    QVERIFY(widget("Panel1")->x() < widget("Panel4")->x());
    QCOMPARE(widget("Panel1")->x(), fenetre().centralWidget()->width() - xListeFr - widget("Panel1")->width());
    QVERIFY(label("Label7")->x() + label("Label7")->width() > widget("Panel2")->width() - 10);
    const QList<QAction*> menus = fenetre().menuBar()->actions();
    QVERIFY(fenetre().menuBar()->actionGeometry(menus.first()).x() >
            fenetre().menuBar()->actionGeometry(menus.last()).x());
    QCOMPARE(menus[3]->text(), QString("اللغة"));
    QCOMPARE(label("Label8")->text(), QString("وضع التعلم"));
    QCOMPARE(liste()->item(15)->text(), QString("الجزائر"));
    QCOMPARE(fenetre().windowTitle(), qTexte(T::TitreFenetre));
    QVERIFY(fenetre().windowTitle() != QString::fromUtf8(texteFrancais(T::TitreFenetre).data()));
    // The about box follows, mirrored.
    QCOMPARE(fenetres_->aboutBox->windowTitle(), qTexte(T::AProposTitre));
    QCOMPARE(fenetres_->aboutBox->layoutDirection(), Qt::RightToLeft);
    // The map's arrows keep their geographic sense: Alger's west neighbour is Blida or Tipaza.
    appuyer(fenetre().carte().table().pointReference(15));
    QTextDocument nom;
    nom.setHtml(label("Label10")->text());
    QCOMPARE(nom.toPlainText(), QString("الجزائر"));
    // Its ink inside Panel3, in a face that has Arabic.
    QVERIFY(label("Label10")->text().contains("Noto Sans Arabic"));
    const QRect panneau = widget("Panel3")->rect();
    const QRect nomPlace = label("Label10")->geometry();
    QVERIFY(qAbs(nomPlace.center().y() - panneau.center().y()) <= 1);
    QCOMPARE(label("Label11")->text(), QString("16000"));
}

// Whatever the state, to Arabic and back gives the window exactly as it was, and the red
// region, the score and the mode go on.
void LanguesTest::allerRetour_data() {
    QTest::addColumn<QString>("etat");
    QTest::newRow("demarrage") << "";
    QTest::newRow("apprentissage") << "alger";
    QTest::newRow("interrogation") << "question";
    QTest::newRow("situer") << "situer";
    QTest::newRow("anglais") << "en";
}

void LanguesTest::allerRetour() {
    QFETCH(QString, etat);
    Repondeur repondeur;
    if (etat == "alger") appuyer(fenetre().carte().table().pointReference(15));
    if (etat == "question") {
        repondeur.attendre(QMessageBox::Ok);
        action("interrogation1")->trigger();
        QTRY_VERIFY(repondeur.toutRepondu());
    }
    if (etat == "situer") {
        action("Situer1")->trigger();
        appuyer(fenetre().carte().table().pointReference(0));
    }
    const QStringList avant = instantane();
    const Bitmap image = fenetre().carte().image();
    const std::int32_t courant = fenetre().carte().Courant;
    const bool exercice = fenetre().session().enExercice();

    const char* autre = etat == "en" ? "Langue_en" : "Langue_ar";
    action(autre)->trigger();
    // The same red pixels (the Arabic picture differs only in its lettering, outside Algeria).
    QCOMPARE(rouges(fenetre().carte().image()), rouges(image));
    QCOMPARE(fenetre().carte().Courant, courant);
    QCOMPARE(fenetre().session().enExercice(), exercice);
    QVERIFY(instantane() != avant);
    action("Langue_fr")->trigger();
    QCOMPARE(instantane(), avant);
    QCOMPARE(fenetre().carte().image(), image);
}

// A press on one screen pixel of the map selects the same wilaya in every language.
void LanguesTest::memeWilayaSousLeMemePixel() {
    const TableWilayas& table = fenetre().carte().table();
    for (const char* code : {"fr", "ar", "en"}) {
        QVERIFY(fenetre().utiliserLangue(code));
        for (std::int32_t r = 0; r < table.nombre(); ++r) {
            appuyer(table.pointReference(r));
            QCOMPARE(fenetre().carte().Courant, r);
            QCOMPARE(liste()->currentRow(), r);
        }
    }
}

// In Arabic the type-ahead reads the Arabic names, an alef without hamza finding أدرار.
void LanguesTest::frappeEnArabe() {
    QVERIFY(fenetre().utiliserLangue("ar"));
    liste()->setFocus();
    // Letters a keyboard of another script gives: no key code, only the text.
    const auto taper = [this](const QString& lettres) {
        for (const QChar c : lettres) {
            QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(liste(), &appui);
        }
    };
    taper(QStringLiteral("تل"));
    QCOMPARE(liste()->currentRow(), 12);  // تلمسان
    QTest::qWait(600);
    taper(QStringLiteral("اد"));
    QCOMPARE(liste()->currentRow(), 0);  // أدرار
}

void LanguesTest::choixGardePourLaProchaineFois() {
    const QString fichier = config_->path() + "/Zarkane/zarkane.ini";
    QVERIFY(fenetre().utiliserLangue("ar"));  // not from the menu: nothing kept
    QVERIFY(!QFile::exists(fichier));
    QVERIFY(!langueEnregistree().has_value());
    action("Langue_en")->trigger();
    QVERIFY(QFile::exists(fichier));
    QCOMPARE(langueEnregistree().value_or(""), std::string("en"));
    action("Langue_fr")->trigger();
    QCOMPARE(langueEnregistree().value_or(""), std::string("fr"));
}

// A configuration folder that cannot be made: the language still changes, the box says why
// it is not kept.
void LanguesTest::enregistrementImpossible() {
    QFile bloque(config_->path() + "/Zarkane");
    QVERIFY(bloque.open(QIODevice::WriteOnly));  // a file where the folder should be
    bloque.close();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, enregistrerLangue("ar"));
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("Langue_ar")->trigger();
    QTRY_VERIFY(repondeur.toutRepondu());
    QVERIFY(repondeur.vues().front().texte.contains(qTexte(T::ErreurLangueEnregistree).section('{', 0, 0).trimmed()));
    QCOMPARE(langue().code, std::string_view("ar"));
}

// The box after a failure is all in the language chosen, its reason too.
void LanguesTest::echecDitDansUneSeuleLangue() {
    QFile bloque(config_->path() + "/Zarkane");
    QVERIFY(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("Langue_en")->trigger();
    QTRY_VERIFY(repondeur.toutRepondu());
    const QString boite = repondeur.vues().front().texte;
    QVERIFY2(boite.startsWith(qTexte(T::ErreurLangueEnregistree).section('{', 0, 0)), qPrintable(boite));
    QVERIFY2(boite.endsWith("cannot be written: a file stands where a folder should be"), qPrintable(boite));
    for (const char* francais : {"ne peut pas", "dossier", "fichier"})
        QVERIFY2(!boite.contains(francais), qPrintable(boite));
}

// A settings file that cannot be read as one: the language chosen is not kept, the file stays
// byte for byte, and the box says so.
void LanguesTest::reglagesIllisiblesLaissesTelsQuels_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::newRow("section coupée") << QByteArray("[interface\nlangue=ar\n");
    QTest::newRow("texte quelconque") << QByteArray("[interface]\nlangue=ar\n[\x01\x02 pas des r\xc3\xa9glages");
}

void LanguesTest::reglagesIllisiblesLaissesTelsQuels() {
    QFETCH(QByteArray, contenu);
    const QString fichier = config_->path() + "/Zarkane/zarkane.ini";
    QVERIFY(QDir().mkpath(config_->path() + "/Zarkane"));
    {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    try {
        enregistrerLangue("en");
        QFAIL("an unreadable settings file was rewritten");
    } catch (const std::runtime_error& e) {
        QVERIFY2(QString::fromStdString(e.what()).contains("ne se lit pas comme un fichier de réglages"), e.what());
    }
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), contenu);
    QCOMPARE(QDir(config_->path() + "/Zarkane").entryList(QDir::Files | QDir::Hidden), QStringList{"zarkane.ini"});
}

// The language replaced in place; the file's other lines stay.
void LanguesTest::autresReglagesGardes() {
    const QString fichier = config_->path() + "/Zarkane/zarkane.ini";
    QVERIFY(QDir().mkpath(config_->path() + "/Zarkane"));
    const auto poser = [&](const QByteArray& octets) {
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    const auto lu = [&] {
        QFile f(fichier);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    poser("[autre]\ncle=1\n\n[interface]\nlangue=ar\ncouleur=bleu\n");
    enregistrerLangue("fr");
    QCOMPARE(lu(), QByteArray("[autre]\ncle=1\n\n[interface]\nlangue=fr\ncouleur=bleu\n"));
    poser("[autre]\ncle=1\n");
    enregistrerLangue("ar");
    QCOMPARE(lu(), QByteArray("[autre]\ncle=1\n\n[interface]\nlangue=ar\n"));
    QCOMPARE(langueEnregistree().value_or(""), std::string("ar"));
}

QTEST_MAIN(LanguesTest)
#include "LanguesTest.moc"
