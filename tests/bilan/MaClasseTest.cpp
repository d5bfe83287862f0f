// The desktop's class view: files opened together, the table, a press on a wilaya.
#include "impression/DessinFiche.h"
#include "ui/MaClasse.h"

#include "bilan/CodesRemise.h"
#include "bilan/Remise.h"
#include "quiz/Series.h"
#include "textes/Catalogue.h"
#include "ui/CodesQr.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

using namespace zarkane;

namespace {

// The largest hand-in met: a pupil after 1,000 series of 10 spread over the six exercises, one
// answer in four wrong (as the class view's benchmark).
ProgresEleve milleSeries(int graine) {
    ProgresEleve p;
    int k = graine;
    for (std::int32_t serie = 1; serie <= 1000; ++serie) {
        const int c = (serie + graine) % 6;
        const Edition e = kEditions[static_cast<std::size_t>(c % 3)];
        const Exercice x = c / 3 == 0 ? Exercice::Situer : Exercice::Numeros;
        const std::int32_t n = donneesEdition(e).nombre;
        Carnet& carnet = p.carnet(e, x);
        for (std::int32_t r : ordreSerie(serie + graine, n)) {
            const bool juste = ++k % 4 != 0;
            carnet.repondre(r, juste ? r : (r + 1 + k % 7) % n, juste);
        }
    }
    return p;
}

}  // namespace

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

    // The largest hand-in → its QR codes → pictures → read back: the same pupil, the same counts.
    // Two pupils' codes, one picture holding two of them side by side, parts in any order.
    void lesCodesQrDeDeuxElevesRelus() {
        Progres p;
        p.eleves["Amel"] = milleSeries(0);
        p.eleves["Yacine"] = milleSeries(3);
        const std::string amel = *remise(p, "Amel"), yacine = *remise(p, "Yacine");
        QVERIFY(amel.size() > 14'000);
        const std::string deflate = deflater(amel);
        QVERIFY2(deflate.size() < 4'500, qPrintable(QString::number(deflate.size())));
        QCOMPARE(inflater(deflate, amel.size()), amel);
        QVERIFY(!inflater(deflate, amel.size() - 1));  // past the bound: refused, not cut
        QVERIFY(!inflater(deflate.substr(0, deflate.size() / 2), 1 << 20));
        QVERIFY(!inflater("pas du zlib", 1 << 20));

        const std::vector<std::string> a = codesDeRemise(deflate), y = codesDeRemise(deflater(yacine));
        QCOMPARE(a.size(), std::size_t{4});
        QTemporaryDir d;
        QStringList images;
        auto enregistrer = [&](const QImage& image, const QString& nom) {
            images << QDir(d.path()).filePath(nom);
            QVERIFY(image.save(images.back()));
        };
        for (std::size_t i = 0; i < a.size(); ++i) {
            const QImage code = imageCodeQr(a[i], 4);
            // Version 27 at most (125 modules) and its quiet zone: what a phone reads off a screen.
            QVERIFY2(code.width() <= (125 + 8) * 4, qPrintable(QString::number(code.width() / 4 - 8)));
            const std::vector<std::string> lus = lireCodesQr(code);
            QCOMPARE(lus.size(), std::size_t{1});
            QCOMPARE(lus[0], a[i]);
        }
        // Amel's fourth and third codes, then Yacine's first and Amel's second side by side, then
        // Yacine's others, a picture of no code; at last her first.
        enregistrer(imageCodeQr(a[3], 3), QStringLiteral("amel-4.png"));
        enregistrer(imageCodeQr(a[2], 3), QStringLiteral("amel-3.png"));
        QImage ensemble(1400, 700, QImage::Format_RGB32);
        ensemble.fill(Qt::white);
        {
            QPainter peintre(&ensemble);
            int x = 10;
            for (const std::string& c : {y[0], a[1]}) {
                const QImage i = imageCodeQr(c, 3);
                peintre.drawImage(x, 10, i);
                x += i.width() + 40;
            }
        }
        enregistrer(ensemble, QStringLiteral("ensemble.png"));
        for (std::size_t i = 1; i < y.size(); ++i) enregistrer(imageCodeQr(y[i], 3), QStringLiteral("y%1.png").arg(i));
        enregistrer(QImage(50, 50, QImage::Format_RGB32), QStringLiteral("noir.png"));

        MaClasse vue(Edition::Wilayas48);
        vue.lireCodes(images);
        QCOMPARE(vue.classe().eleves.size(), std::size_t{1});  // Yacine; Amel still lacks her first code
        QVERIFY(vue.findChild<QLabel*>(QStringLiteral("remarques"))->text().contains(QStringLiteral("1 sur 4")));
        enregistrer(imageCodeQr(a[0], 3), QStringLiteral("amel-1.png"));
        vue.lireCodes({images.back(), images.back()});  // shown twice, counted once
        QCOMPARE(vue.classe().eleves.size(), std::size_t{2});
        QCOMPARE(vue.classe().refuses.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(vue.classe().refuses[0].nom),
                 QDir::toNativeSeparators(images[static_cast<qsizetype>(y.size()) + 2]));
        for (const EleveClasse& e : vue.classe().eleves) {
            QCOMPARE(e.progres, p.eleves.at(e.prenom));
            QVERIFY(e.source.starts_with("code QR "));
        }
        QVERIFY(!vue.findChild<QLabel*>(QStringLiteral("remarques"))->text().contains(QStringLiteral("sur 4")));
    }
};

QTEST_MAIN(MaClasseTest)
#include "MaClasseTest.moc"
