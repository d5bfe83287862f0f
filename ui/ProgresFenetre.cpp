// The main window's part in the kept progress: its menu items, "Mes progrès", the stopwatch.
#include "Erreurs.h"
#include "MesProgres.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include "quiz/Reglages.h"

#include <QAccessible>
#include <QDateTime>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

namespace zarkane {

void TForm1::activerProgres(Stockage& stockage) {
    // The named action marks the set-up as done: a second call returns here, adding no second set
    // of items and leaving its `stockage` unused.
    if (findChild<QAction*>(QStringLiteral("MesProgres1"))) return;
    ui->Mode1->addSeparator();
    QAction* progres = ui->Mode1->addAction(qTexte(T::MenuMesProgres));
    progres->setObjectName(QStringLiteral("MesProgres1"));
    connect(progres, &QAction::triggered, this, [this] { executerGarde([&] { MesProgres1Click(); }); });
    QAction* changer = ui->Mode1->addAction(qTexte(T::MenuChangerEleve));
    changer->setObjectName(QStringLiteral("ChangerEleve1"));
    connect(changer, &QAction::triggered, this, [this] { executerGarde([&] { session_->changerEleve(); }); });
    chronometre_ = ui->Mode1->addAction(qTexte(T::MenuChronometre));
    chronometre_->setObjectName(QStringLiteral("Chronometre1"));
    chronometre_->setCheckable(true);
    connect(chronometre_, &QAction::toggled, this, [this](bool oui) {
        executerGarde([&] {
            session_->chronometre(oui);
            if (oui)
                tic_->start();
            else
                tic_->stop();
        });
    });

    // The pupil, then the stopwatch, at the bar's end.
    eleve_ = new QLabel(ui->StatusBar1);
    eleve_->setObjectName(QStringLiteral("Eleve"));
    eleve_->hide();
    ui->StatusBar1->addPermanentWidget(eleve_);
    chrono_ = new QLabel(ui->StatusBar1);
    chrono_->setObjectName(QStringLiteral("Chrono"));
    chrono_->hide();
    ui->StatusBar1->addPermanentWidget(chrono_);
    // The stopwatch's handler above reads tic_ when it runs, not when it is connected, so creating
    // the timer after the connection is enough.
    tic_ = new QTimer(this);
    tic_->setInterval(kTicChronoMs);
    connect(tic_, &QTimer::timeout, this, [this] { executerGarde([&] { session_->tic(); }); });
    // A steady clock: a change of the system's time does not change a round's.
    auto horloge = std::make_shared<QElapsedTimer>();
    horloge->start();
    // The function holds a share of the clock, which thus outlives this method. Values are
    // milliseconds since the start() above.
    session_->horloge = [horloge] { return static_cast<std::int64_t>(horloge->elapsed()); };
    // Comes last, once labels, timer and clock exist: montrerEleve and montrerChrono drop a text
    // that arrives before their label.
    session_->conserver(stockage);
}

void TForm1::montrerChrono(const std::string& texte) {
    if (!chrono_) return;
    chrono_->setText(QString::fromStdString(texte));
    chrono_->setAccessibleName(chrono_->text());
    chrono_->setVisible(!texte.empty());
}

// Said once by a screen reader when it changes (the session sends only changes).
void TForm1::montrerEleve(const std::string& texte) {
    if (!eleve_) return;
    eleve_->setText(QString::fromStdString(texte));
    // «É» and Arabic letters stand above the bar's line: a size smaller until the line fits.
    QFont police = QApplication::font();
    const int place = ui->StatusBar1->maximumHeight() - 5;  // the bar's frame and margins
    // QFontInfo gives a size in pixels even for a font set in points, whose own pixelSize() is -1.
    // From 15 px the loop tries 14, 13 and so on, and stops at 8 even if the line is still too
    // tall.
    for (int px = QFontInfo(police).pixelSize(); px > 8 && QFontMetrics(police).height() > place;)
        police.setPixelSize(--px);
    eleve_->setFont(police);
    eleve_->setAccessibleName(eleve_->text());
    eleve_->setVisible(!texte.empty());
    // Sent after the new name is set, so that a reader asking for it gets the new one. An empty
    // text hides the label and is not announced.
    if (!texte.empty() && QAccessible::isActive()) {
        QAccessibleEvent annonce(eleve_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&annonce);
    }
}

void TForm1::MesProgres1Click() {
    if (session_->boiteOuverte() || session_->arretee()) return;
    MesProgres vue(*session_, &affichage(), session_->exerciceProgres(), this);
    vue.setFont(policeDesBoites());
    vue.confirmer = [this](const std::string& question) {
        // "No" is the default button, so a stray Enter refuses; an answer other than Yes counts as
        // no.
        return MessageBox(question, std::string(texte(T::MenuMesProgres)),
                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    };
    vue.informer = [this](const std::string& message) {
        MessageBox(message, std::string(texte(T::MenuMesProgres)), MB_OK | MB_ICONINFORMATION);
    };
    vue.demanderNom = [this]() -> std::optional<std::string> {
        bool ok = false;
        const QString nom = QInputDialog::getText(this, qTexte(T::MenuMesProgres), qTexte(T::ProgresNomEleve),
                                                  QLineEdit::Normal, {}, &ok);
        // Tells a cancelled box from an empty name that was accepted: the latter goes back as an
        // empty string.
        if (!ok) return std::nullopt;
        return nom.toStdString();
    };
    // Blocks until the dialog closes, so the callbacks above never outlive the window they
    // capture.
    vue.exec();
    // Read once the dialog has closed, so the series does not start under a modal box.
    if (vue.revision()) session_->reviser(*vue.revision());
}

}  // namespace zarkane
