// The map pictures lettered in Arabic, as the program carries them, against the French ones:
// every pixel of the wilayas' regions and of their outlines is the French picture's, so that a
// press acts the same in every language; the lettering, in the sea and the lands around, differs.
#include "ImagesQt.h"
#include "atlas/Editions.h"
#include "atlas/Regions.h"
#include "atlas/TableWilayas.h"
#include "support/RemplissageSimple.h"

#include <QTest>

#include <string>
#include <vector>

using namespace zarkane;
using zarkane::test::versBitmap;

Q_DECLARE_METATYPE(zarkane::Edition)

namespace {

// The resource of edition e's picture for `langue` at `echelle` (1: the 1× state).
QString ressource(Edition e, std::string_view langue, int echelle) {
    std::string nom = fichierCarte(e, langue);
    if (echelle > 1) nom = nom.substr(0, nom.size() - 4) + "-" + std::to_string(echelle) + "x.png";
    return QStringLiteral(":/carte/") + QString::fromStdString(nom);
}

}  // namespace

class LettrageTest : public QObject {
    Q_OBJECT

private slots:
    void memesRegionsQuEnFrancais_data();
    void memesRegionsQuEnFrancais();
};

void LettrageTest::memesRegionsQuEnFrancais_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("langue");
    QTest::addColumn<int>("echelle");
    for (Edition e : kEditions)
        for (int s : {1, 2, 3})
            QTest::addRow("%d wilayas, arabe, %d×", donneesEdition(e).nombre, s) << e << QStringLiteral("ar") << s;
}

void LettrageTest::memesRegionsQuEnFrancais() {
    QFETCH(Edition, edition);
    QFETCH(QString, langue);
    QFETCH(int, echelle);
    const QString nomFrancais = ressource(edition, "fr", echelle);
    const QString nomLettre = ressource(edition, langue.toStdString(), echelle);
    QVERIFY2(nomLettre != nomFrancais, qPrintable(nomLettre));
    const QImage imageFrancaise(nomFrancais), imageLettree(nomLettre);
    QVERIFY2(!imageFrancaise.isNull(), qPrintable(nomFrancais));
    QVERIFY2(!imageLettree.isNull(), qPrintable(nomLettre));
    const Bitmap francaise = versBitmap(imageFrancaise), lettree = versBitmap(imageLettree);
    QCOMPARE(lettree.largeur(), kLargeurCarte * echelle);
    QCOMPARE(lettree.hauteur(), kHauteurCarte * echelle);
    QCOMPARE(francaise.largeur(), lettree.largeur());
    QCOMPARE(francaise.hauteur(), lettree.hauteur());

    // The French regions, red; then every pixel within one of a red one: regions and outlines.
    Bitmap regions = francaise;
    const TableWilayas table(donneesEdition(edition).colonnes);
    for (int r = 0; r < table.nombre(); ++r) {
        const Point p = pointAffiche(table.pointReference(r), echelle);
        QVERIFY2(francaise.pixel(p.x, p.y) == clWhite, table.nom(r).c_str());
        essai::remplissageSimple(regions, p, clRed, clBlack);
    }
    const int w = francaise.largeur(), h = francaise.hauteur();
    std::vector<bool> algerie(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!(regions.pixel(x, y) == clRed)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (regions.contient({x + dx, y + dy}))
                        algerie[static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(w) +
                                static_cast<std::size_t>(x + dx)] = true;
        }

    int dansLAlgerie = 0, enMer = 0, enTerreEtrangere = 0;
    QString premier;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb a = francaise.pixel(x, y), b = lettree.pixel(x, y);
            if (a == b) continue;
            if (algerie[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]) {
                if (dansLAlgerie++ == 0) premier = QStringLiteral("(%1, %2)").arg(x).arg(y);
                continue;
            }
            enMer += a == clSea || b == clSea;
            enTerreEtrangere += a == clSilver || b == clSilver;
        }
    QVERIFY2(dansLAlgerie == 0,
             qPrintable(QStringLiteral("%1 pixels des wilayas ou de leurs traits diffèrent, le premier en %2")
                            .arg(dansLAlgerie)
                            .arg(premier)));
    // The sea's name and the lands' names are lettered anew.
    QVERIFY2(enMer > 0, "le nom de la mer est celui de l'image française");
    QVERIFY2(enTerreEtrangere > 0, "les noms des pays voisins sont ceux de l'image française");
}

QTEST_GUILESS_MAIN(LettrageTest)
#include "LettrageTest.moc"
