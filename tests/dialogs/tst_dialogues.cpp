/*
 * Builds the two dialogs by name and compares them with their design: geometry, texts, fonts,
 * pictures, window flags and the ways they close. Table-driven tests take their rows from the slot
 * of the same name ending in _data, which Qt Test calls first; two of those slots simply reuse
 * another test's rows. Widgets are found by object name, so renaming one breaks its rows. init()
 * and cleanup() surround each row and swap the application-wide title font, which can change how
 * wide a dialog becomes. A test that needs another title font sets it after init() and before
 * building the dialog.
 */
#include "AdressesContact.h"
#include "ui/About.h"
#include "ui/Legende.h"
#include "ui/Unit2.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace zarkane;

namespace {

// The window as designed. The about box gets short addresses, so that its layout does not
// depend on the ones set at build time (long ones widen it).
std::unique_ptr<QDialog> creer(const QString& fenetre) {
    // Any other name, a misspelt one included, yields TForm2; composants() compares objectName()
    // with the row's name and so catches such a slip.
    if (fenetre == "AboutBox") {
        auto d = std::make_unique<TAboutBox>();
        d->afficherAdresses("a@b.dz", "b.dz");
        return d;
    }
    return std::make_unique<TForm2>();
}

// findChild() matches the type as well as the name, so a widget of another class under that name
// counts as missing. qFatal() ends the whole run, not just one test, which lets callers use the
// pointer unchecked. The dialog keeps ownership of the widget.
template <typename T>
T* composant(QDialog& d, const QString& nom) {
    T* c = d.findChild<T*>(nom);
    if (!c) qFatal("%s has no %s", qPrintable(d.objectName()), qPrintable(nom));
    return c;
}

// Entree is the Enter key of the keypad and Retour the Return key of the main block, which Qt
// reports as two different keys.
enum class Geste { ClicOk, Entree, Retour, Espace, Echap, CaseFermeture };

// Performs one gesture on a dialog that is already visible; gestes() then looks at what became of
// the dialog.
void faire(QDialog& d, Geste geste) {
    auto* ok = composant<QPushButton>(d, "BitBtn1");
    // Keys go to the widget holding the focus, as from a real keyboard, and climb to the dialog if
    // that widget ignores them. With no focus widget the dialog receives them directly.
    QWidget* cible = d.focusWidget() ? d.focusWidget() : &d;
    switch (geste) {
    case Geste::ClicOk: QTest::mouseClick(ok, Qt::LeftButton); break;
    case Geste::Entree: QTest::keyClick(cible, Qt::Key_Enter, Qt::KeypadModifier); break;
    case Geste::Retour: QTest::keyClick(cible, Qt::Key_Return); break;
    case Geste::Espace:
        // Space presses only the button that has the focus, unlike Enter and Return, which reach
        // the default button from elsewhere in a dialog.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        break;
    case Geste::Echap: QTest::keyClick(cible, Qt::Key_Escape); break;
    // close() sends the same close event as the title bar's button, without needing a window
    // manager's frame to click on.
    case Geste::CaseFermeture: d.close(); break;
    }
}

}  // namespace

// Makes Geste known to Qt's meta-type system for addColumn() and QFETCH. The macro specialises a
// Qt template, so it stands at global scope, where the members of the unnamed namespace above are
// still visible.
Q_DECLARE_METATYPE(Geste)

class TstDialogues : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void composants_data();
    void composants();
    void textes_data();
    void textes();
    void polices_data();
    void polices();
    void images_data();
    void images();
    void boutonOk_data();
    void boutonOk();
    void tailleFixe_data();
    void tailleFixe();
    void gestes_data();
    void gestes();
    void execRendOk_data();
    void execRendOk();
    void adressesConfigurees();
    void adressesTropLongues_data();
    void adressesTropLongues();
    void sansAdresse();
    void legendeEntiere_data();
    void legendeEntiere();
    void imagesSansLissage_data();
    void imagesSansLissage();

private:
    QFont policeTitre;
};

// The window manager's title font is unknown here; the tests of the designed layout use one
// small enough for every caption to fit the designed width.
void TstDialogues::init() {
    policeTitre = QApplication::font("QMdiSubWindowTitleBar");
    QFont petite("Liberation Sans");
    petite.setPixelSize(8);
    QApplication::setFont(petite, "QMdiSubWindowTitleBar");
}

// Qt Test calls this after a failed row too, so a font set by init() or legendeEntiere() does not
// leak into the next one.
void TstDialogues::cleanup() { QApplication::setFont(policeTitre, "QMdiSubWindowTitleBar"); }

void TstDialogues::composants_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("classe");
    // Compared with geometry(), hence relative to the widget's direct parent and not necessarily
    // to the dialog.
    QTest::addColumn<QRect>("place");

    QTest::newRow("AboutBox Bevel1") << "AboutBox"
                                     << "Bevel1"
                                     << "QFrame" << QRect(8, 8, 209, 129);
    QTest::newRow("AboutBox Image1") << "AboutBox"
                                     << "Image1"
                                     << "QLabel" << QRect(48, 16, 130, 40);
    QTest::newRow("AboutBox Label1") << "AboutBox"
                                     << "Label1"
                                     << "QLabel" << QRect(64, 64, 96, 13);
    QTest::newRow("AboutBox Label2") << "AboutBox"
                                     << "Label2"
                                     << "QLabel" << QRect(80, 80, 59, 13);
    QTest::newRow("AboutBox Label4") << "AboutBox"
                                     << "Label4"
                                     << "QLabel" << QRect(48, 152, 124, 16);
    QTest::newRow("AboutBox Label5") << "AboutBox"
                                     << "Label5"
                                     << "QLabel" << QRect(40, 176, 143, 16);
    QTest::newRow("AboutBox BitBtn1") << "AboutBox"
                                      << "BitBtn1"
                                      << "QPushButton" << QRect(76, 200, 75, 25);
    QTest::newRow("Form2 Panel1") << "Form2"
                                  << "Panel1"
                                  << "QFrame" << QRect(0, 0, 265, 305);
    QTest::newRow("Form2 Image1") << "Form2"
                                  << "Image1"
                                  << "QLabel" << QRect(16, 32, 233, 201);
    QTest::newRow("Form2 BitBtn1") << "Form2"
                                   << "BitBtn1"
                                   << "QPushButton" << QRect(96, 264, 75, 25);
}

void TstDialogues::composants() {
    QFETCH(QString, fenetre);
    QFETCH(QString, nom);
    QFETCH(QString, classe);
    QFETCH(QRect, place);

    auto d = creer(fenetre);
    QCOMPARE(d->objectName(), fenetre);
    d->show();
    auto* c = composant<QWidget>(*d, nom);
    // className() gives the exact class, so a QLabel subclass with its own Q_OBJECT would fail
    // here even though findChild() accepts it.
    QCOMPARE(QString(c->metaObject()->className()), classe);
    QVERIFY(c->isVisible());
    auto* label = qobject_cast<QLabel*>(c);
    // Only text labels may grow; picture labels, frames and buttons must match their rectangle to
    // the pixel.
    if (label && label->pixmap().isNull()) {
        // A text label may grow about its centre so that its text is shown whole.
        QVERIFY(label->geometry().contains(place));
        QCOMPARE(label->y(), place.y());
        QCOMPARE(label->height(), place.height());
        // Growth by an odd number of pixels cannot be shared evenly, and center() rounds to whole
        // pixels. Label2 is 59 wide from x = 80, centre 109; at 62 wide from x = 78 its centre is
        // 108, which still passes.
        QVERIFY(qAbs(label->geometry().center().x() - place.center().x()) <= 1);
        QVERIFY(label->width() >= label->sizeHint().width());
    } else {
        QCOMPARE(c->geometry(), place);
    }
}

void TstDialogues::textes_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("texte");

    QTest::newRow("AboutBox caption") << "AboutBox"
                                      << ""
                                      << "A propos de ce programme";
    QTest::newRow("AboutBox Label1") << "AboutBox"
                                     << "Label1"
                                     << "Programme Zarkane";
    QTest::newRow("AboutBox Label2") << "AboutBox"
                                     << "Label2"
                                     << "Version 6.01";
    QTest::newRow("AboutBox BitBtn1") << "AboutBox"
                                      << "BitBtn1"
                                      << "OK";
    QTest::newRow("Form2 caption") << "Form2"
                                   << ""
                                   << "Zarkane";
    QTest::newRow("Form2 BitBtn1") << "Form2"
                                   << "BitBtn1"
                                   << "OK";
}

void TstDialogues::textes() {
    QFETCH(QString, fenetre);
    QFETCH(QString, nom);
    QFETCH(QString, texte);

    auto d = creer(fenetre);
    // An empty name stands for the window's caption. Otherwise a label is looked for first, then a
    // button; composant() ends the run if neither exists.
    if (nom.isEmpty())
        QCOMPARE(d->windowTitle(), texte);
    else if (auto* label = d->findChild<QLabel*>(nom))
        QCOMPARE(label->text(), texte);
    else
        QCOMPARE(composant<QPushButton>(*d, nom)->text(), texte);
}

void TstDialogues::polices_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("gras");
    QTest::addColumn<bool>("italique");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<bool>("centre");

    // Label1 and Label2 are expected to follow the application's palette, so their colour is read
    // at run time instead of being written into the table.
    const QColor texte = QApplication::palette().color(QPalette::WindowText);
    QTest::newRow("Label1") << "Label1" << 11 << false << false << texte << false;
    QTest::newRow("Label2") << "Label2" << 11 << false << false << texte << false;
    QTest::newRow("Label4") << "Label4" << 13 << true << false << QColor(0, 0, 255) << true;
    QTest::newRow("Label5") << "Label5" << 13 << true << true << QColor(255, 0, 0) << false;
}

void TstDialogues::polices() {
    QFETCH(QString, nom);
    QFETCH(int, pixels);
    QFETCH(bool, gras);
    QFETCH(bool, italique);
    QFETCH(QColor, couleur);
    QFETCH(bool, centre);

    auto d = creer("AboutBox");
    auto* label = composant<QLabel>(*d, nom);
    // This dialog is never shown, and Qt puts off polishing a widget until its first show; without
    // this call, a font or colour settled at that stage would be missed.
    label->ensurePolished();
    QCOMPARE(label->font().family(), QString("Liberation Sans"));
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), gras);
    QCOMPARE(label->font().italic(), italique);
    QCOMPARE(label->palette().color(QPalette::WindowText), couleur);
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centre);
}

void TstDialogues::images_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("profondeur");
    QTest::addColumn<bool>("etire");

    QTest::newRow("AboutBox logo") << "AboutBox" << QSize(130, 40) << 4 << true;
    // The 230 x 198 picture lies unscaled in a 233 x 201 label, so 3 pixels are left over each way
    // and the alignment decides where they go. The logo has exactly the size of its label.
    QTest::newRow("Form2 picture") << "Form2" << QSize(230, 198) << 8 << false;
}

void TstDialogues::images() {
    QFETCH(QString, fenetre);
    QFETCH(QSize, taille);
    QFETCH(int, profondeur);
    QFETCH(bool, etire);

    auto d = creer(fenetre);
    auto* image = composant<QLabel>(*d, "Image1");
    const QPixmap p = image->pixmap();
    QVERIFY(!p.isNull());
    QCOMPARE(p.size(), taille);
    QCOMPARE(image->hasScaledContents(), etire);
    if (!etire) QCOMPARE(image->alignment(), Qt::AlignCenter);

    // The shipped file keeps its palette: 16 colours for the logo, 256 for the picture.
    const QString fichier = fenetre == "AboutBox" ? ":/images/logo.bmp" : ":/images/sortie.bmp";
    // The resource is decoded again because a pixmap is held in the display's format and no longer
    // tells which palette the file had.
    QImageReader lecteur(fichier);
    const QImage brute = lecteur.read();
    QCOMPARE(brute.format(), QImage::Format_Indexed8);
    // Qt reads 4-bit and 8-bit bitmaps alike into Indexed8, so the format cannot tell them apart.
    // The bound does: 1 << 4 allows 16 colours, 1 << 8 allows 256.
    QVERIFY(brute.colorCount() <= (1 << profondeur));
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A BMP starts with a 14-byte file header, and the bit count lies 14 bytes into the next
    // header: offset 28, two bytes, low byte first. Thirty bytes just reach its end, and the low
    // byte is enough for depths of 4 and 8.
    const QByteArray entete = f.read(30);
    QCOMPARE(entete.left(2), QByteArray("BM"));
    QCOMPARE(int(quint8(entete[28])), profondeur);  // biBitCount
}

void TstDialogues::boutonOk_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::newRow("AboutBox") << "AboutBox";
    QTest::newRow("Form2") << "Form2";
}

void TstDialogues::boutonOk() {
    QFETCH(QString, fenetre);
    auto d = creer(fenetre);
    auto* ok = composant<QPushButton>(*d, "BitBtn1");
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->icon().isNull());
    const QIcon standard = d->style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ok);
    // QIcon has no equality operator, so both icons are rendered at 16 pixels and their images
    // compared.
    QCOMPARE(ok->icon().pixmap(16).toImage(), standard.pixmap(16).toImage());
}

void TstDialogues::tailleFixe_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<bool>("boutonsMinMax");
    QTest::addColumn<QPoint>("position");  // on the screen; null: placed by the system
    QTest::newRow("AboutBox") << "AboutBox" << QSize(227, 230) << true << QPoint(306, 242);
    QTest::newRow("Form2") << "Form2" << QSize(265, 305) << false << QPoint();
}

void TstDialogues::tailleFixe() {
    QFETCH(QString, fenetre);
    QFETCH(QSize, taille);
    QFETCH(bool, boutonsMinMax);
    QFETCH(QPoint, position);

    auto d = creer(fenetre);
    // Qt sets WA_Moved when a window is given an explicit position and leaves placing to the
    // system otherwise. This and the position are checked before show(), after which a window
    // manager may move the window.
    QCOMPARE(d->testAttribute(Qt::WA_Moved), !position.isNull());
    if (!position.isNull()) QCOMPARE(d->pos(), position);
    d->show();
    QCOMPARE(d->size(), taille);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(d->minimumSize(), taille);
    QCOMPARE(d->maximumSize(), taille);
    const Qt::WindowFlags f = d->windowFlags();
    QVERIFY(f.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(f.testFlag(Qt::WindowMinimizeButtonHint), boutonsMinMax);
    QVERIFY(!f.testFlag(Qt::WindowContextHelpButtonHint));

    // Everything lies inside the client area.
    for (QWidget* c : d->findChildren<QWidget*>())
        QVERIFY2(QRect(QPoint(0, 0), taille).contains(QRect(c->mapTo(d.get(), QPoint(0, 0)), c->size())),
                 qPrintable(c->objectName()));
}

void TstDialogues::gestes_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<Geste>("geste");
    // Whether the dialog is still visible after the gesture.
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<int>("resultat");

    // Matches the setResult(-1) in gestes(): a value that is neither Rejected (0) nor Accepted
    // (1), so it proves that the gesture left the result alone.
    const int intact = -1;
    for (const char* fenetre : {"AboutBox", "Form2"}) {
        const QByteArray f(fenetre);
        QTest::newRow(f + " clic OK") << fenetre << Geste::ClicOk << false << int(QDialog::Accepted);
        QTest::newRow(f + " Entrée") << fenetre << Geste::Entree << false << int(QDialog::Accepted);
        QTest::newRow(f + " Retour") << fenetre << Geste::Retour << false << int(QDialog::Accepted);
        QTest::newRow(f + " Espace sur OK") << fenetre << Geste::Espace << false << int(QDialog::Accepted);
        // A plain QDialog rejects on Escape; these dialogs must ignore the key and stay open.
        QTest::newRow(f + " Échap") << fenetre << Geste::Echap << true << intact;
        QTest::newRow(f + " case de fermeture") << fenetre << Geste::CaseFermeture << false << int(QDialog::Rejected);
    }
}

void TstDialogues::gestes() {
    QFETCH(QString, fenetre);
    QFETCH(Geste, geste);
    QFETCH(bool, ouverte);
    QFETCH(int, resultat);

    auto d = creer(fenetre);
    // open() returns at once, where exec() would block before the gesture could be made.
    d->open();
    QVERIFY(d->isVisible());
    // Has to follow open(), which resets the result to 0; set earlier, the marker would be lost
    // and the Escape row would fail.
    d->setResult(-1);
    faire(*d, geste);
    QCOMPARE(d->isVisible(), ouverte);
    QCOMPARE(d->result(), resultat);
    d->close();
}

// Same rows, one for each dialog; a column or row added to boutonOk_data() reaches this test as
// well.
void TstDialogues::execRendOk_data() { boutonOk_data(); }

// Modal use as the main window does it; a second queued event ends the loop if OK failed.
void TstDialogues::execRendOk() {
    QFETCH(QString, fenetre);
    auto d = creer(fenetre);
    // exec() blocks until the dialog finishes, so the click is queued beforehand. Both zero timers
    // fire inside its event loop, in the order they were started. If the click does nothing,
    // done(99) makes exec() return 99, which matches no dialog code, and the comparison fails
    // instead of the run hanging.
    QTimer::singleShot(0, d.get(), [&] { QTest::mouseClick(composant<QPushButton>(*d, "BitBtn1"), Qt::LeftButton); });
    QTimer::singleShot(0, d.get(), [&] {
        if (d->isVisible()) d->done(99);
    });
    QCOMPARE(d->exec(), int(QDialog::Accepted));
    QVERIFY(!d->isVisible());
}

void TstDialogues::adressesConfigurees() {
    // Built directly because creer() would overwrite the configured addresses. The box is not
    // shown or told any address, so its constructor alone must have filled the labels and settled
    // the layout.
    TAboutBox d;
    auto* courriel = composant<QLabel>(d, "Label4");
    auto* web = composant<QLabel>(d, "Label5");
    QCOMPARE(courriel->text(), QString::fromUtf8(contact::courriel));
    QCOMPARE(web->text(), QString::fromUtf8(contact::web));
    // Shown whole, inside the box.
    const QRect client(QPoint(0, 0), d.size());
    for (QLabel* label : {courriel, web}) {
        QVERIFY(label->sizeHint().width() <= label->width());
        QVERIFY(client.contains(label->geometry()));
    }
}

void TstDialogues::adressesTropLongues_data() {
    QTest::addColumn<QString>("courriel");
    QTest::addColumn<QString>("web");
    QTest::addColumn<bool>("elargie");

    QTest::newRow("courtes") << "a@b.dz"
                             << "b.dz" << false;
    QTest::newRow("courriel long") << "correspondance.zarkane@exemple-de-domaine.dz"
                                   << "b.dz" << true;
    QTest::newRow("web long") << "a@b.dz"
                              << "https://www.exemple-de-domaine-long.dz/zarkane" << true;
}

void TstDialogues::adressesTropLongues() {
    QFETCH(QString, courriel);
    QFETCH(QString, web);
    QFETCH(bool, elargie);

    TAboutBox d;
    d.afficherAdresses(courriel, web);
    d.show();
    // Only the width may give way to a long address; the height stays at 230 in each row.
    QCOMPARE(d.width() > 227, elargie);
    QCOMPARE(d.height(), 230);
    QCOMPARE(d.minimumSize(), d.size());
    QCOMPARE(d.maximumSize(), d.size());
    const QRect client(QPoint(0, 0), d.size());
    for (const char* nom : {"Label4", "Label5"}) {
        auto* label = composant<QLabel>(d, nom);
        QVERIFY2(label->width() >= label->sizeHint().width(), nom);
        QVERIFY2(client.contains(label->geometry()), nom);
    }
    // The rest keeps its place, centred in the box.
    auto* ok = composant<QPushButton>(d, "BitBtn1");
    // The factor 2 avoids halving an odd width. In the designed box the button spans 76 to 150,
    // centre 113, and 226 - 227 = -1; the margin of 2 absorbs this rounding.
    QVERIFY(qAbs(ok->geometry().center().x() * 2 - d.width()) <= 2);
    QCOMPARE(composant<QLabel>(d, "Label4")->text(), courriel);
    QCOMPARE(composant<QLabel>(d, "Label5")->text(), web);

    // Showing short addresses again restores the box as designed.
    d.afficherAdresses("a@b.dz", "b.dz");
    // The box is visible and perhaps widened when the second call comes, so its layout has to be
    // worked out from the design and not from the current sizes.
    QCOMPARE(d.size(), QSize(227, 230));
    QCOMPARE(ok->geometry(), QRect(76, 200, 75, 25));
}

// With no address configured the two labels show nothing at all, not a placeholder.
void TstDialogues::sansAdresse() {
    TAboutBox d;
    d.afficherAdresses("a@b.dz", "b.dz");
    // Addresses are shown first and then withdrawn, so a label that kept its earlier text would be
    // caught.
    d.afficherAdresses({}, {});
    d.show();
    QCOMPARE(d.size(), QSize(227, 230));
    for (const char* nom : {"Label4", "Label5"}) {
        auto* label = composant<QLabel>(d, nom);
        QVERIFY2(label->text().isEmpty(), nom);
        // An empty text does not prove an empty label. It is painted and each pixel compared with
        // the corner one, so anything drawn on the plain background shows up.
        const QImage vue = label->grab().toImage();
        const QRgb fond = vue.pixel(0, 0);
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x) QVERIFY2(vue.pixel(x, y) == fond, nom);
    }
}

void TstDialogues::legendeEntiere_data() {
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<int>("pixelsTitre");  // title font height
    QTest::addColumn<QSize>("dessin");     // the box as designed
    // 8 is the size init() uses. Larger titles need more width, and the test's std::max() covers
    // both the rows that fit the design and those that outgrow it.
    for (int pixels : {8, 13, 20, 30}) {
        QTest::addRow("AboutBox %d px", pixels) << "AboutBox" << pixels << QSize(227, 230);
        QTest::addRow("Form2 %d px", pixels) << "Form2" << pixels << QSize(265, 305);
    }
}

// The box is as wide as its caption needs; if that is wider than designed, the content keeps
// its sizes and stays centred.
void TstDialogues::legendeEntiere() {
    QFETCH(QString, fenetre);
    QFETCH(int, pixelsTitre);
    QFETCH(QSize, dessin);

    QFont titre("Liberation Sans");
    titre.setPixelSize(pixelsTitre);
    // Replaces the font set by init() before the dialog is built, so that the box and
    // largeurLegende() below measure with the same one.
    QApplication::setFont(titre, "QMdiSubWindowTitleBar");
    auto d = creer(fenetre);
    d->show();
    const int besoin = largeurLegende(d->windowTitle());
    QCOMPARE(d->width(), std::max(dessin.width(), besoin));
    QCOMPARE(d->height(), dessin.height());
    QCOMPARE(d->minimumSize(), d->maximumSize());
    auto* ok = composant<QPushButton>(*d, "BitBtn1");
    QCOMPARE(ok->size(), QSize(75, 25));
    auto* image = composant<QLabel>(*d, "Image1");
    // The designed logo spans x = 48 to 177, centre 112 in whole pixels; the other picture spans
    // 16 to 248, centre 132.
    const int centreDessin = fenetre == "AboutBox" ? 112 : 132;  // of the picture, designed
    // The picture must shift by half the extra width, rounded down: a 227-pixel box widened to 240
    // moves it by 13 / 2 = 6. mapTo() gives dialog coordinates even if the label sits inside
    // another widget.
    QCOMPARE(image->mapTo(d.get(), image->rect().center()).x() - centreDessin, (d->width() - dessin.width()) / 2);
}

// Brings two columns this test does not fetch, the depth and the scaling flag.
void TstDialogues::imagesSansLissage_data() { images_data(); }

// At any device pixel ratio (the test runs at 1, 1.5 and 2) the picture shows only its own
// colours, and at a whole ratio each picture pixel is a uniform block.
void TstDialogues::imagesSansLissage() {
    QFETCH(QString, fenetre);
    QFETCH(QSize, taille);

    auto d = creer(fenetre);
    d->show();
    auto* image = composant<QLabel>(*d, "Image1");
    // Source and screenshot are both brought to RGB32, so that equal colours give equal QRgb
    // values.
    const QImage source = image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // Smoothing would blend neighbouring pixels into colours the picture does not hold, so
    // membership in this set is enough to detect it at any ratio, fractional ones included.
    QSet<QRgb> couleurs;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) couleurs.insert(source.pixel(x, y));

    const qreal ratio = image->devicePixelRatioF();
    // A run that asks for a ratio must really get it; otherwise the test would pass at 1 without
    // having scaled anything.
    if (qEnvironmentVariableIsSet("ZARKANE_ECHELLE"))
        QCOMPARE(ratio, qEnvironmentVariable("ZARKANE_ECHELLE").toDouble());
    const QImage vue = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The picture's place in the label, in device pixels, less a pixel at each edge.
    const QRect place = QStyle::alignedRect(Qt::LeftToRight, image->alignment(), taille, image->contentsRect());
    // Rounds inwards, since at a fractional ratio the edge pixels mix with the background. With
    // left = 1, width 230 and ratio 1.5, the picture covers 1.5 to 346.5; the columns kept run
    // from ceil(1.5) + 1 = 3 to 346 - 2 = 344.
    const QRect dedans(QPoint(int(std::ceil(place.left() * ratio)) + 1, int(std::ceil(place.top() * ratio)) + 1),
                       QPoint(int((place.right() + 1) * ratio) - 2, int((place.bottom() + 1) * ratio) - 2));
    // Strays are counted and compared once, so a failure tells how many pixels are wrong.
    int etrangeres = 0;
    for (int y = dedans.top(); y <= dedans.bottom(); ++y)
        for (int x = dedans.left(); x <= dedans.right(); ++x)
            if (!couleurs.contains(vue.pixel(x, y))) ++etrangeres;
    QCOMPARE(etrangeres, 0);

    const int entier = int(ratio);
    // A ratio of 1.5 truncates to 1 and differs, so it stops here, as does 1, where there are no
    // blocks to compare. A ratio of 2 goes on.
    if (entier != ratio || entier < 2) return;
    // Here d numbers the device pixels of one block and hides the dialog of that name. At ratio 2
    // it runs from 0 to 3, d % 2 giving the column and d / 2 the row, so d = 3 is the lower right
    // pixel.
    int differents = 0;
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            for (int d = 0; d < entier * entier; ++d)
                if (vue.pixel((place.left() + x) * entier + d % entier, (place.top() + y) * entier + d / entier) !=
                    source.pixel(x, y))
                    ++differents;
    QCOMPARE(differents, 0);
}

QTEST_MAIN(TstDialogues)
#include "tst_dialogues.moc"
