// The "Affichage" menu: the display size (the whole window scaled, presses exact, kept once
// chosen, a new start) and the high contrast. Run with ZARKANE_TAILLE=<percent> to start as the
// program does after that size was chosen.
#include "Repondeur.h"

#include "quiz/Tirage.h"
#include "ui/Demarrage.h"
#include "ui/MapView.h"
#include "ui/Reglages.h"
#include "ui/TailleAffichage.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace zarkane;
using zarkane::test::Repondeur;

namespace {

// The folder the settings go to, made before the application so the size can be read first.
QTemporaryDir* dossierReglages = nullptr;

QString fichierReglages() { return dossierReglages->path() + "/Zarkane/zarkane.ini"; }

QString lireReglages() {
    QFile f(fichierReglages());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

class TailleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tailleValideOuCent_data();
    void tailleValideOuCent();
    void facteur_data();
    void facteur();
    void fenetreAgrandie();
    void appuiNommeLaWilaya_data();
    void appuiNommeLaWilaya();
    void menuAffichage();
    void rienEcritSansChoix();
    void choixGardeEtRedemarrage();
    void scorePerduDemandeDAbord_data();
    void scorePerduDemandeDAbord();
    void repriseGardeLaFenetre();
    void repriseIgnoreLeMalForme();
    void contrasteEleve();

private:
    TForm1& fenetre() { return *fenetres_->form1; }
    QAction* action(const char* nom) { return fenetre().findChild<QAction*>(nom); }
    QLabel* label(const char* nom) { return fenetre().findChild<QLabel*>(nom); }
    MapView* carte() { return fenetre().findChild<MapView*>("Image"); }
    QString nomAffiche() {
        QTextDocument d;
        d.setHtml(label("Label10")->text());
        return d.toPlainText();
    }

    std::unique_ptr<Fenetres> fenetres_;
};

void TailleTest::init() {
    QFile::remove(fichierReglages());
    if (tailleAffichage() != 100) enregistrerTaille(tailleAffichage());  // as the program was started
    generateurProgramme() = Generateur{};
    fenetres_ = std::make_unique<Fenetres>(creerFenetres());
    fenetre().ajouterMenuAffichage();
    fenetre().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre()));
}

void TailleTest::cleanup() {
    fenetres_.reset();
    choisirLangue("fr");
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TailleTest::tailleValideOuCent_data() {
    QTest::addColumn<int>("gardee");  // -1: nothing kept
    QTest::addColumn<int>("taille");
    QTest::newRow("rien") << -1 << 100;
    for (int t : kTaillesAffichage) QTest::newRow(qPrintable(QString::number(t))) << t << t;
    QTest::newRow("entre deux") << 149 << 100;
    QTest::newRow("au-dela") << 201 << 100;
    QTest::newRow("zero") << 0 << 100;
    QTest::newRow("negative") << -150 << 100;
}

void TailleTest::tailleValideOuCent() {
    QFETCH(int, gardee);
    QFETCH(int, taille);
    QCOMPARE(tailleValide(gardee == -1 ? std::nullopt : std::optional(gardee)), taille);
}

void TailleTest::facteur_data() {
    QTest::addColumn<QByteArray>("origine");
    QTest::addColumn<int>("taille");
    QTest::addColumn<QByteArray>("facteur");
    QTest::newRow("100 rien change") << QByteArray("2") << 100 << QByteArray();
    QTest::newRow("150 seul") << QByteArray() << 150 << QByteArray("1.5");
    QTest::newRow("125 seul") << QByteArray() << 125 << QByteArray("1.25");
    QTest::newRow("200 sur 1.5") << QByteArray("1.5") << 200 << QByteArray("3");
    QTest::newRow("150 sur 2") << QByteArray(" 2 ") << 150 << QByteArray("3");
    QTest::newRow("illisible") << QByteArray("grand") << 150 << QByteArray("1.5");
    QTest::newRow("nul") << QByteArray("0") << 200 << QByteArray("2");
    QTest::newRow("negatif") << QByteArray("-2") << 200 << QByteArray("2");
}

void TailleTest::facteur() {
    QFETCH(QByteArray, origine);
    QFETCH(int, taille);
    QFETCH(QByteArray, facteur);
    QCOMPARE(facteurPourTaille(origine, taille), facteur);
}

// The window keeps the form's layout in logical pixels, drawn `taille` percent as large.
void TailleTest::fenetreAgrandie() {
    const qreal ratio = tailleAffichage() / 100.0;
    QCOMPARE(fenetre().centralWidget()->size(), QSize(693, 575));
    QCOMPARE(fenetre().devicePixelRatioF(), ratio);
    const QImage vue = fenetre().grab().toImage();
    QCOMPARE(vue.size(), (QSizeF(fenetre().size()) * ratio).toSize());
    // Still not resizable by dragging.
    QCOMPARE(fenetre().minimumSize(), fenetre().maximumSize());
    // The map drawn from the picture made for that density: the 2× one from 1.25 up.
    const QImage c = carte()->grab().toImage();
    QCOMPARE(c.width(), qRound(511 * ratio));
}

void TailleTest::appuiNommeLaWilaya_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<QString>("nom");
    QTest::newRow("Oran") << 30 << "Oran";
    QTest::newRow("Alger") << 15 << "Alger";
    QTest::newRow("Tissemsilt") << 37 << "Tissemsilt";
    QTest::newRow("Tindouf") << 36 << "Tindouf";
}

void TailleTest::appuiNommeLaWilaya() {
    QFETCH(int, ligne);
    QFETCH(QString, nom);
    const Point p = fenetre().carte().table().pointReference(ligne);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    QCOMPARE(nomAffiche(), nom);
}

void TailleTest::menuAffichage() {
    const QList<QAction*> menus = fenetre().menuBar()->actions();
    QCOMPARE(menus[menus.size() - 2]->text(), QString("Affichage"));
    QCOMPARE(menus.last()->text(), QString("&Aide"));
    const QList<QAction*> items = menus[menus.size() - 2]->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("Taille de l'affichage"));
    QCOMPARE(items[1], action("Contraste1"));
    QCOMPARE(items[1]->text(), QString("Contraste élevé"));
    QVERIFY(items[1]->isCheckable());
    QVERIFY(!items[1]->isChecked());
    QStringList tailles;
    for (QAction* a : items[0]->menu()->actions()) {
        tailles << a->text();
        QCOMPARE(a->isChecked(), a->objectName() == QStringLiteral("Taille%1").arg(tailleAffichage()));
    }
    QCOMPARE(tailles, (QStringList{"100\u00a0%", "125\u00a0%", "150\u00a0%", "200\u00a0%"}));
    fenetre().utiliserLangue("ar");
    // The number isolated in the Arabic sentence, as every value the catalogue formats there.
    QVERIFY(action("Taille150")->text().contains("150"));
    QVERIFY(action("Taille150")->text().endsWith(QString("٪")));
    QCOMPARE(menus[menus.size() - 2]->text(), QString("العرض"));
}

void TailleTest::rienEcritSansChoix() {
    const Point p = fenetre().carte().table().pointReference(30);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(p.x, p.y));
    if (tailleAffichage() == 100) QVERIFY(!QFile::exists(fichierReglages()));
    // The size in use chosen again: nothing happens.
    const QString avant = lireReglages();
    action(tailleAffichage() == 100 ? "Taille100" : "Taille150")->trigger();
    QCOMPARE(lireReglages(), avant);
    QVERIFY(fenetre().isVisible());
    QVERIFY(!fenetre().redemarrageDemande());
}

// In learning mode with no score, nothing is lost: the size is kept and the window closes to
// start again; the menu still shows the size in use until then.
void TailleTest::choixGardeEtRedemarrage() {
    const char* autre = tailleAffichage() == 200 ? "Taille125" : "Taille200";
    Repondeur repondeur;
    action(autre)->trigger();
    QVERIFY(repondeur.vues().isEmpty());
    QVERIFY(lireReglages().contains(QStringLiteral("taille=%1").arg(QString(autre).mid(6))));
    QVERIFY(fenetre().redemarrageDemande());
    QVERIFY(!fenetre().isVisible());
    QVERIFY(!action(autre)->isChecked());
}

// A score or an exercise under way would be lost: asked first, "Non" by default and keeping all.
void TailleTest::scorePerduDemandeDAbord_data() {
    QTest::addColumn<bool>("oui");
    QTest::newRow("non") << false;
    QTest::newRow("oui") << true;
}

void TailleTest::scorePerduDemandeDAbord() {
    QFETCH(bool, oui);
    fenetre().modes().NbBon = 2;
    const QString avant = lireReglages();
    Repondeur repondeur;
    QMessageBox::StandardButton defaut = QMessageBox::NoButton;
    repondeur.attendre(oui ? QMessageBox::Yes : QMessageBox::No, [&] {
        defaut = QMessageBox::No;
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            defaut = b->standardButton(static_cast<QAbstractButton*>(b->defaultButton()));
    });
    action("Taille125")->trigger();
    QVERIFY(repondeur.toutRepondu());
    QCOMPARE(defaut, QMessageBox::No);
    QVERIFY(repondeur.vues().first().texte.contains(QString("125\u00a0%")));
    QCOMPARE(fenetre().redemarrageDemande(), oui);
    QCOMPARE(fenetre().isVisible(), !oui);
    if (!oui) QCOMPARE(lireReglages(), avant);
}

// The new start shows the language, the edition and the names the old window showed.
void TailleTest::repriseGardeLaFenetre() {
    fenetre().utiliserLangue("ar");
    QVERIFY(fenetre().changerEdition(Edition::Wilayas58));
    fenetre().afficherNomsArabes(true);
    const std::string etat = fenetre().etatDeReprise();
    fenetres_.reset();
    choisirLangue("fr");
    QApplication::setLayoutDirection(Qt::LeftToRight);
    fenetres_ = std::make_unique<Fenetres>(creerFenetres());
    fenetre().reprendre(etat);
    QCOMPARE(std::string(langue().code), std::string("ar"));
    QCOMPARE(fenetre().edition(), Edition::Wilayas58);
    QVERIFY(fenetre().nomsArabes());
    QVERIFY(action("Wilayas58")->isChecked());
    QVERIFY(action("Langue_ar")->isChecked());
}

void TailleTest::repriseIgnoreLeMalForme() {
    fenetre().reprendre("langue=zz;edition=99;noms=oui;rien;=;edition=;langue");
    QCOMPARE(std::string(langue().code), std::string("fr"));
    QCOMPARE(fenetre().edition(), Edition::Wilayas48);
    QVERIFY(!fenetre().nomsArabes());
}

// The page's colours on the panel; off again, the form's look exactly; kept once chosen.
void TailleTest::contrasteEleve() {
    QStringList feuilles;
    QList<QRect> places;
    const QList<QLabel*> labels = fenetre().findChild<QWidget*>("Panel2")->findChildren<QLabel*>();
    for (QLabel* l : labels) {
        feuilles << l->styleSheet();
        places << l->geometry();
    }
    const auto couleur = [&](const char* nom) { return label(nom)->palette().color(QPalette::WindowText); };
    QCOMPARE(couleur("Label1"), QColor(Qt::white));
    action("Contraste1")->trigger();
    QVERIFY(fenetre().contrasteEleve());
    QVERIFY(lireReglages().contains("contraste=1"));
    QCOMPARE(couleur("Label1"), QColor("navy"));
    QCOMPARE(couleur("Label2"), QColor("navy"));
    QCOMPARE(couleur("Label6"), QColor("#900000"));
    QCOMPARE(couleur("Label4"), QColor("#b00000"));
    QCOMPARE(couleur("Label8"), QColor("#c00000"));
    // Backgrounds as they were: Label7 white on navy, Label4 on white.
    QCOMPARE(couleur("Label7"), QColor(Qt::white));
    QCOMPARE(label("Label4")->palette().color(QPalette::Window), QColor(Qt::white));
    for (qsizetype i = 0; i < labels.size(); ++i) QCOMPARE(labels[i]->geometry(), places[i]);
    action("Contraste1")->trigger();
    QVERIFY(lireReglages().contains("contraste=0"));
    for (qsizetype i = 0; i < labels.size(); ++i) QCOMPARE(labels[i]->styleSheet(), feuilles[i]);
    QCOMPARE(couleur("Label1"), QColor(Qt::white));
}

int main(int argc, char** argv) {
    QTemporaryDir dossier;
    dossierReglages = &dossier;
    qputenv("XDG_CONFIG_HOME", dossier.path().toUtf8());
    // Started as the program starts once a size was chosen.
    if (const int taille = qEnvironmentVariableIntValue("ZARKANE_TAILLE")) enregistrerTaille(taille);
    appliquerTailleEnregistree();
    QApplication application(argc, argv);
    TailleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TailleTest.moc"
