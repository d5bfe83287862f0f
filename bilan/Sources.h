#pragma once

#include "Classe.h"

#include <string>
#include <vector>

namespace zarkane {

// The largest file read as a hand-in; a shared device's 40 pupils in every exercise hold well
// under a megabyte.
inline constexpr std::uintmax_t kTailleMaxFichierClasse = 8u << 20;

// Reads the named files and the files of the named folders (not their sub-folders nor hidden
// files, by name). What cannot be read goes to `refuses` with its reason. Each source is named
// by its path as given.
std::vector<SourceClasse> lireSources(const std::vector<std::string>& chemins, std::vector<FichierRefuse>& refuses);

// lireSources then lireClasse, the refusals of both together, in the order met.
Classe lireClasseDepuis(const std::vector<std::string>& chemins);

}  // namespace zarkane
