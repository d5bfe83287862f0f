#pragma once

#include "session/Session.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace zarkane {

class AffichageCarte;
class Geographie;

// A band's fill, told apart without colour too: "not asked" light and plain, "to revise" a
// middle orange crossed by dark hatching, "known" a dark blue. `pas`: device pixels per map pixel.
QColor couleurBande(Bande b);
void peindreBande(QImage& image, const QRect& zone, Bande b, int pas);

// The map of "Mes progrès": each wilaya filled by its band; a press reports the wilaya's row.
class CarteProgres : public QWidget {
    Q_OBJECT
public:
    CarteProgres(const Geographie& geographie, const Bitmap& carte, AffichageCarte* affichage,
                 QWidget* parent = nullptr);
    void setBandes(std::vector<Bande> bandes);
    QSize sizeHint() const override;
    std::function<void(std::int32_t ligne)> onLigne;
    // What is drawn for a device pixel ratio (for tests and the greyscale check).
    QImage rendu(double ratio) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Geographie& geographie_;
    const Bitmap& carte_;
    AffichageCarte* affichage_;
    std::vector<Bande> bandes_;
};

// "Mes progrès": the chosen pupil's map of mastery in the edition in use, with its legend, the
// counts, the most confused wilayas, and the same as a list for a screen reader. "Réviser"
// closes it and starts a revision series; "Effacer mes progrès" asks first.
class MesProgres : public QDialog {
    Q_OBJECT
public:
    // `confirmer` asks a yes/no question (true: yes); `demanderNom` a pupil's name (none: cancelled).
    MesProgres(Session& session, AffichageCarte* affichage, Exercice exercice, QWidget* parent = nullptr);

    std::function<bool(const std::string& question)> confirmer;
    std::function<std::optional<std::string>()> demanderNom;
    std::function<void(const std::string& message)> informer;
    // Set when the dialog closed on "Réviser".
    std::optional<Exercice> revision() const { return revision_; }
    Exercice exercice() const;
    void actualiser();
    // The figures of row `ligne`, in the panel under the map and the list's selection.
    void montrerLigne(std::int32_t ligne);

private:
    void remplirEleves();

    Session& session_;
    CarteProgres* carte_;
    QComboBox* eleves_;
    QComboBox* exercices_;
    QLabel* fiche_;
    QLabel* reponses_;
    QLabel* comptes_;
    QLabel* record_;
    QLabel* confusions_;
    QLabel* rienGarde_;
    QListWidget* liste_;
    QPushButton* reviser_;
    QPushButton* effacer_;
    QPushButton* retirer_;
    std::optional<Exercice> revision_;
};

}  // namespace zarkane
