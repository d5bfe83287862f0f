// The desktop's class view: files opened together, the table, a press on a wilaya.
#include "impression/DessinFiche.h"
#include "ui/MaClasse.h"

#include "textes/Catalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace zarkane;

class MaClasseTest : public QObject {
    Q_OBJECT
private slots:
    void ouvrirUnDossierEtUnFichierPuisToucherUneWilaya() {
        QTemporaryDir d;
        auto ecrire = [&](const char* nom, const char* texte) {
            std::ofstream(QDir(d.path()).filePath(QString::fromUtf8(nom)).toStdString(), std::ios::binary) << texte;
        };
        // Tébessa (row 11) known by nobody; Amel and Chems took it for Alger (row 15).
        ecrire("amel.txt", "zarkane-progres 1\neleve Amel\ncarnet 48 situer\nw 0 1 1 j\nw 11 2 0 ff 15:2\nfin 5\n");
        ecrire("pc.txt",
               "zarkane-progres 1\neleve Badr\ncarnet 48 situer\nw 0 1 1 j\neleve Chems\ncarnet 48 situer\n"
               "w 11 1 0 f 15:1\nw 0 1 0 f 1:1\nfin 8\n");
        ecrire("casse.txt", "zarkane-progres 1\neleve Zo");
        QTemporaryDir autre;
        const QString seul = QDir(autre.path()).filePath(QStringLiteral("dalia.txt"));
        std::ofstream(seul.toStdString(), std::ios::binary)
            << "zarkane-progres 1\neleve Dalia\ncarnet 58 numeros\nw 3 3 3 jjj\nfin 4\n";

        MaClasse vue(Edition::Wilayas48);
        vue.ouvrir({d.path()});
        vue.ouvrir({seul});
        QCOMPARE(vue.classe().eleves.size(), std::size_t{4});
        QCOMPARE(vue.classe().refuses.size(), std::size_t{1});
        // Both exercises the class has answers in, the window's edition first.
        auto* carnet = vue.findChild<QComboBox*>(QStringLiteral("carnet"));
        QCOMPARE(carnet->count(), 2);
        QCOMPARE(carnet->currentIndex(), 0);
        auto* table = vue.findChild<QTableWidget*>();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Dalia"));
        QCOMPARE(table->item(3, 4)->text(), QStringLiteral("48"));  // not asked on this map

        auto* carte = vue.findChild<CarteClasse*>();
        carte->resize(420, 416);
        const QPointF tebessa = carte->versEcran(carteVectorielle(Edition::Wilayas48).numeros[11].point);
        QCOMPARE(carte->ligneA(tebessa), 11);
        QTest::mouseClick(carte, Qt::LeftButton, {}, tebessa.toPoint());
        const QString detail = vue.findChild<QLabel*>(QStringLiteral("detail"))->text();
        QVERIFY2(detail.contains(QStringLiteral("la connaissent : personne")), qPrintable(detail));
        QVERIFY2(detail.contains(QStringLiteral("À revoir : Amel, Chems")), qPrintable(detail));
        QVERIFY2(detail.contains(QStringLiteral("Alger (2 élève(s))")), qPrintable(detail));
        QCOMPARE(carte->ligneA(QPointF(1, 1)), -1);

        carnet->setCurrentIndex(1);
        QCOMPARE(table->item(3, 1)->text(), QStringLiteral("1"));  // Dalia knows one on the 58 map

        // For looking at: ZARKANE_CAPTURES=<folder> saves the view in each language.
        const QString captures = qEnvironmentVariable("ZARKANE_CAPTURES");
        if (captures.isEmpty()) return;
        for (const Langue& l : langues()) {
            choisirLangue(l.code);
            QApplication::setLayoutDirection(l.sens == Sens::DroiteAGauche ? Qt::RightToLeft : Qt::LeftToRight);
            MaClasse v(Edition::Wilayas48);
            v.ouvrir({d.path(), seul});
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            auto* c = v.findChild<CarteClasse*>();
            QTest::mouseClick(c, Qt::LeftButton, {},
                              c->versEcran(carteVectorielle(Edition::Wilayas48).numeros[11].point).toPoint());
            v.grab().save(QDir(captures).filePath(
                QStringLiteral("ma-classe-%1.png").arg(QString::fromUtf8(l.code.data(), l.code.size()))));
        }
        choisirLangue("fr");
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

QTEST_MAIN(MaClasseTest)
#include "MaClasseTest.moc"
