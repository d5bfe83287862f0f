#pragma once

#include "progres/Stockage.h"

#include <QString>

#include <functional>
#include <memory>

class QLockFile;

namespace zarkane {

// The progress kept in one file of a folder (by default the user's data folder:
// $XDG_DATA_HOME/zarkane/progres.txt on Linux). A write goes to a temporary file beside it,
// flushed to the disk, then renamed over it: a crash or a power cut leaves the old file or
// the new one, never a mix. A lock file keeps two copies of the program from writing at once.
class StockageFichier : public Stockage {
public:
    static constexpr const char* kNom = "progres.txt";

    // The user's data folder for the program.
    static QString dossierParDefaut();
    explicit StockageFichier(QString dossier = dossierParDefaut());
    ~StockageFichier() override;

    std::string lire() override;
    void ecrire(const std::string& texte) override;
    std::string mettreDeCote() override;
    void verrouiller() override;
    void deverrouiller() override;

    QString chemin() const;
    const QString& dossier() const { return dossier_; }
    // Called between the write of the temporary file and its rename (tests: a crash there).
    std::function<void()> avantRemplacement;

private:
    QString dossier_;
    std::unique_ptr<QLockFile> verrou_;
};

}  // namespace zarkane
