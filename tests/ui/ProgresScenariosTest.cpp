// The scenarios of tests/scenarios/progres.json on the desktop window, its progress kept in a
// fresh folder; the web page's tests play the same table (tests/web/progres.test.mjs).
#include "Repondeur.h"

#include "atlas/TableWilayas.h"
#include "quiz/Geographie.h"
#include "quiz/Tirage.h"
#include "ui/ListeWilayas.h"
#include "ui/MesProgres.h"
#include "ui/StockageFichier.h"
#include "ui/TexteQt.h"
#include "ui/Traductions.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zarkane;
using zarkane::test::Repondeur;

// Plays each scenario of the JSON table, one data row apiece, against a real TForm1 window.
// scenario() walks the steps: an "attendu" step compares labels, any other step is an action
// handed to agir(). The box and view steps that directly follow an action are queued in a
// Repondeur before the action runs, so that they are answered while it is under way. A progress
// view is answered by progres(), which collects its differences in a list that scenario() checks
// afterwards. init() and cleanup() give each row its own folder, storage and window.
class ProgresScenariosTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scenario_data();
    void scenario();

private:
    ListeWilayas* liste() const { return fenetre->findChild<ListeWilayas*>("ListBox21"); }
    int ligneDe(const QString& nom) const;
    void agir(const QJsonObject& etape);
    // A "progres" step on the open view: what it shows against the step, the differences
    // appended to `ecarts`; then its button pressed. False when the view stays open.
    bool progres(QDialog* d, const QJsonObject& e, QStringList& ecarts);

    // Declared in the order they lean on each other: the storage's path lies in the folder, and
    // the window is handed the storage. Members are destroyed in reverse, the same order as in
    // cleanup().
    std::unique_ptr<QTemporaryDir> dossier;
    std::unique_ptr<StockageFichier> stockage;
    std::unique_ptr<TForm1> fenetre;
};

void ProgresScenariosTest::init() {
    // The generator is shared by the whole program: without this reset, a row's draws would depend
    // on the rows played before it.
    generateurProgramme() = Generateur{};
    dossier = std::make_unique<QTemporaryDir>();
    // This subfolder does not exist yet in the new temporary folder, so each scenario starts with
    // nothing kept.
    stockage = std::make_unique<StockageFichier>(dossier->filePath(QStringLiteral("zarkane")));
    fenetre = std::make_unique<TForm1>();
    fenetre->ajouterMenuExercices();
    fenetre->ajouterMenuCarte();
    fenetre->activerProgres(*stockage);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

void ProgresScenariosTest::cleanup() {
    fenetre.reset();
    stockage.reset();
    dossier.reset();
}

void ProgresScenariosTest::scenario_data() {
    QTest::addColumn<QJsonArray>("etapes");
    QFile f(QStringLiteral(ZARKANE_SCENARIOS));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QJsonArray scenarios = QJsonDocument::fromJson(f.readAll()).object().value("scenarios").toArray();
    // Malformed JSON gives a null document, hence an empty object and an empty array, so it stops
    // here too instead of running with no rows.
    QVERIFY(!scenarios.isEmpty());
    for (const QJsonValue& s : scenarios) QTest::newRow(qPrintable(s["nom"].toString())) << s["etapes"].toArray();
}

// Row of the item whose text is exactly `nom`, or -1 when there is none. progres() also uses this
// row as the index into the wilaya table and the bands, so the list must keep the table's order.
int ProgresScenariosTest::ligneDe(const QString& nom) const {
    const QList<QListWidgetItem*> l = liste()->findItems(nom, Qt::MatchExactly);
    return l.isEmpty() ? -1 : liste()->row(l.first());
}

// A check that fails in here returns from agir() alone; that is why scenario() asks
// currentTestFailed() right after the call.
void ProgresScenariosTest::agir(const QJsonObject& etape) {
    if (etape.contains("liste")) {
        const int ligne = ligneDe(etape["liste"].toString());
        QVERIFY2(ligne >= 0, qPrintable(etape["liste"].toString()));
        QListWidgetItem* item = liste()->item(ligne);
        // visualItemRect() is relative to the viewport: for a row scrolled out of sight, its
        // centre would fall outside and the click would miss the item.
        liste()->scrollToItem(item);
        QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualItemRect(item).center());
    } else if (etape.contains("menu")) {
        auto* action = fenetre->findChild<QAction*>(etape["menu"].toString());
        QVERIFY2(action, qPrintable(etape["menu"].toString()));
        action->trigger();
    } else {
        QFAIL(qPrintable(QStringLiteral("étape inconnue : ") + QJsonDocument(etape).toJson(QJsonDocument::Compact)));
    }
}

bool ProgresScenariosTest::progres(QDialog* d, const QJsonObject& e, QStringList& ecarts) {
    auto* exercices = d->findChild<QComboBox*>("ChoixExercice");
    // Chosen before anything is read, because the counts, the record and the confusions compared
    // below are those of the exercise shown.
    if (e.contains("choisir")) exercices->setCurrentIndex(exercices->findText(e["choisir"].toString()));
    // Compares only the keys the step names, so a scenario states just what matters to it. Each
    // value is wrapped in an array because QJsonDocument writes only arrays and objects: a count
    // of 3 is reported as [3].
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
    // One array entry for each line of the label; an empty label gives one empty string, not an
    // empty array.
    comparer("confusions", QJsonArray::fromStringList(texteDe("Confusions").split('\n')));
    comparer("lignes", d->findChild<QListWidget*>("ListeProgres")->count());
    // The bands the view's map is filled with, named as its legend names them.
    const Session::VueProgres v =
        fenetre->session().vueProgres(exercices->currentIndex() == 0 ? Exercice::Situer : Exercice::Numeros);
    // Only the wilayas named by the step are looked up, under the same keys, so the two objects
    // can be compared whole.
    QJsonObject bandes;
    const QJsonObject voulues = e["bandes"].toObject();
    for (auto it = voulues.begin(); it != voulues.end(); ++it) {
        const int r = ligneDe(it.key());
        const Bande b = r >= 0 ? v.bandes.at(static_cast<std::size_t>(r)) : Bande::PasDemandee;
        bandes[it.key()] = qTexte(b == Bande::Connue     ? T::ProgresBandeConnue
                                  : b == Bande::AReviser ? T::ProgresBandeAReviser
                                                         : T::ProgresBandePasDemandee);
    }
    comparer("bandes", bandes);
    if (e.contains("appui")) {
        const Point p = fenetre->carte().table().pointReference(ligneDe(e["appui"].toString()));
        // The map's reference point is used unscaled as a position in the widget, which holds as
        // long as the view draws the map at its 1× size from its top left corner.
        QTest::mouseClick(d->findChild<CarteProgres*>("CarteProgres"), Qt::LeftButton, {}, QPoint(p.x, p.y));
        comparer("fiche", d->findChild<QLabel*>("FicheWilaya")->text());
    }
    if (!e.contains("reponse")) return false;  // the next step looks at the view again
    QPushButton* bouton = nullptr;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (QString(b->text()).remove('&') == e["reponse"].toString()) bouton = b;
    if (!bouton) {
        ecarts << QStringLiteral("pas de bouton « %1 »").arg(e["reponse"].toString());
        // The view is closed even so: left open, it would keep the action from ending and the
        // difference just noted from being reported.
        d->reject();
        return true;
    }
    // "Effacer" asks in a box of its own, the view staying open under it.
    if (bouton->objectName() == "Effacer") {
        // Put off to the next turn of the event loop, so that this answer is over before the
        // confirmation box opens and the next queued step can take it.
        QTimer::singleShot(0, bouton, &QPushButton::click);
        return false;
    }
    bouton->click();
    return true;
}

void ProgresScenariosTest::scenario() {
    QFETCH(QJsonArray, etapes);
    static const QHash<QString, QMessageBox::StandardButton> boutons{
        {"OK", QMessageBox::Ok}, {"Oui", QMessageBox::Yes}, {"Non", QMessageBox::No}};
    const auto genre = [](const QJsonObject& e) {
        for (const char* g : {"boite", "choix", "progres"})
            if (e.contains(g)) return QString(g);
        return QString();
    };
    for (qsizetype i = 0; i < etapes.size(); ++i) {
        const QJsonObject etape = etapes[i].toObject();
        const QString ou = QStringLiteral("étape %1 : %2")
                               .arg(i + 1)
                               .arg(QString::fromUtf8(QJsonDocument(etape).toJson(QJsonDocument::Compact)));
        if (etape.contains("attendu")) {
            const QJsonObject attendu = etape["attendu"].toObject();
            for (auto it = attendu.begin(); it != attendu.end(); ++it)
                QVERIFY2(fenetre->findChild<QLabel*>(it.key())->text() == it.value().toString(),
                         qPrintable(ou + " : " + fenetre->findChild<QLabel*>(it.key())->text()));
            continue;
        }
        // Steps that answer a box are consumed with the action before them, so meeting one here
        // means that the scenario has no action to open it.
        QVERIFY2(genre(etape).isEmpty(), qPrintable(ou + " : une boîte sans action qui l'ouvre"));

        // The boxes and views this action opens are the steps right after it, answered in turn.
        Repondeur repondeur;
        QList<QJsonObject> boites;
        QStringList ecarts;
        // With the steps menu, progres, boite, attendu and i = 0, j takes steps 1 and 2 and stops
        // at 3, which has no kind. At the end i grows by 2, then by the loop's own 1, and
        // "attendu" comes next.
        for (qsizetype j = i + 1; j < etapes.size() && !genre(etapes[j].toObject()).isEmpty(); ++j) {
            const QString g = genre(etapes[j].toObject());
            QJsonObject b = etapes[j].toObject()[g].toObject();
            // The kind is stored in the step itself, since the comparisons after the action see
            // only the inner object.
            b["genre"] = g;
            boites << b;
            if (g == "progres")
                repondeur.attendreDialogue([this, b, &ecarts](QDialog* d) { return progres(d, b, ecarts); });
            else if (g == "choix")
                repondeur.attendreTexte(b["reponse"].toString());
            else
                repondeur.attendre(boutons.value(b["reponse"].toString()));
        }
        agir(etape);
        if (QTest::currentTestFailed()) return;
        // Waits, as the last boxes may still be due when agir() returns.
        QTRY_VERIFY2(repondeur.toutRepondu(), qPrintable(ou));
        QCoreApplication::processEvents();
        QVERIFY2(ecarts.isEmpty(), qPrintable(ou + "\n" + ecarts.join('\n')));
        QCOMPARE(repondeur.inattendues(), 0);
        // One view seen for each queued step: this is what lets the loop below pair them by the
        // index k.
        QCOMPARE(repondeur.vues().size(), boites.size());
        for (qsizetype k = 0; k < boites.size(); ++k) {
            const QJsonObject& b = boites[k];
            // Already compared by progres() while it was open.
            if (b["genre"] == "progres") continue;
            const zarkane::test::BoiteVue& vue = repondeur.vues()[k];
            QCOMPARE(vue.titre, b["titre"].toString());
            QCOMPARE(vue.texte, b["texte"].toString());
            QStringList vus, voulus;
            for (const QString& t : vue.boutons) vus << QString(t).remove('&');
            for (const QJsonValue& t : b["boutons"].toArray()) voulus << t.toString();
            if (b["genre"] == "boite") {  // a message box's buttons in the style's order
                QCOMPARE(vue.icone,
                         b["icone"].toString() == "question" ? QMessageBox::Question : QMessageBox::Information);
                // Both sides are sorted, so only the set of buttons counts for a message box; a
                // choice keeps its order, which is checked as well.
                vus.sort();
                voulus.sort();
            }
            QCOMPARE(vus, voulus);
        }
        i += boites.size();
    }
}

int main(int argc, char** argv) {
    // Written out rather than left to QTEST_MAIN, because the translations go in between the
    // creation of the application and the first window.
    QApplication application(argc, argv);
    installerTraductions();  // the boxes' buttons read "Oui" and "Non", as on the page
    ProgresScenariosTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ProgresScenariosTest.moc"
