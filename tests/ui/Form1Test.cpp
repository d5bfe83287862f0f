#include "Repondeur.h"

#include "atlas/TableWilayas.h"
#include "quiz/Tirage.h"
#include "ui/Erreurs.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace zarkane;
using zarkane::test::Repondeur;

namespace {

constexpr int kOran = 30, kAlger = 15, kTissemsilt = 37, kTlemcen = 12;

QPoint pointDe(int ligne) {
    const Point p = TableWilayas().pointReference(ligne);
    return {p.x, p.y};
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void etatInitial();
    void disposition_data();
    void disposition();
    void etiquettesALeurTexte_data();
    void etiquettesALeurTexte();
    void etiquettesSansChevauchement();
    void menus();
    void appuiEtRelachementSurOran();
    void appuiSurUnContourApresAlger();
    void clicDansLaListeEnApprentissage();
    void flecheBasChoisitLaLigneSuivante();
    void clicSurLaLigneDejaChoisie();
    void typeAheadSansPause();
    void typeAheadApresUnePause();
    void interrogationDepuisLeMenu();
    void fermerLaQuestionRevientEnApprentissage();
    void deuxChoixDansUnLotJugesUneFois();
    void choixPendantLaQuestionIgnore();
    void bulleEtCurseurDeLaCarte();
    void erreurDansUnGestionnaire();

private:
    QLabel* label(const char* nom) const { return fenetre->findChild<QLabel*>(nom); }
    // The labels' texts joined by '|'.
    QString textes(std::initializer_list<const char*> noms) const {
        QStringList t;
        for (const char* n : noms) t << label(n)->text();
        return t.join('|');
    }
    ListeWilayas* liste() const { return fenetre->findChild<ListeWilayas*>("ListBox21"); }
    MapView* carte() const { return fenetre->findChild<MapView*>("Image"); }
    QAction* action(const char* nom) const { return fenetre->findChild<QAction*>(nom); }
    Rgb couleur(QPoint p) const { return fenetre->carte().image().pixel(p.x(), p.y()); }
    bool aucunRouge() const;
    void cliquerLigne(int ligne);

    std::unique_ptr<TForm1> fenetre;
};

void Form1Test::init() {
    generateurProgramme() = Generateur{};  // each test starts the question sequence afresh
    fenetre = std::make_unique<TForm1>();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

void Form1Test::cleanup() { fenetre.reset(); }

bool Form1Test::aucunRouge() const {
    const Bitmap& image = fenetre->carte().image();
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            if (image.pixel(x, y) == clRed) return false;
    return true;
}

void Form1Test::cliquerLigne(int ligne) {
    QListWidgetItem* item = liste()->item(ligne);
    liste()->scrollToItem(item);
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualItemRect(item).center());
    QCoreApplication::processEvents();
}

void Form1Test::etatInitial() {
    QCOMPARE(fenetre->windowTitle(), QString("Zarkane 6.01 L'algérie"));
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    QCOMPARE(label("Label3")->text(), QString("0"));
    QCOMPARE(label("Label4")->text(), QString("0"));
    QCOMPARE(label("Label10")->text(), QString());
    QCOMPARE(label("Label11")->text(), QString());
    QCOMPARE(liste()->count(), 48);
    QCOMPARE(liste()->item(0)->text(), QString("Adrar"));
    QCOMPARE(liste()->item(47)->text(), QString("Relizane"));
    QVERIFY(liste()->selectedItems().isEmpty());
    QVERIFY(aucunRouge());
    QCOMPARE(fenetre->modes().Mode, ModeApprentissage);
    QCOMPARE(fenetre->carte().AncienPoint, (Point{140, 200}));
}

void Form1Test::disposition_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel4") << "Panel4" << QRect(0, 0, 512, 505);
    QTest::newRow("Image") << "Image" << QRect(0, 0, 511, 506);
    QTest::newRow("Panel1") << "Panel1" << QRect(512, 0, 181, 505);
    QTest::newRow("Panel2") << "Panel2" << QRect(0, 505, 693, 70);
    QTest::newRow("Panel3") << "Panel3" << QRect(80, 32, 556, 27);
}

void Form1Test::disposition() {
    QFETCH(QString, nom);
    QFETCH(QRect, place);
    auto* w = fenetre->findChild<QWidget*>(nom);
    QVERIFY(w);
    QCOMPARE(w->geometry(), place);
    QCOMPARE(fenetre->centralWidget()->size(), QSize(693, 575));
    QCOMPARE(fenetre->statusBar()->height(), 18);
    QCOMPARE(fenetre->minimumSize(), fenetre->maximumSize());  // fixed size
}

// Every label of the panel keeps the form's position and is as large as its text, in
// whatever face the font resolves to (ui_tests_sans_liberation runs this with a fallback).
void Form1Test::etiquettesALeurTexte_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("Label7 Score") << "Label7" << QPoint(0, 0);
    QTest::newRow("Label5 Bon") << "Label5" << QPoint(0, 24);
    QTest::newRow("Label3 0") << "Label3" << QPoint(32, 24);
    QTest::newRow("Label6 Faux") << "Label6" << QPoint(0, 40);
    QTest::newRow("Label4 0") << "Label4" << QPoint(32, 40);
    QTest::newRow("Label1 Wilayas (département)") << "Label1" << QPoint(80, 8);
    QTest::newRow("Label2 Code postal") << "Label2" << QPoint(528, 8);
    QTest::newRow("Label8 Mode apprentissage") << "Label8" << QPoint(268, 0);
}

void Form1Test::etiquettesALeurTexte() {
    QFETCH(QString, nom);
    QFETCH(QPoint, place);
    QLabel* l = label(nom.toLatin1().constData());
    QVERIFY(l);
    QVERIFY(!l->text().isEmpty());
    QCOMPARE(l->pos(), place);

    const QString secours = qEnvironmentVariable("ZARKANE_POLICE_DE_SECOURS");
    if (!secours.isEmpty()) QCOMPARE(QFontInfo(l->font()).family(), secours);  // really the fallback

    const QFontMetrics m(l->font());
    const QRect texte = m.boundingRect(QRect(0, 0, 10'000, 10'000), Qt::AlignLeft | Qt::AlignTop, l->text());
    QVERIFY2(texte.width() <= l->contentsRect().width() && texte.height() <= l->contentsRect().height(),
             qPrintable(QString("\"%1\" needs %2 x %3 in %4, has %5 x %6")
                            .arg(l->text())
                            .arg(texte.width())
                            .arg(texte.height())
                            .arg(QFontInfo(l->font()).family())
                            .arg(l->contentsRect().width())
                            .arg(l->contentsRect().height())));
}

// Sized to their texts from the form's positions, the panel's labels still leave each other
// room (a wide fallback face narrows a heading rather than running it under the next label).
void Form1Test::etiquettesSansChevauchement() {
    const QList<QLabel*> labels = fenetre->findChild<QWidget*>("Panel2")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 8);
    for (const QLabel* a : labels)
        for (const QLabel* b : labels)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(QString("%1 %2 and %3 %4 overlap")
                                    .arg(a->objectName(), a->text(), b->objectName(), b->text())));
}

void Form1Test::menus() {
    const QList<QAction*> menus = fenetre->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QString("fichier"));
    QCOMPARE(menus[1]->text(), QString("Mode"));
    QCOMPARE(menus[2]->text(), QString("&Aide"));
    QCOMPARE(menus[0]->menu()->actions(), QList<QAction*>{action("Quitter1")});
    QCOMPARE(menus[1]->menu()->actions(), (QList<QAction*>{action("Apprentissage1"), action("interrogation1")}));
    QCOMPARE(menus[2]->menu()->actions(), QList<QAction*>{action("Aproposde1")});
    QCOMPARE(action("Quitter1")->text(), QString("&Quitter"));
    QCOMPARE(action("Apprentissage1")->text(), QString("Apprentissage"));
    QCOMPARE(action("interrogation1")->text(), QString("interrogation"));
    QCOMPARE(action("Aproposde1")->text(), QString("A &propos de.."));
}

void Form1Test::appuiEtRelachementSurOran() {
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, pointDe(kOran));
    QCoreApplication::processEvents();
    QCOMPARE(couleur(pointDe(kOran)), clRed);
    QCOMPARE(label("Label10")->text(), QString("Oran"));
    QCOMPARE(label("Label11")->text(), QString("31000"));
    QCOMPARE(liste()->currentRow(), kOran);
    QVERIFY(liste()->item(kOran)->isSelected());
    QCOMPARE(choix.count(), 0);  // selecting from the program is not a click
    // The label grew to its text and kept its left edge.
    QCOMPARE(label("Label10")->x(), 8);
    QVERIFY(label("Label10")->width() > 5);
}

void Form1Test::appuiSurUnContourApresAlger() {
    QTest::mouseClick(carte(), Qt::RightButton, {}, pointDe(kAlger));
    QPoint contour = pointDe(kAlger);
    while (couleur(contour) != clBlack) contour.rx()++;
    QTest::mouseClick(carte(), Qt::LeftButton, {}, contour);
    QVERIFY(aucunRouge());
    QCOMPARE(label("Label10")->text(), QString("Alger"));
    QCOMPARE(label("Label11")->text(), QString("16000"));
}

void Form1Test::clicDansLaListeEnApprentissage() {
    cliquerLigne(kAlger);
    QCOMPARE(couleur(pointDe(kAlger)), clRed);
    QCOMPARE(label("Label10")->text(), QString("Alger"));
    QCOMPARE(label("Label11")->text(), QString("16000"));
    cliquerLigne(kOran);
    QCOMPARE(couleur(pointDe(kAlger)), clWhite);
    QCOMPARE(couleur(pointDe(kOran)), clRed);
    QCOMPARE(fenetre->carte().Courant, kOran);
}

void Form1Test::flecheBasChoisitLaLigneSuivante() {
    cliquerLigne(kAlger);
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    QTest::keyClick(liste(), Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(choix.count(), 1);
    QCOMPARE(label("Label10")->text(), QString("Djelfa"));
    QCOMPARE(couleur(pointDe(16)), clRed);
}

void Form1Test::clicSurLaLigneDejaChoisie() {
    cliquerLigne(kAlger);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, pointDe(kOran));
    QCOMPARE(liste()->currentRow(), kOran);
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    cliquerLigne(kOran);
    QCOMPARE(choix.count(), 1);
}

void Form1Test::typeAheadSansPause() {
    qint64 maintenant = 0;
    liste()->typeAhead().setHorloge([&] { return maintenant; });
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    liste()->setFocus();
    QTest::keyClick(liste(), 't');
    QCoreApplication::processEvents();
    QCOMPARE(label("Label10")->text(), QString("Tamanrasset"));
    maintenant += 100;
    QTest::keyClick(liste(), 'l');
    QCoreApplication::processEvents();
    QCOMPARE(label("Label10")->text(), QString("Tlemcen"));
    QCOMPARE(liste()->currentRow(), kTlemcen);
    QCOMPARE(choix.count(), 2);
}

void Form1Test::typeAheadApresUnePause() {
    qint64 maintenant = 0;
    liste()->typeAhead().setHorloge([&] { return maintenant; });
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    QTest::keyClick(liste(), 't');
    maintenant += 1000;
    QTest::keyClick(liste(), 'l');
    QCoreApplication::processEvents();
    QCOMPARE(label("Label10")->text(), QString("Laghouat"));
    QCOMPARE(choix.count(), 2);
    QTest::keyClick(liste(), 'x');  // "lx" matches nothing: nothing happens
    QCoreApplication::processEvents();
    QCOMPARE(choix.count(), 2);
    QCOMPARE(liste()->currentRow(), 2);
}

void Form1Test::interrogationDepuisLeMenu() {
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok, [&] {
        QCOMPARE(label("Label8")->text(), QString("Mode interrogation"));
    });
    action("interrogation1")->trigger();
    QCOMPARE(couleur(pointDe(kTissemsilt)), clRed);
    QCOMPARE(label("Label10")->text(), QString(" "));
    QCOMPARE(label("Label11")->text(), QString(" "));

    QString pendant;
    repondeur.attendre(QMessageBox::Yes, [&] { pendant = textes({"Label3", "Label8", "Label10", "Label11"}); });
    cliquerLigne(kTissemsilt);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(pendant, QString("1|Bonne réponse |Tissemsilt|38000"));
    QCOMPARE(couleur(pointDe(kTissemsilt)), clWhite);
    QCOMPARE(couleur(pointDe(kTlemcen)), clRed);
    QCOMPARE(label("Label8")->text(), QString("Bonne réponse "));  // kept while the next question is asked

    repondeur.attendre(QMessageBox::No, [&] { pendant = textes({"Label4", "Label8", "Label10", "Label11"}); });
    cliquerLigne(kAlger);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(pendant, QString("1|réponse fausse|Tlemcen|13000"));
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    QCOMPARE(label("Label3")->text(), QString("0"));
    QCOMPARE(label("Label4")->text(), QString("0"));
    QCOMPARE(couleur(pointDe(kTlemcen)), clRed);

    QCOMPARE(repondeur.inattendues(), 0);
    const auto& vues = repondeur.vues();
    QCOMPARE(vues.size(), 3);
    QCOMPARE(vues[0].titre, QString("Mode interrogation"));
    QCOMPARE(vues[0].texte,
             QString("Trouvez dans la liste le nom du wilayas dont la surface va se colorier en rouge sur la carte "));
    QCOMPARE(vues[0].icone, QMessageBox::Information);
    QCOMPARE(vues[0].boutons, QStringList{"OK"});
    QCOMPARE(vues[1].texte, QString("Voulez vous continuer "));
    QCOMPARE(vues[1].titre, QString("Mode interrogation"));
    QCOMPARE(vues[1].icone, QMessageBox::Question);
    QStringList boutons = vues[1].boutons;
    boutons.sort();
    QCOMPARE(boutons, (QStringList{"&Non", "&Oui"}));
}

void Form1Test::fermerLaQuestionRevientEnApprentissage() {
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();
    repondeur.attendre(QMessageBox::NoButton);  // close box / Escape
    cliquerLigne(kTissemsilt);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(fenetre->modes().Mode, ModeApprentissage);
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
}

// Two choices queued before the event loop runs: the first opens the prompt, whose own event
// loop then delivers the second. Only one answer may be judged, and one prompt shown.
void Form1Test::deuxChoixDansUnLotJugesUneFois() {
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();
    QVERIFY(repondeur.toutRepondu());

    QString pendant;
    repondeur.attendre(QMessageBox::Yes, [&] { pendant = textes({"Label3", "Label4"}); });
    for (int i = 0; i < 2; ++i)
        QCoreApplication::postEvent(liste(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QTRY_VERIFY(repondeur.toutRepondu());
    QCoreApplication::processEvents();

    QCOMPARE(repondeur.vues().size(), 2);
    QCOMPARE(repondeur.inattendues(), 0);
    QCOMPARE(fenetre->modes().NbBon + fenetre->modes().NbFaux, 1);
    QCOMPARE(pendant, QString("0|1"));
    QCOMPARE(couleur(pointDe(kTlemcen)), clRed);  // Yes asked the second question
}

// A choice made while the prompt is open moves the selection and is not judged.
void Form1Test::choixPendantLaQuestionIgnore() {
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();

    int superposees = 0;
    int ligneApres = -1;
    repondeur.attendre(QMessageBox::Yes, [&] {
        QWidget* question = QApplication::activeModalWidget();
        // Closes any box opened over the prompt, so that the fault shows as a count, not a hang.
        QTimer veille;
        QObject::connect(&veille, &QTimer::timeout, [&] {
            QWidget* active = QApplication::activeModalWidget();
            if (active && active != question) {
                ++superposees;
                active->close();
            }
        });
        veille.start(1);
        QTest::keyClick(liste(), Qt::Key_Down);
        QTest::qWait(20);
        ligneApres = liste()->currentRow();
    });
    cliquerLigne(kTissemsilt);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCoreApplication::processEvents();

    QCOMPARE(superposees, 0);
    QCOMPARE(repondeur.inattendues(), 0);
    QCOMPARE(ligneApres, kTissemsilt + 1);
    QCOMPARE(fenetre->modes().NbBon, 1);
    QCOMPARE(fenetre->modes().NbFaux, 0);
    QCOMPARE(label("Label3")->text(), QString("1"));
    QCOMPARE(label("Label4")->text(), QString("0"));
    QCOMPARE(couleur(pointDe(kTlemcen)), clRed);
}

void Form1Test::bulleEtCurseurDeLaCarte() {
    QCOMPARE(carte()->cursor().shape(), Qt::CrossCursor);
    QVERIFY(liste()->toolTip().isEmpty());
    QSignalSpy bulle(carte(), &MapView::bulleAffichee);
    QElapsedTimer chrono;
    chrono.start();
    QTest::mouseMove(carte(), QPoint(200, 200));
    QVERIFY(bulle.wait(3000));
    QVERIFY(chrono.elapsed() >= MapView::kAttenteBulleMs - 50);
    QCOMPARE(QToolTip::text(), QString("Clicker sur le wilayas"));
}

void Form1Test::erreurDansUnGestionnaire() {
    ColonnesSource source = tableLivree();
    source.ListBox11[47] = "abc";
    fenetre = std::make_unique<TForm1>(nullptr, source);
    fenetre->show();
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    cliquerLigne(kAlger);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(repondeur.vues()[0].titre, titreErreurs());
    QCOMPARE(repondeur.vues()[0].texte, QString("'abc' n'est pas une valeur numérique correcte"));
    QCOMPARE(repondeur.vues()[0].icone, QMessageBox::Critical);
    QCOMPARE(titreErreurs(), QString("Ui_tests"));
    // The window carries on.
    action("Apprentissage1")->trigger();
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    repondeur.attendre(QMessageBox::Ok);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, pointDe(kOran));
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(couleur(pointDe(kOran)), clRed);
    QCOMPARE(repondeur.inattendues(), 0);
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    installerTraductions();
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Form1Test.moc"
