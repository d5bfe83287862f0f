#pragma once

#include "progres/Progres.h"

#include <optional>
#include <string>

namespace zarkane {

// A pupil's hand-in: a progress file holding that pupil alone, her first name as typed (none
// for the device's unnamed pupil) and her answers' counts and records. nullopt for a pupil
// the progress does not keep.
std::optional<std::string> remise(const Progres& progres, const std::string& nom);

// A file name for it, e.g. "zarkane-Amel.txt": letters of any script kept, what a file system
// may refuse ('/', '\\', ':', control characters, …) replaced by '_'.
std::string nomDeRemise(const std::string& nom);

}  // namespace zarkane
