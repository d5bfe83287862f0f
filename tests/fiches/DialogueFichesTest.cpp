// The "Fiches à imprimer…" item and its dialog, in the window the program builds.
#include "ui/Demarrage.h"
#include "ui/DialogueFiches.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zarkane;

class DialogueFichesTest : public QObject {
    Q_OBJECT
private slots:
    void leMenuOuvreLaBoite();
    void choixEtApercu_data();
    void choixEtApercu();
    void enregistreUnPdf();
};

// The item stands first in "fichier", before a separator and Quitter; it opens the dialog on
// the window's edition, and the window is as it was once it is closed.
void DialogueFichesTest::leMenuOuvreLaBoite() {
    Fenetres f = creerFenetres();
    f.form1->changerEdition(Edition::Wilayas69);
    ajouterMenuFiches(*f.form1);
    ajouterMenuFiches(*f.form1);  // once only
    auto* menu = f.form1->findChild<QMenu*>(QStringLiteral("ChoixduContinent1"));
    QVERIFY(menu);
    const auto actions = menu->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("Fiches1"));
    QCOMPARE(actions[0]->text(), QStringLiteral("&Fiches à imprimer…"));
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2]->objectName(), QStringLiteral("Quitter1"));
    QString carte;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<DialogueFiches*>(QApplication::activeModalWidget());
        QVERIFY(d);
        carte = d->findChild<QComboBox*>(QStringLiteral("carteFiche"))->currentText();
        d->reject();
    });
    actions[0]->trigger();
    QCOMPARE(carte, QStringLiteral("69 wilayas (2027)"));
    QCOMPARE(f.form1->edition(), Edition::Wilayas69);
    // In Arabic, the item says so, and the sheet is Arabic by default.
    QVERIFY(f.form1->utiliserLangue("ar"));
    QCOMPARE(actions[0]->text(), QStringLiteral("بطاقات للطباعة… (&F)"));
    DialogueFiches arabe(Edition::Wilayas48);
    QCOMPARE(QString::fromUtf8(arabe.demande().langue.data(), arabe.demande().langue.size()), QStringLiteral("ar"));
    QVERIFY(f.form1->utiliserLangue("fr"));
    QCOMPARE(actions[0]->text(), QStringLiteral("&Fiches à imprimer…"));
}

void DialogueFichesTest::choixEtApercu_data() {
    QTest::addColumn<int>("fiche");
    QTest::addColumn<bool>("nomsActifs");
    QTest::newRow("carte muette") << 0 << false;
    QTest::newRow("placer") << 1 << true;
    QTest::newRow("corrigé") << 2 << true;
}

// Each choice reaches the request; a blank map takes neither names nor series; the preview is
// an A4 page that changes with the series.
void DialogueFichesTest::choixEtApercu() {
    QFETCH(int, fiche);
    QFETCH(bool, nomsActifs);
    DialogueFiches d(Edition::Wilayas58);
    d.findChild<QComboBox*>(QStringLiteral("genreFiche"))->setCurrentIndex(fiche);
    d.findChild<QComboBox*>(QStringLiteral("nomsFiche"))->setCurrentIndex(1);
    d.findChild<QComboBox*>(QStringLiteral("langueFiche"))->setCurrentIndex(1);
    const QImage avant = d.apercu();
    d.findChild<QSpinBox*>(QStringLiteral("serieFiche"))->setValue(7);
    const DemandeFiche r = d.demande();
    QCOMPARE(r.edition, Edition::Wilayas58);
    QCOMPARE(static_cast<int>(r.genre), fiche);
    QCOMPARE(r.noms, 20);
    QCOMPARE(r.serie, 7);
    QCOMPARE(QString::fromUtf8(r.langue.data(), r.langue.size()), QStringLiteral("ar"));
    QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("nomsFiche"))->isEnabled(), nomsActifs);
    QCOMPARE(d.findChild<QSpinBox*>(QStringLiteral("serieFiche"))->isEnabled(), nomsActifs);
    QVERIFY(!d.apercu().isNull());
    QVERIFY(qAbs(double(d.apercu().height()) / d.apercu().width() - 297.0 / 210) < 0.01);
    QCOMPARE(d.apercu() != avant, nomsActifs);
    QVERIFY(!d.findChild<QLabel*>(QStringLiteral("apercuFiche"))->pixmap().isNull());
}

void DialogueFichesTest::enregistreUnPdf() {
    QTemporaryDir dossier;
    DialogueFiches d(Edition::Wilayas48);
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    QVERIFY(d.enregistrer(chemin));
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("etatFiche"))->text(),
             QStringLiteral("Fiche enregistrée : ") + chemin);
}

QTEST_MAIN(DialogueFichesTest)
#include "DialogueFichesTest.moc"
