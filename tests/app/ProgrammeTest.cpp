/*
 * Drives the program's windows through a real Qt event loop and checks how each way of leaving
 * closes them: the menu, the close box and a signal. A modal box blocks the code that opens it, so
 * a test that expects one first arms quandModale and then triggers the menu action; the box's
 * nested loop runs the poller, which sets `vue` and closes the box or raises the signal. The tests
 * that end the program queue their action with a zero timer, then call boucle(), whose result is
 * the exit code.
 */
#include "ui/About.h"
#include "ui/Demarrage.h"
#include "ui/FinSurSignal.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <functional>

using namespace zarkane;

namespace {

// Polls until `fenetre` is the active modal window, then runs `fermer` on it.
void quandModale(QWidget* fenetre, std::function<void(QWidget*)> fermer, bool* vue) {
    auto* minuterie = new QTimer(qApp);
    minuterie->setInterval(5);
    // The captures are copies because the poller outlives this call. `vue` is copied as a pointer,
    // so the caller's flag has to live until the box has been seen.
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        if (QApplication::activeModalWidget() != fenetre) return;
        *vue = true;
        // Deletion waits for the event loop: destroying the timer at once would destroy this
        // lambda and its captures while `fermer` is still needed.
        minuterie->deleteLater();
        fermer(fenetre);
    });
    minuterie->start();
}

void cliquerOk(QWidget* w) { w->findChild<QAbstractButton*>("BitBtn1")->click(); }
void fermerParLaCase(QWidget* w) { w->close(); }

void deuxFaconsDeFermer() {
    QTest::addColumn<bool>("parOk");
    QTest::newRow("bouton OK") << true;
    QTest::newRow("case de fermeture") << false;
}

// Runs the event loop as the program does; a stuck loop is ended after a while and reported.
int boucle() {
    QTimer garde;
    garde.setSingleShot(true);
    // 99 cannot be mistaken for the 0 the tests expect, so a stuck loop fails their comparison
    // instead of hanging the run.
    QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    garde.start(10'000);
    return QApplication::exec();
}

}  // namespace

class ProgrammeTest : public QObject {
    Q_OBJECT
private slots:
    void fenetresCreeesDansLOrdre();
    void aProposSeFerme_data();
    void aProposSeFerme();
    void quitterMontreLAvisPuisTermine_data();
    void quitterMontreLAvisPuisTermine();
    void caseDeFermetureTermineSansAvis();
    void sigtermFermeToutEtTermine_data();
    void sigtermFermeToutEtTermine();
    void sigintEtSighupAussi_data();
    void sigintEtSighupAussi();
};

void ProgrammeTest::fenetresCreeesDansLOrdre() {
    Fenetres f = creerFenetres();
    QVERIFY(f.form1 && f.aboutBox && f.form2);
    QVERIFY(!f.aboutBox->isVisible());
    QVERIFY(!f.form2->isVisible());
    QCOMPARE(f.aboutBox->windowTitle(), QString("A propos de ce programme"));
    QCOMPARE(f.form2->windowTitle(), QString("Zarkane"));
    QVERIFY(!iconeZarkane().isNull());
    QCOMPARE(iconeZarkane().availableSizes().size(), 5);
}

void ProgrammeTest::aProposSeFerme_data() { deuxFaconsDeFermer(); }

void ProgrammeTest::aProposSeFerme() {
    QFETCH(bool, parOk);
    Fenetres f = creerFenetres();
    f.form1->show();
    bool vue = false;
    quandModale(f.aboutBox.get(), parOk ? cliquerOk : fermerParLaCase, &vue);
    f.form1->findChild<QAction*>("Aproposde1")->trigger();
    // No boucle() is needed here: the poller runs in the box's nested loop, during trigger().
    QVERIFY(vue);
    QVERIFY(!f.aboutBox->isVisible());
    QVERIFY(f.form1->isVisible());  // the main window carries on
}

void ProgrammeTest::quitterMontreLAvisPuisTermine_data() { deuxFaconsDeFermer(); }

void ProgrammeTest::quitterMontreLAvisPuisTermine() {
    QFETCH(bool, parOk);
    Fenetres f = creerFenetres();
    f.form1->show();
    bool vue = false;
    quandModale(f.form2.get(), parOk ? cliquerOk : fermerParLaCase, &vue);
    // Queued so that it fires once exec() is running; a quit requested before the loop starts
    // would have no effect.
    QTimer::singleShot(0, [&] { f.form1->findChild<QAction*>("Quitter1")->trigger(); });
    QCOMPARE(boucle(), 0);
    QVERIFY(vue);
    QVERIFY(!f.form1->isVisible());
}

void ProgrammeTest::caseDeFermetureTermineSansAvis() {
    Fenetres f = creerFenetres();
    f.form1->show();
    bool vue = false;
    // Armed only to detect the notice. If it did appear, it would be clicked away and `vue` would
    // fail the test, rather than block it.
    quandModale(f.form2.get(), cliquerOk, &vue);
    QTimer::singleShot(0, [&] { f.form1->close(); });
    QCOMPARE(boucle(), 0);
    QVERIFY(!vue);
    QVERIFY(!f.form2->isVisible());
}

void ProgrammeTest::sigtermFermeToutEtTermine_data() {
    QTest::addColumn<QString>("commande");  // the menu command whose box is open at the signal
    QTest::newRow("aucune boîte ouverte") << QString();
    QTest::newRow("A propos ouverte") << "Aproposde1";
    QTest::newRow("avis de sortie ouvert") << "Quitter1";
}

// Without the handler the signal would end this test program, which fails it too.
void ProgrammeTest::sigtermFermeToutEtTermine() {
    QFETCH(QString, commande);
    Fenetres f = creerFenetres();
    f.form1->show();
    FinSurSignal finSurSignal;
    bool vue = false;
    if (commande.isEmpty()) {
        QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    } else {
        // The cast gives both branches a common type, as the two boxes are of different classes.
        QWidget* boite = commande == "Aproposde1" ? static_cast<QWidget*>(f.aboutBox.get()) : f.form2.get();
        quandModale(
            boite, [](QWidget*) { std::raise(SIGTERM); }, &vue);
        QTimer::singleShot(0, [&] { f.form1->findChild<QAction*>(qPrintable(commande))->trigger(); });
    }
    QCOMPARE(boucle(), 0);
    // With no command no poller was armed, so `vue` has to stay false in that case.
    QCOMPARE(vue, !commande.isEmpty());
    QVERIFY(!f.form1->isVisible());
    QVERIFY(!f.aboutBox->isVisible());
    QVERIFY(!f.form2->isVisible());
}

void ProgrammeTest::sigintEtSighupAussi_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// Ctrl+C, or the terminal gone: the same closing, with the about box open.
void ProgrammeTest::sigintEtSighupAussi() {
    QFETCH(int, signal);
    Fenetres f = creerFenetres();
    f.form1->show();
    FinSurSignal finSurSignal;
    bool vue = false;
    quandModale(
        f.aboutBox.get(), [signal](QWidget*) { std::raise(signal); }, &vue);
    QTimer::singleShot(0, [&] { f.form1->findChild<QAction*>("Aproposde1")->trigger(); });
    QCOMPARE(boucle(), 0);
    QVERIFY(vue);
    QVERIFY(!f.form1->isVisible());
    QVERIFY(!f.aboutBox->isVisible());
    QVERIFY(FinSurSignal::recu());
}

QTEST_MAIN(ProgrammeTest)
#include "ProgrammeTest.moc"
