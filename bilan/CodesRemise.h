#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zarkane {

// A hand-in as the texts of QR codes, for devices that share no folder. The shell deflates the
// hand-in first (zlib's format: the desktop's zlib, the page's CompressionStream); here the
// deflated bytes go into base 45 (RFC 9285), whose characters are all in the QR code's
// alphanumeric set: 5.5 bits a character, 8.25 bits a byte, against 8 in the code's byte mode,
// and no character set for a reader to guess. Each code reads
//   ZK1:<id>:<part>/<parts>:<base 45>
// id: 8 hexadecimal digits of the deflated bytes' hash, so that parts of two pupils' codes
// scanned in turn are never mixed.
//
// The largest hand-in met (a pupil after 1,000 series in all six exercises) is 14.6 kB, 4.2 kB
// deflated, 6,350 characters: four codes, each at most version 27 (125 modules a side) at error
// correction M (15 % of a code may be lost to glare or a screen's moiré), which a phone's camera
// reads off a tablet's screen. A 10 kB hand-in takes three or four; a term's, one or two.
inline constexpr std::size_t kCaracteresParCode = 1590;
// More parts than any hand-in needs: a code claiming more is not ours.
inline constexpr int kPartiesMax = 64;

std::string base45(std::string_view octets);
std::optional<std::string> depuisBase45(std::string_view texte);

// The codes' texts for deflated bytes, parts of equal length.
std::vector<std::string> codesDeRemise(std::string_view deflate);

// Codes read one after another, in any order, of one pupil or several, some read twice.
class AssemblageCodes {
public:
    enum class Lu {
        Etranger,  // not a hand-in's code
        Partie,    // a new part; more are awaited
        DejaLu,    // a part (or a whole hand-in) read before
        Complet,   // the last part: `deflate` holds the whole
    };
    struct Resultat {
        Lu lu = Lu::Etranger;
        std::string id;
        int partie = 0, parties = 0;  // from 1
        std::string deflate;          // Complet only
    };
    Resultat ajouter(std::string_view code);

    struct Attente {
        std::string id;
        int parties = 0;
        std::vector<int> manquantes;  // from 1
    };
    // Hand-ins begun and not complete.
    std::vector<Attente> enAttente() const;

private:
    struct Parts {
        int parties = 0;
        std::map<int, std::string> lues;  // part → its bytes
    };
    std::map<std::string, Parts> debutees_;
    std::set<std::string> completes_;
};

}  // namespace zarkane
