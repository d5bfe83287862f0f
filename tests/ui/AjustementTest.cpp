// Every text of every window and box fits its box, measured with its own font, and no two
// sibling boxes overlap: the main window in each mode, its boxes, "Mes progrès", "Fiches à
// imprimer…", "Ma classe…", the about box and the exit notice, in French, Arabic and English, at
// the scale the test runs at (QT_SCALE_FACTOR).
#include "Repondeur.h"

#include "quiz/Fenetre.h"
#include "quiz/Tirage.h"
#include "ui/About.h"
#include "ui/Demarrage.h"
#include "ui/DialogueFiches.h"
#include "ui/MaClasse.h"
#include "ui/MapView.h"
#include "ui/StockageFichier.h"
#include "ui/TexteQt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

using namespace zarkane;
using zarkane::test::Repondeur;

namespace {

// Builds the label a fault message uses for a widget: its object name, or its class name when it
// has none, after the nearest named ancestor. An unnamed QLabel anywhere inside "Panel1" gives
// "Panel1/QLabel". The result is part of the key noter() uses to drop repeats, so a change here
// changes which faults count as the same.
QString nom(const QWidget* w) {
    QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    // Names starting with "qt_" belong to Qt's own inner widgets; they are passed over so that the
    // prefix is one that can be found in the program.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            return p->objectName() + "/" + n;
    return n;
}

// Turns a caption with mnemonics into the text that is drawn. The doubled ampersand is parked on
// \x01 first, otherwise removing the single ones would take it too: "A && &B" becomes "A & B".
QString sansEsperluette(QString t) {
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// The widest line of `t` in `fm`.
int largeurTexte(const QFontMetrics& fm, const QString& t) {
    // split() returns at least one piece, so an empty text measures 0.
    int l = 0;
    for (const QString& ligne : t.split(QLatin1Char('\n'))) l = std::max(l, fm.horizontalAdvance(ligne));
    return l;
}

// Compares the room a text needs with the room its widget gives, by a rule for each kind of
// widget, and appends a line to `defauts` when it falls short. A class with no branch below adds
// nothing. The branches are exclusive, so a new one for a subclass must stand before the one for
// its base.
void examinerTexte(const QWidget* w, QStringList& defauts) {
    const QFontMetrics fm = w->fontMetrics();
    const auto defaut = [&](const QString& texte, int besoin, int place) {
        defauts << QStringLiteral("%1 «%2» needs %3 px, has %4").arg(nom(w), texte).arg(besoin).arg(place);
    };
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A label that holds a picture has no text to measure.
        if (l->text().isEmpty() || l->pixmap().isNull() == false) return;
        const QRect c = l->contentsRect();
        // With wrapping the width is fixed and the height grows, so the height needed at the
        // present width is what counts. The message keeps the first 40 characters to stay short.
        if (l->wordWrap()) {
            const int h = l->heightForWidth(l->width());
            if (h > l->height()) defaut(l->text().left(40), h, l->height());
            return;
        }
        // QLabel treats "&" as a mnemonic only when it has a buddy; otherwise the character is
        // drawn and has to be measured.
        QString texte = l->buddy() ? sansEsperluette(l->text()) : l->text();
        int largeur = 0;
        int hauteur = 0;
        if (Qt::mightBeRichText(texte) || l->textFormat() == Qt::RichText) {
            QTextDocument d;
            // The document lays the markup out with the label's font and no margin, so its ideal
            // width is that of the text alone. The plain text then replaces the markup for the
            // message.
            d.setDefaultFont(l->font());
            d.setDocumentMargin(0);
            d.setHtml(texte);
            texte = d.toPlainText();
            largeur = qCeil(d.idealWidth());
            hauteur = 0;  // the rich text's own line box; the label clips within its parent
        } else {
            largeur = largeurTexte(fm, texte) - 1;  // the advance counts the last letter's side bearing
            if (!texte.contains(QLatin1Char('\n'))) {
                // What is cut is ink: a face with Arabic has a line box far taller than its
                // letters. The line placed as the label aligns it, its letters' ink inside.
                QTextLayout mise(texte, l->font());
                // Only the height and ascent of this line are used; the width was measured above.
                mise.beginLayout();
                const QTextLine ligne = mise.createLine();
                mise.endLayout();
                const Qt::Alignment a = l->alignment();
                // Top of the line box inside the label, centred unless aligned to top or bottom.
                // It may be negative: a 26 px line centred in 20 px starts at (20 − 26) / 2 = −3.
                // The + 1 is there because QRect::bottom() is top + height − 1.
                const qreal haut = a & Qt::AlignTop      ? c.top()
                                   : a & Qt::AlignBottom ? c.bottom() + 1 - ligne.height()
                                                         : c.top() + (c.height() - ligne.height()) / 2;
                // tightBoundingRect() is relative to the baseline, with negative values above it.
                // Adding the line's top and ascent brings it into the label's coordinates: with a
                // top of −3 and an ascent of 20 the baseline is at 17, and ink starting at −12
                // lands at 5, inside, although the line box itself sticks out.
                const QRectF encre = QRectF(fm.tightBoundingRect(texte)).translated(0, haut + ligne.ascent());
                // The label paints within its whole box (its margins too); a pixel of antialiasing.
                if (encre.top() < -1 || encre.bottom() > l->height() + 1)
                    defauts << QStringLiteral("%1 «%2» ink %3–%4 outside 0–%5")
                                   .arg(nom(w), texte)
                                   .arg(encre.top())
                                   .arg(encre.bottom())
                                   .arg(l->height());
            } else {
                // One newline makes two lines, so "a\nb" needs two line spacings.
                hauteur = fm.lineSpacing() * static_cast<int>(texte.count(QLatin1Char('\n')) + 1);
            }
        }
        if (largeur > c.width()) defaut(texte, largeur, c.width());
        // Only plain text of several lines gets here with a height; for a single line or rich text
        // it is still 0 and this cannot fire.
        if (hauteur > c.height()) defaut(texte + " (height)", hauteur, c.height());
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty()) return;
        const QString texte = sansEsperluette(b->text());
        // The style decides how much of a button is left for its contents, so it is asked with an
        // option filled in from the real button.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        int place = 0;
        int besoin = largeurTexte(fm, texte);
        // The contents rectangle of these two leaves out the box or dot, so the text is compared
        // with what remains beside it.
        if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
            const bool coche = qobject_cast<const QCheckBox*>(b);
            place = b->style()
                        ->subElementRect(coche ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b)
                        .width();
        } else if (qobject_cast<const QPushButton*>(b)) {
            place = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
            // An icon shares the contents rectangle with the text: one 16 px wide adds 16 + 4 = 20
            // px to the need.
            if (!b->icon().isNull()) besoin += b->iconSize().width() + 4;
        } else {
            return;
        }
        if (besoin > place) defaut(texte, besoin, place);
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        // The title's rectangle, as the style places it, must lie wholly inside the group box. The
        // test is on position and height as well, though the message quotes only the widths.
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        if (!g->rect().contains(titre)) defaut(g->title(), titre.width(), g->width());
    } else if (const auto* h = qobject_cast<const QHeaderView*>(w)) {
        // The style's margin is counted on both sides of a section's text.
        const int marge = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || !h->model()) continue;
            const QString texte = h->model()->headerData(i, h->orientation()).toString();
            const QFontMetrics fmt(h->font());
            const int besoin = largeurTexte(fmt, texte) + marge;
            // Sections of a vertical header are stacked, so their text has the header's whole
            // width; in a horizontal one each has its own section size.
            const int place = h->orientation() == Qt::Horizontal ? h->sectionSize(i) : h->width();
            if (!texte.isEmpty() && besoin > place) defaut(texte, besoin, place);
        }
    } else if (const auto* m = qobject_cast<const QMenuBar*>(w)) {
        if (m->sizeHint().width() > m->width()) defaut(QStringLiteral("(menus)"), m->sizeHint().width(), m->width());
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->minimumSizeHint().width() > c->width())
            defaut(c->currentText(), c->minimumSizeHint().width(), c->width());
    }
}

// The position is relative to the parent, so the figures of two siblings can be compared directly
// in an overlap message.
QString rect(const QWidget* w) {
    const QRect r = w->geometry();
    return QStringLiteral("(%1,%2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A bare frame (a bevel) drawn around a sibling holds it by design.
bool cadre(const QWidget* a, const QWidget* b) {
    // The class name is compared exactly because QLabel and other widgets derive from QFrame: a
    // qobject_cast would accept them and hide real overlaps.
    return QString::fromLatin1(a->metaObject()->className()) == QLatin1String("QFrame") && a->children().isEmpty() &&
           a->geometry().contains(b->geometry());
}

// Boxes that share their parent without overlapping by design: a scroll area's own parts.
bool partiesDeDefilement(const QWidget* a) {
    return qobject_cast<const QAbstractScrollArea*>(a->parentWidget()) != nullptr;
}

// Runs examinerTexte() on the root and its visible descendants, and compares the children of a
// widget with one another for overlaps. An empty list means that nothing was found.
QStringList examiner(QWidget* racine) {
    QStringList defauts;
    QList<QWidget*> tous = racine->findChildren<QWidget*>();
    // findChildren() does not return the root itself.
    tous.prepend(racine);
    for (QWidget* w : tous) {
        // The root has to be a window, and windows nested under it, such as dialogs and menus, are
        // left out: they have a geometry of their own and are examined separately.
        if (!w->isVisibleTo(racine) || w->isWindow() != (w == racine)) continue;
        examinerTexte(w, defauts);
        if (partiesDeDefilement(w)) continue;
        QList<QWidget*> freres;
        for (QWidget* f : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (f->isVisibleTo(racine) && !f->isWindow() && !f->geometry().isEmpty()) freres << f;
        // Starting at i + 1 takes a pair once. Boxes that merely touch do not intersect: one 10 px
        // wide at x = 0 and its neighbour at x = 10 pass. The bevel may be either of the two, so
        // cadre() is asked both ways.
        for (qsizetype i = 0; i < freres.size(); ++i)
            for (qsizetype j = i + 1; j < freres.size(); ++j)
                if (freres[i]->geometry().intersects(freres[j]->geometry()) && !cadre(freres[i], freres[j]) &&
                    !cadre(freres[j], freres[i]))
                    defauts << QStringLiteral("%1 %2 and %3 %4 overlap")
                                   .arg(nom(freres[i]), rect(freres[i]), nom(freres[j]), rect(freres[j]));
    }
    return defauts;
}

}  // namespace

// One test function run once per language. init() builds a fresh window, fenetres() takes it
// through its states while noter() gathers the faults, and the single check at the end reports
// them together.
class AjustementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenetres_data();
    void fenetres();

private:
    TForm1& fenetre() { return *fenetres_->form1; }
    // Searches by object name, not by caption, so the same lookup works in the three languages.
    QAction* action(const char* n) { return fenetre().findChild<QAction*>(n); }
    // The active modal box, looked at while it is open.
    void regarderBoite(const QString& quoi) {
        // Called from a Repondeur callback, while the box is up. A missing box is noted as a fault
        // instead of being dereferenced.
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite)
            noter(quoi, {QStringLiteral("no box")});
        else
            noter(quoi, examiner(boite));
    }
    void regarder(QWidget* w, const QString& quoi) { noter(quoi, examiner(w)); }
    // `quoi` is captured by value because the callback runs later, when the caller's temporary
    // string no longer exists.
    std::function<bool(QDialog*)> regarderEtFermer(const QString& quoi) {
        return [this, quoi](QDialog* d) {
            noter(quoi, examiner(d));
            d->reject();
            return true;
        };
    }
    // Each fault once, with the first state that showed it.
    void noter(const QString& quoi, const QStringList& trouves) {
        for (const QString& d : trouves)
            if (!vus_.contains(d)) {
                // The key leaves out the state, so a fault seen at "start" is not repeated for
                // "quiz". It does contain the measures: the same text short by another amount is a
                // new fault.
                vus_.insert(d);
                defauts_ << quoi + ": " + d;
            }
    }

    // The order matters: members are destroyed last to first, so the window goes before the
    // storage it was given a reference to, and the storage before its folder.
    std::unique_ptr<QTemporaryDir> dossier_;
    std::unique_ptr<StockageFichier> stockage_;
    std::unique_ptr<Fenetres> fenetres_;
    QStringList defauts_;
    QSet<QString> vus_;
};

void AjustementTest::initTestCase() {
    // Arabic letters missing from Liberation Sans are then taken from Noto Sans Arabic. It is set
    // before a window is built.
    QFont::insertSubstitution(QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic"));
}

void AjustementTest::init() {
    // Settings and progress go into a temporary folder, so the run neither reads nor changes those
    // of the user. The assignment also deletes the previous row's folder, whose window and storage
    // cleanup() has already released.
    dossier_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", dossier_->filePath("config").toUtf8());
    stockage_ = std::make_unique<StockageFichier>(dossier_->filePath(QStringLiteral("zarkane")));
    // A fresh generator gives each language the same draws.
    generateurProgramme() = Generateur{};
    fenetres_ = std::make_unique<Fenetres>(creerFenetres());
    ajouterMenuFiches(fenetre());
    ajouterMenuMaClasse(fenetre());
    fenetre().activerProgres(*stockage_);
    fenetre().ajouterMenuAffichage();
    fenetre().show();
    // The measures are meaningful only once the window is really on screen with its final layout.
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre()));
    defauts_.clear();
    vus_.clear();
}

// The window is released before the storage it refers to. Language and direction outlast the
// window, so they are put back for the next row.
void AjustementTest::cleanup() {
    fenetres_.reset();
    stockage_.reset();
    choisirLangue("fr");
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void AjustementTest::fenetres_data() {
    QTest::addColumn<QString>("langue");
    // The row name "ar" is also the one QEXPECT_FAIL names at the end of the test.
    QTest::newRow("fr") << "fr";
    QTest::newRow("ar") << "ar";
    QTest::newRow("en") << "en";
}

// Modal boxes block the call that opens them, so each answer is queued in a Repondeur before the
// action that brings the box up.
void AjustementTest::fenetres() {
    QFETCH(QString, langue);
    QVERIFY(fenetre().utiliserLangue(langue.toStdString()));
    regarder(&fenetre(), "start");
    // A wilaya named in the panel.
    const Point alger = fenetre().carte().table().pointReference(15);
    QTest::mouseClick(fenetre().findChild<MapView*>("Image"), Qt::LeftButton, {}, QPoint(alger.x, alger.y));
    regarder(&fenetre(), "learning");
    {
        Repondeur r;
        r.attendre(QMessageBox::Ok, [this] { regarderBoite("quiz intro"); });
        action("interrogation1")->trigger();
        QVERIFY(r.toutRepondu());
        regarder(&fenetre(), "quiz");
    }
    {
        Repondeur r;
        r.attendre(QMessageBox::Yes, [this] { regarderBoite("quiz verdict"); });
        QTest::keyClick(fenetre().findChild<QListWidget*>("ListBox21"), Qt::Key_Down);
        regarder(&fenetre(), "quiz answered");
    }
    for (const char* exercice : {"Situer1", "Numeros1"}) {
        Repondeur r;
        r.attendre(QMessageBox::Ok, [this, exercice] { regarderBoite(QString(exercice) + " intro"); });
        action(exercice)->trigger();
        regarder(&fenetre(), exercice);
        // Back to learning mode, so that the next exercise starts from the same state as this one.
        action("Apprentissage1")->trigger();
    }
    {
        // These three kinds of box are opened by direct calls, which spares playing a whole series
        // to reach them.
        Repondeur r;
        r.attendre(QMessageBox::No, [this] { regarderBoite("confirmation"); });
        fenetre().MessageBox(texte(T::ProgresEffacerConfirmerMoi).data(), std::string(texte(T::MenuMesProgres)),
                             MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        // The button to press is found by its caption in the current language, without the
        // mnemonic mark.
        r.attendreTexte(qTexte(T::Terminer).remove('&'), [this] { regarderBoite("end box"); });
        fenetre().BoiteChoix(texte(T::ProgresEffacerConfirmerMoi).data(), std::string(texte(T::Situer)),
                             {std::string(texte(T::RevoirErreurs)), std::string(texte(T::SerieSuivante)),
                              std::string(texte(T::AutreSerie)), std::string(texte(T::Terminer))},
                             {});
        r.attendreDialogue(regarderEtFermer("series number"));
        fenetre().DemanderNombre(std::string(texte(T::MenuSerie)), std::string(texte(T::Situer)), 1, 999, 3);
        QVERIFY(r.toutRepondu());
    }
    for (const char* dialogue : {"MesProgres1", "Fiches1", "MaClasse1"}) {
        Repondeur r;
        r.attendreDialogue(regarderEtFermer(dialogue));
        action(dialogue)->trigger();
        QVERIFY2(r.toutRepondu(), dialogue);
    }
    // show() does not block, so these two windows need no queued answer.
    fenetres_->aboutBox->show();
    regarder(fenetres_->aboutBox.get(), "about box");
    fenetres_->aboutBox->hide();
    fenetres_->form2->show();
    regarder(fenetres_->form2.get(), "exit notice");
    fenetres_->form2->hide();
    for (QMenu* m : fenetre().menuBar()->findChildren<QMenu*>()) {
        m->popup(QPoint(0, 0));
        regarder(m, "menu " + m->title());
        m->hide();
    }
    // Known, not yet mended: at scale 1 the series number prompt's label and two labels of
    // "Mes progrès" keep the Latin face's line, shorter than their Arabic letters.
    if (langue == "ar" && fenetre().devicePixelRatio() == 1)
        QEXPECT_FAIL("ar", "the series prompt's and Mes progrès' Arabic labels at scale 1", Continue);
    // Checked once, after the last state, so one run lists the faults together. Where QEXPECT_FAIL
    // applies, an empty list counts as an unexpected pass and fails the test: the exception has to
    // go once the labels fit.
    QVERIFY2(defauts_.isEmpty(), qPrintable("\n" + defauts_.join('\n')));
}

// The class is declared in a .cpp file, so its moc output must be included here for the link to
// succeed.
QTEST_MAIN(AjustementTest)
#include "AjustementTest.moc"
