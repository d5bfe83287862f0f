// The kept progress on the desktop: the file (atomic replace, a crash between write and
// rename, an unwritable folder, an unreadable file set aside), the menu items, "Mes progrès"
// after a series, "Réviser", "Effacer mes progrès" and the stopwatch.
#include "Repondeur.h"

#include "bilan/CodesRemise.h"
#include "bilan/Remise.h"
#include "progres/Conservation.h"
#include "ui/CodesQr.h"
#include "ui/MesProgres.h"
#include "ui/StockageFichier.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

using namespace zarkane;
using zarkane::test::Repondeur;

namespace {

// Checks the kept progress at two levels: some tests use StockageFichier and Conservation alone,
// others a whole window that ouvrir() opens on the same storage. init() makes only the folder and
// the storage, so that a test can lay down a progres.txt before the window reads it. Failures are
// brought about by the avantRemplacement hook, by a lock held elsewhere or by files put in the
// way. Window tests queue their answers in a Repondeur before triggering the action that opens the
// boxes, and several then read the file back from the disk to see what was really kept.
std::string lireFichier(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Puts raw bytes in place without going through StockageFichier, so a test can lay down contents
// the program would not write. Earlier contents are truncated, and the file is flushed and closed
// when f goes out of scope, before the caller goes on.
void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// One right answer by the unnamed pupil, whose key is the empty string. Two different rows give
// two different texts, which is how the tests tell the old file from the new one.
Progres exemple(std::int32_t demandee) {
    Progres p;
    p.eleves[""].carnet(Edition::Wilayas48, Exercice::Situer).repondre(demandee, demandee, true);
    return p;
}

}  // namespace

class ProgresUiTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void allerRetourSansFichierTemporaire();
    void coupureEntreEcritureEtRenommage_data();
    void coupureEntreEcritureEtRenommage();
    void dossierImpossible();
    void cheminDuFichier_data();
    void cheminDuFichier();
    void jamaisEcritSansLeVerrou();
    void rienEcritAuDemarrageRestesNettoyes();
    void reponsesGardeesEcritesALaFermeture();
    void disquePleinPuisDeLaPlace();
    void fichierIllisibleMisDeCote_data();
    void fichierIllisibleMisDeCote();
    void menuSansChangerLesExercices();
    void serieMesProgresEtReviser();
    void effacerApresConfirmation();
    void retirerUnNomApresConfirmation();
    void remettreParCodeQr();
    void entreeNEffaceRien_data();
    void entreeNEffaceRien();
    void chronometre();
    void bandesLisiblesEnNuancesDeGris();

private:
    // Null when no action has this object name; the callers use the result directly.
    QAction* action(const char* nom) const { return fenetre->findChild<QAction*>(nom); }
    void ouvrir();
    // A Numéros series with its first three answers wrong (the next row given), ended on "Terminer".
    void serieAvecTroisErreurs();

    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<StockageFichier> stockage;
    std::unique_ptr<TForm1> fenetre;
    // A copy of the questions drawn by serieAvecTroisErreurs(), still valid once "Réviser" has
    // started another series. Its first three entries are the ones answered wrongly.
    std::vector<std::int32_t> serie;
};

void ProgresUiTest::init() {
    dossier = std::make_unique<QTemporaryDir>();
    stockage = std::make_unique<StockageFichier>(dossier->filePath(QStringLiteral("zarkane")));
}

void ProgresUiTest::cleanup() {
    // The window goes before the storage it was given, and the storage before the folder its path
    // lies in. Resetting an empty pointer does nothing, so tests that open no window end here as
    // well.
    fenetre.reset();
    stockage.reset();
    dossier.reset();
}

// Kept apart from init() because opening reads progres.txt: the file must be in place before this
// call. A box about an unreadable file can come up during it, so its answer must already be
// queued.
void ProgresUiTest::ouvrir() {
    fenetre = std::make_unique<TForm1>();
    fenetre->ajouterMenuExercices();
    fenetre->activerProgres(*stockage);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

void ProgresUiTest::allerRetourSansFichierTemporaire() {
    // A missing file, and even a missing folder, reads as an empty text, not as an error.
    QCOMPARE(stockage->lire(), std::string());  // nothing kept yet
    const std::string texte = ecrireProgres(exemple(3));
    stockage->ecrire(texte);
    QCOMPARE(stockage->lire(), texte);
    // The one visible file left is progres.txt: no progres.txt.nouveau and no progres.verrou may
    // remain beside it.
    QCOMPARE(QDir(stockage->dossier()).entryList(QDir::Files), QStringList{"progres.txt"});
}

// A crash after the new text is on the disk and before it replaces the old one: the old file
// stays whole; the next write goes through. "kill": a real process killed there.
void ProgresUiTest::coupureEntreEcritureEtRenommage_data() {
    QTest::addColumn<bool>("tue");
    QTest::newRow("exception") << false;
    QTest::newRow("kill") << true;
}

void ProgresUiTest::coupureEntreEcritureEtRenommage() {
    QFETCH(bool, tue);
    const std::string ancien = ecrireProgres(exemple(3)), nouveau = ecrireProgres(exemple(4));
    stockage->ecrire(ancien);
    if (tue) {
        // The child works on its own copy of the memory but on the same disk: the hook it sets is
        // not set in the parent, while what it wrote stays in the folder.
        const pid_t enfant = fork();
        QVERIFY(enfant >= 0);
        if (enfant == 0) {
            // SIGKILL cannot be caught, so no destructor or handler tidies up: the folder is left
            // as a real cut would leave it.
            stockage->avantRemplacement = [] { std::raise(SIGKILL); };
            stockage->ecrire(nouveau);
            // Reached only if the hook did not run. The parent then sees a normal exit and fails
            // on WIFSIGNALED; _exit() keeps the child from running the rest of the test program.
            _exit(0);
        }
        int etat = 0;
        QCOMPARE(waitpid(enfant, &etat, 0), enfant);
        QVERIFY(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
    } else {
        // Here the stack unwinds through ecrire(), which must let the exception out and leave the
        // old file alone.
        stockage->avantRemplacement = [] { throw std::runtime_error("coupure"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, stockage->ecrire(nouveau));
    }
    // Compared as text, then as parsed progress: the old file must be both unchanged and readable.
    QCOMPARE(stockage->lire(), ancien);
    QCOMPARE(lireProgres(stockage->lire()), exemple(3));
    stockage->avantRemplacement = nullptr;
    stockage->ecrire(nouveau);
    QCOMPARE(stockage->lire(), nouveau);
}

// The data folder's place is taken by a file: the answer stays in memory, a message says why.
void ProgresUiTest::dossierImpossible() {
    // A plain file stands where a parent folder is needed, so creating "occupe/zarkane" fails even
    // for root, whom permissions would not stop.
    ecrireFichier(dossier->filePath(QStringLiteral("occupe")), "x");
    StockageFichier impossible(dossier->filePath(QStringLiteral("occupe/zarkane")));
    Conservation c(impossible);
    // Opening reports nothing, since it creates nothing; the obstacle shows only at the first
    // answer to be written.
    QCOMPARE(c.ouvrir(), std::string());
    const std::string message = c.repondre(Edition::Wilayas48, Exercice::Situer, 1, 1, true);
    QVERIFY2(message.find("ne peut pas être créé") != std::string::npos, message.c_str());
    QVERIFY(message.find("occupe") != std::string::npos);
    // The answer counts in memory although its write failed.
    QCOMPARE(c.carnet(Edition::Wilayas48, Exercice::Situer).wilayas.at(1).demandes, 1);
}

// progres.txt as a link, a link to nowhere, a link to a folder, a folder: a link is written
// through (nothing kept yet when it dangles); a folder is said to be one, and left as it is.
void ProgresUiTest::cheminDuFichier_data() {
    QTest::addColumn<QString>("genre");
    QTest::addColumn<QString>("message");  // a piece of the start's message; empty: none
    QTest::newRow("lien vers un fichier") << "lien" << QString();
    QTest::newRow("lien pendant") << "pendant" << QString();
    QTest::newRow("lien vers un dossier") << "lienDossier"
                                          << "c'est un dossier";
    QTest::newRow("dossier nommé progres.txt") << "dossier"
                                               << "c'est un dossier";
}

void ProgresUiTest::cheminDuFichier() {
    QFETCH(QString, genre);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(stockage->dossier()));
    QVERIFY(QDir().mkpath(dossier->filePath("ailleurs")));
    const QString ailleurs = dossier->filePath("ailleurs/progres.txt");
    // Only the "lien" row gets a target with contents, wilaya 3 already answered. In the "pendant"
    // row the link is made all the same and its target does not exist.
    if (genre == "lien") ecrireFichier(ailleurs, QByteArray::fromStdString(ecrireProgres(exemple(3))));
    if (genre == "dossier")
        QVERIFY(QDir().mkpath(stockage->chemin()));
    else
        QVERIFY(QFile::link(genre == "lienDossier" ? dossier->filePath("ailleurs") : ailleurs, stockage->chemin()));

    Conservation c(*stockage);
    const std::string m = c.ouvrir();
    if (!message.isEmpty()) {
        QVERIFY2(QString::fromStdString(m).contains(message), m.c_str());
        QVERIFY(c.bloquee());
        // Once blocked, an answer brings no second message, and the checks below show that it is
        // not written anywhere either.
        QCOMPARE(c.repondre(Edition::Wilayas48, Exercice::Situer, 1, 1, true), std::string());
        QVERIFY(genre == "dossier" ? QFileInfo(stockage->chemin()).isDir() : QFileInfo(stockage->chemin()).isSymLink());
        // For "lienDossier" this is the folder the link leads to: nothing may have been written
        // through it.
        QVERIFY(QDir(dossier->filePath("ailleurs")).isEmpty());
        return;
    }
    QCOMPARE(m, std::string());
    // Two answers, hence two writes: if the first put a plain file in the link's place, the check
    // on the link below would fail.
    for (std::int32_t r : {1, 2}) QCOMPARE(c.repondre(Edition::Wilayas48, Exercice::Situer, r, r, true), std::string());
    QVERIFY(QFileInfo(stockage->chemin()).isSymLink());
    const Progres progres = lireProgres(lireFichier(ailleurs));
    const Carnet* lu = progres.eleves.at("").carnet(Edition::Wilayas48, Exercice::Situer);
    QVERIFY(lu);
    QCOMPARE(lu->wilayas.count(1) + lu->wilayas.count(2), std::size_t{2});
    // The braces turn the condition into 1 or 0: wilaya 3 must still be there when the target had
    // contents, and must be absent when the link was dangling.
    QCOMPARE(lu->wilayas.count(3), std::size_t{genre == "lien"});
}

// Another copy holds the lock longer than the wait: the answer is not written (kept, with a
// message); once it lets go within the wait, the next write takes both answers.
void ProgresUiTest::jamaisEcritSansLeVerrou() {
    // The lock is a file in this folder, which nothing has created yet at this point.
    QVERIFY(QDir().mkpath(stockage->dossier()));
    StockageFichier autre(stockage->dossier());
    autre.verrouiller();  // another copy in the middle of a slow write
    // Short, because this first wait is meant to run out: the other copy does not let go until the
    // thread below does it.
    stockage->attenteVerrouMs = 700;
    Conservation c(*stockage);
    c.ouvrir();
    const std::string m = c.repondre(Edition::Wilayas48, Exercice::Situer, 1, 1, true);
    QVERIFY2(m.find("une autre copie de Zarkane") != std::string::npos, m.c_str());
    QVERIFY(!QFile::exists(stockage->chemin()));
    // The refused answer is held for the next write instead of being dropped.
    QVERIFY(c.enAttente());

    // An upper limit, not a delay: the lock is released after about 300 ms and the write can then
    // go through. The wide margin is for slow machines.
    stockage->attenteVerrouMs = 20'000;
    // repondre() waits on the calling thread, so the release has to come from another one.
    std::thread finie([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        autre.deverrouiller();
    });
    const std::string m2 = c.repondre(Edition::Wilayas48, Exercice::Situer, 2, 2, true);
    // Joined before any check: a failed check returns at once, and destroying a thread still
    // joinable ends the whole program.
    finie.join();
    QCOMPARE(m2, std::string());
    QVERIFY(!c.enAttente());
    const Progres progres = lireProgres(lireFichier(stockage->chemin()));
    const Carnet* lu = progres.eleves.at("").carnet(Edition::Wilayas48, Exercice::Situer);
    // Both answers are in the file after a single successful write: the one held back went with
    // the new one.
    QVERIFY(lu && lu->wilayas.count(1) == 1 && lu->wilayas.count(2) == 1);
}

// A start writes nothing (not even the folder); the next start clears what a killed write
// left: its temporary file, an older program's, a lock whose process is gone.
void ProgresUiTest::rienEcritAuDemarrageRestesNettoyes() {
    {
        // In a block of its own, so that this first opening is over before files are laid down for
        // the next.
        Conservation c(*stockage);
        QCOMPARE(c.ouvrir(), std::string());
        QVERIFY(!QFileInfo::exists(stockage->dossier()));
    }
    const std::string texte = ecrireProgres(exemple(3));
    stockage->ecrire(texte);
    const QDir d(stockage->dossier());
    ecrireFichier(d.filePath(".progres.txt.k1ll3d.tmp"), "zarkane-progres 1\neleve\n");
    ecrireFichier(d.filePath("progres.txt.nouveau"), "zarkane-progres 1\n");
    // Same shape of name, but not built on progres.txt: the cleaning must leave it alone.
    ecrireFichier(d.filePath(".autre.txt.k1ll3d.tmp"), "pas le nôtre");
    // Gives the number of a process that surely existed and has ended. It must also be waited for,
    // since an ended child keeps its number until its parent collects it.
    const pid_t mort = fork();
    if (mort == 0) _exit(0);
    QCOMPARE(waitpid(mort, nullptr, 0), mort);
    // Three lines: process number, program name, machine name. The names are this program's and
    // this machine's own, so only the ended process tells that the lock is stale.
    ecrireFichier(d.filePath("progres.verrou"), QByteArray::number(mort) + "\n" +
                                                    QCoreApplication::applicationName().toUtf8() + "\n" +
                                                    QSysInfo::machineHostName().toUtf8() + "\n");
    // A new storage on the same folder plays the part of the next start.
    StockageFichier suivant(stockage->dossier());
    suivant.attenteVerrouMs = 1000;
    Conservation c(suivant);
    QCOMPARE(c.ouvrir(), std::string());
    // QDir::Hidden is needed to see names that begin with a dot. The leftover temporary file, the
    // older one and the lock are gone, the unrelated file stays.
    QCOMPARE(d.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".autre.txt.k1ll3d.tmp", "progres.txt"}));
    // The leftovers were cleared, not taken up: the kept text is the one written before them.
    QCOMPARE(lireFichier(stockage->chemin()), texte);
}

// Answers the disk refused are written at close once it takes them again. While it still
// refuses, the closing box says how many would be lost and where; Enter ("Non", its default)
// keeps the window.
void ProgresUiTest::reponsesGardeesEcritesALaFermeture() {
    ouvrir();
    // Each write now fails just before the replacement, and the text of this exception is what the
    // closing box must quote.
    stockage->avantRemplacement = [] { throw std::runtime_error("disque plein"); };
    Repondeur repondeur;
    // One answer queued for two failed writes: if the second failure opened a box too, it would
    // count as unexpected at the end.
    repondeur.attendre(QMessageBox::Ok);  // the first failure, said once
    action("Numeros1")->trigger();
    // A copy, as the answers given below move the exercise on.
    const std::vector<std::int32_t> q = fenetre->modes().exercices().questions();
    fenetre->session().choisir(q[0]);
    fenetre->session().choisir(q[1]);
    QTRY_VERIFY(repondeur.toutRepondu());
    QVERIFY(!QFile::exists(stockage->chemin()));

    repondeur.attendreDialogue([](QDialog* d) {
        QTest::keyClick(d, Qt::Key_Return);
        return true;
    });
    // close() returns false when the window refuses to close, here because Enter took the default
    // "Non".
    QVERIFY(!fenetre->close());
    QVERIFY(repondeur.toutRepondu());
    const QString boite = repondeur.vues().back().texte;
    QVERIFY2(boite.contains("2 réponses n'ont pas pu être enregistrées (disque plein)"), qPrintable(boite));
    QVERIFY(boite.contains(QDir::toNativeSeparators(stockage->dossier())));
    QVERIFY(boite.endsWith("Fermer quand même ?"));
    QVERIFY(fenetre->isVisible());

    stockage->avantRemplacement = nullptr;  // room made again
    // Closing tries the write again. It succeeds this time, so no question is asked; the count of
    // unexpected boxes below confirms it.
    QVERIFY(fenetre->close());
    QVERIFY(!fenetre->isVisible());
    QCOMPARE(repondeur.inattendues(), 0);
    const Progres progres = lireProgres(lireFichier(stockage->chemin()));
    const Carnet* lu = progres.eleves.at("").carnet(Edition::Wilayas48, Exercice::Numeros);
    QVERIFY(lu);
    QCOMPARE(comptes(*lu, 48).demandes, 2);
}

// A real full disk (a small tmpfs; root only): the reason said is the disk's, at once, not a
// wait for the lock; the answers kept are written once room is made.
void ProgresUiTest::disquePleinPuisDeLaPlace() {
    if (::geteuid() != 0) QSKIP("a small disk needs root");
    const QByteArray point = QFile::encodeName(dossier->filePath("petit"));
    QVERIFY(QDir().mkpath(QString::fromUtf8(point)));
    if (::mount("tmpfs", point.constData(), "tmpfs", 0, "size=16k") != 0) QSKIP("tmpfs cannot be mounted");
    // Unmounts however the test ends, a failed check included, and before cleanup() removes the
    // folder. Being declared ahead of petit and c, it runs after both are destroyed.
    const auto demonter = qScopeGuard([&] { ::umount(point.constData()); });
    StockageFichier petit(QString::fromUtf8(point) + "/zarkane");
    // Made before the disk is filled, so that the failure to come is that of writing the file, not
    // of creating its folder.
    QVERIFY(QDir().mkpath(petit.dossier()));
    const QString remplissage = QString::fromUtf8(point) + "/remplissage";
    {
        QFile f(remplissage);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Fills by blocks of 4096 bytes until one is refused: 16k holds four at most. The flush
        // matters, because QFile buffers its writes and would otherwise report success with the
        // disk already full.
        while (f.write(QByteArray(4096, 'x')) == 4096 && f.flush()) {}
    }
    Conservation c(petit);
    QCOMPARE(c.ouvrir(), std::string());
    const std::string m = c.repondre(Edition::Wilayas48, Exercice::Situer, 1, 1, true);
    QVERIFY2(m.find("il n'y a plus de place sur le disque") != std::string::npos, m.c_str());
    // The lock file needs room as well: its failure must not be taken for another copy holding it.
    QVERIFY2(m.find("autre copie") == std::string::npos, m.c_str());
    c.repondre(Edition::Wilayas48, Exercice::Situer, 2, 2, false);
    // Both refused answers are counted, although only the message of the first was looked at.
    QCOMPARE(c.reponsesEnAttente(), 2);
    QVERIFY(c.reessayer().find("il n'y a plus de place sur le disque") != std::string::npos);
    QVERIFY(QFile::remove(remplissage));
    QCOMPARE(c.reessayer(), std::string());
    const Progres progres = lireProgres(lireFichier(petit.chemin()));
    const Carnet* lu = progres.eleves.at("").carnet(Edition::Wilayas48, Exercice::Situer);
    QVERIFY(lu && lu->wilayas.size() == 2);
    // The failed tries leave no temporary file and no lock behind, hidden names included.
    QCOMPARE(QDir(petit.dossier()).entryList(QDir::Files | QDir::Hidden), QStringList{"progres.txt"});
}

void ProgresUiTest::fichierIllisibleMisDeCote_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("pourquoi");
    // Cut in the middle of a line and without its closing "fin" line.
    QTest::newRow("tronque") << QByteArray("zarkane-progres 1\neleve\ncarnet 48 sit") << "incomplet";
    QTest::newRow("autreFormat") << QByteArray("{\"progres\": 1}\n") << "pas un fichier de progrès";
    // Differs from a readable text only by the 2 in its first line, so the refusal is about the
    // version.
    QTest::newRow("plusRecent") << QByteArray("zarkane-progres 2\nfin 1\n") << "plus récente";
}

void ProgresUiTest::fichierIllisibleMisDeCote() {
    QFETCH(QByteArray, contenu);
    QFETCH(QString, pourquoi);
    QVERIFY(QDir().mkpath(stockage->dossier()));
    ecrireFichier(stockage->chemin(), contenu);
    Repondeur repondeur;
    // Queued before ouvrir(), since the box appears while the window is being opened.
    repondeur.attendre(QMessageBox::Ok);
    ouvrir();
    QCOMPARE(repondeur.vues().size(), 1);
    QVERIFY2(repondeur.vues()[0].texte.contains(pourquoi), qPrintable(repondeur.vues()[0].texte));
    const QStringList deCote = QDir(stockage->dossier()).entryList({"progres-illisible-*.txt"});
    QCOMPARE(deCote.size(), 1);
    // The box names the file set aside, so that the pupil can find it again.
    QVERIFY(repondeur.vues()[0].texte.contains(deCote[0]));
    // Byte for byte what was there, and progres.txt itself is gone: the file was moved, neither
    // rewritten nor copied.
    QCOMPARE(QByteArray::fromStdString(lireFichier(QDir(stockage->dossier()).filePath(deCote[0]))), contenu);
    QVERIFY(!QFile::exists(stockage->chemin()));
    QCOMPARE(repondeur.inattendues(), 0);
}

void ProgresUiTest::menuSansChangerLesExercices() {
    ouvrir();
    const QList<QAction*> mode = fenetre->menuBar()->actions()[1]->menu()->actions();
    // The progress items come after the separator at index 6, so the exercises before it keep
    // their places. An item added or moved in this menu changes the indexes checked here.
    QCOMPARE(mode.size(), 10);
    QCOMPARE(mode[4], action("Numeros1"));
    QCOMPARE(mode[5], action("Serie1"));
    QVERIFY(mode[6]->isSeparator());
    QCOMPARE(mode[7], action("MesProgres1"));
    QCOMPARE(mode[7]->text(), QString("Mes progrès"));
    QCOMPARE(mode[8], action("ChangerEleve1"));
    QCOMPARE(mode[8]->text(), QString("Changer d'élève…"));
    QCOMPARE(mode[9], action("Chronometre1"));
    QVERIFY(mode[9]->isCheckable() && !mode[9]->isChecked());
    QVERIFY(!QFile::exists(stockage->chemin()));  // nothing written before an answer
}

void ProgresUiTest::serieAvecTroisErreurs() {
    Repondeur repondeur;
    // Queued first, because the box at the end of the series opens during the last answer of the
    // loop.
    repondeur.attendreTexte(QStringLiteral("Terminer"));
    action("Numeros1")->trigger();
    serie = fenetre->modes().exercices().questions();
    for (int i = 0; i < 10; ++i) {
        const std::int32_t d = serie[static_cast<std::size_t>(i)];
        // After a wrong answer the exercise waits: the next choice only moves it on, whatever its
        // value, and is not counted as an answer. Without this extra call, the following answer
        // would be used up in moving on.
        if (fenetre->modes().exercices().enAttente()) fenetre->session().choisir(0);  // goes on
        // The first three answers give the next row, the modulo taking row 47 back to 0; the seven
        // others are right.
        fenetre->session().choisir(i < 3 ? (d + 1) % 48 : d);
    }
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(repondeur.vues()[0].boutons, (QStringList{"Refaire les questions manquées", "Série suivante",
                                                       "Autre série…", "Exercice de révision", "Terminer"}));
}

void ProgresUiTest::serieMesProgresEtReviser() {
    ouvrir();
    serieAvecTroisErreurs();
    QVERIFY(QFile::exists(stockage->chemin()));

    Repondeur repondeur;
    QString fiche, comptes, confusions;
    int lignes = 0;
    // The values are taken out and checked after the view has closed: Qt's check macros leave with
    // a plain return, which a lambda returning bool does not allow.
    repondeur.attendreDialogue([&](QDialog* d) {
        d->findChild<QComboBox*>("ChoixExercice")->setCurrentIndex(1);  // Numéros
        auto* carte = d->findChild<CarteProgres*>("CarteProgres");
        // The first question of the series was answered wrongly, so its card must say "À revoir".
        const Point p = fenetre->carte().table().pointReference(serie[0]);
        QTest::mouseClick(carte, Qt::LeftButton, {}, QPoint(p.x, p.y));
        fiche = d->findChild<QLabel*>("FicheWilaya")->text();
        comptes = d->findChild<QLabel*>("Comptes")->text();
        confusions = d->findChild<QLabel*>("Confusions")->text();
        lignes = d->findChild<QListWidget*>("ListeProgres")->count();
        d->findChild<QPushButton*>("Reviser")->click();
        return true;
    });
    action("MesProgres1")->trigger();
    QVERIFY(repondeur.toutRepondu());
    QCOMPARE(lignes, 48);
    QVERIFY2(
        fiche.startsWith(QString::fromStdString(fenetre->carte().table().nom(serie[0]))) && fiche.contains("À revoir"),
        qPrintable(fiche));
    // 0 + 7 + 3 + 38 = 48. The seven right answers are only "En cours": being right once is not
    // enough to count as known.
    QCOMPARE(comptes, QString("Connues\u00a0:\u00a00 — En cours\u00a0:\u00a07 — À revoir\u00a0:\u00a03 — Pas encore "
                              "demandées\u00a0:\u00a038"));
    // One pair for each of the three wrong answers, which all gave a different wilaya from the one
    // asked.
    QCOMPARE(confusions.count(QStringLiteral("↔")), 3);
    // "Réviser": a revision series with the three wilayas to revise.
    QVERIFY(fenetre->session().enExercice());
    QCOMPARE(fenetre->findChild<QLabel*>("Label1")->text(), QString("Révision — question 1 sur 10"));
    // The new series, whereas `serie` still holds the questions of the one before.
    const auto& revision = fenetre->modes().exercices().questions();
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::count(revision.begin(), revision.end(), serie[static_cast<std::size_t>(i)]) == 1);
}

void ProgresUiTest::effacerApresConfirmation() {
    ouvrir();
    serieAvecTroisErreurs();
    QString apres, question;
    Repondeur repondeur;
    repondeur.attendreDialogue([](QDialog* d) {
        d->findChild<QComboBox*>("ChoixExercice")->setCurrentIndex(1);
        // Clicked from the event loop once this callback has returned, so that the confirmation
        // box meets the next queued answer instead of opening inside this one.
        QTimer::singleShot(0, d->findChild<QPushButton*>("Effacer"), &QPushButton::click);
        return false;
    });
    repondeur.attendre(QMessageBox::Yes);
    // The same view looked at a second time, after "Oui": it must show the erased state without
    // being reopened.
    repondeur.attendreDialogue([&](QDialog* d) {
        apres = d->findChild<QLabel*>("Reponses")->text();
        d->reject();
        return true;
    });
    action("MesProgres1")->trigger();
    QVERIFY(repondeur.toutRepondu());
    // Index 0 is the view itself, index 1 the confirmation opened over it.
    QCOMPARE(repondeur.vues()[1].texte,
             QString("Effacer tous vos progrès ? Vos réponses et vos records seront perdus."));
    QCOMPARE(apres, QString("Réponses justes : 0 sur 0"));
    // Read from the disk: erasing must reach the file, not just the view.
    QVERIFY(lireProgres(lireFichier(stockage->chemin())).vide());
}

// A named pupil's name removed from "Mes progrès": asked first, refused on "Non", then gone
// from the chooser and the file; the unnamed pupil has no name to remove.
void ProgresUiTest::retirerUnNomApresConfirmation() {
    // In these texts the number after "fin" is that of the lines before it, here three: the
    // heading and two pupils. Keep it in step when changing the text.
    stockage->ecrire("zarkane-progres 1\neleve Amina\neleve Yacine\nfin 3\n");
    ouvrir();
    QStringList noms;
    // Starts at the value the test refuses, so it fails if the last callback is not run.
    bool retirerPourMoi = true;
    Repondeur repondeur;
    const auto choisirYacineEtRetirer = [](QDialog* d) {
        auto* eleves = d->findChild<QComboBox*>("ChoixEleve");
        eleves->setCurrentIndex(eleves->findText("Yacine"));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the signal is sent by hand for the view to change pupil.
        emit eleves->activated(eleves->currentIndex());
        QTimer::singleShot(0, d->findChild<QPushButton*>("RetirerEleve"), &QPushButton::click);
        return false;
    };
    repondeur.attendreDialogue(choisirYacineEtRetirer);
    repondeur.attendre(QMessageBox::No);
    // No pupil is chosen again here: after "Non", Yacine must still be the one shown, and the
    // second question, compared below, must name him too.
    repondeur.attendreDialogue([](QDialog* d) {
        QTimer::singleShot(0, d->findChild<QPushButton*>("RetirerEleve"), &QPushButton::click);
        return false;
    });
    repondeur.attendre(QMessageBox::Yes);
    repondeur.attendreDialogue([&](QDialog* d) {
        auto* eleves = d->findChild<QComboBox*>("ChoixEleve");
        for (int i = 0; i < eleves->count(); ++i) noms << eleves->itemText(i);
        // With Yacine gone the view is back on the unnamed pupil, for whom the button must be
        // disabled.
        retirerPourMoi = d->findChild<QPushButton*>("RetirerEleve")->isEnabled();
        d->reject();
        return true;
    });
    action("MesProgres1")->trigger();
    QVERIFY(repondeur.toutRepondu());
    QCOMPARE(repondeur.vues().size(), 5);  // the view, "Non", the view, "Oui", the view
    QCOMPARE(repondeur.vues()[1].texte, repondeur.vues()[3].texte);
    QCOMPARE(repondeur.vues()[3].texte,
             QString("Retirer Yacine de la liste des élèves ? Toutes ses réponses et ses records seront perdus."));
    QCOMPARE(noms, (QStringList{"Moi", "Amina", "Anonyme"}));
    QVERIFY(!retirerPourMoi);
    const Progres p = lireProgres(lireFichier(stockage->chemin()));
    QCOMPARE(p.eleves.count("Yacine"), std::size_t{0});
    QCOMPARE(p.eleves.count("Amina"), std::size_t{1});
}

// "Code QR…": the chosen pupil's hand-in as the codes a teacher's "Ma classe…" reads back whole.
void ProgresUiTest::remettreParCodeQr() {
    stockage->ecrire(
        "zarkane-progres 1\neleve Amina\ncarnet 48 situer\nw 0 2 1 jf 15:1\nw 3 1 1 j\neleve Yacine\nfin 6\n");
    ouvrir();
    // The expected text is computed from the same file by the hand-in function, so the test
    // compares the way through the codes, not the wording of the hand-in.
    const std::string attendu = *remise(lireProgres(lireFichier(stockage->chemin())), "Amina");
    std::vector<std::string> lus;
    QString explication;
    bool suivantCache = false, partieCachee = false;
    Repondeur repondeur;
    repondeur.attendreDialogue([&](QDialog* d) {
        auto* eleves = d->findChild<QComboBox*>("ChoixEleve");
        eleves->setCurrentIndex(eleves->findText("Amina"));
        emit eleves->activated(eleves->currentIndex());
        // The click comes back with the codes' dialog still open, so it can be looked up under the
        // view and read in this same callback.
        d->findChild<QPushButton*>("RemettreCode")->click();
        auto* codes = d->findChild<QDialog*>("CodesRemise");
        if (!codes) return false;
        // Decoded from the picture on show, as a reader would, and not from the data it was made
        // of.
        lus = lireCodesQr(codes->findChild<QLabel*>("code")->pixmap().toImage());
        explication = codes->findChildren<QLabel*>().front()->text();
        // isHidden() tells whether the widget itself was hidden; isVisible() would also be false
        // just because its window is not on the screen.
        partieCachee = codes->findChild<QLabel*>("partie")->isHidden();
        suivantCache = codes->findChild<QPushButton*>("suivant")->isHidden();
        // The capture is made only when this variable names a folder; otherwise the checks run
        // without showing the dialog here.
        const QString captures = qEnvironmentVariable("ZARKANE_CAPTURES");
        if (!captures.isEmpty()) {
            codes->show();
            if (!QTest::qWaitForWindowExposed(codes)) return false;
            codes->grab().save(QDir(captures).filePath(QStringLiteral("remise-code-%1.png").arg(langue().code.data())));
        }
        codes->reject();
        d->reject();
        return true;
    });
    action("MesProgres1")->trigger();
    QVERIFY(repondeur.toutRepondu());
    QCOMPARE(lus.size(), std::size_t{1});  // a small hand-in: one code, not numbered
    QVERIFY(suivantCache && partieCachee);
    QVERIFY(explication.contains(QStringLiteral("Amina")));
    AssemblageCodes a;
    const AssemblageCodes::Resultat r = a.ajouter(lus[0]);
    QCOMPARE(r.lu, AssemblageCodes::Lu::Complet);
    // Inflating the single code must give back the whole hand-in, unchanged.
    QCOMPARE(inflater(r.deflate, 1 << 20), attendu);
}

// Enter in a destructive confirmation is "Non": nothing is erased or removed.
void ProgresUiTest::entreeNEffaceRien_data() {
    QTest::addColumn<QString>("bouton");
    QTest::newRow("Effacer mes progrès") << "Effacer";
    QTest::newRow("Retirer ce nom") << "RetirerEleve";
}

void ProgresUiTest::entreeNEffaceRien() {
    QFETCH(QString, bouton);
    stockage->ecrire("zarkane-progres 1\neleve Amina\nfin 2\n");
    ouvrir();
    // A named pupil is needed for the "RetirerEleve" row, since the unnamed one has that button
    // disabled.
    fenetre->session().choisirEleve(std::string("Amina"));
    serieAvecTroisErreurs();
    // Taken after the series, so that there are answers to lose in both rows.
    const std::string avant = lireFichier(stockage->chemin());
    QString defaut;
    Repondeur repondeur;
    repondeur.attendreDialogue([&](QDialog* d) {
        QTimer::singleShot(0, d->findChild<QPushButton*>(bouton), &QPushButton::click);
        return false;
    });
    repondeur.attendreDialogue([&](QDialog* d) {
        auto* boite = qobject_cast<QMessageBox*>(d);
        // `defaut` stays empty if the dialog is not a message box or if its default button is
        // another one, and the comparison at the end then fails.
        if (boite && boite->defaultButton() == boite->button(QMessageBox::No)) defaut = QStringLiteral("Non");
        QTest::keyClick(d, Qt::Key_Return);
        return true;
    });
    // Refusing leaves the view open, so it is still there to be closed: three views in all, the
    // view, the question and the view again.
    repondeur.attendreDialogue([](QDialog* d) {
        d->reject();
        return true;
    });
    action("MesProgres1")->trigger();
    QVERIFY(repondeur.toutRepondu());
    QCOMPARE(repondeur.vues().size(), 3);
    QCOMPARE(defaut, QString("Non"));
    QCOMPARE(lireFichier(stockage->chemin()), avant);
}

// Shown only while an exercise runs with the stopwatch on.
void ProgresUiTest::chronometre() {
    ouvrir();
    auto* chrono = fenetre->statusBar()->findChild<QLabel*>("Chrono");
    // The label exists from the start and is only shown or hidden, so the pointer stays good for
    // the whole test.
    QVERIFY(chrono && !chrono->isVisible());
    action("Chronometre1")->setChecked(true);
    // Turned on with no exercise running: nothing to time, hence nothing shown.
    QVERIFY(!chrono->isVisible());
    action("Situer1")->trigger();
    QVERIFY(chrono->isVisible());
    QCOMPARE(chrono->text(), QString("Temps : 0 min 00 s"));
    // Leaving for the learning mode hides it although the menu item stays checked, which is why
    // the next exercise shows it again by itself.
    action("Apprentissage1")->trigger();
    QVERIFY(!chrono->isVisible());
    action("Numeros1")->trigger();
    QVERIFY(chrono->isVisible());
    action("Chronometre1")->setChecked(false);
    QVERIFY(!chrono->isVisible());
}

// The three bands stay apart once the colours are gone: their grey levels differ, and "to
// revise" carries its hatching.
void ProgresUiTest::bandesLisiblesEnNuancesDeGris() {
    // Three squares of 20 pixels side by side, one for each band: x from 0, from 20 and from 40.
    QImage image(60, 20, QImage::Format_RGB32);
    peindreBande(image, {0, 0, 20, 20}, Bande::PasDemandee, 1);
    peindreBande(image, {20, 0, 20, 20}, Bande::AReviser, 1);
    peindreBande(image, {40, 0, 20, 20}, Bande::Connue, 1);
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    const auto niveau = [&](int x, int y) { return qGray(gris.pixel(x, y)); };
    // The grey levels met along one row of the middle square. Exactly two are expected, the ground
    // and the hatching, so lines with smoothed edges would fail here.
    QSet<int> hachure;
    for (int x = 20; x < 40; ++x) hachure.insert(niveau(x, 10));
    QCOMPARE(hachure.size(), 2);
    const int pasDemandee = niveau(5, 5), connue = niveau(45, 5),
              aReviser = *std::max_element(hachure.begin(), hachure.end());
    // The differences are signed, so the order counts as well as the gap: not asked is the
    // lightest, known the darkest. With 240 for the first, the second may be 190 at most and the
    // third 140.
    QVERIFY2(pasDemandee - aReviser >= 50 && aReviser - connue >= 50,
             qPrintable(QStringLiteral("%1 %2 %3").arg(pasDemandee).arg(aReviser).arg(connue)));
}

QTEST_MAIN(ProgresUiTest)
#include "ProgresUiTest.moc"
