/*
 * Extracts one pupil's progress as a file text of its own and derives a file name from her name.
 */
#include "Remise.h"

#include "progres/Format.h"

namespace zarkane {

std::optional<std::string> remise(const Progres& progres, const std::string& nom) {
    const auto it = progres.eleves.find(nom);
    if (it == progres.eleves.end()) return std::nullopt;
    Progres seul;
    // Inserts a copy of the entry, name and data; `progres` is unchanged.
    seul.eleves.insert(*it);
    return ecrireProgres(seul);
}

std::string nomDeRemise(const std::string& nom) {
    std::string s;
    // Bytes of 0x80 and above pass untouched, which keeps UTF-8 letters whole.
    for (unsigned char c : nom)
        s += c < 0x20 || c == 0x7F ||
                     std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos
                 ? '_'
                 : static_cast<char>(c);
    // Not hidden, not "." or "..".
    while (!s.empty() && s.front() == '.') s.erase(0, 1);
    // A name made only of dots ends up empty and gives "zarkane-progres.txt".
    return "zarkane-" + (s.empty() ? std::string("progres") : s) + ".txt";
}

}  // namespace zarkane
