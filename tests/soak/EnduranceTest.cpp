// A seeded random-event soak on the real main window: presses and releases on the map and just
// outside it, list clicks and keys, the four menu commands, and every box answered at random,
// some events posted in bursts before the event loop runs. After every event: at most one red
// region, and when there is one it is exactly one whole region of the shipped picture (a
// wilaya, or the stray white pixel), identified as Courant when it is a wilaya; the score shown
// equals the answers judged; never more than one box open; no exception reached the error box.
//
// Environment: ZARKANE_ENDURANCE_SEQUENCES (300), ZARKANE_ENDURANCE_EVENEMENTS (200 a
// sequence), ZARKANE_ENDURANCE_GRAINE (1).

#include "quiz/Textes.h"
#include "quiz/Tirage.h"
#include "textes/Catalogue.h"
#include "ui/Demarrage.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <random>
#include <vector>

using namespace zarkane;

namespace {

// An unset or non-integer variable leaves ok false and gives the default. A plain "0" or a
// negative number parses, so it is returned as it stands and the loops that use it do not run.
int entierEnv(const char* nom, int defaut) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nom, &ok);
    return ok ? v : defaut;
}

// Resident memory of this process, in kB.
long memoireResidente() {
    // Linux gives VmRSS as a padded number followed by its unit. For "VmRSS:   51200 kB", dropping
    // the 6-character label, trimming and splitting on the space leaves 51200. Where the file
    // cannot be opened or has no such line, the result is -1.
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith("VmRSS:")) return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Bytes handed out by malloc and still in use, and bytes malloc holds from the system.
struct Tas {
    // Both stay at -1 when there is no figure to give, which is what the build without glibc
    // reports.
    long enUsage = -1;
    long tenu = -1;
};

Tas tas() {
#ifdef __GLIBC__
    const struct mallinfo2 m = mallinfo2();
    // Blocks that malloc maps directly are counted in hblkhd and not in arena, so they are added
    // to both sums. The division by 1024 puts both in kB, the same unit as the resident figure
    // printed beside them.
    return {static_cast<long>(m.uordblks + m.hblkhd) / 1024, static_cast<long>(m.arena + m.hblkhd) / 1024};
#else
    return {};
#endif
}

// A string_view need not end in a null byte, so the length is passed along with the pointer.
QString texte(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

}  // namespace

// Runs as one Qt Test object. The test slot fires random events and checks the window after each
// one, while the application-wide event filter notices each dialog as it is shown and queues an
// answer to it. Checks made in either place only record a message in echecs_, and the main loop
// turns the first recorded ones into a test failure.
class Endurance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sequencesAleatoires();
    void cleanupTestCase();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The shipped picture cut into its 4-connected areas of non-black pixels.
    void decouperCarte();

    void evenementAuHasard();
    // One input event on the window; posted instead of sent when `poster`.
    void entreeAuHasard(bool poster);
    void appuiCarte(bool poster);
    void relachement(bool poster);
    void clicListe(bool poster);
    void toucheListe(bool poster);
    void envoyerSouris(QWidget* cible, QEvent::Type type, Qt::MouseButton bouton, QPoint position, bool poster);
    void envoyerTouche(QWidget* cible, int touche, const QString& texte, bool poster);

    void boiteOuverte(QDialog* boite);
    void repondre(QPointer<QDialog> boite);

    void verifier();
    void exiger(bool condition, const QString& message);
    int boitesVisibles() const;
    QString decrireBoites() const;

    // Widgets are looked up by object name at each use and the result is used unchecked, so the
    // names here must stay equal to those set on the form.
    QLabel* label(const char* nom) const { return fenetres_->form1->findChild<QLabel*>(nom); }
    ListeWilayas* liste() const { return fenetres_->form1->findChild<ListeWilayas*>("ListBox21"); }
    MapView* carte() const { return fenetres_->form1->findChild<MapView*>("Image"); }

    std::unique_ptr<Fenetres> fenetres_;
    // The one source of randomness for every choice in the test. Adding, removing or reordering a
    // draw shifts all later events of the sequence, so a seed noted from an earlier run no longer
    // replays the same events.
    std::mt19937_64 hasard_;
    qint64 horloge_ = 0;  // the type-ahead's clock, ms
    // Becomes null by itself if the widget is destroyed, and a release then falls back to the map.
    QPointer<QWidget> dernierAppui_;

    // Copy of the picture's bytes taken before the first random event, the reference for every
    // later comparison.
    std::vector<std::uint8_t> octetsOrigine_;
    std::vector<int> zone_;  // area of each pixel, -1 on black
    // Indexed by area number, as is zoneBlanche_. The two grow together, one entry for each area
    // found.
    std::vector<std::size_t> tailleZone_;
    std::vector<bool> zoneBlanche_;
    std::vector<int> zoneDeLigne_;  // area of each row's reference point

    // The test's own count, kept apart from the program's so that the two can be compared. The
    // introduction box sets it back to 0.
    int jugees_ = 0;  // continue prompts since the quiz began
    QStringList echecs_;
    // Trimmed to 30 entries at the end of each event. A burst or inputs sent during a box can push
    // it past that in the meantime.
    std::deque<QString> derniers_;  // the last events, for the failure message
    long sequence_ = 0;
    long evenement_ = 0;

    long envoyes_ = 0;
    long verifications_ = 0;
    long boites_ = 0;
    long choixPendantBoite_ = 0;
    long regionsRouges_ = 0;
    long pixelIsoleRouge_ = 0;
    long fermetures_ = 0;
};

void Endurance::initTestCase() {
    // The "Quitter" command closes the main window during the run. Qt would otherwise ask the
    // application to quit when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Puts the program's generator in its default state, so its starting point is the same in each
    // run.
    generateurProgramme() = Generateur{};
    fenetres_ = std::make_unique<Fenetres>(creerFenetres());
    fenetres_->form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetres_->form1.get()));
    // The type-ahead reads the simulated clock instead of real time, so how keystrokes group
    // together depends on the seed and not on the speed of the machine.
    liste()->typeAhead().setHorloge([this] { return horloge_; });
    // On the application object the filter sees events for every object in the main thread,
    // including dialogs that do not exist yet.
    qApp->installEventFilter(this);
    decouperCarte();
}

void Endurance::cleanupTestCase() {
    // The filter goes first because its handler reaches through fenetres_, which the next line
    // empties.
    qApp->removeEventFilter(this);
    fenetres_.reset();
}

void Endurance::decouperCarte() {
    const Bitmap& image = fenetres_->form1->carte().image();
    // Whole rows are copied, with whatever bytes follow the last pixel, so that verifier can
    // compare a row in one memcmp at the same offsets.
    octetsOrigine_.assign(image.donnees(), image.donnees() + image.octetsParLigne() * image.hauteur());
    const int w = image.largeur(), h = image.hauteur();
    zone_.assign(static_cast<std::size_t>(w) * h, -1);
    for (int depart = 0; depart < w * h; ++depart) {
        // Pixels are scanned row by row. One that is not black and has no area yet starts a new
        // one; index 1205 in a picture 500 wide would be x = 205, y = 2.
        if (zone_[depart] >= 0 || image.pixel(depart % w, depart / w) == clBlack) continue;
        const int z = static_cast<int>(tailleZone_.size());
        tailleZone_.push_back(0);
        // The colour is taken from the first pixel met. The fill stops only at black, so adjoining
        // pixels of different non-black colours share one area and this one flag.
        zoneBlanche_.push_back(image.pixel(depart % w, depart / w) == clWhite);
        std::vector<int> pile{depart};
        // A pixel is marked when it is pushed, not when it is popped. Otherwise two neighbours
        // could both push it and tailleZone_ would count it twice.
        zone_[depart] = z;
        while (!pile.empty()) {
            const int i = pile.back();
            pile.pop_back();
            ++tailleZone_[z];
            const int x = i % w, y = i / w;
            // Diagonal neighbours are left out, so two areas that touch only at a corner stay
            // separate.
            const int voisins[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& v : voisins) {
                if (v[0] < 0 || v[1] < 0 || v[0] >= w || v[1] >= h) continue;
                const int j = v[1] * w + v[0];
                if (zone_[j] < 0 && !(image.pixel(v[0], v[1]) == clBlack)) {
                    zone_[j] = z;
                    pile.push_back(j);
                }
            }
        }
    }
    const TableWilayas& table = fenetres_->form1->carte().table();
    for (int r = 0; r < table.nombre(); ++r) {
        const Point p = table.pointReference(r);
        // Rows are added in table order, so the index here is the row number that verifier
        // compares with Courant. A reference point on black would give -1, which matches no area.
        zoneDeLigne_.push_back(zone_[p.y * w + p.x]);
    }
}

void Endurance::sequencesAleatoires() {
    const int sequences = entierEnv("ZARKANE_ENDURANCE_SEQUENCES", 300);
    const int parSequence = entierEnv("ZARKANE_ENDURANCE_EVENEMENTS", 200);
    const int graine = entierEnv("ZARKANE_ENDURANCE_GRAINE", 1);
    // Figures taken after the first tenth of the run serve as the baseline, so that start-up
    // allocations do not pass for growth. 300 sequences give 30; fewer than 10 give 1.
    const int miseEnRoute = std::max(1, sequences / 10);
    long memoireApresMiseEnRoute = memoireResidente();
    Tas tasApresMiseEnRoute = tas();

    for (sequence_ = 0; sequence_ < sequences; ++sequence_) {
        // Each sequence gets its own seed: graine 1 and sequence 7 give 1000010. Only the draws
        // start afresh; the window, the quiz state and the simulated clock carry over from the
        // sequence before.
        hasard_.seed(static_cast<std::uint64_t>(graine) * 1'000'003u + static_cast<std::uint64_t>(sequence_));
        for (evenement_ = 0; evenement_ < parSequence; ++evenement_) {
            evenementAuHasard();
            // Also what was posted during the last pass, as the running loop would before
            // taking the next input.
            for (int passe = 0; passe < 3; ++passe) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents();
            }
            // The window is hidden rather than destroyed, so the pointers into it stay valid and
            // showing it again is enough.
            if (!fenetres_->form1->isVisible()) {  // "Quitter" closed it: the next run, same window
                ++fermetures_;
                fenetres_->form1->show();
            }
            verifier();
            // Also catches failures recorded while a box was being shown or answered during this
            // event. Stopping at once keeps the journal's last entries close to the cause.
            if (!echecs_.isEmpty()) {
                QStringList journal(derniers_.begin(), derniers_.end());
                // The messages and the journal go through a single two-string arg call, so a
                // percent sign followed by a digit inside the messages is not taken for a place
                // marker.
                QFAIL(qPrintable(QStringLiteral("graine %1, séquence %2, événement %3 :\n%4\nderniers événements :\n%5")
                                     .arg(graine)
                                     .arg(sequence_)
                                     .arg(evenement_)
                                     .arg(echecs_.mid(0, 5).join('\n'), journal.join('\n'))));
            }
        }
        if (sequence_ + 1 == miseEnRoute) {
            memoireApresMiseEnRoute = memoireResidente();
            tasApresMiseEnRoute = tas();
        }
        if ((sequence_ + 1) % miseEnRoute == 0)  // the curve, ten points over the run
            std::printf("après %ld séquences : %ld ko résidents, %ld ko en usage dans le tas\n", sequence_ + 1,
                        memoireResidente(), tas().enUsage);
    }
    // The memory figures are printed for a reader to judge. No threshold is applied, so growth
    // alone does not fail the test.
    const long memoireFin = memoireResidente();
    const Tas tasFin = tas();
    // On stdout: Qt Test stops printing messages after its warning limit.
    std::printf(
        "%ld événements envoyés en %d séquences, %ld vérifications des invariants, %ld boîtes répondues, "
        "%ld choix pendant une boîte, %ld états avec une région rouge (%ld le pixel isolé), %ld fermetures par "
        "Quitter\n",
        envoyes_, sequences, verifications_, boites_, choixPendantBoite_, regionsRouges_, pixelIsoleRouge_,
        fermetures_);
    std::printf("mémoire résidente : %ld ko après %d séquences de mise en route, %ld ko à la fin (%+ld ko)\n",
                memoireApresMiseEnRoute, miseEnRoute, memoireFin, memoireFin - memoireApresMiseEnRoute);
    std::printf("tas de malloc : %ld ko en usage sur %ld ko tenus après la mise en route, %ld sur %ld à la fin\n",
                tasApresMiseEnRoute.enUsage, tasApresMiseEnRoute.tenu, tasFin.enUsage, tasFin.tenu);
}

void Endurance::evenementAuHasard() {
    // The clock moves once for each event, by up to 1.5 s. All the inputs of a burst therefore
    // share one instant for the type-ahead.
    horloge_ += std::uniform_int_distribution<qint64>(0, 1500)(hasard_);
    // Out of 100 draws, 0 to 11 give a burst, 12 to 19 a menu command and the remaining 80 a
    // single input sent directly.
    const int tirage = std::uniform_int_distribution<int>(0, 99)(hasard_);
    if (tirage < 12) {  // a burst: several input events queued before the loop runs
        const int n = std::uniform_int_distribution<int>(2, 6)(hasard_);
        derniers_.push_back(QStringLiteral("rafale de %1").arg(n));
        for (int i = 0; i < n; ++i) entreeAuHasard(true);
    } else if (tirage < 20) {
        // Repeated entries are weights: the quiz has four chances in nine and "Quitter1" one. With
        // 8% of events being menu commands, a sequence of 200 events closes the window about 1.8
        // times on average.
        static const char* const kCommandes[] = {"Apprentissage1", "interrogation1", "interrogation1",
                                                 "Aproposde1",     "Apprentissage1", "interrogation1",
                                                 "interrogation1", "Aproposde1",     "Quitter1"};
        const char* nom = kCommandes[std::uniform_int_distribution<int>(0, 8)(hasard_)];
        derniers_.push_back(QStringLiteral("menu %1").arg(nom));
        ++envoyes_;
        fenetres_->form1->findChild<QAction*>(nom)->trigger();
    } else {
        entreeAuHasard(false);
    }
    while (derniers_.size() > 30) derniers_.pop_front();
}

void Endurance::entreeAuHasard(bool poster) {
    // Shares out of 100: 35 presses on or near the map, 20 releases, 17 list clicks and 28 keys.
    // Press and release are drawn separately, so a press may have no release, or several.
    const int tirage = std::uniform_int_distribution<int>(0, 99)(hasard_);
    ++envoyes_;
    if (tirage < 35)
        appuiCarte(poster);
    else if (tirage < 55)
        relachement(poster);
    else if (tirage < 72)
        clicListe(poster);
    else
        toucheListe(poster);
}

// Anywhere on the map, or a few pixels around it (then on the widget under the point, or on
// the map itself as a grabbed mouse would report it).
void Endurance::appuiCarte(bool poster) {
    // The point is used both in the map's coordinates and in the central widget's, which relies on
    // the map sitting at the top left of that widget.
    const QPoint p(std::uniform_int_distribution<int>(-6, 516)(hasard_),
                   std::uniform_int_distribution<int>(-6, 511)(hasard_));
    QWidget* central = fenetres_->form1->centralWidget();
    QWidget* cible = carte();
    // Outside the map but inside the central widget, the press goes to the child found there. With
    // no child there, or at a point such as (-3, 10) that lies outside both, the map keeps it.
    if (!carte()->rect().contains(p) && central->rect().contains(p))
        if (QWidget* dessous = central->childAt(p)) cible = dessous;
    // The map takes the point unchanged, possibly negative or past its edge. Another widget needs
    // it in its own coordinates, and mapFrom accepts central because childAt returns one of its
    // descendants.
    const QPoint local = cible == carte() ? p : cible->mapFrom(central, p);
    static const Qt::MouseButton kBoutons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton};
    const Qt::MouseButton bouton = kBoutons[std::uniform_int_distribution<int>(0, 4)(hasard_)];
    derniers_.push_back(QStringLiteral("appui %1 (%2, %3) sur %4")
                            .arg(poster ? "posté" : "envoyé")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(cible->objectName()));
    // Remembered for relachement, which must address the widget that would hold the mouse grab.
    dernierAppui_ = cible;
    envoyerSouris(cible, QEvent::MouseButtonPress, bouton, local, poster);
}

// To the widget that took the last press, anywhere, as a grabbed mouse reports it.
void Endurance::relachement(bool poster) {
    // The remembered widget is not cleared afterwards, so several releases in a row can reach it.
    // The point is in that widget's own coordinates, and the button is the left one whichever was
    // pressed.
    QWidget* cible = dernierAppui_ ? dernierAppui_.data() : carte();
    const QPoint p(std::uniform_int_distribution<int>(-20, 530)(hasard_),
                   std::uniform_int_distribution<int>(-20, 525)(hasard_));
    derniers_.push_back(QStringLiteral("relâchement %1 (%2, %3) sur %4")
                            .arg(poster ? "posté" : "envoyé")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(cible->objectName()));
    envoyerSouris(cible, QEvent::MouseButtonRelease, Qt::LeftButton, p, poster);
}

void Endurance::clicListe(bool poster) {
    // An item view receives its mouse events on the viewport, not on the outer widget. The
    // viewport must be at least one pixel each way, or the ranges below would be empty.
    QWidget* vue = liste()->viewport();
    const QPoint p(std::uniform_int_distribution<int>(0, vue->width() - 1)(hasard_),
                   std::uniform_int_distribution<int>(0, vue->height() - 1)(hasard_));
    derniers_.push_back(QStringLiteral("clic %1 liste (%2, %3), ligne %4")
                            .arg(poster ? "posté" : "envoyé")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(liste()->indexAt(p).row()));
    dernierAppui_ = vue;
    // Both halves go to the same point, so this is a full click, though envoyes_ counts it as one
    // input.
    envoyerSouris(vue, QEvent::MouseButtonPress, Qt::LeftButton, p, poster);
    envoyerSouris(vue, QEvent::MouseButtonRelease, Qt::LeftButton, p, poster);
}

void Endurance::toucheListe(bool poster) {
    // Repeated letters are drawn more often: t has four of the 26 places, x and z one each.
    static const QString kLettres = QStringLiteral("aabbcdeegiklmmnoorssttttzx");
    static const int kTouches[] = {Qt::Key_Backspace, Qt::Key_Up,     Qt::Key_Down,
                                   Qt::Key_Down,      Qt::Key_PageUp, Qt::Key_PageDown};
    int touche = 0;
    QString t;
    if (std::uniform_int_distribution<int>(0, 1)(hasard_) == 0) {
        t = kLettres.at(std::uniform_int_distribution<int>(0, static_cast<int>(kLettres.size()) - 1)(hasard_));
        // Qt's letter key codes run in alphabetical order from Key_A, so 'd' gives Key_A + 3. This
        // holds only for the lower-case letters a to z used in kLettres.
        touche = Qt::Key_A + (t.at(0).unicode() - 'a');
    } else {
        touche = kTouches[std::uniform_int_distribution<int>(0, 5)(hasard_)];
    }
    derniers_.push_back(
        QStringLiteral("touche %1 %2 (%3)").arg(poster ? "postée" : "envoyée").arg(touche, 0, 16).arg(t));
    envoyerTouche(liste(), touche, t, poster);
}

void Endurance::envoyerSouris(QWidget* cible, QEvent::Type type, Qt::MouseButton bouton, QPoint position, bool poster) {
    // QTest delivers the event before returning. A posted one waits in the queue, so the next
    // inputs of a burst are chosen before it has any effect.
    if (!poster) {
        if (type == QEvent::MouseButtonPress)
            QTest::mousePress(cible, bouton, {}, position);
        else
            QTest::mouseRelease(cible, bouton, {}, position);
        return;
    }
    // The buttons state describes the mouse after the event: the button is down after a press and
    // none is down after a release.
    const Qt::MouseButtons boutons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::NoButton;
    // The event queue takes ownership of the event and deletes it after delivery, so it must be
    // allocated with new.
    QCoreApplication::postEvent(cible, new QMouseEvent(type, QPointF(position), QPointF(cible->mapToGlobal(position)),
                                                       bouton, boutons, Qt::NoModifier));
}

void Endurance::envoyerTouche(QWidget* cible, int touche, const QString& t, bool poster) {
    if (!poster) {
        // keyClick works out the text from the key code. The posted events below must carry it
        // themselves, as a handler that reads the typed text would otherwise get nothing.
        QTest::keyClick(cible, static_cast<Qt::Key>(touche));
        return;
    }
    QCoreApplication::postEvent(cible, new QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier, t));
    QCoreApplication::postEvent(cible, new QKeyEvent(QEvent::KeyRelease, touche, Qt::NoModifier, t));
}

bool Endurance::eventFilter(QObject* objet, QEvent* evenement) {
    // The box already counts as visible when its Show event arrives, so boitesVisibles includes
    // it. Returning false in every case lets all events through to their targets.
    if (evenement->type() == QEvent::Show)
        if (auto* boite = qobject_cast<QDialog*>(objet); boite && boite->isWindow()) boiteOuverte(boite);
    return false;
}

QString Endurance::decrireBoites() const {
    QStringList d;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible()) {
            auto* m = qobject_cast<QMessageBox*>(w);
            d << QStringLiteral("« %1 » %2").arg(w->windowTitle(), m ? m->text() : w->objectName());
        }
    return d.join(QStringLiteral(", "));
}

int Endurance::boitesVisibles() const {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible()) ++n;
    return n;
}

void Endurance::boiteOuverte(QDialog* boite) {
    ++boites_;
    // The new box is itself in the count, so 1 is the normal value here and 2 means that another
    // was already open.
    exiger(boitesVisibles() <= 1, QStringLiteral("boîtes ouvertes ensemble : %1").arg(decrireBoites()));
    exiger(boite->objectName() != QLatin1String("ErreurApplication"),
           QStringLiteral("exception : %1")
               .arg(qobject_cast<QMessageBox*>(boite) ? qobject_cast<QMessageBox*>(boite)->text() : QString()));
    const Modes& modes = fenetres_->form1->modes();
    if (auto* question = qobject_cast<QMessageBox*>(boite)) {
        // The boxes of the modes are recognised by their French text. In another language neither
        // branch would match, jugees_ would stay still and these checks would be skipped.
        if (question->text() == texte(texteFrancais(T::Introduction))) {
            jugees_ = 0;
        } else if (question->text() == texte(texteFrancais(T::Continuer))) {
            ++jugees_;
            // The program must have counted the answer before it shows this box: at the fifth
            // prompt, 3 right and 2 wrong pass, while a total still at 4 fails.
            exiger(modes.NbBon + modes.NbFaux == jugees_, QStringLiteral("%1 + %2 réponses comptées pour %3 jugées")
                                                              .arg(modes.NbBon)
                                                              .arg(modes.NbFaux)
                                                              .arg(jugees_));
            // The verdict is the colour under the chosen row's reference point.
            const QList<QListWidgetItem*> choisie = liste()->selectedItems();
            exiger(choisie.size() == 1, QStringLiteral("question sans ligne choisie"));
            // exiger records a failure but does not stop, so the size is tested again before the
            // first item is read.
            if (choisie.size() == 1) {
                const Carte& c = fenetres_->form1->carte();
                const bool rouge = c.canvas().pixel(c.table().pointReference(liste()->row(choisie[0]))) == clRed;
                exiger(label("Label8")->text() ==
                           texte(rouge ? texteFrancais(T::BonneReponse) : texteFrancais(T::ReponseFausse)),
                       QStringLiteral("verdict « %1 »").arg(label("Label8")->text()));
            }
        }
    }
    // Queued so that the answer comes from the event loop, after the Show event has been fully
    // handled, and not from inside it. The QPointer covers a box destroyed before its turn.
    QMetaObject::invokeMethod(
        this, [this, b = QPointer<QDialog>(boite)] { repondre(b); }, Qt::QueuedConnection);
}

// While a box of the modes is open, input is sometimes sent to the main window first, past
// Qt's modal blocking, as a choice queued before the box opened would reach it: whatever
// reaches the window must be dropped. Then Yes, No, Escape or the close box.
void Endurance::repondre(QPointer<QDialog> boite) {
    if (!boite || !boite->isVisible()) return;
    auto* question = qobject_cast<QMessageBox*>(boite.data());
    const bool boiteDesModes = question && (question->text() == texte(texteFrancais(T::Introduction)) ||
                                            question->text() == texte(texteFrancais(T::Continuer)));
    // One time in four, and only for the boxes of the modes. entreeAuHasard draws mouse and key
    // input but no menu command, so nothing sent here should open or close a box.
    if (boiteDesModes && std::uniform_int_distribution<int>(0, 3)(hasard_) == 0) {
        const int n = std::uniform_int_distribution<int>(1, 3)(hasard_);
        for (int i = 0; i < n; ++i) {
            ++choixPendantBoite_;
            entreeAuHasard(std::uniform_int_distribution<int>(0, 1)(hasard_) == 0);
        }
        // Delivers the inputs just posted while the box is still open. Without it they could
        // arrive after the answer and would not test what happens during a box.
        QCoreApplication::processEvents();
        if (!boite || !boite->isVisible()) {
            exiger(false, QStringLiteral("une boîte s'est fermée sans réponse"));
            return;
        }
        exiger(boitesVisibles() == 1, QStringLiteral("%1 boîtes ouvertes pendant une boîte").arg(boitesVisibles()));
    }
    const int geste = std::uniform_int_distribution<int>(0, 3)(hasard_);
    switch (geste) {
    case 0:
    case 1:
        if (question) {
            QAbstractButton* b = question->button(geste == 0 ? QMessageBox::Yes : QMessageBox::No);
            // A box without the drawn Yes or No button is answered with its Ok button instead.
            if (!b) b = question->button(QMessageBox::Ok);
            b->click();
        } else if (auto* ok = boite->findChild<QPushButton*>()) {
            ok->click();
        }
        break;
    case 2: QTest::keyClick(boite, Qt::Key_Escape); break;
    default: boite->close(); break;
    }
    // The new attempt goes through the event loop and draws another gesture, so a box that ignored
    // one is closed by a later one. It may also send more input first.
    if (boite && boite->isVisible())  // Escape is not taken by a box without a cancel button
        QMetaObject::invokeMethod(
            this, [this, boite] { repondre(boite); }, Qt::QueuedConnection);
}

void Endurance::exiger(bool condition, const QString& message) {
    // QFAIL returns only from the function that contains it, which would not stop the test from
    // inside a handler. Messages are therefore gathered here and raised in sequencesAleatoires.
    if (!condition) echecs_ << message;
}

void Endurance::verifier() {
    ++verifications_;
    exiger(boitesVisibles() == 0, QStringLiteral("boîte restée ouverte"));

    // The picture equals the shipped one but for one whole area, which is red.
    const Bitmap& image = fenetres_->form1->carte().image();
    const std::size_t parLigne = image.octetsParLigne();
    int zoneRouge = -1;
    std::size_t rouges = 0;
    for (int y = 0; y < image.hauteur(); ++y) {
        const std::uint8_t* ligne = image.donnees() + y * parLigne;
        const std::uint8_t* origine = octetsOrigine_.data() + y * parLigne;
        // Most rows are normally unchanged, and skipping them whole avoids comparing pixel by
        // pixel.
        if (std::memcmp(ligne, origine, parLigne) == 0) continue;
        for (int x = 0; x < image.largeur(); ++x) {
            if (std::memcmp(ligne + 3 * x, origine + 3 * x, 3) == 0) continue;
            const int z = zone_[static_cast<std::size_t>(y) * image.largeur() + x];
            // A changed pixel must now be red, lie in an area that was white, and share that area
            // with the changed pixels before it. The check stops at the first bad one, as a wrong
            // fill could produce thousands of messages.
            if (!(image.pixel(x, y) == clRed) || z < 0 || !zoneBlanche_[z] || (zoneRouge >= 0 && z != zoneRouge)) {
                exiger(false, QStringLiteral("pixel (%1, %2) changé hors d'une seule région rouge").arg(x).arg(y));
                return;
            }
            zoneRouge = z;
            ++rouges;
        }
    }
    if (zoneRouge >= 0) {
        ++regionsRouges_;
        // The loop shows that nothing outside the area changed; this shows that nothing inside was
        // missed. In an area of 200 pixels, 199 red ones fail.
        exiger(rouges == tailleZone_[zoneRouge],
               QStringLiteral("région rouge incomplète : %1 pixels sur %2").arg(rouges).arg(tailleZone_[zoneRouge]));
        const auto ligne = std::find(zoneDeLigne_.begin(), zoneDeLigne_.end(), zoneRouge);
        // An area that holds no row's reference point has no row to compare with Courant, so it is
        // only counted.
        if (ligne == zoneDeLigne_.end())
            ++pixelIsoleRouge_;
        else
            exiger(fenetres_->form1->carte().Courant == ligne - zoneDeLigne_.begin(),
                   QStringLiteral("Courant %1, rouge la ligne %2")
                       .arg(fenetres_->form1->carte().Courant)
                       .arg(ligne - zoneDeLigne_.begin()));
    }

    const Modes& modes = fenetres_->form1->modes();
    exiger(label("Label3")->text() == QString::number(modes.NbBon) &&
               label("Label4")->text() == QString::number(modes.NbFaux),
           QStringLiteral("score affiché %1 / %2 pour %3 / %4")
               .arg(label("Label3")->text(), label("Label4")->text())
               .arg(modes.NbBon)
               .arg(modes.NbFaux));
    // During the quiz the program's total must match the prompts counted by boiteOuverte. In any
    // other mode both counters must be back at 0.
    if (modes.Mode == ModeInterrogation)
        exiger(modes.NbBon + modes.NbFaux == jugees_,
               QStringLiteral("%1 réponses comptées, %2 jugées").arg(modes.NbBon + modes.NbFaux).arg(jugees_));
    else
        exiger(modes.NbBon == 0 && modes.NbFaux == 0, QStringLiteral("score hors interrogation"));
}

int main(int argc, char** argv) {
    // Declared before the test object, so it is destroyed after it. Widgets need a living
    // QApplication.
    QApplication application(argc, argv);
    installerTraductions();
    Endurance test;
    // Runs initTestCase, the test slot and cleanupTestCase in that order. The result is the number
    // of failures, so 0 means success to the caller.
    return QTest::qExec(&test, argc, argv);
}

#include "EnduranceTest.moc"
