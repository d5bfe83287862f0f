#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zarkane {

// A file operation that failed: the errno it failed with and its reason in the current
// language (raisonSysteme); what() is that reason.
class ErreurFichier : public std::runtime_error {
public:
    explicit ErreurFichier(int erreur);
    int erreur() const { return erreur_; }

private:
    int erreur_;
};

// Why a file operation failed, in the program's own words (the catalogue's), from an errno.
std::string raisonSysteme(int erreur);

// The file a write to `chemin` replaces: symbolic links followed, the last one possibly
// dangling (its target is then created). Throws ErreurFichier (ELOOP) past 40 links.
std::string cheminReel(const std::string& chemin);

// Replaces the file at `chemin` by `octets`, whole: they go to a temporary file of that write
// alone in the same folder, each byte checked written, flushed to the disk, then renamed over
// the file (over a link's target when `chemin` is a link). On any failure the old file is as
// it was and the temporary file is gone; throws ErreurFichier. `avantRenommage`, when given,
// runs between the flush and the rename (tests: a crash there).
void ecrireFichierEntier(const std::string& chemin, std::string_view octets,
                         const std::function<void()>& avantRenommage = {});

// Whether `nom` (a name in a folder) is a temporary file ecrireFichierEntier makes for a file
// named `cible` in the same folder: ".<cible>.<6 characters>.tmp".
bool estTemporaireDe(std::string_view nom, std::string_view cible);

// Removes the temporary file of the write under way, if there is one. Safe in a signal
// handler (one unlink of a fixed buffer).
void effacerTemporaireEnCours() noexcept;

// The whole of the file at `chemin`. Throws ErreurFichier (ENOENT when there is none, a
// dangling link included; EISDIR for a folder).
std::string lireFichierEntier(const std::string& chemin);

// Creates `dossier` and its missing parents (0700 for those made). Throws ErreurFichier.
void creerDossiers(const std::string& dossier);

}  // namespace zarkane
