#pragma once

#include "progres/Stockage.h"

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace zarkane {

// The progress kept in one file of a folder (by default the user's data folder:
// $XDG_DATA_HOME/zarkane/progres.txt on Linux), written whole by ecrireFichierEntier (through
// a symbolic link to its target). Nothing is created before the first write. A lock file keeps
// two copies of the program from writing at once: a write waits for it up to kAttenteVerrou
// (a copy on a slow disk may hold it that long), and fails rather than write without it.
class StockageFichier : public Stockage {
public:
    static constexpr const char* kNom = "progres.txt";
    static constexpr int kAttenteVerrou = 20;  // seconds

    // The user's data folder for the program.
    static QString dossierParDefaut();
    explicit StockageFichier(QString dossier = dossierParDefaut());
    ~StockageFichier() override;

    std::string lire() override;
    void ecrire(const std::string& texte) override;
    std::string mettreDeCote() override;
    void verrouiller() override;
    void deverrouiller() override;
    std::string lieu() const override;

    QString chemin() const;
    const QString& dossier() const { return dossier_; }
    // Called between the write of the temporary file and its rename (tests: a crash there).
    std::function<void()> avantRemplacement;
    // How long a write waits for the lock, in ms (tests shorten it).
    int attenteVerrouMs = kAttenteVerrou * 1000;

private:
    bool prendreVerrou();
    int essaiCreation() const;
    void nettoyer();

    QString dossier_;
    std::unique_ptr<QLockFile> verrou_;
    bool verrouille_ = false;    // between verrouiller() and deverrouiller()
    bool verrouManque_ = false;  // verrouiller() waited in vain
    int erreurVerrou_ = 0;       // errno when the lock file could not be made at all
    bool nettoye_ = false;
};

}  // namespace zarkane
