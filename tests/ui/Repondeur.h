#pragma once

// Answers modal boxes from a script, so that no test waits on one. It polls for the active
// modal window; a box that the script does not expect is closed and counted as unexpected.
// Other dialogs (a number prompt) are answered only by a script's action for them.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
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
    QString valeur;  // a prompt's field
};

class Repondeur {
public:
    // An answer: a standard button to click, or none (0) to close the box by its close box.
    struct Reponse {
        QMessageBox::StandardButton bouton;
        std::function<void()> pendant;  // runs while the box is open, before the answer
        QString texte;                  // when not empty, the button with this text (no '&')
        // For a dialog other than a message box: answers it; false when it is to stay open
        // for the next answer.
        std::function<bool(QDialog*)> dialogue;
    };

    Repondeur() {
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { examiner(); });
        minuterie_.start();
    }

    void attendre(QMessageBox::StandardButton bouton, std::function<void()> pendant = {}) {
        script_.push_back({bouton, std::move(pendant), {}, {}});
    }

    // The button whose text reads `texte` (a box with buttons of its own).
    void attendreTexte(const QString& texte, std::function<void()> pendant = {}) {
        script_.push_back({QMessageBox::NoButton, std::move(pendant), texte, {}});
    }

    // A dialog that is not a message box (a prompt); `agir` answers it.
    void attendreDialogue(std::function<bool(QDialog*)> agir, std::function<void()> pendant = {}) {
        script_.push_back({QMessageBox::NoButton, std::move(pendant), {}, std::move(agir)});
    }

    const QList<BoiteVue>& vues() const { return vues_; }
    int inattendues() const { return inattendues_; }
    bool toutRepondu() const { return script_.empty(); }

private:
    void examiner() {
        auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogue || dialogue->property("repondu").toBool()) return;
        auto* boite = qobject_cast<QMessageBox*>(dialogue);
        const bool action = !script_.empty() && script_.front().dialogue;
        if (!boite && !action) return;  // another dialog, left to whoever opened it
        vues_ << vueDe(dialogue);
        if (script_.empty()) {
            ++inattendues_;
            boite->setProperty("repondu", true);
            boite->reject();
            return;
        }
        Reponse r = std::move(script_.front());
        script_.pop_front();
        if (r.pendant) r.pendant();
        if (r.dialogue) {
            if (r.dialogue(dialogue)) dialogue->setProperty("repondu", true);
            return;
        }
        boite->setProperty("repondu", true);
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

    // A prompt's text is its label's, its value the text in its field.
    static BoiteVue vueDe(QDialog* dialogue) {
        if (auto* boite = qobject_cast<QMessageBox*>(dialogue)) {
            BoiteVue vue{boite->windowTitle(), boite->text(), boite->icon(), {}, {}};
            for (QAbstractButton* b : boite->buttons()) vue.boutons << b->text();
            return vue;
        }
        BoiteVue vue{dialogue->windowTitle(), {}, QMessageBox::NoIcon, {}, {}};
        if (auto* prompt = qobject_cast<QInputDialog*>(dialogue)) vue.texte = prompt->labelText();
        if (auto* champ = dialogue->findChild<QLineEdit*>()) vue.valeur = champ->text();
        if (auto* rangee = dialogue->findChild<QDialogButtonBox*>())
            for (QAbstractButton* b : rangee->buttons()) vue.boutons << b->text();
        return vue;
    }

    QTimer minuterie_;
    std::deque<Reponse> script_;
    QList<BoiteVue> vues_;
    int inattendues_ = 0;
};

}  // namespace zarkane::test
