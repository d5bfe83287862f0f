// The map as shown on screens of higher density: the display picture of the ratio, with the 1×
// state carried over, and the 1× picture itself at ratio 1.
#include "ImagesQt.h"
#include "atlas/TableWilayas.h"
#include "quiz/Tirage.h"
#include "support/DessinTexte.h"
#include "support/RemplissageSimple.h"
#include "ui/AffichageCarte.h"
#include "ui/ListeWilayas.h"
#include "ui/MapView.h"
#include "ui/Unit1.h"

#include <QTest>

#include <memory>

using namespace zarkane;
using zarkane::test::versBitmap;
using zarkane::test::versQImage;

namespace {

constexpr int kOran = 30, kTlemcen = 12;

// What the map must show at `echelle` while row `ligne` is highlighted: the shipped display
// picture with that row's display region, found by a plain border fill, in red.
Bitmap attendu(int echelle, int ligne) {
    Bitmap b = versBitmap(QImage(QStringLiteral(":/carte/algerie-%1x.png").arg(echelle)));
    const Point p = AffichageCarte::pointAffiche(TableWilayas().pointReference(ligne), echelle);
    essai::remplissageSimple(b, p, clRed, clBlack);
    return b;
}

// Pixels where two pictures of the same size differ.
int differences(const Bitmap& a, const Bitmap& b) {
    if (a.largeur() != b.largeur() || a.hauteur() != b.hauteur()) return -1;
    int n = 0;
    for (int y = 0; y < a.hauteur(); ++y)
        for (int x = 0; x < a.largeur(); ++x) n += !(a.pixel(x, y) == b.pixel(x, y));
    return n;
}

}  // namespace

class AffichageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void etatPorteALEchelle_data();
    void etatPorteALEchelle();
    void ratioFractionnaire();
    void appuiSurUnEcranDense();
    void imagesLivrees_data();
    void imagesLivrees();
    void echellePour_data();
    void echellePour();
    void imageRefusee_data();
    void imageRefusee();
    void plusDe127Lignes();

private:
    MapView* carte() const { return fenetre->findChild<MapView*>("Image"); }
    // The map widget painted on a device of `ratio`, in device pixels.
    QImage rendu(double ratio) const {
        QImage image(qRound(carte()->width() * ratio), qRound(carte()->height() * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::green);
        carte()->render(&image);
        return image;
    }
    void verifierALEchelle(int echelle) const;

    std::unique_ptr<TForm1> fenetre;
};

void AffichageTest::init() {
    generateurProgramme() = Generateur{};
    fenetre = std::make_unique<TForm1>();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
}

void AffichageTest::cleanup() { fenetre.reset(); }

void AffichageTest::verifierALEchelle(int echelle) const {
    const Bitmap vue = versBitmap(rendu(echelle));
    if (echelle == 1) {
        QCOMPARE(differences(vue, fenetre->carte().image()), 0);
        return;
    }
    QCOMPARE(differences(vue, attendu(echelle, fenetre->carte().Courant)), 0);
}

// A press, then a list choice, each seen at a sequence of ratios on the same widget (as when the
// window moves between screens).
void AffichageTest::etatPorteALEchelle_data() {
    QTest::addColumn<QList<int>>("echelles");
    QTest::newRow("1×") << QList<int>{1};
    QTest::newRow("2×") << QList<int>{2};
    QTest::newRow("3×") << QList<int>{3};
    QTest::newRow("2×, 3×, 1×, 2×") << QList<int>{2, 3, 1, 2};
}

void AffichageTest::etatPorteALEchelle() {
    QFETCH(QList<int>, echelles);
    const Point oran = TableWilayas().pointReference(kOran);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(oran.x, oran.y));
    QCOMPARE(fenetre->carte().Courant, kOran);
    QCOMPARE(fenetre->carte().image().pixel(oran.x, oran.y), clRed);
    for (int e : echelles) verifierALEchelle(e);

    auto* liste = fenetre->findChild<ListeWilayas*>("ListBox21");
    QListWidgetItem* item = liste->item(kTlemcen);
    liste->scrollToItem(item);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(item).center());
    QCoreApplication::processEvents();
    QCOMPARE(fenetre->carte().Courant, kTlemcen);
    for (int e : echelles) verifierALEchelle(e);
}

// Between scales the 2× picture is reduced smoothly: red appears only around Oran's region.
void AffichageTest::ratioFractionnaire() {
    const Point oran = TableWilayas().pointReference(kOran);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(oran.x, oran.y));
    const QImage vue = rendu(1.5);
    const Bitmap region = attendu(2, kOran);
    int rouges = 0;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x) {
            const QColor c = vue.pixelColor(x, y);
            if (c.red() < 200 || c.green() > 60 || c.blue() > 60) continue;
            ++rouges;
            // The 2× pixel under this one's centre, or a neighbour of it, is red.
            const int X = static_cast<int>((x + 0.5) / 1.5 * 2), Y = static_cast<int>((y + 0.5) / 1.5 * 2);
            bool proche = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    proche = proche || (region.contient({X + dx, Y + dy}) && region.pixel(X + dx, Y + dy) == clRed);
            QVERIFY2(proche, qPrintable(QString("rouge loin d'Oran en (%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(rouges > 100);

    // After the next press only the pixels over Oran and Tlemcen are worked out again: the
    // result is the picture reduced afresh (through another ratio, which drops what was kept).
    const Point tlemcen = TableWilayas().pointReference(kTlemcen);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(tlemcen.x, tlemcen.y));
    const QImage apres = rendu(1.5);
    rendu(1.25);
    QVERIFY(apres == rendu(1.5));
    QVERIFY(apres != vue);
}

// On a real screen of ratio 2 or 3 (QT_SCALE_FACTOR, set by CTest): the press lands on the 1×
// pixel under it and the grab shows the display picture with Oran's display region red.
void AffichageTest::appuiSurUnEcranDense() {
    const QByteArray echelle = qgetenv("ZARKANE_ECHELLE");
    if (echelle.isEmpty()) QSKIP("needs QT_SCALE_FACTOR (run by affichage_tests_echelle2 and _echelle3)");
    QCOMPARE(carte()->devicePixelRatioF(), echelle.toDouble());
    const Point oran = TableWilayas().pointReference(kOran);
    QTest::mouseClick(carte(), Qt::LeftButton, {}, QPoint(oran.x, oran.y));
    QCOMPARE(fenetre->carte().Courant, kOran);
    QCOMPARE(fenetre->carte().AncienPoint, oran);
    const QImage vue = carte()->grab().toImage();
    QCOMPARE(differences(versBitmap(vue), attendu(echelle.toInt(), kOran)), 0);
}

// The rule that ties each shipped display picture to the 1× picture: the display region of each
// wilaya holds every block of its 1× region and lies within those blocks and the blocks of the
// 1× black pixels touching that region; the regions cover every white display pixel.
void AffichageTest::imagesLivrees_data() {
    QTest::addColumn<int>("echelle");
    QTest::newRow("2×") << 2;
    QTest::newRow("3×") << 3;
}

void AffichageTest::imagesLivrees() {
    QFETCH(int, echelle);
    const Bitmap& carte = fenetre->carte().image();
    Bitmap affiche = versBitmap(QImage(QStringLiteral(":/carte/algerie-%1x.png").arg(echelle)));
    QCOMPARE(affiche.largeur(), carte.largeur() * echelle);
    QCOMPARE(affiche.hauteur(), carte.hauteur() * echelle);
    const TableWilayas table;
    long long blancs = 0, couverts = 0;
    for (int y = 0; y < affiche.hauteur(); ++y)
        for (int x = 0; x < affiche.largeur(); ++x) blancs += affiche.pixel(x, y) == clWhite;
    for (int r = 0; r < table.nombre(); ++r) {
        const Point p = table.pointReference(r);
        Bitmap region1 = carte, regionS = affiche;
        essai::remplissageSimple(region1, p, clRed, clBlack);
        couverts += static_cast<long long>(
            essai::remplissageSimple(regionS, AffichageCarte::pointAffiche(p, echelle), clRed, clBlack));
        auto dansRegion1 = [&](int x, int y) { return region1.contient({x, y}) && region1.pixel(x, y) == clRed; };
        for (int y = 0; y < regionS.hauteur(); ++y)
            for (int x = 0; x < regionS.largeur(); ++x) {
                const int px = x / echelle, py = y / echelle;
                const bool rouge = regionS.pixel(x, y) == clRed;
                if (dansRegion1(px, py)) {
                    QVERIFY2(rouge, qPrintable(QString("ligne %1 : (%2, %3) manque").arg(r).arg(x).arg(y)));
                    continue;
                }
                if (!rouge) continue;
                const bool permis =
                    carte.pixel(px, py) == clBlack && (dansRegion1(px + 1, py) || dansRegion1(px - 1, py) ||
                                                       dansRegion1(px, py + 1) || dansRegion1(px, py - 1));
                QVERIFY2(permis, qPrintable(QString("ligne %1 : (%2, %3) déborde").arg(r).arg(x).arg(y)));
            }
    }
    QCOMPARE(couverts, blancs);
}

void AffichageTest::echellePour_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("echelle");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("0.75") << 0.75 << 1;
    QTest::newRow("1.01") << 1.01 << 2;
    QTest::newRow("1.25") << 1.25 << 2;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2") << 2.0 << 2;
    QTest::newRow("2.01") << 2.01 << 3;
    QTest::newRow("2.5") << 2.5 << 3;
    QTest::newRow("3") << 3.0 << 3;
    QTest::newRow("4 (au-delà)") << 4.0 << 3;
}

void AffichageTest::echellePour() {
    QFETCH(double, ratio);
    QFETCH(int, echelle);
    QCOMPARE(fenetre->affichage().echellePour(ratio), echelle);
    AffichageCarte sansImages(511, 506, {});
    QCOMPARE(sansImages.echellePour(ratio), 1);
}

// A display picture that does not fit the 1× state is not used. 1× map: 4 × 3 with reference
// points (1, 1) and (2, 1); display pictures at 2×, reference points at (3, 3) and (5, 3).
void AffichageTest::imageRefusee_data() {
    QTest::addColumn<QStringList>("image");
    QTest::addColumn<bool>("acceptee");
    QTest::newRow("deux régions") << QStringList{"########", "########", "##..#..#", "##..#..#", "##..#..#", "########"}
                                  << true;
    QTest::newRow("taille") << QStringList{"#######", "#######", "##.#..#", "##.#..#", "##.#..#", "#######"} << false;
    QTest::newRow("une région pour deux")
        << QStringList{"########", "########", "##.....#", "##.....#", "##.....#", "########"} << false;
    QTest::newRow("point sur un trait") << QStringList{"########", "########", "##.#.#.#",
                                                       "##.#.#.#", "##.#.#.#", "########"}
                                        << false;
}

void AffichageTest::imageRefusee() {
    QFETCH(QStringList, image);
    QFETCH(bool, acceptee);
    std::vector<std::string> lignes;
    for (const QString& l : image) lignes.push_back(l.toStdString());
    const Bitmap b = test::dessin(std::vector<std::string_view>(lignes.begin(), lignes.end()));
    AffichageCarte a(4, 3, {{1, 1}, {2, 1}});
    QCOMPARE(a.ajouter(2, versQImage(b)), acceptee);
    QCOMPARE(a.echellePour(2), acceptee ? 2 : 1);
}

// Tables longer than 127 rows keep a display region per row: 1× map of one line of white
// pixels between black ones, one row each; the 2× picture is the same enlarged.
void AffichageTest::plusDe127Lignes() {
    constexpr int n = 200;
    Bitmap carte(2 * n + 1, 3, clBlack);
    std::vector<Point> references;
    for (int r = 0; r < n; ++r) {
        carte.setPixel(2 * r + 1, 1, clWhite);
        references.push_back({2 * r + 1, 1});
    }
    const QImage image1x = versQImage(carte);
    AffichageCarte a(carte.largeur(), carte.hauteur(), references);
    QVERIFY(a.ajouter(2, image1x.scaled(image1x.size() * 2)));
    for (int r : {126, 127, 128, 199}) {
        carte.setPixel(2 * r + 1, 1, clRed);
        const Bitmap vue = versBitmap(a.vue(carte, 2));
        Bitmap attendue = versBitmap(image1x.scaled(image1x.size() * 2));
        for (int y = 2; y < 4; ++y)
            for (int x = 4 * r + 2; x < 4 * r + 4; ++x) attendue.setPixel(x, y, clRed);
        QCOMPARE(differences(vue, attendue), 0);
        QCOMPARE(static_cast<int>(a.region(2, r).size()), 2);
        carte.setPixel(2 * r + 1, 1, clWhite);
    }
}

QTEST_MAIN(AffichageTest)
#include "AffichageTest.moc"
