// Presses on the map as a screen of any density delivers them: the position in device pixels,
// the window-local one exact and the widget-local one rounded to logical pixels, as Qt hands
// them on. A press acts on what the map shows under it. Run at the ratio CTest sets through
// QT_SCALE_FACTOR, on the offscreen platform (events made as the platform makes them) or on a
// real X server (xcb, the pointer moved and clicked with xdotool).
#include "ImagesQt.h"
#include "atlas/TableWilayas.h"
#include "quiz/Tirage.h"
#include "support/RemplissageSimple.h"
#include "ui/MapView.h"
#include "ui/Unit1.h"

#include <QDebug>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>
#include <random>

using namespace zarkane;
using zarkane::test::versBitmap;

namespace {

constexpr int kAlger = 15, kBlida = 8, kBoumerdes = 34;

// A colour no map pixel has, standing for table row r in the oracle below.
Rgb marqueDe(int r) { return {static_cast<std::uint8_t>(r), 7, 77}; }

// What the map shows at a device pixel ratio, worked out here from the shipped pictures with
// the plain border fill: which display pixel lies under each device pixel of the map and to
// which row's display region it belongs.
struct Vue {
    int echelle = 1;
    int largeur = 0, hauteur = 0;  // device pixels covered by the map
    Bitmap affiche;                // the display picture (the 1× one at scale 1)
    Bitmap rangees;                // the same with each region painted marqueDe(row)

    Vue(double ratio, int echelleMontree, const Bitmap& carte1x) : echelle(echelleMontree) {
        const TableWilayas table;
        affiche = echelle == 1 ? carte1x : versBitmap(QImage(QStringLiteral(":/carte/algerie-%1x.png").arg(echelle)));
        rangees = affiche;
        for (int r = 0; r < table.nombre(); ++r) {
            const Point p = table.pointReference(r);
            essai::remplissageSimple(rangees, {p.x * echelle + echelle / 2, p.y * echelle + echelle / 2}, marqueDe(r),
                                     clBlack);
        }
        largeur =
            echelle == 1 && ratio == 1 ? carte1x.largeur() : static_cast<int>(std::lround(carte1x.largeur() * ratio));
        hauteur =
            echelle == 1 && ratio == 1 ? carte1x.hauteur() : static_cast<int>(std::lround(carte1x.hauteur() * ratio));
    }
    // The display pixel drawn at device pixel k of the map: the one under its centre.
    Point sous(QPoint k) const {
        return {static_cast<int>((k.x() + 0.5) * affiche.largeur() / largeur),
                static_cast<int>((k.y() + 0.5) * affiche.hauteur() / hauteur)};
    }
    bool blanc(QPoint k) const {
        const Point p = sous(k);
        return affiche.pixel(p.x, p.y) == clWhite;
    }
    // The row whose region the user sees at k, -1 where it is no wilaya.
    int ligne(QPoint k) const {
        if (!blanc(k)) return -1;
        const Point p = sous(k);
        const Rgb c = rangees.pixel(p.x, p.y);
        return c.g == 7 && c.b == 77 ? c.r : -1;
    }
};

struct Cas {
    QPoint k;  // device pixel of the map
    int ligne;
};

}  // namespace

class ViseeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ratioDemande();
    void carteOuOnLaCroit();
    void appuisPresDesContours();

private:
    MapView* carte() const { return fenetre->findChild<MapView*>("Image"); }
    double ratio() const { return carte()->devicePixelRatioF(); }
    // Where the map's top-left corner is drawn in the window, in device pixels.
    QPoint origine() const {
        const QPointF o = QPointF(carte()->mapTo(fenetre.get(), QPoint(0, 0))) * ratio();
        return {static_cast<int>(std::lround(o.x())), static_cast<int>(std::lround(o.y()))};
    }
    std::vector<Cas> echantillon(const Vue& vue) const;
    void appuyer(QPoint k);

    std::unique_ptr<TForm1> fenetre;
    int relachements = 0;
    ulong horloge = 0;
};

namespace {

// Counts the releases the map receives, to know when a press sent from outside has arrived.
class Compteur : public QObject {
public:
    Compteur(int& n, QObject* parent) : QObject(parent), n_(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) ++n_;
        return false;
    }

private:
    int& n_;
};

bool surX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

}  // namespace

void ViseeTest::init() {
    generateurProgramme() = Generateur{};
    fenetre = std::make_unique<TForm1>();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    relachements = 0;
    carte()->installEventFilter(new Compteur(relachements, carte()));
}

void ViseeTest::cleanup() { fenetre.reset(); }

// The ratio CTest asked for is the map's.
void ViseeTest::ratioDemande() {
    const QByteArray demande = qgetenv("ZARKANE_ECHELLE");
    QCOMPARE(ratio(), demande.isEmpty() ? 1.0 : demande.toDouble());
}

// The map is drawn where the presses below are aimed: a grab of the whole window shows the
// display picture at origine() (one for one at a held scale).
void ViseeTest::carteOuOnLaCroit() {
    const int echelle = fenetre->affichage().echellePour(ratio());
    if (echelle != ratio() && !(echelle == 1 && ratio() == 1)) QSKIP("the picture is reduced at this ratio");
    const Vue vue(ratio(), echelle, fenetre->carte().image());
    const QImage ecran = fenetre->grab().toImage();
    const QPoint o = origine();
    int differents = 0;
    for (int y = 0; y < vue.hauteur; y += 7)
        for (int x = 0; x < vue.largeur; x += 5) {
            const QColor c = ecran.pixelColor(o + QPoint(x, y));
            const Point p = vue.sous({x, y});
            const Rgb attendu = vue.affiche.pixel(p.x, p.y);
            differents += c.red() != attendu.r || c.green() != attendu.g || c.blue() != attendu.b;
        }
    QCOMPARE(differents, 0);
}

// Device pixels next to what the user sees as an outline, on both sides of it: around Alger,
// Blida and Boumerdès, and anywhere on the map; drawn with a fixed seed.
std::vector<Cas> ViseeTest::echantillon(const Vue& vue) const {
    std::vector<Cas> blancs, autres;
    std::vector<Cas> nord;  // the three small wilayas and their borders
    const TableWilayas table;
    auto pres = [&](QPoint k, int r) {
        const Point c = table.pointReference(r);
        return std::abs(k.x() / ratio() - c.x) < 14 && std::abs(k.y() / ratio() - c.y) < 14;
    };
    for (int y = 1; y + 1 < vue.hauteur; ++y)
        for (int x = 1; x + 1 < vue.largeur; ++x) {
            const QPoint k(x, y);
            const bool b = vue.blanc(k);
            bool bord = false;
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                bord = bord || vue.blanc(k + d) != b;
            if (!bord) continue;
            const Cas c{k, vue.ligne(k)};
            if (b && c.ligne < 0) continue;  // white no row reaches: not part of any wilaya
            if (pres(k, kAlger) || pres(k, kBlida) || pres(k, kBoumerdes))
                nord.push_back(c);
            else
                (b ? blancs : autres).push_back(c);
        }
    std::mt19937 alea(16);
    std::vector<Cas> choisis;
    auto tirer = [&](std::vector<Cas>& v, int n) {
        std::shuffle(v.begin(), v.end(), alea);
        choisis.insert(choisis.end(), v.begin(),
                       v.begin() + std::min<std::size_t>(v.size(), static_cast<std::size_t>(n)));
    };
    tirer(nord, 30);
    tirer(blancs, 30);
    tirer(autres, 15);
    // Presses once reported missed, on Oran at 3 and on Adrar at 2.
    std::vector<QPoint> signales;
    if (ratio() == 3) signales = {{589, 166}, {588, 165}, {590, 167}, {601, 181}};
    if (ratio() == 2) signales = {{513, 500}, {512, 500}, {408, 507}};
    for (QPoint k : signales) choisis.push_back({k, vue.ligne(k)});
    return choisis;
}

// One press and release on device pixel k of the map.
void ViseeTest::appuyer(QPoint k) {
    QWindow* w = fenetre->windowHandle();
    const QPoint natif = origine() + k;  // window-local device pixels, as the X server counts them
    const int avant = relachements;
    if (surX11()) {
        const QString id = QString::number(fenetre->winId());
        QProcess::execute(QStringLiteral("xdotool"), {"mousemove", "--window", id, QString::number(natif.x()),
                                                      QString::number(natif.y()), "click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(relachements > avant, 5000);
        return;
    }
    // What the offscreen platform would hand Qt for such a pointer: native positions divided by
    // the ratio, the window-local one exact.
    const QPointF local = QPointF(natif) / ratio();
    const QPointF global = local + QPointF(w->position());
    horloge += 1000;  // far apart: never a double click
    qt_handleMouseEvent(w, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        static_cast<int>(horloge));
    qt_handleMouseEvent(w, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        static_cast<int>(horloge + 10));
    QVERIFY(relachements > avant);
}

// Each press leaves the pressed device pixel red, with the wilaya the user sees there as the
// current one, its name shown and only its region red in the 1× state; or, where the user sees
// an outline, sea or foreign land, nothing red at all.
void ViseeTest::appuisPresDesContours() {
    if (surX11() && QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("xdotool est nécessaire sur un serveur X");
    const double r = ratio();
    const int echelle = fenetre->affichage().echellePour(r);
    const Bitmap carte1x = fenetre->carte().image();
    const Vue vue(r, echelle, carte1x);
    const TableWilayas table;
    std::vector<Bitmap> regions1x;
    for (int l = 0; l < table.nombre(); ++l) {
        Bitmap b = carte1x;
        essai::remplissageSimple(b, table.pointReference(l), clRed, clBlack);
        regions1x.push_back(std::move(b));
    }
    auto* nom = fenetre->findChild<QLabel*>("Label10");

    const std::vector<Cas> cas = echantillon(vue);
    QVERIFY(cas.size() >= 60);
    int blancs = 0;
    QStringList manques;
    for (const Cas& c : cas) {
        appuyer(c.k);
        if (QTest::currentTestFailed()) return;
        const QString ou = QString("(%1, %2)").arg(c.k.x()).arg(c.k.y());
        const Bitmap& etat = fenetre->carte().image();
        const QImage vu = carte()->grab().toImage();
        const QColor pixel = vu.pixelColor(c.k);
        // Red over the pixel's own colour: red and black mixed where the picture is reduced.
        const bool rougi = pixel.red() - pixel.green() >= 20 && pixel.green() == pixel.blue();
        if (c.ligne >= 0) {
            ++blancs;
            const bool bon = fenetre->carte().Courant == c.ligne &&
                             etat == regions1x[static_cast<std::size_t>(c.ligne)] &&
                             nom->text() == QString::fromStdString(table.nom(c.ligne)) && rougi &&
                             (echelle != r || pixel == QColor(255, 0, 0));
            if (!bon)
                manques << ou + QString(" blanc de la ligne %1 : Courant %2, %3")
                                    .arg(c.ligne)
                                    .arg(fenetre->carte().Courant)
                                    .arg(pixel.name());
        } else {
            bool rouge = false;
            for (int y = 0; y < etat.hauteur() && !rouge; ++y)
                for (int x = 0; x < etat.largeur() && !rouge; ++x) rouge = etat.pixel(x, y) == clRed;
            if (rouge || rougi) manques << ou + " hors wilaya, et pourtant du rouge";
        }
    }
    QVERIFY(blancs >= 40);
    for (const QString& m : manques) qWarning().noquote() << "manqué :" << m;
    QVERIFY2(manques.isEmpty(), qPrintable(QString("%1 appuis sur %2 manqués").arg(manques.size()).arg(cas.size())));
}

QTEST_MAIN(ViseeTest)
#include "ViseeTest.moc"
