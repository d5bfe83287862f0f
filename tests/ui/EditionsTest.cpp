// The "Carte" menu of the program's window: the three editions of the map and the Arabic names.
#include "Repondeur.h"

#include "atlas/Editions.h"
#include "quiz/Tirage.h"
#include "ui/About.h"
#include "ui/Demarrage.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>

using namespace zarkane;
using zarkane::test::Repondeur;

// Lets the data tables below hold an Edition in a column. The macro has to stand outside any
// namespace, hence the full name.
Q_DECLARE_METATYPE(zarkane::Edition)

class EditionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuCarte();
    void changerDEdition_data();
    void changerDEdition();
    void interrogationDansChaqueEdition_data();
    void interrogationDansChaqueEdition();
    void changerPendantUneInterrogation();
    void changementRefuseBoiteOuverte();
    void nomsEnArabe();
    void lecteurEntendLesDeuxNoms();
    void creditOpenStreetMap();

private:
    // Usable only between init() and cleanup(), which create and destroy the windows.
    TForm1& fenetre() { return *fenetres_->form1; }
    QAction* action(const char* nom) { return fenetre().findChild<QAction*>(nom); }
    QLabel* label(const char* nom) { return fenetre().findChild<QLabel*>(nom); }
    ListeWilayas* liste() { return fenetre().findChild<ListeWilayas*>("ListBox21"); }
    MapView* carte() { return fenetre().findChild<MapView*>("Image"); }
    // The text as it is read, without markup. Label10 switches to rich text while it shows both
    // names; in the other formats the label's own text is returned untouched.
    QString texteDe(const char* nom) {
        QTextDocument d;
        d.setHtml(label(nom)->text());
        return label(nom)->textFormat() == Qt::RichText ? d.toPlainText() : label(nom)->text();
    }
    void cliquerLigne(int ligne);
    void appuyer(Point p);
    int rouges();
    // The menu's actions are named after the number of wilayas, so Edition::Wilayas58, with its 58
    // rows, gives "Wilayas58".
    static QString actionDe(Edition e) { return QStringLiteral("Wilayas%1").arg(donneesEdition(e).nombre); }

    std::unique_ptr<Fenetres> fenetres_;
};

// Runs before each test function and data row. Resetting the generator makes the draws repeatable,
// and the tests below rely on it when they write down the expected rows: 37 first, then 12.
void EditionsTest::init() {
    generateurProgramme() = Generateur{};
    fenetres_ = std::make_unique<Fenetres>(creerFenetres());
    fenetre().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre()));
}

void EditionsTest::cleanup() { fenetres_.reset(); }

// Chooses a row as a user would. It is scrolled into view first, since the rectangle of a hidden
// row lies outside the viewport and the click would miss it. A quiz box may open only after this
// returns, which is why callers wait with QTRY_VERIFY.
void EditionsTest::cliquerLigne(int ligne) {
    QListWidgetItem* item = liste()->item(ligne);
    liste()->scrollToItem(item);
    QTest::mouseClick(liste()->viewport(), Qt::LeftButton, {}, liste()->visualItemRect(item).center());
    QCoreApplication::processEvents();
}

// Takes a point in the map's own pixels, such as a reference point of the table, and uses it
// unscaled as a widget position.
void EditionsTest::appuyer(Point p) {
    QTest::mousePress(carte(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    QTest::mouseRelease(carte(), Qt::LeftButton, {}, QPoint(p.x, p.y));
}

// Counts the pixels that are exactly clRed, a comparison adding 0 or 1. Zero means that no wilaya
// is highlighted.
int EditionsTest::rouges() {
    const Bitmap& b = fenetre().carte().image();
    int n = 0;
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x) n += b.pixel(x, y) == clRed;
    return n;
}

void EditionsTest::menuCarte() {
    const QList<QAction*> menus = fenetre().menuBar()->actions();
    QCOMPARE(menus.size(), 5);  // "Langue" between "Carte" and "Aide"
    QCOMPARE(menus[1]->text(), QString("Mode"));
    QCOMPARE(menus[2]->text(), QString("Carte"));
    QCOMPARE(menus[4]->text(), QString("&Aide"));
    // Comparing the actions as pointers ties each position in the menu to an object name, which
    // the other tests use to find them.
    const QList<QAction*> items = menus[2]->menu()->actions();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[0], action("Wilayas48"));
    QCOMPARE(items[1], action("Wilayas58"));
    QCOMPARE(items[2], action("Wilayas69"));
    QVERIFY(items[3]->isSeparator());
    QCOMPARE(items[4], action("NomsArabes1"));
    QCOMPARE(items[0]->text(), QString("48 wilayas (1984)"));
    QCOMPARE(items[1]->text(), QString("58 wilayas (2019)"));
    QCOMPARE(items[2]->text(), QString("69 wilayas (2027)"));
    QCOMPARE(items[4]->text(), QString("Noms en arabe"));
    // Every entry but the separator can be ticked.
    for (QAction* a : items) QCOMPARE(a->isCheckable(), !a->isSeparator());
    QVERIFY(items[0]->isChecked());
    QVERIFY(!items[1]->isChecked() && !items[2]->isChecked() && !items[4]->isChecked());
    // The exclusive group is what unticks the old edition when another is chosen.
    QVERIFY(items[0]->actionGroup() && items[0]->actionGroup()->isExclusive());
    QCOMPARE(fenetre().edition(), Edition::Wilayas48);
}

// Also serves the quiz test below. 48 is the edition at start, so its row stands for coming back
// to it.
void EditionsTest::changerDEdition_data() {
    QTest::addColumn<Edition>("edition");
    QTest::newRow("58") << Edition::Wilayas58;
    QTest::newRow("69") << Edition::Wilayas69;
    QTest::newRow("retour aux 48") << Edition::Wilayas48;
}

// After a choice in learning mode, the new edition: its list, learning mode with the score
// at zero, an empty panel, nothing red; then a press on every reference point names its row.
void EditionsTest::changerDEdition() {
    QFETCH(Edition, edition);
    appuyer(fenetre().carte().table().pointReference(15));  // Alger red, named in the panel
    QCOMPARE(label("Label10")->text(), QString("Alger"));
    // The window already shows the 48, so the test goes through the 69 first; otherwise choosing
    // the 48 would change nothing and prove nothing.
    if (edition == Edition::Wilayas48) action("Wilayas69")->trigger();
    action(qPrintable(actionDe(edition)))->trigger();

    const DonneesEdition& d = donneesEdition(edition);
    QCOMPARE(fenetre().edition(), edition);
    QVERIFY(action(qPrintable(actionDe(edition)))->isChecked());
    QCOMPARE(liste()->count(), d.nombre);
    QCOMPARE(fenetre().carte().table().nombre(), d.nombre);
    // The list must follow the edition's data row for row, because a row's index is also its index
    // in the table.
    for (int r = 0; r < d.nombre; ++r)
        QCOMPARE(liste()->item(r)->text().toStdString(), d.colonnes.ListBox9[static_cast<std::size_t>(r)]);
    QVERIFY(liste()->selectedItems().isEmpty());
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    QCOMPARE(label("Label3")->text(), QString("0"));
    QCOMPARE(label("Label4")->text(), QString("0"));
    QCOMPARE(label("Label10")->text(), QString());
    QCOMPARE(label("Label11")->text(), QString());
    QCOMPARE(fenetre().modes().Mode, ModeApprentissage);
    QCOMPARE(rouges(), 0);

    // A table built straight from the data, apart from the window's own, so the window is compared
    // with the source and not with itself.
    const TableWilayas t(d.colonnes);
    for (int r = 0; r < t.nombre(); ++r) {
        appuyer(t.pointReference(r));
        // After a press the map's current row, the two labels and the list must agree on the same
        // wilaya.
        QCOMPARE(fenetre().carte().Courant, r);
        QCOMPARE(label("Label10")->text().toStdString(), t.nom(r));
        QCOMPARE(label("Label11")->text().toStdString(), t.codePostal(r));
        QCOMPARE(liste()->currentRow(), r);
    }
}

void EditionsTest::interrogationDansChaqueEdition_data() { changerDEdition_data(); }

// The quiz draws among the edition's rows: Tirage(N), the sequence going on across editions.
void EditionsTest::interrogationDansChaqueEdition() {
    QFETCH(Edition, edition);
    // The 48 are already in place after init().
    if (edition != Edition::Wilayas48) action(qPrintable(actionDe(edition)))->trigger();
    const TableWilayas t(donneesEdition(edition).colonnes);
    // A copy taken before the quiz starts: it yields the same sequence as the program's generator
    // without advancing it. Taken after the first question, it would be one draw behind.
    Generateur suite = generateurProgramme();
    Repondeur repondeur;
    // Queued before the trigger, which does not return until the opening box is answered.
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();
    for (int question = 0; question < 5; ++question) {
        // The range is the edition's own count, so with 69 wilayas rows 48 to 68 can be asked as
        // well.
        const int demandee = suite.tirer(t.nombre());
        QCOMPARE(fenetre().carte().Courant, demandee);
        const Point p = t.pointReference(demandee);
        QCOMPARE(fenetre().carte().image().pixel(p.x, p.y), clRed);
        // Yes goes on to the next question and No, after the fifth, ends the quiz. The score is
        // therefore read only after the first four, where it must be 1, 2, 3 and 4.
        repondeur.attendre(question < 4 ? QMessageBox::Yes : QMessageBox::No);
        cliquerLigne(demandee);
        QTRY_VERIFY(repondeur.toutRepondu());
        if (question < 4) QCOMPARE(label("Label3")->text(), QString::number(question + 1));
    }
    QCOMPARE(repondeur.inattendues(), 0);
}

// A quiz under way, with a right and a wrong answer: switching ends it; the next quiz asks
// about the new edition's wilayas.
void EditionsTest::changerPendantUneInterrogation() {
    // The rows are written out because init() resets the generator: on 48 rows the first draw is
    // 37, Tissemsilt, and the second is 12, Tlemcen, so choosing 15, Alger, is a mistake.
    Repondeur repondeur;
    repondeur.attendre(QMessageBox::Ok);
    action("interrogation1")->trigger();
    repondeur.attendre(QMessageBox::Yes);
    cliquerLigne(37);  // Tissemsilt, the first question: right
    QTRY_VERIFY(repondeur.toutRepondu());
    repondeur.attendre(QMessageBox::Yes);
    cliquerLigne(15);  // Tlemcen is asked: wrong
    QTRY_VERIFY(repondeur.toutRepondu());
    QCOMPARE(label("Label3")->text(), QString("1"));
    QCOMPARE(label("Label4")->text(), QString("1"));

    // No answer is queued here: the switch is expected to go through without a box. The score is
    // then checked twice, in the modes' counters and in the labels.
    action("Wilayas69")->trigger();
    QCOMPARE(fenetre().modes().Mode, ModeApprentissage);
    QCOMPARE(fenetre().modes().NbBon, 0);
    QCOMPARE(fenetre().modes().NbFaux, 0);
    QCOMPARE(label("Label3")->text(), QString("0"));
    QCOMPARE(label("Label4")->text(), QString("0"));
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    QCOMPARE(label("Label10")->text(), QString());
    QCOMPARE(rouges(), 0);
    // A list choice is now a learning choice in the 69 edition.
    cliquerLigne(68);
    // Row 68 exists only in the edition of 69. Rows count from 0, so it is wilaya 69, with the
    // code 69000.
    QCOMPARE(label("Label10")->text(), QString("El Abiodh Sidi Cheikh"));
    QCOMPARE(label("Label11")->text(), QString("69000"));
    QCOMPARE(repondeur.inattendues(), 0);
}

// While a box of the quiz is open the edition stays, and so does the menu's mark.
void EditionsTest::changementRefuseBoiteOuverte() {
    // The callbacks run while the box is open and choose another edition from there. Their finding
    // is carried out in `refuse`, because a QVERIFY inside a lambda would return from the lambda
    // alone and let the test go on.
    Repondeur repondeur;
    bool refuse = false;
    repondeur.attendre(QMessageBox::Ok, [&] {
        action("Wilayas58")->trigger();
        refuse = fenetre().edition() == Edition::Wilayas48 && action("Wilayas48")->isChecked() &&
                 !action("Wilayas58")->isChecked() && liste()->count() == 48;
    });
    action("interrogation1")->trigger();
    // Can be checked at once, since the trigger returned only after the box was closed.
    QVERIFY(refuse);
    // Cleared so that the second check cannot pass on the result of the first.
    refuse = false;
    repondeur.attendre(QMessageBox::No, [&] {
        action("Wilayas69")->trigger();
        refuse =
            fenetre().edition() == Edition::Wilayas48 && action("Wilayas48")->isChecked() && liste()->count() == 48;
    });
    cliquerLigne(37);
    QTRY_VERIFY(repondeur.toutRepondu());
    QVERIFY(refuse);
    // Answering No ended the quiz: learning mode is back, with the wilaya just chosen named in the
    // panel.
    QCOMPARE(label("Label8")->text(), QString("Mode apprentissage"));
    QCOMPARE(label("Label10")->text(), QString("Tissemsilt"));
    // Once the box is closed the menu works again.
    action("Wilayas69")->trigger();
    QCOMPARE(fenetre().edition(), Edition::Wilayas69);
    QCOMPARE(repondeur.inattendues(), 0);
}

void EditionsTest::nomsEnArabe() {
    action("Wilayas58")->trigger();
    cliquerLigne(15);
    QCOMPARE(label("Label10")->text(), QString("Alger"));
    // Height of a row with one name, kept for two comparisons: rows with two names must be taller,
    // and switching the names off must bring back exactly this height.
    const int hauteurSimple = liste()->visualItemRect(liste()->item(0)).height();

    action("NomsArabes1")->trigger();
    QVERIFY(fenetre().nomsArabes());
    // The list puts the two names on two lines, while the panel below puts them on one with two
    // spaces between.
    QCOMPARE(liste()->item(15)->text(), QString("Alger\nالجزائر"));
    QCOMPARE(liste()->item(57)->text(), QString("El Meniaa\nالمنيعة"));
    QVERIFY(liste()->visualItemRect(liste()->item(0)).height() > hauteurSimple);
    QCOMPARE(liste()->currentRow(), 15);  // the choice stays
    QCOMPARE(texteDe("Label10"), QString("Alger  الجزائر"));
    QCOMPARE(label("Label11")->text(), QString("16000"));
    QVERIFY(label("Label10")->geometry().right() < label("Label11")->x());
    // The program's own access to the row still gives the French name alone, without the second
    // line.
    QCOMPARE(fenetre().ListBox21Item(15), std::string("Alger"));

    // The longest pair still leaves the postal code clear.
    cliquerLigne(49);
    QCOMPARE(texteDe("Label10"), QString("Bordj Badji Mokhtar  برج باجي مختار"));
    QVERIFY(label("Label10")->geometry().right() < label("Label11")->x());

    // The type-ahead matches the French names.
    qint64 maintenant = 0;
    // The list's type-ahead reads this variable as its clock, so the test moves time forward
    // itself instead of waiting. With only 100 between the two keys they form one prefix, "tl",
    // which leads to Tlemcen in row 12.
    liste()->typeAhead().setHorloge([&] { return maintenant; });
    liste()->setFocus();
    QTest::keyClick(liste(), 't');
    QCoreApplication::processEvents();
    maintenant += 100;
    QTest::keyClick(liste(), 'l');
    QCoreApplication::processEvents();
    QCOMPARE(liste()->currentRow(), 12);
    QCOMPARE(texteDe("Label10"), QString("Tlemcen  تلمسان"));

    // Another edition keeps the Arabic names; switching them off gives the plain rows back.
    action("Wilayas69")->trigger();
    QCOMPARE(liste()->item(68)->text(), QString("El Abiodh Sidi Cheikh\nالأبيض سيدي الشيخ"));
    action("NomsArabes1")->trigger();
    QVERIFY(!fenetre().nomsArabes());
    QCOMPARE(liste()->item(68)->text(), QString("El Abiodh Sidi Cheikh"));
    // Two lines have become one again, in an edition other than the one first measured.
    QCOMPARE(liste()->visualItemRect(liste()->item(0)).height(), hauteurSimple);
    // Row 58 is the first that the edition of 69 adds to the 58.
    cliquerLigne(58);
    QCOMPARE(label("Label10")->text(), QString("Aflou"));
    // The format must return to the default along with the text, otherwise a plain name would
    // still be treated as markup.
    QCOMPARE(label("Label10")->textFormat(), Qt::AutoText);
}

// Reads what a screen reader would be given, through Qt's accessibility interfaces. The setting is
// global to the program, so it is turned off again at the end.
void EditionsTest::lecteurEntendLesDeuxNoms() {
    QAccessible::setActive(true);
    action("NomsArabes1")->trigger();
    cliquerLigne(15);
    QAccessibleInterface* vue = QAccessible::queryAccessibleInterface(liste());
    QVERIFY(vue && vue->tableInterface());
    QAccessibleInterface* cellule = vue->tableInterface()->cellAt(15, 0);
    QVERIFY(cellule);
    // The spoken name joins the two with a comma where the visible row has a line break, and the
    // postal code goes into the description.
    QCOMPARE(cellule->text(QAccessible::Name), QString("Alger, الجزائر"));
    QCOMPARE(cellule->text(QAccessible::Description), QString("Code postal 16000"));
    QAccessibleInterface* panneau = QAccessible::queryAccessibleInterface(label("Label10"));
    QVERIFY(panneau);
    // The panel holds rich text here; its accessible name must be the bare words, without tags.
    QCOMPARE(panneau->text(QAccessible::Name), QString("Alger  الجزائر"));
    QAccessible::setActive(false);
}

// The about box and the status bar credit OpenStreetMap: every edition's map is drawn from its
// boundaries, the 48 one shown at start included.
void EditionsTest::creditOpenStreetMap() {
    auto* about = fenetres_->aboutBox.get();
    QLabel* credit = about->findChild<QLabel*>("CreditOsm");
    QVERIFY(credit);
    // Taken before the loop, to show that changing the edition never resizes the about box.
    const QSize taille = about->size();
    // Returns an empty text when the label is missing or hidden, so either case fails the
    // comparison instead of crashing.
    auto barre = [&] {
        auto* l = fenetre().statusBar()->findChild<QLabel*>("CreditCarte");
        return l && l->isVisibleTo(&fenetre()) ? l->text() : QString();
    };
    QWidget* ok = about->findChild<QWidget*>("BitBtn1");
    // At start (the 48), then after each change.
    for (const char* edition : {"", "Wilayas69", "Wilayas58", "Wilayas48"}) {
        // The empty first entry triggers nothing and so checks the window as it starts.
        if (*edition) action(edition)->trigger();
        QVERIFY2(credit->isVisibleTo(about), edition);
        QCOMPARE(credit->text(), QString("© les contributeurs d'OpenStreetMap"));
        // The credit must end above the button, and both must lie inside the box, so that neither
        // is covered or cut.
        QVERIFY(credit->geometry().bottom() < ok->y());
        QVERIFY(about->rect().contains(ok->geometry()));
        QVERIFY(about->rect().contains(credit->geometry()));
        QCOMPARE(about->size(), taille);
        QCOMPARE(barre(), QString("Carte : © les contributeurs d'OpenStreetMap"));
    }
    // The status bar's credit follows the language, as the rest of the window.
    QVERIFY(fenetre().utiliserLangue("ar"));
    QCOMPARE(barre(), QString("الخريطة: © مساهمو OpenStreetMap"));
    // Puts French back by hand: cleanup() here only destroys the windows and does not touch the
    // language.
    QVERIFY(fenetre().utiliserLangue("fr"));
    QCOMPARE(barre(), QString("Carte : © les contributeurs d'OpenStreetMap"));
}

// As the class is declared in this .cpp file, its moc output has to be included after it.
QTEST_MAIN(EditionsTest)
#include "EditionsTest.moc"
