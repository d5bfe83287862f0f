#include "Saisie.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zarkane {

namespace {

constexpr char32_t kRemplacement = 0xFFFD;
constexpr char32_t kZwj = 0x200D;

// The code point starting at texte[i]; i moves past it. A malformed or overlong sequence, a
// surrogate or a value past U+10FFFF gives U+FFFD for its first byte alone.
char32_t lire(std::string_view texte, std::size_t& i) {
    const auto octet = [&](std::size_t k) { return static_cast<unsigned char>(texte[k]); };
    const unsigned char o = octet(i);
    int suite = 0;
    char32_t c = 0;
    if (o < 0x80) {
        ++i;
        return o;
    }
    if (o >= 0xC2 && o <= 0xDF) {
        suite = 1;
        c = o & 0x1F;
    } else if (o >= 0xE0 && o <= 0xEF) {
        suite = 2;
        c = o & 0x0F;
    } else if (o >= 0xF0 && o <= 0xF4) {
        suite = 3;
        c = o & 0x07;
    } else {
        ++i;
        return kRemplacement;
    }
    if (i + static_cast<std::size_t>(suite) >= texte.size()) {
        ++i;
        return kRemplacement;
    }
    for (int k = 1; k <= suite; ++k) {
        const unsigned char s = octet(i + static_cast<std::size_t>(k));
        if ((s & 0xC0) != 0x80) {
            ++i;
            return kRemplacement;
        }
        c = (c << 6) | (s & 0x3F);
    }
    const char32_t minimum = suite == 2 ? 0x800 : suite == 3 ? 0x10000 : 0x80;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kRemplacement;
    }
    i += static_cast<std::size_t>(suite) + 1;
    return c;
}

// Full case folding (Unicode's C and F mappings) of Basic Latin, Latin-1 and Latin Extended-A,
// the blocks of the names' letters. Arabic has no case; a pupil's keyboard may give any form of
// alef (with hamza above or below, madda, wasla) and may add short vowels, tanwin, a hamza mark
// or a tatweel: the alefs are one letter, the marks and the tatweel nothing. The letters a pupil
// writes one for the other are one too: alef maqsura and yeh, teh marbuta and heh, yeh and waw
// with their hamza and without.
void plier(char32_t c, std::u32string& cle) {
    switch (c) {
    case 0x622:
    case 0x623:
    case 0x625:
    case 0x671: cle.push_back(0x627); return;
    case 0x649:
    case 0x626: cle.push_back(0x64A); return;
    case 0x629: cle.push_back(0x647); return;
    case 0x624: cle.push_back(0x648); return;
    case 0x640: return;
    }
    if ((c >= 0x64B && c <= 0x655) || c == 0x670) return;
    switch (c) {
    case 0xB5: cle.push_back(0x3BC); return;  // micro sign: Greek mu
    case 0xDF: cle.append(U"ss"); return;
    case 0x130: cle.append(U"i\u0307"); return;
    case 0x149: cle.append(U"\u02BCn"); return;
    case 0x178: cle.push_back(0xFF); return;
    case 0x17F: cle.push_back(U's'); return;
    }
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        cle.push_back(c + 0x20);
        return;
    }
    // Latin Extended-A: capitals at even code points, but at odd ones from U+0139 to U+0148
    // and from U+0179 to U+017E; U+0131 and U+0138 have none.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138) {
        const bool capitaleImpaire = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        cle.push_back(capitaleImpaire == (c % 2 == 1) ? c + 1 : c);
        return;
    }
    cle.push_back(c);
}

// The small letter that `lettre` (already folded) and the combining accent `accent` make
// together, or 0: the accents of French and of the other Latin-1 letters.
char32_t composer(char32_t lettre, char32_t accent) {
    struct Composee {
        char32_t accent;
        std::u32string_view lettres;
        std::u32string_view composees;
    };
    static constexpr Composee kComposees[] = {
        {0x300, U"aeiou", U"àèìòù"}, {0x301, U"aeiouy", U"áéíóúý"}, {0x302, U"aeiou", U"âêîôû"},
        {0x303, U"ano", U"ãñõ"},     {0x308, U"aeiouy", U"äëïöüÿ"}, {0x30A, U"a", U"å"},
        {0x327, U"c", U"ç"},
    };
    for (const Composee& k : kComposees)
        if (k.accent == accent)
            if (const auto p = k.lettres.find(lettre); p != std::u32string_view::npos) return k.composees[p];
    return 0;
}

// Marks that extend the character before them (Unicode's Grapheme_Cluster_Break Extend and
// ZWJ), for the scripts a name or a keyboard may bring.
bool prolonge(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kPlages[] = {
        {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
        {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F}, {0x0670, 0x0670},
        {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20F0},   {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
        {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
    };
    return std::any_of(std::begin(kPlages), std::end(kPlages),
                       [c](const auto& p) { return c >= p.first && c <= p.second; });
}

// Emoji that a U+200D joins into one character (Extended_Pictographic, its main blocks).
bool pictographique(char32_t c) {
    return (c >= 0x2600 && c <= 0x27BF) || (c >= 0x1F300 && c <= 0x1FAFF) || c == 0x00A9 || c == 0x00AE;
}

bool indicateurRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// Whether a name begins with the prefix (its key), or does after the Arabic article: a pupil
// looks for "الجزائر" under "ج". An alef with hamza ("إليزي") is no article.
bool nomCommencePar(std::string_view nom, std::u32string_view prefixe) {
    if (cleComparaison(nom).starts_with(prefixe)) return true;
    for (const std::string_view article : {"\u0627\u0644", "\u0671\u0644"})
        if (nom.starts_with(article)) return cleComparaison(nom.substr(article.size())).starts_with(prefixe);
    return false;
}

}  // namespace

std::u32string cleComparaison(std::string_view texte) {
    std::u32string cle;
    cle.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        const char32_t c = lire(texte, i);
        if (!cle.empty())
            if (const char32_t composee = composer(cle.back(), c)) {
                cle.back() = composee;
                continue;
            }
        plier(c, cle);
    }
    return cle;
}

bool commencePar(std::string_view texte, std::string_view prefixe) {
    return cleComparaison(texte).starts_with(cleComparaison(prefixe));
}

bool motCommencePar(std::string_view texte, std::string_view filtre) {
    const std::u32string cle = cleComparaison(filtre);
    if (cle.empty()) return true;
    // Words begin at the start and after a space, a hyphen or an apostrophe (ASCII: UTF-8
    // never uses these bytes inside a character).
    for (std::size_t debut = 0; debut < texte.size();) {
        if (nomCommencePar(texte.substr(debut), cle)) return true;
        const std::size_t fin = texte.find_first_of(" -'", debut);
        if (fin == std::string_view::npos) break;
        debut = fin + 1;
    }
    return false;
}

void retirerDernierCaractere(std::string& texte) {
    std::vector<std::pair<std::size_t, char32_t>> points;  // byte offset, code point
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t debut = i;
        points.emplace_back(debut, lire(texte, i));
    }
    if (points.empty()) return;
    const auto point = [&](std::size_t k) { return points[k].second; };
    std::size_t i = points.size() - 1;
    while (i > 0 && prolonge(point(i))) --i;
    // An emoji joined to the one before it by U+200D (and that one's own marks).
    while (pictographique(point(i)) && i >= 2 && point(i - 1) == kZwj) {
        std::size_t j = i - 2;
        while (j > 0 && prolonge(point(j))) --j;
        if (!pictographique(point(j))) break;
        i = j;
    }
    // Regional indicators pair from the start of their run.
    if (indicateurRegional(point(i))) {
        std::size_t avant = 0;
        while (avant < i && indicateurRegional(point(i - 1 - avant))) ++avant;
        if (avant % 2 == 1) --i;
    }
    texte.resize(points[i].first);
}

RechercheFrappe::RechercheFrappe(std::string prefixe, std::optional<std::int64_t> derniereMs)
    : prefixe_(std::move(prefixe)), derniereMs_(derniereMs) {}

void RechercheFrappe::oublierSiPause(std::int64_t maintenantMs) {
    if (!derniereMs_ || maintenantMs - *derniereMs_ >= kPauseMs) prefixe_.clear();
    derniereMs_ = maintenantMs;
}

int RechercheFrappe::chercher(std::span<const std::string> lignes) const {
    if (prefixe_.empty()) return lignes.empty() ? -1 : 0;
    const std::u32string cle = cleComparaison(prefixe_);
    for (std::size_t r = 0; r < lignes.size(); ++r)
        if (nomCommencePar(lignes[r], cle)) return static_cast<int>(r);
    return -1;
}

int RechercheFrappe::caractere(std::string_view texte, std::int64_t maintenantMs, std::span<const std::string> lignes) {
    oublierSiPause(maintenantMs);
    prefixe_ += texte;
    return chercher(lignes);
}

int RechercheFrappe::retourArriere(std::int64_t maintenantMs, std::span<const std::string> lignes) {
    oublierSiPause(maintenantMs);
    retirerDernierCaractere(prefixe_);
    return chercher(lignes);
}

}  // namespace zarkane
