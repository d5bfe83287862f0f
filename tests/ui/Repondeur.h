#pragma once

// Answers modal boxes from a script, so that no test waits on one. It polls for the active
// modal window; a box that the script does not expect is closed and counted as unexpected.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

namespace zarkane::test {

struct BoiteVue {
    QString titre;
    QString texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList boutons;
};

class Repondeur {
public:
    // An answer: a standard button to click, or none (0) to close the box by its close box.
    struct Reponse {
        QMessageBox::StandardButton bouton;
        std::function<void()> pendant;  // runs while the box is open, before the answer
        QString texte;                  // when not empty, the button with this text (no '&')
    };

    Repondeur() {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { examiner(); });
        minuterie_.start();
    }

    void attendre(QMessageBox::StandardButton bouton, std::function<void()> pendant = {}) {
        script_.push_back({bouton, std::move(pendant), {}});
    }

    // The button whose text reads `texte` (a box with buttons of its own).
    void attendreTexte(const QString& texte, std::function<void()> pendant = {}) {
        script_.push_back({QMessageBox::NoButton, std::move(pendant), texte});
    }

    const QList<BoiteVue>& vues() const { return vues_; }
    int inattendues() const { return inattendues_; }
    bool toutRepondu() const { return script_.empty(); }

private:
    void examiner() {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || boite->property("repondu").toBool()) return;
        boite->setProperty("repondu", true);
        BoiteVue vue{boite->windowTitle(), boite->text(), boite->icon(), {}};
        for (QAbstractButton* b : boite->buttons()) vue.boutons << b->text();
        vues_ << vue;
        if (script_.empty()) {
            ++inattendues_;
            boite->reject();
            return;
        }
        Reponse r = std::move(script_.front());
        script_.pop_front();
        if (r.pendant) r.pendant();
        if (!r.texte.isEmpty()) {
            for (QAbstractButton* b : boite->buttons())
                if (QString(b->text()).remove('&') == r.texte) {
                    b->click();
                    return;
                }
            ++inattendues_;  // no such button
            boite->reject();
        } else if (r.bouton == QMessageBox::NoButton)
            boite->close();
        else
            boite->button(r.bouton)->click();
    }

    QTimer minuterie_;
    std::deque<Reponse> script_;
    QList<BoiteVue> vues_;
    int inattendues_ = 0;
};

}  // namespace zarkane::test
