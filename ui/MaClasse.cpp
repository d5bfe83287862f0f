/*
 * Shows a teacher the results of a whole class as a coloured map, a legend, lists and a table, and
 * prints them. Files, folders, dropped paths and QR images add to the dialog's stored sources,
 * then relire() rebuilds the class from them and refills the exercise box. actualiser() composes
 * the report for the exercise chosen there and fills the widgets. A click on the map goes through
 * the onLigne callback to montrerLigne(), which describes one wilaya. Actions that may throw run
 * inside executerGarde(), so an error ends in a message box.
 */
#include "MaClasse.h"

#include "impression/DessinBilan.h"
#include "impression/DessinFiche.h"

#include "bilan/Sources.h"
#include "ui/CodesQr.h"
#include "ui/Erreurs.h"
#include "ui/TexteQt.h"
#include "ui/Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace zarkane {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Joins the names with commas; with no name it gives a text saying so, so the sentence built
// around it is never left with a gap.
QString liste(const std::vector<std::string>& noms) {
    if (noms.empty()) return qTexte(T::MaClassePersonne);
    QStringList l;
    for (const auto& n : noms) l << q(n);
    return l.join(QStringLiteral(", "));
}

}  // namespace

CarteClasse::CarteClasse(QWidget* parent) : QWidget(parent) {
    setMinimumSize(300, 297);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps its own copy of the bands because painting happens later, when Qt delivers the paint event
// that update() asks for.
void CarteClasse::montrer(Edition edition, std::vector<BandeClasse> bandes) {
    edition_ = edition;
    bandes_ = std::move(bandes);
    update();
}

// Both the drawing and the click test start from this rectangle; if they used different ones,
// clicks would land beside the wilayas drawn.
QRectF CarteClasse::cadre() const { return QRectF(rect()).adjusted(4, 4, -4, -4); }

void CarteClasse::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (bandes_.empty()) return;
    // Line widths in millimetres on paper: about 4 screen pixels a millimetre.
    dessinerCarteClasse(p, carteVectorielle(edition_), bandes_, cadre(), 4.0);
}

QPointF CarteClasse::versEcran(PointCarte m) const {
    // As dessinerCarteClasse places the map: centred across, at the top.
    const CarteVectorielle& c = carteVectorielle(edition_);
    // The smaller ratio keeps the whole map inside the frame. With a 584 by 578 map in a 300 by
    // 297 widget, the frame is 292 by 289 from (4, 4), the scale is 0.5, and map point (100, 100)
    // falls at (54, 54).
    const QRectF f = cadre();
    const double s = std::min(f.width() / c.largeur, f.height() / c.hauteur);
    return {f.center().x() - c.largeur * s / 2 + m.x * s, f.top() + m.y * s};
}

// Gives the zero-based row of the wilaya under a widget point, or -1 outside them all or while the
// map is empty.
std::int32_t CarteClasse::ligneA(QPointF point) const {
    if (bandes_.empty()) return -1;
    const CarteVectorielle& c = carteVectorielle(edition_);
    // versEcran() only scales and shifts, so the images of (0, 0) and (1, 1) are enough to invert
    // it. If they fall at (4, 4) and (4.5, 4.5), a click at (54, 54) gives 50 / 0.5 = 100 on both
    // axes.
    const QPointF o = versEcran({0, 0}), un = versEcran({1, 1});
    const QPointF m((point.x() - o.x()) / (un.x() - o.x()), (point.y() - o.y()) / (un.y() - o.y()));  // map pixels
    for (std::size_t r = 0; r < c.wilayas.size(); ++r) {
        // All the loops of a wilaya go into one path. Its default odd-even filling makes a loop
        // lying inside another count as a hole.
        QPainterPath chemin;
        for (const auto& b : c.wilayas[r].boucles) {
            chemin.moveTo(b[0].x, b[0].y);
            for (std::size_t i = 1; i < b.size(); ++i) chemin.lineTo(b[i].x, b[i].y);
            chemin.closeSubpath();
        }
        if (chemin.contains(m)) return static_cast<std::int32_t>(r);
    }
    return -1;
}

void CarteClasse::mousePressEvent(QMouseEvent* event) {
    const std::int32_t r = ligneA(event->position());
    if (r >= 0 && onLigne) onLigne(r);
}

MaClasse::MaClasse(Edition edition, QWidget* parent) : QDialog(parent), edition_(edition) {
    setObjectName(QStringLiteral("MaClasse"));
    // The menu caption ends in an ellipsis, which has no place in a window title.
    setWindowTitle(qTexte(T::MenuMaClasse).remove(QStringLiteral("…")));
    setAcceptDrops(true);
    auto* fichiers = new QPushButton(qTexte(T::MaClasseOuvrirFichiers));
    auto* dossier = new QPushButton(qTexte(T::MaClasseOuvrirDossier));
    auto* codes = new QPushButton(qTexte(T::MaClasseLireCodes));
    codes->setObjectName(QStringLiteral("lireCodes"));
    carnet_ = new QComboBox;
    carnet_->setObjectName(QStringLiteral("carnet"));
    imprimer_ = new QPushButton(qTexte(T::MaClasseImprimer));
    imprimer_->setObjectName(QStringLiteral("imprimer"));
    auto* haut = new QHBoxLayout;
    haut->addWidget(fichiers);
    haut->addWidget(dossier);
    haut->addWidget(codes);
    haut->addWidget(carnet_, 1);
    haut->addWidget(imprimer_);

    eleves_ = new QLabel(qTexte(T::MaClasseVide));
    eleves_->setWordWrap(true);
    carte_ = new CarteClasse;
    carte_->setObjectName(QStringLiteral("carteClasse"));
    carte_->onLigne = [this](std::int32_t r) { montrerLigne(r); };
    legende_ = new QLabel;
    moins_ = new QLabel;
    confusions_ = new QLabel;
    for (QLabel* l : {legende_, moins_, confusions_}) {
        l->setWordWrap(true);
        l->setTextFormat(Qt::RichText);
        l->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    }
    auto* colonne = new QVBoxLayout;
    colonne->addWidget(legende_);
    colonne->addWidget(moins_);
    colonne->addWidget(confusions_);
    colonne->addStretch(1);
    auto* milieu = new QHBoxLayout;
    milieu->addWidget(carte_, 3);
    milieu->addLayout(colonne, 2);

    detail_ = new QLabel;
    detail_->setObjectName(QStringLiteral("detail"));
    detail_->setWordWrap(true);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    table_ = new QTableWidget;
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    remarques_ = new QLabel;
    remarques_->setObjectName(QStringLiteral("remarques"));
    remarques_->setWordWrap(true);
    auto* boutons = new QDialogButtonBox;
    boutons->addButton(qTexte(T::ProgresFermer), QDialogButtonBox::RejectRole);

    auto* l = new QVBoxLayout(this);
    l->addLayout(haut);
    l->addWidget(eleves_);
    l->addLayout(milieu, 3);
    l->addWidget(detail_);
    l->addWidget(table_, 2);
    l->addWidget(remarques_);
    l->addWidget(boutons);
    resize(900, 820);

    connect(fichiers, &QPushButton::clicked, this, [this] {
        const QStringList f =
            QFileDialog::getOpenFileNames(this, qTexte(T::MaClasseOuvrirFichiers), {}, qTexte(T::MaClasseFiltre));
        // The file dialog runs before the guard; an empty list means it was cancelled, and nothing
        // is read again.
        if (!f.isEmpty()) executerGarde([&] { ouvrir(f); });
    });
    connect(dossier, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, qTexte(T::MaClasseOuvrirDossier));
        if (!d.isEmpty()) executerGarde([&] { ouvrir({d}); });
    });
    connect(codes, &QPushButton::clicked, this, [this] {
        const QStringList f =
            QFileDialog::getOpenFileNames(this, qTexte(T::MaClasseLireCodes), {}, qTexte(T::MaClasseFiltreImages));
        if (!f.isEmpty()) executerGarde([&] { lireCodes(f); });
    });
    // Also fires when the program changes the index, which is why relire() blocks the box's
    // signals while refilling it.
    connect(carnet_, &QComboBox::currentIndexChanged, this, [this] { executerGarde([&] { actualiser(); }); });
    connect(imprimer_, &QPushButton::clicked, this, [this] { executerGarde([&] { imprimer(); }); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Must stay last: it writes to the widgets created above and shows the dialog's empty state.
    actualiser();
}

// Paths add up from one call to the next. A path already held is not added twice, but it is still
// read again, so a changed file is picked up.
void MaClasse::ouvrir(const QStringList& chemins) {
    for (const QString& c : chemins)
        if (!chemins_.contains(c)) chemins_ << c;
    relire();
}

// Feeds one scanned code to the assembly and returns its verdict. Only the code that completes a
// set goes further: its data is inflated, up to the size limit, and kept as a source. If inflating
// fails, a refusal is stored instead, and the result is still Complet.
AssemblageCodes::Lu MaClasse::ajouterCode(const std::string& code) {
    const AssemblageCodes::Resultat r = assemblage_.ajouter(code);
    if (r.lu != AssemblageCodes::Lu::Complet) return r.lu;
    const std::string nom = formater(T::MaClasseSourceCode, {r.id});
    // The variable hides the function texte(), in the else branch too, hence the qualified call
    // there.
    if (auto texte = inflater(r.deflate, kTailleMaxFichierClasse))
        codes_.push_back({nom, std::move(*texte)});
    else
        refusCodes_.push_back({nom, std::string(zarkane::texte(T::MaClasseCodeIllisible))});
    return r.lu;
}

// Reads the codes of each image, then rebuilds the class once at the end. An image that cannot be
// loaded is treated like one without codes: both leave a refusal under the image's path.
void MaClasse::lireCodes(const QStringList& images) {
    for (const QString& chemin : images) {
        const QImage image(chemin);
        const std::vector<std::string> lus = image.isNull() ? std::vector<std::string>() : lireCodesQr(image);
        bool remise = false;
        // The call stands left of the || so that it runs for each code. The other way round, the
        // codes after the first accepted one would be skipped.
        for (const std::string& code : lus) remise = ajouterCode(code) != AssemblageCodes::Lu::Etranger || remise;
        if (!remise)
            refusCodes_.push_back(
                {QDir::toNativeSeparators(chemin).toStdString(), std::string(texte(T::MaClasseCodeAucun))});
    }
    relire();
}

// One line for each set of codes still incomplete. With parts 2 and 3 of 4 missing, the text
// receives "2, 3" and "4".
QStringList MaClasse::enAttente() const {
    QStringList l;
    for (const AssemblageCodes::Attente& a : assemblage_.enAttente()) {
        std::string manquantes;
        for (int i : a.manquantes) manquantes += (manquantes.empty() ? "" : ", ") + std::to_string(i);
        l << q(formater(T::MaClasseCodeManque, {manquantes, std::to_string(a.parties)}));
    }
    return l;
}

// Rebuilds the class from nothing, so sources are never counted on top of an earlier reading.
// Paths are read again from disk, while the contents obtained from codes come from memory.
void MaClasse::relire() {
    std::vector<std::string> c;
    for (const QString& s : chemins_) c.push_back(s.toStdString());
    std::vector<FichierRefuse> refuses;
    std::vector<SourceClasse> sources = lireSources(c, refuses);
    sources.insert(sources.end(), codes_.begin(), codes_.end());
    classe_ = lireClasse(sources);
    // lireClasse() has just replaced classe_, so the earlier refusals must be put back: files
    // first, then codes, then those it found itself.
    refuses.insert(refuses.end(), refusCodes_.begin(), refusCodes_.end());
    refuses.insert(refuses.end(), classe_.refuses.begin(), classe_.refuses.end());
    classe_.refuses = std::move(refuses);
    // The exercises the class has answers in; the one shown stays when it still has some.
    const QVariant avant = carnet_->currentData();
    // Clearing and filling the box change its index; unblocked, each change would run actualiser()
    // on a half-filled box. It is called once below instead.
    const QSignalBlocker bloque(carnet_);
    carnet_->clear();
    std::vector<CleCarnet> cles = carnetsDeLaClasse(classe_);
    // With no answers at all the box still gets one entry, so there is a current exercise to
    // decode.
    if (cles.empty()) cles.push_back({edition_, Exercice::Situer});
    for (const CleCarnet& k : cles) {
        const QString nom = qTexte(k.exercice == Exercice::Situer ? T::Situer : T::Numeros) + QStringLiteral(" — ") +
                            qTexte(donneesEdition(k.edition).titre);
        // Edition and exercise share one integer, which actualiser() and montrerLigne() take apart
        // with / 2 and % 2. Edition 1 with exercise 1 is stored as 3, and 3 gives back 1 and 1.
        // This holds only while the exercise is 0 or 1, so a third one needs a new encoding in all
        // these places.
        carnet_->addItem(nom, static_cast<int>(k.edition) * 2 + static_cast<int>(k.exercice));
    }
    // Before the first filling there is no earlier choice, so the dialog's own edition is looked
    // for. A key no longer in the list gives -1, which becomes the first entry.
    const int i = carnet_->findData(avant.isValid() ? avant : QVariant(static_cast<int>(edition_) * 2));
    carnet_->setCurrentIndex(std::max(i, 0));
    actualiser();
}

// Redraws everything below the top row from classe_ and the chosen exercise, without reading any
// source. An empty class takes the short path, which blanks the widgets but still lists refusals
// and missing codes.
void MaClasse::actualiser() {
    imprimer_->setEnabled(!classe_.eleves.empty());
    table_->setRowCount(0);
    if (classe_.eleves.empty()) {
        // Without bands the map paints plain white and ligneA() answers -1, so clicks do nothing.
        carte_->montrer(edition_, {});
        eleves_->setText(qTexte(T::MaClasseVide));
        for (QLabel* l : {legende_, moins_, confusions_, detail_}) l->clear();
        QStringList r;
        for (const FichierRefuse& f : classe_.refuses) r << q(formater(T::BilanRefuse, {f.nom, f.raison}));
        r << enAttente();
        remarques_->setText(r.join(QLatin1Char('\n')));
        return;
    }
    const int v = carnet_->currentData().toInt();
    const CleCarnet cle{static_cast<Edition>(v / 2), static_cast<Exercice>(v % 2)};
    // Kept as a member because imprimer() prints this same content: the paper matches the exercise
    // on screen.
    contenu_ = composerBilan(classe_, bilanClasse(classe_, cle), langue());
    carte_->montrer(cle.edition, contenu_.bandes);
    eleves_->setText(q(contenu_.eleves));
    // These labels show rich text, so every inserted text is escaped; a bare < or & would
    // otherwise be taken as markup.
    QString legende = QStringLiteral("<b>%1</b><table>").arg(q(contenu_.legende).toHtmlEscaped());
    for (BandeClasse b : {BandeClasse::Personne, BandeClasse::MoinsDeLaMoitie, BandeClasse::MoinsDeTroisQuarts,
                          BandeClasse::TroisQuartsEtPlus, BandeClasse::PasDemandee}) {
        const QColor c = couleurBandeClasse(b);
        legende +=
            QStringLiteral(
                "<tr><td style='background:%1;border:1px solid black'>&nbsp;%2&nbsp;&nbsp;</td><td>&nbsp;%3</td></tr>")
                .arg(c.name(), b == BandeClasse::PasDemandee ? QStringLiteral("╱") : QString(),
                     q(contenu_.nomsBandes[static_cast<std::size_t>(b)]).toHtmlEscaped());
    }
    legende_->setText(legende + QStringLiteral("</table>"));
    auto bloc = [](const std::string& titre, const std::vector<std::string>& lignes) {
        QString h = QStringLiteral("<b>%1</b><br>").arg(q(titre).toHtmlEscaped());
        for (const auto& l : lignes) h += q(l).toHtmlEscaped() + QStringLiteral("<br>");
        return h;
    };
    moins_->setText(bloc(contenu_.titreMoinsConnues, contenu_.moinsConnues));
    confusions_->setText(bloc(contenu_.titreConfusions, contenu_.confusions));
    // The columns must exist before their headers are set, as labels beyond the column count are
    // ignored. Each row of contenu_.lignes must hold at least as many cells as there are columns.
    table_->setColumnCount(static_cast<int>(contenu_.colonnes.size()));
    QStringList entetes;
    for (const auto& c : contenu_.colonnes) entetes << q(c);
    table_->setHorizontalHeaderLabels(entetes);
    table_->setRowCount(static_cast<int>(contenu_.lignes.size()));
    for (int i = 0; i < table_->rowCount(); ++i)
        for (int j = 0; j < table_->columnCount(); ++j) {
            auto* cellule =
                new QTableWidgetItem(q(contenu_.lignes[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]));
            if (j > 0) cellule->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
            table_->setItem(i, j, cellule);
        }
    QStringList r;
    for (const auto& m : contenu_.remarques) r << q(m);
    r << enAttente();
    remarques_->setText(r.join(QLatin1Char('\n')));
    // The sentence shown may belong to another exercise or an earlier state of the class.
    detail_->clear();
}

// Describes one wilaya for the exercise now chosen. The row counts from zero while the text shows
// it from one: row 15 appears as 16.
void MaClasse::montrerLigne(std::int32_t ligne) {
    if (classe_.eleves.empty()) return;
    const int v = carnet_->currentData().toInt();
    const CleCarnet cle{static_cast<Edition>(v / 2), static_cast<Exercice>(v % 2)};
    const DetailWilaya d = detailWilaya(classe_, cle, ligne);
    QString t = q(formater(T::MaClasseDetail, {std::to_string(ligne + 1), nomWilaya(cle.edition, ligne, langue()),
                                               liste(d.connaissent).toStdString(), liste(d.aReviser).toStdString(),
                                               liste(d.enCours).toStdString(), liste(d.jamais).toStdString()}));
    // Adds a second sentence, on the wilayas this one was taken for and by how many pupils, only
    // when there are some.
    if (!d.prisePour.empty()) {
        std::string prises;
        for (const auto& p : d.prisePour)
            prises += (prises.empty() ? "" : ", ") +
                      formater(T::MaClassePrise, {nomWilaya(cle.edition, p.ligne, langue()), std::to_string(p.eleves)});
        t += QLatin1Char(' ') + q(formater(T::MaClassePrisePour, {prises}));
    }
    detail_->setText(t);
}

QString MaClasse::detail() const { return detail_->text(); }

void MaClasse::dragEnterEvent(QDragEnterEvent* event) {
    // Accepts anything with URLs; whether they are local files is checked only at the drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MaClasse::dropEvent(QDropEvent* event) {
    QStringList chemins;
    for (const QUrl& u : event->mimeData()->urls())
        if (u.isLocalFile()) chemins << u.toLocalFile();
    // Without a local file the drop is left unaccepted and the class stays as it was.
    if (chemins.isEmpty()) return;
    event->acceptProposedAction();
    executerGarde([&] { ouvrir(chemins); });
}

// Prints the report last composed by actualiser(), which leaves the button disabled while the
// class is empty.
void MaClasse::imprimer() {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    imprimante.setFullPage(true);  // the report keeps its own margins
    imprimante.setDocName(q(contenu_.titre));
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() != QDialog::Accepted) return;
    QPainter p;
    // Thrown to the guard around the button's handler, which shows it with the printer's and the
    // output file's names.
    if (!p.begin(&imprimante))
        throw std::runtime_error(remplir(texte(T::FichesErreurEcriture), {imprimante.printerName().toStdString(),
                                                                          imprimante.outputFileName().toStdString()}));
    // Dots per millimetre, from dots per inch: 1200 / 25.4 is about 47.2.
    dessinerBilan(p, imprimante, contenu_, imprimante.resolution() / 25.4);
    p.end();
}

// Adds the entry that opens the dialog. A second call finds the action by its object name and does
// nothing, as does a window without the expected menu.
void ajouterMenuMaClasse(TForm1& fenetre) {
    auto* menu = fenetre.findChild<QMenu*>(QStringLiteral("Mode1"));
    if (!menu || fenetre.findChild<QAction*>(QStringLiteral("MaClasse1"))) return;
    auto* action = menu->addAction(qTexte(T::MenuMaClasse));
    action->setObjectName(QStringLiteral("MaClasse1"));
    QObject::connect(action, &QAction::triggered, &fenetre, [&fenetre] {
        executerGarde([&] {
            // Lives only while it is open, so the files and codes loaded are forgotten when it
            // closes.
            MaClasse vue(fenetre.edition(), &fenetre);
            vue.exec();
        });
    });
    // The previous callback is copied into the new one before being replaced, and runs first, so a
    // language change still reaches whoever had set it.
    fenetre.onLangue = [avant = fenetre.onLangue, action] {
        if (avant) avant();
        action->setText(qTexte(T::MenuMaClasse));
    };
}

}  // namespace zarkane
