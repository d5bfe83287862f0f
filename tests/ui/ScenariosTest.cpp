// The shared scenarios on the desktop window: tests/scenarios/fenetre.json (the window, its
// boxes and exercises) and tests/scenarios/progres.json ("Mes progrès"), the file named by
// ZARKANE_SCENARIOS. The web page's tests play the same tables (tests/web/scenarios.mjs), so
// the two shells cannot drift apart.
#include "Repondeur.h"

#include "atlas/TableWilayas.h"
#include "quiz/Geographie.h"
#include "quiz/Tirage.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/MesProgres.h"
#include "ui/StockageFichier.h"
#include "ui/TexteQt.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zarkane;
using zarkane::test::Repondeur;

// Plays a table of JSON scenarios against a real window, one test row per scenario. init() builds
// the window and its store, scenario() rebuilds them when the row lists pupils to keep, then walks
// the steps: "attendu" steps go to ecarts(), the others to agir(). Steps that describe a dialog
// are taken together with the action before them and handed to a Repondeur, which answers while
// the action may still be blocked in the dialog's own event loop. Helpers report differences as
// text, so one failure can show several.
class ScenariosTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scenario_data();
    void scenario();

private:
    ListeWilayas* liste() const { return fenetre->findChild<ListeWilayas*>("ListBox21"); }
    // Gives the row of the list whose text is exactly `nom`, or -1. The same number serves as an
    // index into the map's table and into the progress bands, so the list must keep the table's
    // order.
    int ligneDe(const QString& nom) const;
    // What the window shows, for the keys of `attendu`; the differences, empty when none.
    QStringList ecarts(const QJsonObject& attendu) const;
    QString texteLecteur(const QString& nom) const;
    void agir(const QJsonObject& etape);
    // Puts `saisie` in the prompt's field, as a paste would but unfiltered, then answers; true
    // when the prompt closed. A prompt the step says refuses its entry must stay open.
    static bool repondreNombre(QDialog* d, const QJsonObject& b, const QString& ou, QStringList& ecarts);
    // A "progres" step on the open view: what it shows against the step, the differences
    // appended to `ecarts`; then its button pressed. False when the view stays open.
    bool progres(QDialog* d, const QJsonObject& e, QStringList& ecarts);
    // An "eleve" step on the open pupil chooser: what it shows, what typing leaves, the answer.
    static bool eleve(QDialog* d, const QJsonObject& e, QStringList& ecarts);
    // The window made afresh over a store keeping `garde`'s pupils (the unnamed one chosen).
    void ouvrir(const QJsonArray& garde);

    // The order of these three matters: members are destroyed in reverse, so the window goes
    // before the store it was given by reference, and the store before the folder it works in.
    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<StockageFichier> stockage;
    std::unique_ptr<TForm1> fenetre;
};

void ScenariosTest::init() { ouvrir({}); }

// Runs from init() for each row, and a second time from scenario() when the row keeps pupils. The
// window goes first because it holds a reference to the store replaced further down. The folder is
// created once and shared by both runs, so the second finds the same path and overwrites the file
// there.
void ScenariosTest::ouvrir(const QJsonArray& garde) {
    fenetre.reset();
    generateurProgramme() = Generateur{};  // each scenario starts the question sequence afresh
    if (!dossier) dossier = std::make_unique<QTemporaryDir>();
    if (!garde.isEmpty()) {
        QStringList lignes{QStringLiteral("zarkane-progres 1")};
        for (const QJsonValue& n : garde) lignes << QStringLiteral("eleve ") + n.toString();
        // The closing line carries the number of lines before it, header included, since size() is
        // read before the append. Two pupils make three lines, hence "fin 3".
        lignes << QStringLiteral("fin %1").arg(lignes.size());
        QDir().mkpath(dossier->filePath(QStringLiteral("zarkane")));
        QFile f(dossier->filePath(QStringLiteral("zarkane/") + StockageFichier::kNom));
        // A failed QVERIFY leaves this function and no more: the caller goes on, with no window
        // built. That is why scenario() asks currentTestFailed() after calling it.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((lignes.join('\n') + '\n').toUtf8());
    }
    fenetre = std::make_unique<TForm1>();
    fenetre->ajouterMenuExercices();
    fenetre->ajouterMenuCarte();
    // The progress kept as the program keeps it, in a folder of the test's own.
    stockage = std::make_unique<StockageFichier>(dossier->filePath(QStringLiteral("zarkane")));
    fenetre->activerProgres(*stockage);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

// Same order as the members' destruction: window, store, then folder, whose QTemporaryDir deletes
// it from the disk. Resetting the folder also makes the next init() start with an empty one, so no
// progress passes from one scenario to the next.
void ScenariosTest::cleanup() {
    fenetre.reset();
    stockage.reset();
    dossier.reset();
}

void ScenariosTest::scenario_data() {
    QTest::addColumn<QJsonArray>("etapes");
    QTest::addColumn<QJsonArray>("garde");
    QFile f(qEnvironmentVariable("ZARKANE_SCENARIOS"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QJsonArray scenarios = QJsonDocument::fromJson(f.readAll()).object().value("scenarios").toArray();
    // Also catches a file that is not valid JSON: fromJson() then gives a null document, whose
    // object and array are empty. Without this check the run would have no rows to play. A
    // scenario without "garde" gets an empty array, and keeps the window init() made.
    QVERIFY(!scenarios.isEmpty());
    for (const QJsonValue& s : scenarios)
        QTest::newRow(qPrintable(s["nom"].toString())) << s["etapes"].toArray() << s["garde"].toArray();
}

int ScenariosTest::ligneDe(const QString& nom) const {
    const QList<QListWidgetItem*> l = liste()->findItems(nom, Qt::MatchExactly);
    return l.isEmpty() ? -1 : liste()->row(l.first());
}

// The texts a screen reader gets besides the visible ones: the map's and the list's
// descriptions, each score read with its caption, the description of the row the panel names,
// and that of the box open.
QString ScenariosTest::texteLecteur(const QString& nom) const {
    // Each key is a name used in the "lecteur" object of a step. A name not handled here comes
    // back as "(inconnu)", so a misspelt key shows up as a difference instead of passing
    // unnoticed.
    if (nom == "aideCarte") return fenetre->findChild<MapView*>("Image")->accessibleDescription();
    if (nom == "aideListe") return liste()->accessibleDescription();
    if (nom == "bon") return fenetre->findChild<QLabel*>("Label3")->accessibleName();
    if (nom == "faux") return fenetre->findChild<QLabel*>("Label4")->accessibleName();
    if (nom == "ligneDecrite") {
        // Returns the first row that has a description, as "text : description", and an empty text
        // when no row has one. A scenario can therefore expect "" to say that no row is described.
        for (int r = 0; r < liste()->count(); ++r)
            if (const QString d = liste()->item(r)->data(Qt::AccessibleDescriptionRole).toString(); !d.isEmpty())
                return liste()->item(r)->text() + " : " + d;
        return {};
    }
    if (nom == "boite") {
        const QWidget* boite = QApplication::activeModalWidget();
        return boite ? boite->accessibleDescription() : QStringLiteral("(aucune)");
    }
    return QStringLiteral("(inconnu)");
}

// Compares just the keys present in `attendu`, so a step states what matters to it and an empty
// object gives no difference. It goes on after a mismatch, to gather them all. It is also called
// while a box is open, through the "pendant" part of a box step.
QStringList ScenariosTest::ecarts(const QJsonObject& attendu) const {
    QStringList e;
    for (auto it = attendu.begin(); it != attendu.end(); ++it) {
        const QString cle = it.key();
        if (cle == "rouges") {
            QStringList voulus, vus;
            for (const QJsonValue& v : it.value().toArray()) voulus << v.toString();
            const TableWilayas& t = fenetre->carte().table();
            // Reads the picture itself: a wilaya counts as red when the pixel at its reference
            // point is clRed. Both lists are sorted before the comparison, so the scenario may
            // name them in any order, but one red too many fails as surely as one missing.
            for (int r = 0; r < t.nombre(); ++r) {
                const Point p = t.pointReference(r);
                if (fenetre->carte().image().pixel(p.x, p.y) == clRed) vus << QString::fromStdString(t.nom(r));
            }
            voulus.sort();
            vus.sort();
            if (voulus != vus) e << QStringLiteral("rouges : %1 au lieu de %2").arg(vus.join(", "), voulus.join(", "));
        } else if (cle == "carte") {  // what a screen reader says of the map
            const QString vu = fenetre->findChild<MapView*>("Image")->accessibleName();
            if (vu != it.value().toString())
                e << QStringLiteral("carte : '%1' au lieu de '%2'").arg(vu, it.value().toString());
        } else if (cle == "lecteur") {  // the rest of what a screen reader gets, by name
            const QJsonObject voulu = it.value().toObject();
            for (auto l = voulu.begin(); l != voulu.end(); ++l) {
                const QString vu = texteLecteur(l.key());
                if (vu != l.value().toString())
                    e << QStringLiteral("lecteur.%1 : '%2' au lieu de '%3'").arg(l.key(), vu, l.value().toString());
            }
        } else if (cle == "selection") {
            const QList<QListWidgetItem*> choisies = liste()->selectedItems();
            // No selection becomes a JSON null, which a step writes as null. An empty string would
            // not match it, since the values are compared with their types.
            const QJsonValue vue = choisies.isEmpty() ? QJsonValue() : QJsonValue(choisies.first()->text());
            if (vue != it.value())
                e << QStringLiteral("selection : '%1' au lieu de '%2'").arg(vue.toString(), it.value().toString());
        } else {
            // A key with no case of its own is the object name of a label in the window. A name
            // that finds no label reads "(absent)", which reports the mistake without
            // dereferencing null.
            const QLabel* l = fenetre->findChild<QLabel*>(cle);
            const QString vu = l ? l->text() : QStringLiteral("(absent)");
            if (vu != it.value().toString())
                e << QStringLiteral("%1 : '%2' au lieu de '%3'").arg(cle, vu, it.value().toString());
        }
    }
    return e;
}

// Plays one user action, chosen by the first key that matches. A failed check returns from here
// alone, so the caller must test currentTestFailed(). When the action opens a modal box, this call
// may not return until the Repondeur has answered it.
void ScenariosTest::agir(const QJsonObject& etape) {
    if (etape.contains("appui")) {
        const QJsonArray p = etape["appui"].toArray();
        auto* carte = fenetre->findChild<MapView*>("Image");
        // Coordinates are in the map widget's own pixels. Press and release are sent at the same
        // point, as a click without a drag.
        const QPoint point(p[0].toInt(), p[1].toInt());
        QTest::mousePress(carte, Qt::LeftButton, {}, point);
        QTest::mouseRelease(carte, Qt::LeftButton, {}, point);
    } else if (etape.contains("liste")) {
        const int ligne = ligneDe(etape["liste"].toString());
        QVERIFY2(ligne >= 0, qPrintable(etape["liste"].toString()));
        QListWidgetItem* item = liste()->item(ligne);
        // visualItemRect() is relative to the viewport, so a row scrolled out of sight would have
        // its centre outside it and the click would miss. Scrolling must come first.
        liste()->scrollToItem(item);
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualItemRect(item).center());
    } else if (etape.contains("frappe")) {
        liste()->setFocus();
        QTest::keyClicks(liste(), etape["frappe"].toString());
    } else if (etape.contains("touche") || etape.contains("clavier")) {
        // "touche": a key in the list; "clavier": a key to whatever has the keyboard focus.
        static const QHash<QString, Qt::Key> touches{
            {"ArrowDown", Qt::Key_Down},   {"ArrowUp", Qt::Key_Up},          {"ArrowLeft", Qt::Key_Left},
            {"ArrowRight", Qt::Key_Right}, {"Backspace", Qt::Key_Backspace}, {"Enter", Qt::Key_Return},
            {"Tab", Qt::Key_Tab}};
        // After a box, the window has the keyboard again, as a user's next key finds it.
        if (!fenetre->isActiveWindow()) {
            fenetre->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        }
        const bool dansListe = etape.contains("touche");
        const QString touche = etape[dansListe ? "touche" : "clavier"].toString();
        QVERIFY2(touches.contains(touche), qPrintable(touche));
        if (dansListe) liste()->setFocus();
        QWidget* cible = dansListe ? liste() : QApplication::focusWidget();
        QVERIFY2(cible, "aucun widget n'a le clavier");
        QTest::keyClick(cible, touches.value(touche));
    } else if (etape.contains("pause")) {
        // qWait() keeps the event loop running, so the window's timers fire during the pause and
        // the Repondeur can still answer a box.
        QTest::qWait(etape["pause"].toInt());
    } else if (etape.contains("menu")) {
        auto* action = fenetre->findChild<QAction*>(etape["menu"].toString());
        QVERIFY2(action, qPrintable(etape["menu"].toString()));
        action->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("étape inconnue : ") + QJsonDocument(etape).toJson(QJsonDocument::Compact)));
    }
}

bool ScenariosTest::repondreNombre(QDialog* d, const QJsonObject& b, const QString& ou, QStringList& ecarts) {
    auto* champ = d->findChild<QLineEdit*>();
    if (champ && b.contains("saisie")) champ->setText(b["saisie"].toString());
    // "fermer", "echap" and "entree" are handled apart; any other answer is the text of a button,
    // compared without its '&' mnemonic. A missing button is reported and the prompt rejected,
    // since leaving it open would block the action that opened it.
    const QString reponse = b["reponse"].toString();
    if (reponse == "fermer") {
        d->close();
    } else if (reponse == "echap" || reponse == "entree") {
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, reponse == "echap" ? Qt::Key_Escape : Qt::Key_Return);
    } else {
        QAbstractButton* bouton = nullptr;
        if (auto* rangee = d->findChild<QDialogButtonBox*>())
            for (QAbstractButton* x : rangee->buttons())
                if (QString(x->text()).remove('&') == reponse) bouton = x;
        if (!bouton) {
            ecarts << ou + " : pas de bouton " + reponse;
            d->reject();
            return true;
        }
        bouton->click();  // a button the prompt has disabled does nothing
    }
    // Whether the prompt is still open is set against "refuse". With "refuse" true and the prompt
    // open, nothing is reported and the result is false, so the Repondeur leaves the dialog
    // unmarked and gives it to the next "nombre" step. With "refuse" true and the prompt closed, a
    // difference is added.
    const bool ouverte = d->isVisible();
    if (ouverte != b["refuse"].toBool())
        ecarts << ou + (ouverte ? " : la demande reste ouverte" : " : la demande s'est fermée");
    if (ouverte && !b["refuse"].toBool()) d->reject();
    return !ouverte;
}

bool ScenariosTest::progres(QDialog* d, const QJsonObject& e, QStringList& ecarts) {
    auto* exercices = d->findChild<QComboBox*>("ChoixExercice");
    // The exercise is changed before anything is read, because the labels and the bands below are
    // compared for the exercise then chosen.
    if (e.contains("choisir")) exercices->setCurrentIndex(exercices->findText(e["choisir"].toString()));
    // Checks a key only if the step has it. QJsonDocument holds an array or an object, not a bare
    // value, so each value is wrapped to be printed: a count of 48 reads [48], a text ["48"]. The
    // type counts too: 48 and "48" differ.
    const auto comparer = [&](const QString& cle, const QJsonValue& vu) {
        if (e.contains(cle) && e[cle] != vu)
            ecarts << QStringLiteral("%1 : %2 au lieu de %3")
                          .arg(cle, QString::fromUtf8(QJsonDocument(QJsonArray{vu}).toJson(QJsonDocument::Compact)),
                               QString::fromUtf8(QJsonDocument(QJsonArray{e[cle]}).toJson(QJsonDocument::Compact)));
    };
    const auto texteDe = [d](const char* nom) { return d->findChild<QLabel*>(nom)->text(); };
    comparer("eleve", d->findChild<QComboBox*>("ChoixEleve")->currentText());
    comparer("exercice", exercices->currentText());
    comparer("reponses", texteDe("Reponses"));
    comparer("comptes", texteDe("Comptes"));
    comparer("record", texteDe("Record"));
    // One entry per line of the label. Splitting an empty text still gives one empty string, so a
    // view without confusions compares equal to [""], not to [].
    comparer("confusions", QJsonArray::fromStringList(texteDe("Confusions").split('\n')));
    comparer("lignes", d->findChild<QListWidget*>("ListeProgres")->count());
    // The bands the view's map is filled with, named as its legend names them.
    const Session::VueProgres v =
        fenetre->session().vueProgres(exercices->currentIndex() == 0 ? Exercice::Situer : Exercice::Numeros);
    QJsonObject bandes;
    // Only the wilayas the step names are looked up, so the two objects have the same keys and a
    // step need not list the whole map.
    const QJsonObject voulues = e["bandes"].toObject();
    for (auto it = voulues.begin(); it != voulues.end(); ++it) {
        const int r = ligneDe(it.key());
        const Bande b = r >= 0 ? v.bandes.at(static_cast<std::size_t>(r)) : Bande::PasDemandee;
        bandes[it.key()] = qTexte(b == Bande::Connue     ? T::ProgresBandeConnue
                                  : b == Bande::EnCours  ? T::ProgresBandeEnCours
                                  : b == Bande::AReviser ? T::ProgresBandeAReviser
                                                         : T::ProgresBandePasDemandee);
    }
    comparer("bandes", bandes);
    if (e.contains("appui")) {
        // The click lands on the wilaya's reference point, used as it is as a position in the
        // view's map. "fiche" is compared after it, since the click is what fills it, and is
        // looked at in steps with "appui" alone.
        const Point p = fenetre->carte().table().pointReference(ligneDe(e["appui"].toString()));
        QTest::mouseClick(d->findChild<CarteProgres*>("CarteProgres"), Qt::LeftButton, {}, QPoint(p.x, p.y));
        comparer("fiche", d->findChild<QLabel*>("FicheWilaya")->text());
    }
    if (!e.contains("reponse")) return false;  // the next step looks at the view again
    QPushButton* bouton = nullptr;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (QString(b->text()).remove('&') == e["reponse"].toString()) bouton = b;
    if (!bouton) {
        ecarts << QStringLiteral("pas de bouton « %1 »").arg(e["reponse"].toString());
        d->reject();
        return true;
    }
    // "Effacer" asks in a box of its own, the view staying open under it.
    if (bouton->objectName() == "Effacer") {
        // The click is put off until this function has returned. Made here, it would open its box
        // inside the Repondeur's timer handler, and the poll that must answer that box would be
        // held up by it. Returning false leaves the view unmarked, so a later "progres" step can
        // look at it again.
        QTimer::singleShot(0, bouton, &QPushButton::click);
        return false;
    }
    bouton->click();
    return true;
}

// Looks at the chooser as it opened, types into the filter, then answers. It returns true on each
// path, having rejected the dialog whenever the answer did not close it, so one "eleve" step is
// one answer and the action is not left waiting.
bool ScenariosTest::eleve(QDialog* d, const QJsonObject& e, QStringList& ecarts) {
    auto* liste = d->findChild<QListWidget*>("ListeEleves");
    auto* filtre = d->findChild<QLineEdit*>("FiltreEleve");
    auto* boutons = d->findChild<QDialogButtonBox*>();
    if (!liste || !filtre || !boutons) {
        ecarts << QStringLiteral("pas de choix d'élève : ") + d->objectName();
        d->reject();
        return true;
    }
    const auto comparer = [&](const QString& cle, const QJsonValue& vu) {
        if (e.contains(cle) && e[cle] != vu)
            ecarts << QStringLiteral("eleve.%1 : %2 au lieu de %3")
                          .arg(cle, QString::fromUtf8(QJsonDocument(QJsonArray{vu}).toJson(QJsonDocument::Compact)),
                               QString::fromUtf8(QJsonDocument(QJsonArray{e[cle]}).toJson(QJsonDocument::Compact)));
    };
    comparer("titre", d->windowTitle());
    comparer("texte", d->findChild<QLabel*>("QuiJoue-texte")->text());
    comparer("lignes", liste->count());
    comparer("choisi", liste->currentItem() ? liste->currentItem()->text() : QString());
    if (e.contains("frappe")) {
        // Key by key with its text: QTest::keyClicks knows Latin keys only.
        for (const QChar c : e["frappe"].toString())
            QTest::sendKeyEvent(QTest::Click, filtre, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QJsonArray trouves;
        // The filter hides rows without removing them, so the rows found are those not hidden,
        // while count() still gives them all.
        for (int r = 0; r < liste->count(); ++r)
            if (!liste->item(r)->isHidden()) trouves << liste->item(r)->text();
        comparer("trouves", trouves);
    }
    const QString reponse = e["reponse"].toString();
    if (reponse == "echap" || reponse == "entree") {
        QTest::keyClick(filtre, reponse == "echap" ? Qt::Key_Escape : Qt::Key_Return);
    } else if (reponse == "Annuler") {
        boutons->button(QDialogButtonBox::Cancel)->click();
    } else {
        const QList<QListWidgetItem*> l = liste->findItems(reponse, Qt::MatchExactly);
        // A name that the filter has hidden is treated as missing: a user could not click it
        // either. Otherwise the row is clicked first and OK after it, which confirms the row then
        // current.
        if (l.isEmpty() || l.first()->isHidden()) {
            ecarts << QStringLiteral("eleve : pas de ligne ") + reponse;
            d->reject();
            return true;
        }
        liste->scrollToItem(l.first());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(l.first()).center());
        boutons->button(QDialogButtonBox::Ok)->click();
    }
    if (d->isVisible()) {
        ecarts << QStringLiteral("eleve : le choix reste ouvert");
        d->reject();
    }
    return true;
}

void ScenariosTest::scenario() {
    QFETCH(QJsonArray, etapes);
    QFETCH(QJsonArray, garde);
    // init() has already opened a window without kept pupils; it is replaced here because the
    // store's file must be written before the window reads it.
    if (!garde.isEmpty()) ouvrir(garde);
    if (QTest::currentTestFailed()) return;
    // "fermer" maps to NoButton, which the Repondeur takes as closing the box by its close box.
    static const QHash<QString, QMessageBox::StandardButton> boutons{{"OK", QMessageBox::Ok},
                                                                     {"Oui", QMessageBox::Yes},
                                                                     {"Non", QMessageBox::No},
                                                                     {"fermer", QMessageBox::NoButton}};
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        const QJsonObject etape = etapes[i].toObject();
        const QString ou = QStringLiteral("étape %1 : %2")
                               .arg(i + 1)
                               .arg(QString::fromUtf8(QJsonDocument(etape).toJson(QJsonDocument::Compact)));
        if (etape.contains("attendu")) {
            const QStringList e = ecarts(etape["attendu"].toObject());
            QVERIFY2(e.isEmpty(), qPrintable(ou + "\n" + e.join('\n')));
            continue;
        }
        // Dialog steps are used up by the action before them, so one met here has no action to
        // open it: it stands first, or follows an "attendu" step.
        QVERIFY2(!etape.contains("boite") && !etape.contains("choix") && !etape.contains("nombre") &&
                     !etape.contains("progres") && !etape.contains("eleve"),
                 qPrintable(ou + " : une boîte sans action qui l'ouvre"));

        // The boxes this action opens are the "boite" steps (message boxes), "choix" steps (a
        // series' end box, answered by a button's text) and "nombre" steps (the number prompt)
        // right after it, answered in turn. "fermer" answers by the close box, "echap" by Escape,
        // "entree" by Enter (the default button, or the prompt's field).
        Repondeur repondeur;
        QList<QJsonObject> boites;
        QStringList ecartsPendant;
        const auto genre = [](const QJsonObject& e) {
            for (const char* g : {"boite", "choix", "nombre", "progres", "eleve"})
                if (e.contains(g)) return QString(g);
            return QString();
        };
        // Takes the run of dialog steps that follows the action and stops at the first step of
        // another kind. The script has to be complete before agir() is called, as the dialogs may
        // open and close inside that call.
        for (qsizetype j = i + 1; j < etapes.size() && !genre(etapes[j].toObject()).isEmpty(); ++j) {
            const QString g = genre(etapes[j].toObject());
            QJsonObject b = etapes[j].toObject()[g].toObject();
            // A "choix" step carries no icon of its own; the value is filled in so that the
            // comparison at the end can treat it like a "boite" step.
            if (g == "choix") b["icone"] = "information";
            b["genre"] = g;
            boites << b;
            const QJsonObject pendant = b.value("pendant").toObject();
            // The step is copied, since the loop's variables are gone when the box opens; the list
            // of differences is captured by reference and outlives the action. A step without
            // "pendant" compares an empty object and adds nothing.
            auto voir = [this, pendant, &ecartsPendant] { ecartsPendant << ecarts(pendant); };
            const QString reponse = b.value("reponse").toString();
            if (g == "eleve") {
                repondeur.attendreDialogue([b, &ecartsPendant](QDialog* d) { return eleve(d, b, ecartsPendant); });
            } else if (g == "progres") {
                repondeur.attendreDialogue(
                    [this, b, &ecartsPendant](QDialog* d) { return progres(d, b, ecartsPendant); });
            } else if (g == "nombre") {
                // Chosen before the test for "echap" and "entree", so that a prompt answered by a
                // key still goes through repondreNombre(), with its entry and its "refuse" check.
                repondeur.attendreDialogue(
                    [b, &ecartsPendant](QDialog* d) {
                        const QString ouBoite = QString::fromUtf8(QJsonDocument(b).toJson(QJsonDocument::Compact));
                        return repondreNombre(d, b, ouBoite, ecartsPendant);
                    },
                    voir);
            } else if (reponse == "echap" || reponse == "entree") {
                // A key is not a button, so the message box is answered through a dialog action.
                // If the key leaves it open, that is noted and the box rejected, or the action
                // would wait on it without end.
                repondeur.attendreDialogue(
                    [b, reponse, &ecartsPendant](QDialog* d) {
                        QTest::keyClick(d, reponse == "echap" ? Qt::Key_Escape : Qt::Key_Return);
                        if (d->isVisible()) {
                            ecartsPendant << QString::fromUtf8(QJsonDocument(b).toJson(QJsonDocument::Compact)) +
                                                 " : la touche ne ferme pas la boîte";
                            d->reject();
                        }
                        return true;
                    },
                    voir);
            } else if (g == "choix" && reponse != "fermer")
                repondeur.attendreTexte(reponse, voir);
            else
                repondeur.attendre(boutons.value(reponse), voir);
        }
        agir(etape);
        if (QTest::currentTestFailed()) return;
        // Waits for boxes that open after agir() has returned, from a timer for instance. If a box
        // does not come, the wait times out and the message gives the step with the differences
        // noted so far.
        QTRY_VERIFY2(repondeur.toutRepondu(), qPrintable(ou + "\n" + ecartsPendant.join('\n')));
        QCoreApplication::processEvents();
        QVERIFY2(ecartsPendant.isEmpty(), qPrintable(ou + " (boîte ouverte)\n" + ecartsPendant.join('\n')));
        QCOMPARE(repondeur.inattendues(), 0);
        // The Repondeur records a view for each answer, not for each dialog: a prompt that refuses
        // an entry and is then answered again counts twice, as do its two steps. Equal sizes let
        // view k be read against step k below.
        QCOMPARE(repondeur.vues().size(), boites.size());
        for (qsizetype k = 0; k < boites.size(); ++k) {
            const QJsonObject& b = boites[k];
            // Skipped without being taken out of either list, so the indexes stay in step.
            if (b["genre"] == "progres" || b["genre"] == "eleve") continue;  // looked at while open
            const zarkane::test::BoiteVue& vue = repondeur.vues()[k];
            QCOMPARE(vue.titre, b["titre"].toString());
            QCOMPARE(vue.texte, b["texte"].toString());
            if (b["genre"] == "nombre")
                QCOMPARE(vue.valeur, b["valeur"].toString());
            else
                QCOMPARE(vue.icone,
                         b["icone"].toString() == "question" ? QMessageBox::Question : QMessageBox::Information);
            QStringList vus, voulus;
            for (const QString& t : vue.boutons) vus << QString(t).remove('&');
            for (const QJsonValue& t : b["boutons"].toArray()) voulus << t.toString();
            if (b["genre"] != "choix") {  // buttons in the style's order; an end box's in its own
                vus.sort();
                voulus.sort();
            }
            QCOMPARE(vus, voulus);
        }
        // Passes over the dialog steps just played. An action at index 2 with boxes at 3 and 4
        // sets i to 4, and the loop goes on at 5.
        i += boites.size();
    }
}

// The application must exist before any widget, and the translations must be installed before
// init() builds the first window. The test object is declared last, so it is destroyed while the
// application is still there.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    installerTraductions();  // the boxes' buttons read "Oui" and "Non", as on the page
    ScenariosTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ScenariosTest.moc"
