#pragma once

#include "Progres.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace zarkane {

// The kept progress as text, one record a line (UTF-8, '\n'):
//
//   zarkane-progres 1
//   eleve <name, possibly empty>
//   carnet <48|58|69> <situer|numeros>
//   record <best time at 10 of 10, ms>
//   w <row> <asked> <right> <last answers: j/f oldest first, "-" for none> [<row given>:<times> ...]
//   fin <number of lines before this one>
//
// "carnet" lines belong to the "eleve" above them, "record" and "w" lines to the "carnet" above
// them. A later version of the program writes a higher number on the first line; this one reads
// only its own and says the file is newer rather than guessing.
inline constexpr int kVersionFormatProgres = 1;

enum class CauseIllisible {
    Tronque,   // the end line is missing or counts other lines: the write was cut short
    Etranger,  // not a progress file, or a broken one
    Recent,    // written by a newer version of the program
};

class ErreurProgres : public std::runtime_error {
public:
    ErreurProgres(CauseIllisible cause, const std::string& detail) : std::runtime_error(detail), cause_(cause) {}
    CauseIllisible cause() const { return cause_; }

private:
    CauseIllisible cause_;
};

std::string ecrireProgres(const Progres& p);
// Throws ErreurProgres; accepts only what ecrireProgres writes, within the editions' rows.
// An empty text is an empty progress (a file not yet written).
Progres lireProgres(std::string_view texte);

// A pupil's name as it may be kept: trimmed, no control character, at most 40 bytes; empty when
// it is none of that.
std::string nomEleveValide(std::string_view nom);

}  // namespace zarkane
