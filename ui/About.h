#pragma once

#include "DialogueOk.h"

#include <QHash>
#include <QRect>
#include <QSize>
#include <memory>

class QLabel;

namespace Ui {
class TAboutBox;
}

namespace zarkane {

// The about box: the logo, the program's name and version, the contact addresses and OK.
class TAboutBox : public DialogueOk {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    // Shows the two addresses in Label4 and Label5, always whole. The constructor shows
    // the ones set at build time.
    void afficherAdresses(const QString& courriel, const QString& web);

    // The credit of the maps drawn from OpenStreetMap, shown under the addresses while such a
    // map is the one in use (the box grows to hold it); hidden at start.
    void montrerCreditOsm(bool montrer);
    // The box's texts in the language in use, its components placed again (mirrored in a
    // right-to-left one).
    void appliquerTextes();

    // What the program keeps and where (`ou`: the file, or the browser's storage), above OK;
    // said once the program keeps progress.
    void direOuEstLeProgres(const QString& ou);

private:
    void placerComposants();

    std::unique_ptr<Ui::TAboutBox> ui;
    QSize tailleDessin;                  // client size as designed
    QHash<QWidget*, QRect> placeDessin;  // each component's rectangle as designed
    QLabel* creditOsm = nullptr;
    QLabel* ouProgres = nullptr;
    QString ouProgresChemin;
};

}  // namespace zarkane
