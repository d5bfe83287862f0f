#pragma once

#include "bilan/Classe.h"
#include "bilan/CodesRemise.h"
#include "bilan/Rapport.h"
#include "fiches/CarteVectorielle.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;
class QPushButton;

namespace zarkane {

// The class map: each wilaya filled by its class band from the edition's outlines; a press
// reports the wilaya's row.
class CarteClasse : public QWidget {
    Q_OBJECT
public:
    explicit CarteClasse(QWidget* parent = nullptr);
    void montrer(Edition edition, std::vector<BandeClasse> bandes);
    QSize sizeHint() const override { return {420, 416}; }
    std::function<void(std::int32_t ligne)> onLigne;
    // The row under a point of the widget; -1 outside every wilaya.
    std::int32_t ligneA(QPointF point) const;
    // Where a point of the map (its 1× picture's pixels) is drawn.
    QPointF versEcran(PointCarte m) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF cadre() const;
    Edition edition_ = Edition::Wilayas48;
    std::vector<BandeClasse> bandes_;
};

// "Mode › Ma classe…": the pupils' hand-ins, a shared device's progress files or folders of
// them (opened or dropped on the window) added up for one edition and exercise; prints the
// report. Keeps nothing: the files are the record.
class MaClasse : public QDialog {
    Q_OBJECT
public:
    explicit MaClasse(Edition edition, QWidget* parent = nullptr);
    // Adds files or folders to the class (read again together with those opened before).
    void ouvrir(const QStringList& chemins);
    // Reads the hand-ins' QR codes in pictures (one or several a picture, parts in any order).
    void lireCodes(const QStringList& images);
    // One code's text, as a reader gave it.
    AssemblageCodes::Lu ajouterCode(const std::string& code);
    const Classe& classe() const { return classe_; }
    const ContenuBilan& contenu() const { return contenu_; }
    void montrerLigne(std::int32_t ligne);
    QString detail() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void relire();
    QStringList enAttente() const;
    void actualiser();
    void imprimer();

    Edition edition_;
    QStringList chemins_;
    AssemblageCodes assemblage_;
    std::vector<SourceClasse> codes_;        // hand-ins read from QR codes
    std::vector<FichierRefuse> refusCodes_;  // pictures without a code, codes that do not inflate
    Classe classe_;
    ContenuBilan contenu_;
    CarteClasse* carte_;
    QComboBox* carnet_;
    QLabel* eleves_;
    QLabel* legende_;
    QLabel* moins_;
    QLabel* confusions_;
    QLabel* detail_;
    QLabel* remarques_;
    QTableWidget* table_;
    QPushButton* imprimer_;
};

class TForm1;

// Puts "Ma classe…" in the window's Mode menu; it follows the interface's language.
void ajouterMenuMaClasse(TForm1& fenetre);

}  // namespace zarkane
