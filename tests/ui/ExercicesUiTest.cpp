// The exercises and the map's keyboard on the real window.
#include "atlas/TableWilayas.h"
#include "quiz/Series.h"
#include "quiz/Tirage.h"
#include "ui/CurseurCarte.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace zarkane;

namespace {

// A zero-based row, one less than the wilaya's number: row 30 is number 31, the "Oran (31)" the
// end box prints.
constexpr int kOran = 30;

// Answers the next modal box from a timer: clicks the button whose text is given, or, for the
// number prompt, enters the number (nothing: cancels).
class Reponse : public QObject {
public:
    // Polls every 5 ms, because the test is blocked inside the box's own event loop and only a
    // timer still gets to run there. The callback has to close the box, or that loop never
    // returns.
    explicit Reponse(std::function<void(QWidget*)> agir) : agir_(std::move(agir)) {
        connect(&minuterie_, &QTimer::timeout, this, [this] {
            QWidget* boite = QApplication::activeModalWidget();
            if (!boite || boite == vue_) return;
            // The box is recorded and the timer stopped before the callback runs, so a callback
            // that lets events through cannot be entered a second time. One object therefore
            // answers one box.
            vue_ = boite;
            minuterie_.stop();
            agir_(boite);
        });
        minuterie_.start(5);
    }
    // Becomes true as soon as a box is found, before the callback has ended. It tells that a box
    // came, not what was done with it.
    bool faite() const { return vue_ != nullptr; }

private:
    std::function<void(QWidget*)> agir_;
    QTimer minuterie_;
    // Compared but never dereferenced, so it may go on holding the address of a box that has since
    // been destroyed.
    QWidget* vue_ = nullptr;
};

}  // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each one,
// and once per row where a matching _data slot exists. The helpers look widgets up by object name
// in the current window, so a renamed widget gives a null pointer here rather than a build error.
class ExercicesUiTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuDesExercices();
    void tabulationEntreListeEtCarte();
    void curseurDessineSansRouge();
    void entreeSurLaCarteRepond_data();
    void entreeSurLaCarteRepond();
    void flechesDeLaListeNeRepondentPas();
    void lecteurQuestionEtVerdict();
    void lecteurCurseurSansLeNom();
    void boiteDeFinEtAutreSerie();
    void lecteurDernierVerdictAvecLaBoiteDeFin_data();
    void lecteurDernierVerdictAvecLaBoiteDeFin();
    void etiquettesSansChevauchement();
    void placeEtQuestionSeparees_data();
    void placeEtQuestionSeparees();

private:
    QLabel* label(const char* nom) const { return fenetre->findChild<QLabel*>(nom); }
    ListeWilayas* liste() const { return fenetre->findChild<ListeWilayas*>("ListBox21"); }
    MapView* carte() const { return fenetre->findChild<MapView*>("Image"); }
    QAction* action(const char* nom) const { return fenetre->findChild<QAction*>(nom); }
    QAccessibleInterface* accessibleCarte() const { return QAccessible::queryAccessibleInterface(carte()); }
    // A point inside region r, in map coordinates. The tests use it both as a canvas pixel and as
    // a mouse position, which relies on the map being drawn unscaled from the widget's top left
    // corner.
    Point reference(int r) const { return fenetre->carte().table().pointReference(r); }
    // Goes through the real Tab key rather than calling setFocus() on the map, so the cursor is
    // placed as it is for a user. The focus change may need the event loop, hence the wait.
    void tabulerVersLaCarte() {
        liste()->setFocus();
        QTest::keyClick(liste(), Qt::Key_Tab);
        QTRY_VERIFY(carte()->hasFocus());
    }
    void presser(int r) { QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(reference(r).x, reference(r).y)); }

    std::unique_ptr<TForm1> fenetre;
};

void ExercicesUiTest::init() {
    // The generator belongs to the program, not to the window, so it would carry its state from
    // one test to the next. Assigning a default one makes each test start alike.
    generateurProgramme() = Generateur{};
    fenetre = std::make_unique<TForm1>();
    // The window does not build the exercise actions itself. Without this call action("Situer1"),
    // action("Numeros1") and action("Serie1") would find nothing.
    fenetre->ajouterMenuExercices();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    // Keyboard focus exists only in the active window, so without this the hasFocus() checks would
    // depend on the window manager.
    QApplication::setActiveWindow(fenetre.get());
}

// Qt Test calls this after a failed test too, so no window, nor an exercise under way in it,
// reaches the next test.
void ExercicesUiTest::cleanup() { fenetre.reset(); }

void ExercicesUiTest::menuDesExercices() {
    // Index 1 is the second menu of the bar, Mode. The separator counts as an action, which makes
    // six entries for five commands.
    const QList<QAction*> mode = fenetre->menuBar()->actions()[1]->menu()->actions();
    QCOMPARE(mode.size(), 6);
    QCOMPARE(mode[0], action("Apprentissage1"));
    QCOMPARE(mode[1], action("interrogation1"));
    QVERIFY(mode[2]->isSeparator());
    QCOMPARE(mode[3], action("Situer1"));
    QCOMPARE(mode[4], action("Numeros1"));
    QCOMPARE(mode[3]->text(), QString("Situer sur la carte"));
    QCOMPARE(mode[4]->text(), QString("Numéros des wilayas"));
    QCOMPARE(mode[5], action("Serie1"));
    QCOMPARE(mode[5]->text(), QString("Série n°…"));
    action("Numeros1")->trigger();
    QCOMPARE(label("Label2")->text(), QString("Numéros des wilayas"));
    QCOMPARE(label("Label1")->text(), QString("Série 1 — question 1 sur 10"));
    // Series 1 begins with row 44, number 45. It is the same wilaya that "Situer" asks for by
    // name, Naâma, in the reader test below.
    QCOMPARE(label("Label8")->text(), QString("Wilaya n° 45 ?"));
}

// The list keeps the focus the window starts with; Tab goes to the map and back. A click on
// the map leaves the focus where it was.
void ExercicesUiTest::tabulationEntreListeEtCarte() {
    QTRY_VERIFY(liste()->hasFocus());
    QVERIFY(!carte()->curseur()->curseurVisible());
    QTest::keyClick(liste(), Qt::Key_Tab);
    QTRY_VERIFY(carte()->hasFocus());
    QVERIFY(carte()->curseur()->curseurVisible());
    QTest::keyClick(carte(), Qt::Key_Tab);
    QTRY_VERIFY(liste()->hasFocus());
    QVERIFY(!carte()->curseur()->curseurVisible());
    presser(kOran);
    QVERIFY(liste()->hasFocus());
    QTest::keyClick(liste(), Qt::Key_Backtab);
    QTRY_VERIFY(carte()->hasFocus());
    QCOMPARE(fenetre->modes().Curseur, kOran);  // the cursor comes on the highlighted wilaya
}

// Over a white region the cursor tints blue; over the red one it is still seen, and it never
// paints red. Without the focus the map is drawn as before.
void ExercicesUiTest::curseurDessineSansRouge() {
    // Taken before the map has ever had the focus, as the reference for both comparisons. RGB32
    // has no alpha, so the images are compared by colour alone.
    const QImage sans = carte()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    tabulerVersLaCarte();
    const int r = fenetre->modes().Curseur;
    const QImage avec = carte()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab is in device pixels while the regions are looked up in map units. With a ratio of
    // 2, map point (30, 60) is read at pixel (60, 120).
    const qreal ratio = avec.devicePixelRatio();
    int teintes = 0, rouges = 0;
    const Geographie& g = fenetre->modes().geographie();
    // One point in three each way, about a ninth of the map, is enough to meet the cursor's region
    // and keeps the test quick.
    for (int y = 0; y < g.hauteur(); y += 3)
        for (int x = 0; x < g.largeur(); x += 3) {
            const QColor c = avec.pixelColor(int(x * ratio), int(y * ratio));
            // A pixel that was already red without the focus is the map's own and does not count.
            // What is counted is red that the cursor added.
            if (c == QColor(Qt::red) && sans.pixelColor(int(x * ratio), int(y * ratio)) != QColor(Qt::red)) ++rouges;
            // White has equal blue and red and so fails the margin of 60. Only a clear blue tint
            // inside the cursor's own region passes.
            if (g.ligne({x, y}) == r && c.blue() > c.red() + 60) ++teintes;
        }
    QVERIFY(teintes > 0);
    QCOMPARE(rouges, 0);
    // The focus frame.
    const QColor coin = avec.pixelColor(int(ratio * 40), int(ratio * 1.5));
    // The sample lies on the top edge: at a ratio of 1 it is pixel (40, 1), at 2 it is (80, 3).
    // The mask drops the alpha byte, which rgb() fills in, so that only the colour is compared.
    QCOMPARE(coin.rgb() & 0xFFFFFF, CurseurCarte::kCouleur & 0xFFFFFF);

    liste()->setFocus();
    QTRY_VERIFY(!carte()->hasFocus());
    // Exact equality over the whole image: both the tint and the frame must vanish once the focus
    // has left.
    QCOMPARE(carte()->grab().toImage().convertToFormat(QImage::Format_RGB32), sans);
}

void ExercicesUiTest::entreeSurLaCarteRepond_data() {
    QTest::addColumn<int>("touche");
    QTest::newRow("Entrée") << int(Qt::Key_Return);
    QTest::newRow("Espace") << int(Qt::Key_Space);
}

// Runs once with Enter and once with Space. With nothing highlighted beforehand the cursor starts
// on row 0, Adrar, which the first checks rely on.
void ExercicesUiTest::entreeSurLaCarteRepond() {
    QFETCH(int, touche);
    tabulerVersLaCarte();
    // Learning: a press on the cursor's wilaya.
    QTest::keyClick(carte(), Qt::Key(touche));
    QCOMPARE(label("Label10")->text(), QString("Adrar"));
    QCOMPARE(fenetre->carte().canvas().pixel(reference(0)), clRed);
    QCOMPARE(liste()->currentRow(), 0);

    action("Situer1")->trigger();
    QVERIFY(carte()->hasFocus());
    // Read before the answer is given. It is row 44 here, so pressing the key on Adrar is a wrong
    // answer, and the red must then appear on the wilaya asked for, not on the one pressed.
    const int demandee = fenetre->modes().exercices().demandee();
    QTest::keyClick(carte(), Qt::Key(touche));
    QCOMPARE(label("Label4")->text(), QString("1"));
    QCOMPARE(label("Label10")->text(), QString("✗ Vous avez désigné Adrar"));
    QCOMPARE(fenetre->carte().canvas().pixel(reference(demandee)), clRed);
    QTest::keyClick(carte(), Qt::Key(touche));  // goes on to the next question
    // Puts the cursor straight on the right region, so the test does not depend on which arrow
    // keys lead there.
    fenetre->modes().Curseur = fenetre->modes().exercices().demandee();
    QTest::keyClick(carte(), Qt::Key(touche));
    QCOMPARE(label("Label3")->text(), QString("1"));
    QCOMPARE(label("Label10")->text(), QString("✓ Bravo"));
    // The wrong first answer needed one more key to move on, but the right second answer went on
    // by itself, so two questions have led to question 3.
    QCOMPARE(label("Label1")->text(), QString("Série 1 — question 3 sur 10"));
}

// In an exercise the list's arrows and type-ahead only select; Enter and a click answer.
void ExercicesUiTest::flechesDeLaListeNeRepondentPas() {
    action("Numeros1")->trigger();
    liste()->setFocus();
    QTest::keyClick(liste(), Qt::Key_Down);
    QTest::keyClicks(liste(), "tl");
    QCoreApplication::processEvents();
    QCOMPARE(liste()->currentItem()->text(), QString("Tlemcen"));
    // The arrow and both letters moved the selection as far as Tlemcen, yet the rank is still 0:
    // no choice has reached the exercise.
    QCOMPARE(fenetre->modes().exercices().rang(), 0);
    QCOMPARE(label("Label4")->text(), QString("0"));
    QTest::keyClick(liste(), Qt::Key_Return);
    QTRY_COMPARE(fenetre->modes().exercices().rang(), 1);
    QCOMPARE(label("Label10")->text(), QString("45 : Naâma"));
    // The number shown is the row plus one: Tlemcen is row 12, hence 13. Label10 gives the right
    // pair, Label11 the mistaken one.
    QCOMPARE(label("Label11")->text(), QString("✗ Vous avez choisi 13 — Tlemcen"));

    // Enter goes on after a wrong answer; then a click answers, and a double click answers once.
    QTest::keyClick(liste(), Qt::Key_Return);
    QTRY_VERIFY(!fenetre->modes().exercices().enAttente());
    // Row 27 is M'Sila, the second question of series 1. Another row would be a wrong answer and
    // Label3 would stay at 0 below.
    QListWidgetItem* msila = liste()->item(27);
    // The click goes to viewport coordinates, so the row has to be scrolled into view before its
    // rectangle is taken.
    liste()->scrollToItem(msila);
    // As the platform sends it: press, release, press, double click, release.
    const QPoint centre = liste()->visualItemRect(msila).center();
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mousePress(liste()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste()->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseRelease(liste()->viewport(), Qt::LeftButton, {}, centre);
    QTRY_COMPARE(fenetre->modes().exercices().rang(), 2);
    // The rank has already reached 2, so a second answer from the double click could still be on
    // its way. The pause gives it time to arrive before the rank is checked again.
    QTest::qWait(50);
    QCOMPARE(fenetre->modes().exercices().rang(), 2);
    QCOMPARE(label("Label3")->text(), QString("1"));

    // Back in learning the list answers at once again.
    action("Apprentissage1")->trigger();
    QTest::keyClick(liste(), Qt::Key_Down);
    QTRY_COMPARE(label("Label10")->text(), liste()->currentItem()->text());
}

void ExercicesUiTest::lecteurQuestionEtVerdict() {
    action("Situer1")->trigger();
    QCOMPARE(accessibleCarte()->text(QAccessible::Description), QString("Série 1 — question 1 sur 10. Où est Naâma ?"));
    // The list carries the same description as the map, so the question can be read out whichever
    // of the two has the focus.
    QCOMPARE(QAccessible::queryAccessibleInterface(liste())->text(QAccessible::Description),
             QString("Série 1 — question 1 sur 10. Où est Naâma ?"));
    presser(kOran);
    QCOMPARE(accessibleCarte()->text(QAccessible::Description), QString("✗ Vous avez désigné Oran. Ici : Naâma"));
    QCOMPARE(QAccessible::queryAccessibleInterface(label("Label10"))->text(QAccessible::Name),
             QString("✗ Vous avez désigné Oran"));
    // During the wait after a mistake a press is not judged. It moves on, and the description then
    // puts the old verdict in front of the new question, without the "Ici : Naâma" part.
    presser(kOran);
    QCOMPARE(accessibleCarte()->text(QAccessible::Description),
             QString("✗ Vous avez désigné Oran. Série 1 — question 2 sur 10. Où est M'Sila ?"));
    action("Apprentissage1")->trigger();
    QCOMPARE(accessibleCarte()->text(QAccessible::Description),
             QString("Cliquez sur une wilaya pour la colorier en rouge et voir son nom et son code postal"));
}

// In Situer the cursor says where it is, never which wilaya; in learning, name and code.
void ExercicesUiTest::lecteurCurseurSansLeNom() {
    tabulerVersLaCarte();
    // Adrar's code reads 1000, without a leading zero. This is the learning wording that must
    // disappear once the exercise starts.
    QCOMPARE(accessibleCarte()->text(QAccessible::Name), QString("Carte des wilayas : Adrar, code postal 1000"));
    action("Situer1")->trigger();
    for (Qt::Key k : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}) {
        QTest::keyClick(carte(), k);
        const QString nom = accessibleCarte()->text(QAccessible::Name);
        QVERIFY2(nom.startsWith("Carte des wilayas : "), qPrintable(nom));
        QVERIFY2(nom.contains(" voisine"), qPrintable(nom));
        // Compares with all the rows, not just the one under the cursor, so the name of a
        // neighbouring region would fail the test as well.
        for (int r = 0; r < liste()->count(); ++r) QVERIFY2(!nom.contains(liste()->item(r)->text()), qPrintable(nom));
    }
    liste()->setFocus();
    QTRY_COMPARE(accessibleCarte()->text(QAccessible::Name), QString("Carte des wilayas"));
}

// Ten answers, the end box, "Autre série…" and a number: series 7 begins.
void ExercicesUiTest::boiteDeFinEtAutreSerie() {
    action("Situer1")->trigger();
    QString texte, titre;
    QStringList boutons;
    // The texts and buttons are copied out before the click, because the click ends the box. The
    // captured variables outlive it, as the function is still running.
    Reponse fin([&](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        QVERIFY(boite);
        texte = boite->text();
        titre = boite->windowTitle();
        for (QAbstractButton* b : boite->buttons()) boutons << b->text();
        for (QAbstractButton* b : boite->buttons())
            if (b->text() == "Autre série…") b->click();
    });
    Reponse numero([&](QWidget* w) {
        auto* prompt = qobject_cast<QInputDialog*>(w);
        if (!prompt) return;
        QCOMPARE(prompt->labelText(), QString("Numéro de la série (1 à 999) :"));
        // The prompt offers the series after the current one: 1 was played, so 2 is proposed, and
        // the test replaces it with 7.
        QCOMPARE(prompt->intValue(), 2);
        prompt->setIntValue(7);
        prompt->accept();
    });
    for (int i = 0; i < 10; ++i) {
        // Only i = 5 takes this branch: the fifth answer was wrong, and a press is needed before
        // the sixth question can be answered.
        if (fenetre->modes().exercices().enAttente()) presser(kOran);  // goes on after the wrong answer
        const int demandee = fenetre->modes().exercices().demandee();
        // The fifth question is Skikda, so Oran is wrong there. The other nine answers are right,
        // which gives 9 out of 10 and a single line of mistakes.
        presser(i == 4 ? kOran : demandee);
    }
    QTRY_VERIFY(fin.faite());
    QTRY_COMPARE(fenetre->modes().exercices().serie(), 7);
    QCOMPARE(titre, QString("Situer sur la carte"));
    QCOMPARE(texte, QString("Série 1 : 9 bonnes réponses sur 10.\nSkikda (21) : vous avez désigné Oran (31)"));
    QCOMPARE(boutons, (QStringList{"Refaire les questions manquées", "Série suivante", "Autre série…", "Terminer"}));
    QCOMPARE(label("Label1")->text(), QString("Série 7 — question 1 sur 10"));
    // The expected question is computed from the order of series 7 over the 48 rows, so no wilaya
    // name has to be written into the test.
    const int premiere = ordreSerie(7, 48).front();
    QCOMPARE(label("Label8")->text(), QString("Où est %1 ?").arg(liste()->item(premiere)->text()));
}

// The box takes the focus as the last answer is judged: it carries that verdict for the reader.
void ExercicesUiTest::lecteurDernierVerdictAvecLaBoiteDeFin_data() {
    QTest::addColumn<QString>("exercice");
    QTest::addColumn<bool>("derniereJuste");
    QTest::addColumn<QString>("description");
    QTest::newRow("Situer, juste") << "Situer1" << true << "✓ Bravo.";
    QTest::newRow("Situer, fausse") << "Situer1" << false << "✗ Vous avez désigné Oran.";
    QTest::newRow("Numéros, juste") << "Numeros1" << true << "✓ Bravo, 9 : Blida.";
    // Series 1 ends on row 8, number 9. In "Numéros" the description adds the right pair to the
    // verdict, while in "Situer" it gives the verdict alone.
    QTest::newRow("Numéros, fausse") << "Numeros1" << false << "✗ Vous avez désigné Oran, 9 : Blida.";
}

void ExercicesUiTest::lecteurDernierVerdictAvecLaBoiteDeFin() {
    QFETCH(QString, exercice);
    QFETCH(bool, derniereJuste);
    QFETCH(QString, description);
    action(qPrintable(exercice))->trigger();
    QString lue;
    Reponse fin([&](QWidget* w) {
        // Read while the box is still open, as its accessible object goes away with it.
        lue = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(w)->buttons())
            if (b->text() == "Terminer") b->click();
    });
    for (int i = 0; i < 10; ++i) {
        const int demandee = fenetre->modes().exercices().demandee();
        // The condition groups as (i == 9 && !derniereJuste). Only the tenth answer can be wrong,
        // so no question leaves a wait to be dismissed and the loop needs no extra press.
        presser(i == 9 && !derniereJuste ? kOran : demandee);
    }
    QTRY_VERIFY(fin.faite());
    QCOMPARE(lue, description);
    QTRY_COMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    QCOMPARE(accessibleCarte()->text(QAccessible::Description),
             QString("Cliquez sur une wilaya pour la colorier en rouge et voir son nom et son code postal"));
}

// The place in the round ends in a digit, the question begins with a capital, both in italics:
// a gap keeps them from reading as one word ("sur 10Où est").
void ExercicesUiTest::placeEtQuestionSeparees_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("question 3") << "Série 1 — question 3 sur 10";
    // The widest case: a three-digit series, the "erreurs" mention and a two-digit question
    // number.
    QTest::newRow("la plus longue") << "Série 999, erreurs — question 10 sur 10";
}

void ExercicesUiTest::placeEtQuestionSeparees() {
    QFETCH(QString, place);
    // Taken in learning mode, before the exercise changes the heading, to be compared at the end.
    const QFont enTete = label("Label1")->font();
    action("Situer1")->trigger();
    fenetre->setCaption(Etiquette::Label1, place.toStdString());
    QCOMPARE(label("Label1")->text(), place);
    // right() is the last column inside the label. If it is 199, Label8 must start at 208 or
    // later, which leaves at least the eight columns 200 to 207 empty.
    QVERIFY2(label("Label1")->geometry().right() + 8 < label("Label8")->x(),
             qPrintable(QString("%1 ends at %2, the question starts at %3")
                            .arg(place)
                            .arg(label("Label1")->geometry().right())
                            .arg(label("Label8")->x())));
    // The heading comes back as it was, with no gap taken from it.
    action("Apprentissage1")->trigger();
    QCOMPARE(label("Label1")->font(), enTete);
}

// The exercise's longest texts stay clear of each other.
void ExercicesUiTest::etiquettesSansChevauchement() {
    const int bordj = 33;
    action("Situer1")->trigger();
    fenetre->setCaption(Etiquette::Label1, "Série 999, erreurs — question 10 sur 10");
    fenetre->setCaption(Etiquette::Label8, "Ici : " + fenetre->carte().table().nom(bordj));
    fenetre->setCaption(Etiquette::Label10, "✗ Vous avez désigné " + fenetre->carte().table().nom(bordj));
    fenetre->setCaption(Etiquette::Label11, "✗ Réponse fausse");
    fenetre->setCaption(Etiquette::Label2, "Numéros des wilayas");
    for (QWidget* panneau : {fenetre->findChild<QWidget*>("Panel2"), fenetre->findChild<QWidget*>("Panel3")}) {
        // Direct children only, because geometry() is relative to the parent: rectangles taken
        // from different parents could not be compared.
        const QList<QLabel*> labels = panneau->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* a : labels) {
            QVERIFY2(a->geometry().right() < panneau->width(), qPrintable(a->objectName()));
            // A label narrower than its size hint would cut its text off, and the overlap check
            // alone would not notice.
            QVERIFY2(a->sizeHint().width() <= a->width(), qPrintable(a->objectName()));
            for (const QLabel* b : labels)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(QString("%1 %2 and %3 %4 overlap")
                                        .arg(a->objectName(), a->text(), b->objectName(), b->text())));
        }
    }
    // Back in learning the headings read as the form has them, in their face.
    const QFont police = label("Label1")->font();
    action("Apprentissage1")->trigger();
    QCOMPARE(label("Label1")->text(), QString("Wilayas (département)"));
    QCOMPARE(label("Label2")->text(), QString("Code postal"));
    Q_UNUSED(police);
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Done before qExec(), as the windows and boxes are built inside the tests. The value returned
    // by qExec() is the number of failures, so the process exits with 0 only when all pass.
    installerTraductions();
    ExercicesUiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExercicesUiTest.moc"
