#pragma once

#include "atlas/Carte.h"
#include "atlas/Editions.h"
#include "quiz/Fenetre.h"
#include "quiz/Modes.h"
#include "ui/AffichageCarte.h"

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

// The main window: the map, the list of names, the score panel and the menus. It forwards
// every event to the mode logic and answers it through the Fenetre operations.
class TForm1 : public QMainWindow, public Fenetre {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr, const ColonnesSource& source = tableLivree());
    ~TForm1() override;

    // Fenetre
    void setCaption(Etiquette label, const std::string& texte) override;
    std::int32_t ListBox21Count() const override;
    std::string ListBox21Item(std::int32_t r) const override;
    bool ListBox21Selected(std::int32_t r) const override;
    void ListBox21Select(std::int32_t r) override;
    std::int32_t MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) override;
    std::int32_t BoiteChoix(const std::string& texte, const std::string& titre,
                            const std::vector<std::string>& boutons) override;
    std::optional<std::int32_t> DemanderNombre(const std::string& texte, const std::string& titre, std::int32_t min,
                                               std::int32_t max, std::int32_t valeur) override;
    void ListBox21ChoixParValidation(bool actif) override;
    void decrireExercice(const std::string& texte) override;
    void montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) override;

    // The windows opened by "A propos de.." and "Quitter"; not owned.
    void setAboutBox(QDialog* boite) { aboutBox_ = boite; }
    void setExitNotice(QDialog* avis) { exitNotice_ = avis; }

    Carte& carte() { return *carte_; }
    // The display pictures, loaded if they were not yet.
    AffichageCarte& affichage() {
        affichage_->chargerEnAttente();
        return *affichage_;
    }
    Modes& modes() { return *modes_; }

    // The exercises' items, put after the two modes in "Mode" (behind a separator) by the
    // program's start-up.
    void ajouterMenuExercices();
    // The "Carte" menu, put between "Mode" and "Aide" by the program's start-up: the three
    // editions (the 48 checked at start) and the Arabic names.
    void ajouterMenuCarte();
    // Shows edition e: its picture and list, learning mode, the score at zero, an empty panel.
    // Refused while one of the modes' boxes is open (returns false; the menu keeps showing the
    // edition in use). The table given to the constructor is the 48 edition's.
    bool changerEdition(Edition e);
    Edition edition() const { return edition_; }
    // Each list row shows the French name then the Arabic one, the panel both; the
    // type-ahead still matches the French name.
    void afficherNomsArabes(bool oui);
    bool nomsArabes() const { return nomsArabes_; }
    // Told whether the map in use is drawn from OpenStreetMap (the about box shows its credit).
    std::function<void(bool osm)> onCarteOsm;

public slots:
    void Quitter1Click();
    void Aproposde1Click();

private:
    QLabel* label(Etiquette e) const;
    void nommerPourLecteur();
    void nommerScore(QLabel* valeur);
    void decrireLigneAffichee();
    void donnerIconesBoutons(QMessageBox& boite);
    void remplirListe();
    void ecrireNomPanneau();
    QString nomArabe(int ligne) const;
    int ligneDuNomAffiche() const;
    QString nomAfficheEntier() const;
    void installerExercices();
    void ajusterEtiquette(Etiquette e, QLabel* l);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Carte> carte_;
    std::unique_ptr<Modes> modes_;
    std::unique_ptr<AffichageCarte> affichage_;
    Edition edition_ = Edition::Wilayas48;
    bool nomsArabes_ = false;
    QString descriptionExercice_;  // the exercise's last text for the reader: question or verdict
    std::string nomAffiche_;       // the French name the modes last wrote into Label10
    QMenu* menuCarte_ = nullptr;
    QDialog* aboutBox_ = nullptr;
    QDialog* exitNotice_ = nullptr;
    // The message boxes' button icons, made once; keyed by the style's picture number.
    QHash<int, QIcon> iconesBoutons_;
    // The panel's labels' fonts as the form sets them, before any narrowing.
    QHash<const QLabel*, QFont> policesOrigine_;
};

// The program's main window, created by the entry point.
extern TForm1* Form1;

}  // namespace zarkane
