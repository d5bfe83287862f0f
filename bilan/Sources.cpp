/*
 * Loads the files a class is built from, given a mix of file and folder paths. lireSources expands
 * folders and passes each file to lireFichier, which adds either a source or a refusal, so one bad
 * path does not stop the rest. lireClasseDepuis then hands the sources to lireClasse and joins
 * both lists of refusals.
 */
#include "Sources.h"

#include "textes/Catalogue.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zarkane {

namespace fs = std::filesystem;

namespace {

std::string raisonLecture(const std::string& chemin, const std::string& cause) {
    return formater(T::ProgresRaisonLecture, {chemin, cause});
}

void lireFichier(const fs::path& p, const std::string& nom, std::vector<SourceClasse>& sources,
                 std::vector<FichierRefuse>& refuses) {
    std::error_code e;
    const auto taille = fs::file_size(p, e);
    if (e) {
        refuses.push_back({nom, raisonLecture(nom, e.message())});
        return;
    }
    // Tested before the file is opened, so an oversized one is never loaded into memory.
    if (taille > kTailleMaxFichierClasse) {
        refuses.push_back({nom, std::string(texte(T::ProgresEtranger))});
        return;
    }
    std::ifstream f(p, std::ios::binary);
    if (!f) {
        refuses.push_back({nom, raisonLecture(nom, std::strerror(errno))});
        return;
    }
    // The extra parentheses keep this from being parsed as a function declaration. From here on
    // the local `texte` hides the catalogue function used above.
    std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Reaching the end of the file does not set bad(), so only a real read error is refused.
    if (f.bad()) {
        refuses.push_back({nom, raisonLecture(nom, std::strerror(errno))});
        return;
    }
    sources.push_back({nom, std::move(texte)});
}

}  // namespace

std::vector<SourceClasse> lireSources(const std::vector<std::string>& chemins, std::vector<FichierRefuse>& refuses) {
    std::vector<SourceClasse> sources;
    for (const std::string& chemin : chemins) {
        const fs::path p = fs::path(chemin);
        std::error_code e;
        const fs::file_status s = fs::status(p, e);
        if (e || !fs::exists(s)) {
            // A missing path may be reported without an error code; ENOENT then supplies the
            // wording.
            refuses.push_back({chemin, raisonLecture(chemin, e ? e.message() : std::strerror(ENOENT))});
            continue;
        }
        if (!fs::is_directory(s)) {
            lireFichier(p, chemin, sources, refuses);
            continue;
        }
        std::vector<fs::path> fichiers;
        fs::directory_iterator it(p, e), fin;
        if (e) {
            refuses.push_back({chemin, raisonLecture(chemin, e.message())});
            continue;
        }
        for (; it != fin; it.increment(e)) {
            const fs::path& f = it->path();
            const std::string nom = f.filename().string();
            // Skipping names with a leading dot also leaves out the temporary files of
            // ecrireFichierEntier.
            if (nom.empty() || nom[0] == '.') continue;
            std::error_code ef;
            if (it->is_regular_file(ef)) fichiers.push_back(f);
        }
        // Folder iteration has no set order; sorting makes the order of sources and refusals
        // repeatable.
        std::sort(fichiers.begin(), fichiers.end());
        for (const fs::path& f : fichiers) lireFichier(f, f.string(), sources, refuses);
    }
    return sources;
}

Classe lireClasseDepuis(const std::vector<std::string>& chemins) {
    std::vector<FichierRefuse> refuses;
    const std::vector<SourceClasse> sources = lireSources(chemins, refuses);
    Classe c = lireClasse(sources);
    // The refusals of reading come first, then those of lireClasse, whose own list is replaced by
    // the joined one.
    refuses.insert(refuses.end(), std::make_move_iterator(c.refuses.begin()), std::make_move_iterator(c.refuses.end()));
    c.refuses = std::move(refuses);
    return c;
}

}  // namespace zarkane
