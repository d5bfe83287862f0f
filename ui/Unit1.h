#pragma once

#include "atlas/Carte.h"
#include "atlas/Editions.h"
#include "quiz/Modes.h"
#include "session/Ecran.h"
#include "session/Session.h"
#include "ui/AffichageCarte.h"
#include "ui/TexteQt.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QDialog;
class QMessageBox;

namespace Ui {
class TForm1;
}

namespace zarkane {

// The main window: the map, the list of names, the score panel and the menus. It reports
// every event to the Session and draws what the Session tells it (Ecran). Its jobs lie in
// Unit1.cpp (building and wiring), Panneau.cpp (the panel's labels), Menus.cpp (the menus) and
// Boites.cpp (the modal boxes).
class TForm1 : public QMainWindow, public Ecran {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr, const ColonnesSource& source = tableLivree());
    ~TForm1() override;

    // Ecran
    void setCaption(Etiquette label, const std::string& texte) override;
    void montrerNom(const std::string& nom, const std::string& autre) override;
    void remplirListe(const std::vector<LigneListe>& lignes) override;
    void ListBox21Select(std::int32_t r) override;
    // Row r's French name, as the list shows it before any Arabic one.
    std::string ListBox21Item(std::int32_t r) const;
    void ListBox21ChoixParValidation(bool actif) override;
    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags,
                            const std::string& description = {}) override;
    std::int32_t BoiteChoix(const std::string& texte, const std::string& titre, const std::vector<std::string>& boutons,
                            const std::string& description) override;
    std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                               std::int32_t max, std::int32_t valeur) override;
    void nommer(Lecteur quoi, const std::string& texte) override;
    void decrireLigne(std::int32_t ligne, const std::string& texte) override;
    void montrerCurseur(std::int32_t ligne, bool contourSeul) override;
    void montrerChrono(const std::string& texte) override;
    std::optional<std::int32_t> ChoisirEleve(const ChoixEleve& choix) override;
    void montrerEleve(const std::string& texte) override;
    void changerLangue(const Langue& langue) override;

    // The windows opened by "A propos de.." and "Quitter"; not owned.
    void setAboutBox(QDialog* boite) { aboutBox_ = boite; }
    void setExitNotice(QDialog* avis) { exitNotice_ = avis; }

    Session& session() { return *session_; }
    Carte& carte() { return session_->carte(); }
    // The display pictures, loaded if they were not yet.
    AffichageCarte& affichage() {
        affichage_->chargerEnAttente();
        return *affichage_;
    }
    Modes& modes() { return session_->modes(); }

    // The exercises' items, put after the two modes in "Mode" (behind a separator) by the
    // program's start-up.
    void ajouterMenuExercices();
    // The "Carte" menu, put between "Mode" and "Aide" by the program's start-up: the three
    // editions (the 48 checked at start) and the Arabic names.
    void ajouterMenuCarte();
    // Shows edition e (see Session::changerEdition). Refused while one of the modes' boxes is
    // open (returns false; the menu keeps showing the edition in use). The table given to the
    // constructor is the 48 edition's.
    bool changerEdition(Edition e);
    // The map's credit, in the status bar and through onCarteOsm, for the edition shown.
    void montrerCreditCarte();
    Edition edition() const { return session_->edition(); }
    // Each list row shows the French name then the Arabic one, the panel both; the
    // type-ahead still matches the French name.
    void afficherNomsArabes(bool oui);
    bool nomsArabes() const { return session_->nomsArabes(); }
    // The progress kept through `stockage` (not owned): "Mes progrès" and "Chronomètre" put after
    // the exercises in "Mode" (behind a separator) by the program's start-up.
    void activerProgres(Stockage& stockage);
    // Opens "Mes progrès"; returns once it is closed (a revision series started if asked).
    void MesProgres1Click();
    // The "Langue" menu, put between "Carte" and "Aide" by the program's start-up: one item per
    // language of the catalogue, named in its own words, French checked at first.
    void ajouterMenuLangue();
    // The interface in language `code` (see Session::changerLangue): the window mirrored for a
    // right-to-left one, the map not. Refused (false) while a box of the modes is open or for a
    // language the catalogue lacks; the menu keeps showing the language in use. Nothing is kept.
    bool utiliserLangue(std::string_view code);
    // As chosen in the menu: utiliserLangue, then the choice kept for the next start (a box says
    // when it cannot be).
    void choisirLangueMenu(const std::string& code);
    // The "Affichage" menu, put between "Langue" and "Aide" by the program's start-up: the
    // display sizes (the one in use checked) and the high contrast.
    void ajouterMenuAffichage();
    // As chosen in the menu: the size kept, then the program closed to start again at it (see
    // TailleAffichage.h), once the user agrees to lose a score or an exercise under way. Refused
    // while a box of the modes is open; the menu keeps showing the size in use.
    void choisirTailleMenu(int pourcent);
    // Whether the window closed to start again at another size (the start-up starts it).
    bool redemarrageDemande() const { return redemarrer_; }
    // What a new start carries over: the language, the edition and the names shown, as text
    // read back by reprendre (an unknown or malformed part is ignored).
    std::string etatDeReprise() const;
    void reprendre(const std::string& etat);
    // Navy captions and darker reds on the panel, as the page's; false is the form's look.
    void utiliserContraste(bool eleve);
    bool contrasteEleve() const { return contraste_; }
    // The font of the boxes and the progress view: widgets size their text by their font's own
    // line, and the interface's Latin face is far shorter than the Arabic letters it borrows, so
    // in Arabic the Arabic face leads and the boxes are as tall as what they show.
    QFont policeDesBoites() const;
    // Told when the language changed, for the other windows' texts.
    std::function<void()> onLangue;
    // Told whether the map in use is drawn from OpenStreetMap (the about box shows its credit).
    std::function<void(bool osm)> onCarteOsm;

public slots:
    void Quitter1Click();
    void Aproposde1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* label(Etiquette e) const;
    void appliquerTextes();
    void relier();
    void donnerIconesBoutons(QMessageBox& boite);
    void ecrireNomPanneau();
    void ajusterEtiquette(Etiquette e, QLabel* l);
    void ajusterLegende(QLabel* l);
    void redresserLegendes(bool droites);
    void degagerEtiquettes();
    void tenirDansLaBarre(QLabel* l);
    void cocherEdition();
    void cocherLangue();
    void cocherTaille();
    void remplacerCarte(const std::string& fichier, const TableWilayas& table,
                        const std::function<void(Bitmap)>& remplacer);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Session> session_;
    std::unique_ptr<AffichageCarte> affichage_;
    QString nomPrincipal_;  // Label10 as the session last told it
    QString nomAutre_;
    // The map's and the list's own descriptions, and whether an exercise's text stands for them.
    QString aideCarte_;
    QString aideListe_;
    bool enExercice_ = false;
    QMenu* menuCarte_ = nullptr;
    class QAction* chronometre_ = nullptr;
    QLabel* chrono_ = nullptr;  // the stopwatch in the status bar
    QLabel* eleve_ = nullptr;   // the pupil of the running exercise, in the status bar
    class QTimer* tic_ = nullptr;
    QMenu* menuLangue_ = nullptr;
    QMenu* menuAffichage_ = nullptr;
    QMenu* menuTaille_ = nullptr;
    bool redemarrer_ = false;
    bool contraste_ = false;
    bool miroir_ = false;
    int yLabel10_ = 0;  // Label10's top in Panel3, as the form places it  // the form's places mirrored (right to left)
    QDialog* aboutBox_ = nullptr;
    QDialog* exitNotice_ = nullptr;
    // The message boxes' button icons, made once; keyed by the style's picture number.
    QHash<int, QIcon> iconesBoutons_;
    // The panel's labels' fonts as the form sets them, before any narrowing.
    QHash<const QLabel*, QFont> policesOrigine_;
    // Their places as the form sets them, x read left to right.
    QHash<const QLabel*, QPoint> placesOrigine_;
    QHash<const QLabel*, Qt::Alignment> alignementsOrigine_;
};

// The program's main window, created by the entry point.
extern TForm1* Form1;

}  // namespace zarkane
