#pragma once

#include "atlas/Carte.h"
#include "quiz/Fenetre.h"
#include "quiz/Modes.h"
#include "ui/AffichageCarte.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>

#include <memory>

class QLabel;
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

public slots:
    void Quitter1Click();
    void Aproposde1Click();

private:
    QLabel* label(Etiquette e) const;
    void nommerPourLecteur();
    void nommerScore(QLabel* valeur);
    void decrireLigneAffichee();
    void donnerIconesBoutons(QMessageBox& boite);

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<Carte> carte_;
    std::unique_ptr<Modes> modes_;
    std::unique_ptr<AffichageCarte> affichage_;
    QDialog* aboutBox_ = nullptr;
    QDialog* exitNotice_ = nullptr;
    // The message boxes' button icons, made once; keyed by the style's picture number.
    QHash<int, QIcon> iconesBoutons_;
};

// The program's main window, created by the entry point.
extern TForm1* Form1;

}  // namespace zarkane
