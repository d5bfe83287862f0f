#pragma once

#include "TypeAhead.h"

#include <QListWidget>

namespace zarkane {

// The visible list of names. It reports a choice by the user (mouse, arrow and page keys,
// type-ahead) through `choisie`, queued so that a modal box opened by the handler never runs
// inside the list's own mouse or key handling. Selection from the program reports nothing.
class ListeWilayas : public QListWidget {
    Q_OBJECT
public:
    explicit ListeWilayas(QWidget* parent = nullptr);

    void selectionnerParProgramme(int ligne);
    // true: arrows, page keys and type-ahead only select; a click on a row, Enter or Return
    // reports the choice. false: every change of the selection by the user is reported.
    void setChoixParValidation(bool actif) { parValidation_ = actif; }
    bool choixParValidation() const { return parValidation_; }
    // Gives row `ligne` the accessible description `texte` and takes it from every other row;
    // ligne -1 clears them all.
    void decrireLigne(int ligne, const QString& texte);
    TypeAhead& typeAhead() { return typeAhead_; }

    // Row `ligne` shows `francais`, and with a non-empty `arabe` that name on a second line in a
    // face that has Arabic; a screen reader reads both. The type-ahead matches `francais` only.
    void nommerLigne(int ligne, const QString& francais, const QString& arabe);
    QString nomDeLigne(int ligne) const;
    // Rows tall enough for two lines (the Arabic names), or the designed 13 pixels.
    void setDeuxLignes(bool oui);
    int hauteurLigne() const { return hauteurLigne_; }

signals:
    void choisie();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void signalerChoix();
    void choisirParFrappe(int ligne);
    QStringList lignes() const;

    TypeAhead typeAhead_;
    bool parProgramme_ = false;
    bool changeePendantAppui_ = false;
    bool appuiSurLaLigneChoisie_ = false;
    int hauteurLigne_;
    bool parValidation_ = false;
    bool secondClic_ = false;  // the release ending a double click
};

}  // namespace zarkane
