/*
 * Drives the real main window with simulated mouse and keyboard input and checks what comes out:
 * label texts, map pixels, counters, hints, message boxes and what a screen reader is given. A
 * test starts with a new TForm1 and a reset generator, so the quiz asks for Tissemsilt first and
 * Tlemcen second, and several tests count on that order. A modal box blocks the code that opened
 * it, so a Repondeur must be told which button to press before the action that opens the box, and
 * toutRepondu() is checked afterwards. Code placed in the Repondeur's callback runs while the box
 * is still open, which is the moment to read it.
 */
#include "Repondeur.h"

#include "atlas/TableWilayas.h"
#include "quiz/Tirage.h"
#include "ui/Erreurs.h"
#include "ui/Legende.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace zarkane;
using zarkane::test::Repondeur;

namespace {

// Zero-based rows. The postal code follows from the row as (row + 1) × 1000: 15 gives 16000, 30
// gives 31000 and 37 gives 38000.
constexpr int kOran = 30, kAlger = 15, kTissemsilt = 37, kTlemcen = 12;

// Needs no window, since it reads a table of its own. The result serves both as a mouse position
// on the map and as a pixel of its bitmap, so the two must stay at the same scale and origin.
QPoint pointDe(int ligne) {
    const Point p = TableWilayas().pointReference(ligne);
    return {p.x, p.y};
}

}  // namespace

// Widgets are looked up again at each call instead of being kept in fields, because two of the
// tests replace the window half way and a stored pointer would then dangle.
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
    void appuiDuBoutonDroit();
    void flecheBasChoisitLaLigneSuivante();
    void clicSurLaLigneDejaChoisie();
    void typeAheadChaqueLigneTrouveeEstUnChoix();
    void deuxChoixDansUnLotJugesUneFois();
    void choixPendantLaQuestionIgnore();
    void bulleEtCurseurDeLaCarte();
    void bulleSeulementApresUnMouvement_data();
    void bulleSeulementApresUnMouvement();
    void bulleApresLaBoiteDIntroduction();
    void bulleNeCouvrePasLaQuestion_data();
    void bulleNeCouvrePasLaQuestion();
    void aucuneLigneCouranteAuDepart_data();
    void aucuneLigneCouranteAuDepart();
    void boitesAussiLargesQueLeurLegende_data();
    void boitesAussiLargesQueLeurLegende();
    void boitesReprennentLesIconesDeBoutons_data();
    void boitesReprennentLesIconesDeBoutons();
    void lecteurNomsEtRoles_data();
    void lecteurNomsEtRoles();
    void lecteurChoixEnApprentissage();
    void lecteurPendantEtApresUneQuestion();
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
    // Reads the map's bitmap, not a grab of the screen, so a hint window lying over the map does
    // not alter the result.
    Rgb couleur(QPoint p) const { return fenetre->carte().image().pixel(p.x(), p.y()); }
    bool aucunRouge() const;
    void cliquerLigne(int ligne);
    // The hint's window once it shows, else null. A hint expected is waited for long, so a
    // busy machine does not fail the test; one not expected, twice its delay.
    QWidget* attendreBulle(QSignalSpy& bulle, bool attendue) const;
    QAccessibleInterface* accessible(const char* nom) const {
        return QAccessible::queryAccessibleInterface(fenetre->findChild<QWidget*>(nom));
    }
    // Goes through the list's table interface, where a row of the list is the cell in column 0.
    QAccessibleInterface* accessibleLigne(int ligne) const {
        return QAccessible::queryAccessibleInterface(liste())->tableInterface()->cellAt(ligne, 0);
    }
    void poserLaPremiereQuestion();

    std::unique_ptr<TForm1> fenetre;
};

void Form1Test::init() {
    generateurProgramme() = Generateur{};  // each test starts the question sequence afresh
    fenetre = std::make_unique<TForm1>();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

void Form1Test::cleanup() { fenetre.reset(); }

// Looks for the exact colour clRed over the whole bitmap, so a single highlighted pixel is enough
// to return false.
bool Form1Test::aucunRouge() const {
    const Bitmap& image = fenetre->carte().image();
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            if (image.pixel(x, y) == clRed) return false;
    return true;
}

// The row is scrolled into view first, because its rectangle is in viewport coordinates and the
// click must land inside. The events left queued are then run, so in the quiz the prompt can open
// within this call: prepare the Repondeur beforehand.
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
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as one
    // between macro arguments.
    QCOMPARE(fenetre->carte().AncienPoint, (Point{140, 200}));
}

void Form1Test::disposition_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel4") << "Panel4" << QRect(0, 0, 512, 505);
    // The map is 506 high in a panel of 505, so its last row is cut off. The hint test further
    // down limits its scan to 505 rows for the same reason.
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
    // The panels add up to this size: 512 + 181 = 693 across and 505 + 70 = 575 down.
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
    // The temporary made by toLatin1() lives until the end of the statement, which is long enough
    // for the lookup.
    QLabel* l = label(nom.toLatin1().constData());
    QVERIFY(l);
    QVERIFY(!l->text().isEmpty());
    QCOMPARE(l->pos(), place);

    const QString secours = qEnvironmentVariable("ZARKANE_POLICE_DE_SECOURS");
    // The variable is set when the run is meant to use a fallback face. Without this check such a
    // run could measure the usual font and pass without having tested anything.
    if (!secours.isEmpty()) QCOMPARE(QFontInfo(l->font()).family(), secours);  // really the fallback

    const QFontMetrics m(l->font());
    // The bounding box is far larger than any of these texts, so the measure is neither wrapped
    // nor limited by the space on offer.
    const QRect texte = m.boundingRect(QRect(0, 0, 10'000, 10'000), Qt::AlignLeft | Qt::AlignTop, l->text());
    // Compares with contentsRect(), the room left inside any frame and margins, and not with the
    // outer size of the label.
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
    const QList<QLabel*> labels =
        fenetre->findChild<QWidget*>("Panel2")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // The same eight labels as in the rows above. The count also keeps the loops from passing on
    // an empty list.
    QCOMPARE(labels.size(), 8);
    for (const QLabel* a : labels)
        for (const QLabel* b : labels)
            QVERIFY2(
                a == b || !a->geometry().intersects(b->geometry()),
                qPrintable(
                    QString("%1 %2 and %3 %4 overlap").arg(a->objectName(), a->text(), b->objectName(), b->text())));
}

void Form1Test::menus() {
    const QList<QAction*> menus = fenetre->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    QCOMPARE(menus[0]->text(), QString("fichier"));
    QCOMPARE(menus[1]->text(), QString("Mode"));
    QCOMPARE(menus[2]->text(), QString("&Aide"));
    QCOMPARE(menus[0]->menu()->actions(), QList<QAction*>{action("Quitter1")});
    // Only two modes here, because this test file never calls ajouterMenuExercices(), which is
    // what adds the exercises to this menu.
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

// The shared scenarios press with the left button; the right one presses as well.
void Form1Test::appuiDuBoutonDroit() {
    QTest::mouseClick(carte(), Qt::RightButton, {}, pointDe(kAlger));
    QCOMPARE(couleur(pointDe(kAlger)), clRed);
    QCOMPARE(label("Label10")->text(), QString("Alger"));
}

// What the arrow selects is in the shared scenarios; here: one key, one choice.
void Form1Test::flecheBasChoisitLaLigneSuivante() {
    cliquerLigne(kAlger);
    // Created after the first click, so that the click is not counted and the one choice expected
    // is the arrow's.
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    QTest::keyClick(liste(), Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(choix.count(), 1);
    QCOMPARE(liste()->currentRow(), kAlger + 1);
}

// Pressing the map has already made Oran the current row, so clicking it changes nothing in the
// selection. The click must still count as one choice: in the quiz the highlighted row may be the
// answer.
void Form1Test::clicSurLaLigneDejaChoisie() {
    cliquerLigne(kAlger);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, pointDe(kOran));
    QCOMPARE(liste()->currentRow(), kOran);
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    cliquerLigne(kOran);
    QCOMPARE(choix.count(), 1);
}

// The rule is the core's and the shared scenarios play it; here the list's wiring: keys and the
// list's clock reach the rule, each row found is one choice (in the quiz, one answer), a key that
// finds nothing is none.
void Form1Test::typeAheadChaqueLigneTrouveeEstUnChoix() {
    qint64 maintenant = 0;
    // A clock set by hand takes real time out of the test. Steps of 100 keep the three keys within
    // one search, however slowly the machine runs.
    liste()->typeAhead().setHorloge([&] { return maintenant; });
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    liste()->setFocus();
    QTest::keyClick(liste(), 't');
    maintenant += 100;
    QTest::keyClick(liste(), 'l');
    QCoreApplication::processEvents();
    QCOMPARE(liste()->currentRow(), kTlemcen);
    // Two choices: "t" already lands on a row, then "tl" moves on to Tlemcen.
    QCOMPARE(choix.count(), 2);
    maintenant += 100;
    QTest::keyClick(liste(), 'x');  // "tlx" finds nothing
    QCoreApplication::processEvents();
    QCOMPARE(choix.count(), 2);
    QCOMPARE(liste()->currentRow(), kTlemcen);
}

// Two choices queued before the event loop runs: the first opens the prompt, whose own event
// loop then delivers the second. Only one answer may be judged, and one prompt shown.
void Form1Test::deuxChoixDansUnLotJugesUneFois() {
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();
    // Checked without waiting, since trigger() returns only once the introduction box has been
    // answered.
    QVERIFY(repondeur.toutRepondu());

    QString pendant;
    repondeur.attendre(QMessageBox::Yes, [&] { pendant = textes({"Label3", "Label4"}); });
    // Posted rather than sent, so that both keys are in the queue before either is handled. The
    // events are allocated with new because the queue takes ownership and deletes them.
    for (int i = 0; i < 2; ++i)
        QCoreApplication::postEvent(liste(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    QTRY_VERIFY(repondeur.toutRepondu());
    QCoreApplication::processEvents();

    // The introduction and one prompt. A second judged answer would add a third box.
    QCOMPARE(repondeur.vues().size(), 2);
    QCOMPARE(repondeur.inattendues(), 0);
    QCOMPARE(fenetre->modes().NbBon + fenetre->modes().NbFaux, 1);
    // With no current row the first arrow picks row 0, a wrong answer to Tissemsilt, hence 0 right
    // and 1 wrong. The labels are read while the prompt is open.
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
        // Remembered before the key is sent, so that the watch timer can tell the prompt itself
        // from a box opened on top of it.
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
        // Lets the event loop run inside the prompt, so the key's choice is delivered, and the
        // watch timer fires, before the row is read.
        QTest::qWait(20);
        ligneApres = liste()->currentRow();
    });
    cliquerLigne(kTissemsilt);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCoreApplication::processEvents();

    QCOMPARE(superposees, 0);
    QCOMPARE(repondeur.inattendues(), 0);
    // The selection moved from row 37 to 38, while the counters below stay at the one right answer
    // given by the click.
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
    // Started before the first move, so the time measured covers the whole delay. The 50 ms taken
    // off below allow for a timer that fires a little early.
    QElapsedTimer chrono;
    chrono.start();
    QTest::mouseMove(carte(), QPoint(190, 200));
    // The first move brings the mouse onto the map, the second is a movement within it. It is a
    // movement that makes the hint due.
    QTest::mouseMove(carte(), QPoint(200, 200));
    QVERIFY(bulle.wait(3000));
    QVERIFY(chrono.elapsed() >= MapView::kAttenteBulleMs - 50);
    QCOMPARE(QToolTip::text(), QString("Clicker sur le wilayas"));
}

QWidget* Form1Test::attendreBulle(QSignalSpy& bulle, bool attendue) const {
    // The signal may have been recorded already, and wait() only sees later ones, so the spy is
    // looked at first.
    if (bulle.isEmpty() && !bulle.wait(attendue ? 5000 : 2 * MapView::kAttenteBulleMs)) return nullptr;
    // Qt gives its tooltip window this object name. Going through the top-level widgets finds it
    // without a handle from the map.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w;
    return nullptr;
}

void Form1Test::poserLaPremiereQuestion() {
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();
    QVERIFY(repondeur.toutRepondu());
    // Makes sure that the first question is the one the callers assume. A change in the generator
    // shows up here rather than as a puzzling failure later.
    QCOMPARE(couleur(pointDe(kTissemsilt)), clRed);
}

// What the map is told, in order: leave (L), entry (E) and move (M) at a spot (A or B), as Qt
// tells it when the mouse moves or when a box closes over a resting mouse. With visiteAvant,
// a first visit where the mouse moved to A and the hint showed comes before; without, the
// window opens under the mouse resting at A.
void Form1Test::bulleSeulementApresUnMouvement_data() {
    QTest::addColumn<bool>("visiteAvant");
    QTest::addColumn<QString>("evenements");
    QTest::addColumn<bool>("montree");
    QTest::newRow("fenetre ouverte sous la souris") << false << "" << false;
    QTest::newRow("fenetre ouverte puis mouvement") << false << "MB" << true;
    QTest::newRow("retour sans bouger") << true << "L EA" << false;
    QTest::newRow("retour et mouvement sur place") << true << "L EA MA" << false;
    QTest::newRow("retour puis mouvement") << true << "L EA MB" << true;
    // Coming back at another spot is proof enough that the mouse moved while it was away, so the
    // entry alone makes the hint due.
    QTest::newRow("retour ailleurs") << true << "L EB" << true;
}

void Form1Test::bulleSeulementApresUnMouvement() {
    QFETCH(bool, visiteAvant);
    QFETCH(QString, evenements);
    QFETCH(bool, montree);
    const QPoint a(300, 400), b(310, 405);  // in the Sahara, far from anything red
    // The mouse is placed first, at a position worked out from the window about to be replaced,
    // and only then is the new window opened beneath it.
    if (!visiteAvant) {
        QCursor::setPos(carte()->mapToGlobal(a));
        fenetre = std::make_unique<TForm1>();
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }
    // Must follow the replacement above: a spy made earlier would watch the map of the destroyed
    // window.
    QSignalSpy bulle(carte(), &MapView::bulleAffichee);
    if (visiteAvant) {
        QTest::mouseMove(carte(), a - QPoint(10, 0));
        QTest::mouseMove(carte(), a);
        QVERIFY(bulle.wait(5000));
        // Forgets the hint of the first visit, or attendreBulle() would take it for an answer to
        // the events that follow.
        bulle.clear();
    }
    for (const QString& e : evenements.split(' ', Qt::SkipEmptyParts)) {
        // The second letter picks the spot. "L" has none and falls back to A, which does not
        // matter as a leave event carries no position.
        const QPoint p = e.size() > 1 && e[1] == 'B' ? b : a;
        const QPointF global = carte()->mapToGlobal(QPointF(p));
        if (e[0] == 'E') {
            // The events are built and sent by hand, because the test needs this exact order and
            // these positions, free of whatever the window system would add.
            QEnterEvent entree(p, p, global);
            QCoreApplication::sendEvent(carte(), &entree);
        } else if (e[0] == 'M') {
            QMouseEvent mouvement(QEvent::MouseMove, p, p, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(carte(), &mouvement);
        } else {
            QEvent sortie(QEvent::Leave);
            QCoreApplication::sendEvent(carte(), &sortie);
        }
    }
    QCOMPARE(attendreBulle(bulle, montree) != nullptr, montree);
}

// The fault as a user met it: the introduction box closes over the resting mouse.
void Form1Test::bulleApresLaBoiteDIntroduction() {
    const QPoint repos(300, 400);
    QSignalSpy bulle(carte(), &MapView::bulleAffichee);
    QTest::mouseMove(carte(), repos - QPoint(10, 0));
    QTest::mouseMove(carte(), repos);
    QVERIFY(bulle.wait(5000));
    poserLaPremiereQuestion();
    // A move event at the very spot where the mouse already rests, which must not count as a
    // movement. The three pixels added further down must.
    QTest::mouseMove(carte(), repos);
    bulle.clear();
    QVERIFY(!attendreBulle(bulle, false));
    QTest::mouseMove(carte(), repos + QPoint(3, 0));
    QVERIFY(attendreBulle(bulle, true));
}

// Spots around the asked region (Tissemsilt), as offsets from its reference point.
void Form1Test::bulleNeCouvrePasLaQuestion_data() {
    QTest::addColumn<QPoint>("decalage");
    QTest::newRow("dans la region") << QPoint(0, 0);
    QTest::newRow("au nord") << QPoint(0, -40);
    QTest::newRow("au nord-ouest") << QPoint(-40, -30);
    QTest::newRow("a l'ouest") << QPoint(-60, 0);
    QTest::newRow("au sud") << QPoint(0, 50);
    QTest::newRow("loin au sud") << QPoint(40, 300);
}

void Form1Test::bulleNeCouvrePasLaQuestion() {
    QFETCH(QPoint, decalage);
    poserLaPremiereQuestion();
    QSignalSpy bulle(carte(), &MapView::bulleAffichee);
    // Starts one pixel off and then goes to the spot, so there is a real movement whatever the
    // offset.
    QTest::mouseMove(carte(), pointDe(kTissemsilt) + decalage + QPoint(1, 1));
    QTest::mouseMove(carte(), pointDe(kTissemsilt) + decalage);
    QWidget* fenetreBulle = attendreBulle(bulle, true);
    QVERIFY(fenetreBulle);
    // In the quiz the hint says where the answer is given.
    QCOMPARE(QToolTip::text(), QString("Choisissez dans la liste le nom de la wilaya en rouge"));
    // No red map pixel lies under the hint.
    const QRect sous(carte()->mapFromGlobal(fenetreBulle->geometry().topLeft()), fenetreBulle->size());
    const QRect visible = sous.intersected(QRect(0, 0, 511, 505));
    // bottom() and right() are the last row and column inside the rectangle, hence <=. If the hint
    // lies wholly off the map the intersection is empty and the loops do not run.
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x)
            QVERIFY2(couleur({x, y}) != clRed, qPrintable(QString("%1,%2").arg(x).arg(y)));
}

void Form1Test::aucuneLigneCouranteAuDepart_data() {
    QTest::addColumn<Qt::FocusReason>("raison");
    QTest::newRow("fenetre active") << Qt::ActiveWindowFocusReason;
    QTest::newRow("tabulation") << Qt::TabFocusReason;
    QTest::newRow("autre") << Qt::OtherFocusReason;
}

void Form1Test::aucuneLigneCouranteAuDepart() {
    QFETCH(Qt::FocusReason, raison);
    // The list can only take the focus in an active window, so the activation is awaited first.
    QApplication::setActiveWindow(fenetre.get());
    QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
    fenetre->setFocus();
    // Dropping the focus first makes the next call a true focus-in with the reason under test.
    // Setting it on a list that already had it would do nothing.
    liste()->clearFocus();
    liste()->setFocus(raison);
    QVERIFY(liste()->hasFocus());
    // Qt's item views tend to make the first row current when they gain the focus. Here that would
    // look like a choice nobody has made.
    QVERIFY(!liste()->currentIndex().isValid());
    QVERIFY(liste()->selectedItems().isEmpty());
    // Nothing drawn as current: the list looks as it does without the focus.
    const QImage avecFocus = liste()->viewport()->grab().toImage();
    liste()->clearFocus();
    QCOMPARE(liste()->viewport()->grab().toImage(), avecFocus);
    // The arrow keys still start at the first row, as a choice.
    liste()->setFocus(raison);
    QSignalSpy choix(liste(), &ListeWilayas::choisie);
    QTest::keyClick(liste(), Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(choix.count(), 1);
    QCOMPARE(label("Label10")->text(), QString("Adrar"));
}

namespace {

// The application's style with icons on dialog buttons, as some desktops have them.
class IconesSurBoutons : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        // One hint is forced to 1 and the rest goes to the wrapped style, so buttons carry icons
        // even on a platform that shows none.
        return h == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(h, o, w, r);
    }
};

}  // namespace

void Form1Test::boitesReprennentLesIconesDeBoutons_data() {
    QTest::addColumn<std::uint32_t>("drapeaux");
    // Flattened pairs: "Oui Non" has four entries for two buttons, which is why the test halves
    // the size and steps by 2. The first entry is also the button that gets pressed.
    QTest::addColumn<QList<int>>("boutons");  // QMessageBox::StandardButton, QStyle::StandardPixmap pairs
    QTest::addRow("OK") << (MB_OK | MB_ICONINFORMATION) << QList<int>{QMessageBox::Ok, QStyle::SP_DialogOkButton};
    QTest::addRow("Oui Non") << (MB_YESNO | MB_ICONQUESTION)
                             << QList<int>{QMessageBox::Yes, QStyle::SP_DialogYesButton, QMessageBox::No,
                                           QStyle::SP_DialogNoButton};
}

// Fresh icons on every box's buttons leave memory behind once painted: two boxes share the
// same icons, which still show the style's pictures.
void Form1Test::boitesReprennentLesIconesDeBoutons() {
    QFETCH(std::uint32_t, drapeaux);
    QFETCH(QList<int>, boutons);
    const QString styleAvant = QApplication::style()->name();
    // The proxy takes ownership of the style it wraps, and the application takes ownership of the
    // proxy, so nothing has to be deleted here.
    QApplication::setStyle(new IconesSurBoutons(QStyleFactory::create(styleAvant)));
    // Restores the style from a destructor, because a failing check returns from the middle of the
    // function and the later tests would otherwise run with icons.
    struct Retour {
        ~Retour() { QApplication::setStyle(nom); }
        QString nom;
    } retour{styleAvant};

    QList<QHash<int, QIcon>> vus;
    Repondeur repondeur;
    for (int fois = 0; fois < 2; ++fois)
        repondeur.attendre(static_cast<QMessageBox::StandardButton>(boutons[0]), [&] {
            auto* b = static_cast<QMessageBox*>(QApplication::activeModalWidget());
            QHash<int, QIcon> icones;
            // Copies of a QIcon share its data and keep its cache key, so the icons of the two
            // boxes can still be compared after both have gone.
            for (QAbstractButton* bouton : b->buttons()) icones.insert(b->standardButton(bouton), bouton->icon());
            vus << icones;
        });
    // Each call blocks until its box is answered, so both answers had to be queued in the loop
    // before.
    for (int fois = 0; fois < 2; ++fois) fenetre->MessageBox("Texte", "Titre", drapeaux);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(vus.size(), 2);
    QCOMPARE(vus[0].size(), boutons.size() / 2);
    for (qsizetype i = 0; i < boutons.size(); i += 2) {
        const QIcon premiere = vus[0].value(boutons[i]), seconde = vus[1].value(boutons[i]);
        QVERIFY(!premiere.isNull());
        // Equal cache keys mean the same shared icon data, and not merely two icons that look
        // alike.
        QCOMPARE(seconde.cacheKey(), premiere.cacheKey());
        const QIcon standard = QApplication::style()->standardIcon(QStyle::StandardPixmap(boutons[i + 1]));
        // At the largest size, where the size the style declares is the picture's own.
        QCOMPARE(premiere.pixmap(128).toImage(), standard.pixmap(128).toImage());
    }
}

void Form1Test::boitesAussiLargesQueLeurLegende_data() {
    QTest::addColumn<QString>("boite");
    QTest::addColumn<int>("pixelsTitre");  // title font height
    // Three boxes at two title heights, six rows in all. The large height makes the title, rather
    // than the text, likely to set the width.
    for (const char* boite : {"introduction", "continuer", "erreur"})
        for (int pixels : {11, 28}) QTest::addRow("%s %d px", boite, pixels) << QString(boite) << pixels;
}

void Form1Test::boitesAussiLargesQueLeurLegende() {
    QFETCH(QString, boite);
    QFETCH(int, pixelsTitre);
    const QFont avant = QApplication::font("QMdiSubWindowTitleBar");
    QFont titre("Liberation Sans");
    titre.setPixelSize(pixelsTitre);
    QApplication::setFont(titre, "QMdiSubWindowTitleBar");
    // Filled in by the callback while the box is open. Only plain values are kept, as the box no
    // longer exists when they are checked.
    struct Mesure {
        int largeur = 0, besoin = 0;
        QString texte;
        int boutons = 0;
    } mesure;
    // This box appears only after an answer, so a question has to be asked first. The helper uses
    // its own Repondeur, done before the next one is made.
    if (boite == "continuer") poserLaPremiereQuestion();
    Repondeur repondeur;
    auto mesurer = [&] {
        auto* b = static_cast<QMessageBox*>(QApplication::activeModalWidget());
        mesure = {b->width(), largeurLegende(b->windowTitle()), b->text(), int(b->buttons().size())};
    };
    if (boite == "introduction") {
        repondeur.attendre(QMessageBox::Ok, mesurer);
        action("interrogation1")->trigger();
    } else if (boite == "continuer") {
        repondeur.attendre(QMessageBox::No, mesurer);
        // Alger is a wrong answer to Tissemsilt, but the prompt comes either way, and pressing No
        // ends the quiz.
        cliquerLigne(kAlger);
    } else {
        repondeur.attendre(QMessageBox::Ok, mesurer);
        // The exception is caught inside executerGarde(), which reports it in a box with a single
        // OK button. That is the third box to measure.
        executerGarde([] { throw std::runtime_error("Erreur"); });
    }
    QTRY_VERIFY(repondeur.toutRepondu());
    // The font is global, so it is put back before the measurements are checked: a failure there
    // then leaves the later tests with the usual title.
    QApplication::setFont(avant, "QMdiSubWindowTitleBar");
    QVERIFY2(mesure.largeur >= mesure.besoin, qPrintable(QString("%1 < %2").arg(mesure.largeur).arg(mesure.besoin)));
    QVERIFY(!mesure.texte.isEmpty());
    QCOMPARE(mesure.boutons, boite == "continuer" ? 2 : 1);
}

void Form1Test::lecteurNomsEtRoles_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("nomLu");
    QTest::addColumn<QString>("legende");  // the label tied to it, if any
    QTest::newRow("carte") << "Image" << QAccessible::Graphic << "Carte des wilayas"
                           << "";
    QTest::newRow("liste") << "ListBox21" << QAccessible::List << "Liste des wilayas"
                           << "";
    // The name joins the caption held by Label5 to the figure in Label3, since "0" read out alone
    // would mean nothing.
    QTest::newRow("bon") << "Label3" << QAccessible::StaticText << "Bon : 0"
                         << "Label5";
    QTest::newRow("faux") << "Label4" << QAccessible::StaticText << "Faux : 0"
                          << "Label6";
}

void Form1Test::lecteurNomsEtRoles() {
    QFETCH(QString, nom);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, nomLu);
    QFETCH(QString, legende);
    QAccessibleInterface* a = accessible(qPrintable(nom));
    QVERIFY(a);
    QCOMPARE(a->role(), role);
    QCOMPARE(a->text(QAccessible::Name), nomLu);
    // The map and the list must also say how they are used. The score labels are complete with
    // their name.
    if (role != QAccessible::StaticText) QVERIFY(!a->text(QAccessible::Description).isEmpty());
    if (!legende.isEmpty()) {
        // Asks for the objects that label this one. There must be exactly one, and it must be the
        // caption widget itself, not just one with the same text.
        const auto relations = a->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first->object(), fenetre->findChild<QObject*>(legende));
    }
}

void Form1Test::lecteurChoixEnApprentissage() {
    cliquerLigne(kAlger);
    QCOMPARE(accessibleLigne(kAlger)->text(QAccessible::Name), QString("Alger"));
    QCOMPARE(accessibleLigne(kAlger)->text(QAccessible::Description), QString("Code postal 16000"));
    QVERIFY(accessibleLigne(kAlger)->state().selected);
    // A press on the map moves the description with the choice.
    QTest::mouseClick(carte(), Qt::LeftButton, {}, pointDe(kOran));
    QCOMPARE(accessibleLigne(kOran)->text(QAccessible::Description), QString("Code postal 31000"));
    // The description belongs to the current choice alone: the row left behind loses it, so an
    // earlier code is not read out later.
    QCOMPARE(accessibleLigne(kAlger)->text(QAccessible::Description), QString());
}

namespace {

// Every text of an accessible object and its descendants, except the names of list rows
// (the list holds every name, the asked one too).
void textesLus(QAccessibleInterface* a, QStringList& textes) {
    const bool ligneDeListe = a->role() == QAccessible::ListItem;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        if (!(ligneDeListe && t == QAccessible::Name)) textes << a->text(t);
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* enfant = a->child(i)) textesLus(enfant, textes);
}

}  // namespace

void Form1Test::lecteurPendantEtApresUneQuestion() {
    cliquerLigne(kTissemsilt);  // learning has described this row; the question must not
    poserLaPremiereQuestion();
    QStringList textes;
    textesLus(QAccessible::queryAccessibleInterface(fenetre.get()), textes);
    // Shows that the walk got as far as the 48 rows. With an empty list the loop below would pass
    // without having checked anything.
    QVERIFY(textes.size() > 48);
    for (const QString& t : textes) {
        QVERIFY2(!t.contains("Tissemsilt"), qPrintable(t));
        QVERIFY2(!t.contains("38000"), qPrintable(t));
    }

    Repondeur repondeur;
    QString description, texte, score;
    // The score is read inside the callback because pressing No returns to learning and sets the
    // counters back to 0, as the last check confirms.
    repondeur.attendre(QMessageBox::No, [&] {
        QWidget* boite = QApplication::activeModalWidget();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(boite);
        description = a->text(QAccessible::Description);
        texte = static_cast<QMessageBox*>(boite)->text();
        score = accessible("Label3")->text(QAccessible::Name);
    });
    cliquerLigne(kTissemsilt);
    QTRY_VERIFY(repondeur.toutRepondu());
    // The verdict and the answer are in the accessible description only. The text on screen
    // remains the plain question whether to go on.
    QCOMPARE(description, QString("Bonne réponse. Wilaya demandée : Tissemsilt, code postal 38000."));
    QCOMPARE(texte, QString("Voulez vous continuer "));
    QCOMPARE(score, QString("Bon : 1"));
    QCOMPARE(accessible("Label3")->text(QAccessible::Name), QString("Bon : 0"));  // back to learning
}

void Form1Test::erreurDansUnGestionnaire() {
    ColonnesSource source = tableLivree();
    // Breaks the code of the last row, yet the error is expected on Alger, row 15: a choice fails
    // here even when its own row is sound.
    source.ListBox11[47] = "abc";
    fenetre = std::make_unique<TForm1>(nullptr, source);
    fenetre->show();
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    cliquerLigne(kAlger);
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(repondeur.vues()[0].titre, titreErreurs());
    // The message quotes the faulty text, which ties the box to the code altered above and not to
    // some other failure.
    QCOMPARE(repondeur.vues()[0].texte, QString("'abc' n'est pas une valeur numérique correcte"));
    QCOMPARE(repondeur.vues()[0].icone, QMessageBox::Critical);
    QCOMPARE(titreErreurs(), QString("Ui_tests"));
    // The window carries on.
    action("Apprentissage1")->trigger();
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    repondeur.attendre(QMessageBox::Ok);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, pointDe(kOran));
    QTRY_VERIFY(repondeur.toutRepondu());
    // The region is painted red although the same press ends in an error box, so the map part of
    // the choice does not depend on the codes.
    QCOMPARE(couleur(pointDe(kOran)), clRed);
    // The same Repondeur served both errors, so this covers the whole test: one box per choice,
    // and none when the mode was chosen again.
    QCOMPARE(repondeur.inattendues(), 0);
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The QApplication must exist before any widget does, and the translations go in before the
    // first window is built by init(). The count of failures becomes the exit code.
    installerTraductions();
    Form1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Form1Test.moc"
