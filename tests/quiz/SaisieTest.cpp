// The list's type-ahead: the comparison of names, Backspace by character, and the search on the
// names of the 48 and 58 wilayas' tables, with times given by the test.
#include "quiz/Saisie.h"

#include "atlas/Editions.h"
#include "atlas/TableWilayas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zarkane {
namespace {

// Two spellings and whether the search must take them as the same; the text is UTF-8.
struct CasCle {
    std::string a, b;
    bool egales;
};

void PrintTo(const CasCle& c, std::ostream* os) { *os << c.a << " / " << c.b; }

class CleComparaison : public ::testing::TestWithParam<CasCle> {};

// Only the equality of the two keys is checked, so the form of a key may change as long as the
// same spellings still meet.
TEST_P(CleComparaison, PlieLaCasseEtComposeLesAccents) {
    const CasCle& c = GetParam();
    EXPECT_EQ(cleComparaison(c.a) == cleComparaison(c.b), c.egales) << c.a << " / " << c.b;
}

// Folding is more than a fixed shift: × and ÷ are 0x20 apart, like É and é, yet must stay
// different, and ß becomes two letters. The lone byte C3 must not be read as the character U+00C3,
// which is Ã.
INSTANTIATE_TEST_SUITE_P(
    Saisie, CleComparaison,
    ::testing::Values(CasCle{"TLEMCEN", "tlemcen", true}, CasCle{"É", "é", true}, CasCle{"BÉJAÏA", "béjaïa", true},
                      CasCle{"NAÂMA", "naâma", true}, CasCle{"È", "è", true}, CasCle{"e", "é", false},
                      CasCle{"a", "â", false}, CasCle{"i", "ï", false},
                      // A combining accent typed after its letter is the precomposed letter.
                      CasCle{"E\u0301", "é", true}, CasCle{"i\u0308", "Ï", true}, CasCle{"E\u0300", "é", false},
                      CasCle{"STRASSE", "straße", true}, CasCle{"Ÿ", "ÿ", true}, CasCle{"Œ", "œ", true},
                      CasCle{"Ł", "ł", true}, CasCle{"Ž", "ž", true}, CasCle{"İ", "i\u0307", true},
                      CasCle{"ı", "i", false}, CasCle{"×", "÷", false}, CasCle{"M'Sila", "m'sila", true},
                      CasCle{"Bel-Abbès", "BEL-ABBÈS", true}, CasCle{"Bel-Abbès", "Bel Abbès", false},
                      // Arabic: every alef is one letter; short vowels, a hamza mark and the
                      // tatweel are nothing; other letters stay apart.
                      CasCle{"أدرار", "أدرار", true}, CasCle{"أدرار", "ادرار", true}, CasCle{"إليزي", "اليزي", true},
                      CasCle{"آ", "ا", true}, CasCle{"ٱلجزائر", "الجزائر", true}, CasCle{"ا\u0654", "أ", true},
                      CasCle{"بَشّار", "بشار", true}, CasCle{"بـشار", "بشار", true}, CasCle{"ب", "ت", false},
                      CasCle{"ا", "a", false}, CasCle{"ه", "ا", false}, CasCle{"و", "ي", false},
                      // The letters a pupil writes one for the other are one.
                      CasCle{"باتنة", "باتنه", true}, CasCle{"عين الدفلى", "عين الدفلي", true},
                      CasCle{"بئر", "بير", true}, CasCle{"ؤ", "و", true}, CasCle{"ئ", "ى", true},
                      // A malformed byte matches nothing but another malformed byte.
                      CasCle{"\xC3", "\xC3", true}, CasCle{"\xC3", "Ã", false}));

struct CasRetrait {
    std::string avant, apres;
};

void PrintTo(const CasRetrait& c, std::ostream* os) { *os << c.avant; }

class RetraitCaractere : public ::testing::TestWithParam<CasRetrait> {};

// The string is shortened in place, by what a reader sees as one character, which can be several
// code points and many bytes.
TEST_P(RetraitCaractere, RetireUnCaractereVu) {
    std::string t = GetParam().avant;
    retirerDernierCaractere(t);
    EXPECT_EQ(t, GetParam().apres);
}

// A letter goes with its accents, and an emoji with its skin tone or its joined parts. Flags are
// pairs of regional indicators counted from the start: with three, only the unpaired last one
// goes. Malformed bytes go one at a time, so F0 9F loses just the 9F.
INSTANTIATE_TEST_SUITE_P(
    Saisie, RetraitCaractere,
    ::testing::Values(CasRetrait{"", ""}, CasRetrait{"tl", "t"}, CasRetrait{"Té", "T"}, CasRetrait{"Te\u0301", "T"},
                      CasRetrait{"Ai\u0308\u0301", "A"}, CasRetrait{"\u0301", ""}, CasRetrait{"M'", "M"},
                      CasRetrait{"Bel-", "Bel"}, CasRetrait{"El ", "El"}, CasRetrait{"بِ", ""},
                      CasRetrait{"xé\u0301", "x"}, CasRetrait{"a\U0001F468\u200D\U0001F469\u200D\U0001F467", "a"},
                      CasRetrait{"a\U0001F44D\U0001F3FD", "a"},
                      CasRetrait{"\U0001F1E9\U0001F1FF\U0001F1EB\U0001F1F7", "\U0001F1E9\U0001F1FF"},
                      CasRetrait{"\U0001F1E9\U0001F1FF\U0001F1EB", "\U0001F1E9\U0001F1FF"}, CasRetrait{"a\u200D", ""},
                      CasRetrait{"ab\xC3", "ab"}, CasRetrait{"b\xF0\x9F", "b\xF0"}));

// Keys as "<ms>:<key>" separated by spaces ("⌫" is Backspace, "␣" a space); the names expected
// after each key, "-" when nothing should happen.
struct CasFrappe {
    const char* nom;
    std::string touches;
    std::string attendus;
    // The prefix as it was typed, with its case and accents; folding serves the comparison only,
    // hence "TÉ" or "m'S".
    std::string prefixeFinal;
    // With both flags false the names are those of the default table; this one alone selects the
    // 58 edition.
    bool edition58 = false;
    bool arabe = false;  // the Arabic names (of the 69 edition with edition58)
};

void PrintTo(const CasFrappe& c, std::ostream* os) { *os << c.nom; }

class Frappes : public ::testing::TestWithParam<CasFrappe> {};

// Replays the keys on one RechercheFrappe, so the prefix and the time of the last key carry over,
// and writes the row chosen after each key into one string to compare.
TEST_P(Frappes, ChoisissentLaPremiereLigneQuiCommenceParLePrefixe) {
    const CasFrappe& c = GetParam();
    const std::vector<std::string>& lignes =
        c.arabe       ? donneesEdition(c.edition58 ? Edition::Wilayas69 : Edition::Wilayas48).nomsArabes
        : c.edition58 ? donneesEdition(Edition::Wilayas58).colonnes.ListBox9
                      : TableWilayas().ListBox21;
    RechercheFrappe recherche;
    std::istringstream touches(c.touches);
    std::string obtenus;
    // Reading with >> splits at white space, which is why a typed space has to be written ␣ in the
    // cases.
    for (std::string t; touches >> t;) {
        const std::size_t deuxPoints = t.find(':');
        // Times in a case are relative to its first key; the offset makes the clock start at 10
        // 000 ms rather than 0, so "499:l" arrives at 10 499.
        const std::int64_t ms = 10'000 + std::stoll(t.substr(0, deuxPoints));
        std::string touche = t.substr(deuxPoints + 1);
        if (touche == "␣") touche = " ";
        // Both calls return a row, or -1 when no name matches.
        const int r = touche == "⌫" ? recherche.retourArriere(ms, lignes) : recherche.caractere(touche, ms, lignes);
        if (!obtenus.empty()) obtenus += " | ";
        // at() throws if the search returns a row outside the list, so a wrong index fails the
        // test instead of reading past the end.
        obtenus += r < 0 ? std::string("-") : lignes.at(static_cast<std::size_t>(r));
    }
    EXPECT_EQ(obtenus, c.attendus);
    EXPECT_EQ(recherche.prefixe(), c.prefixeFinal);
}

// A pause of 500 ms or more starts a new prefix, measured from the last key and not the first: 0,
// 400, 800 still builds "tiz". A key without a match stays in the prefix, so Backspace can take it
// off. Backspace after a long pause empties the prefix, and an empty prefix chooses the first row.
INSTANTIATE_TEST_SUITE_P(
    Saisie, Frappes,
    ::testing::Values(
        CasFrappe{"sans pause", "0:t 100:l", "Tamanrasset | Tlemcen", "tl"},
        CasFrappe{"pause de 499 ms", "0:t 499:l", "Tamanrasset | Tlemcen", "tl"},
        CasFrappe{"pause de 500 ms", "0:t 500:l", "Tamanrasset | Laghouat", "l"},
        CasFrappe{"pause de 501 ms", "0:t 501:l", "Tamanrasset | Laghouat", "l"},
        CasFrappe{"pauses courtes qui s'additionnent", "0:t 400:i 800:z", "Tamanrasset | Tiaret | Tizi-Ouzou", "tiz"},
        CasFrappe{"majuscule accentuée", "0:T 10:É", "Tamanrasset | Tébessa", "TÉ"},
        CasFrappe{"minuscule accentuée", "0:b 10:é 20:c", "Batna | Béjaïa | Béchar", "béc"},
        CasFrappe{"e sans accent ne trouve pas é", "0:b 10:e", "Batna | -", "be"},
        CasFrappe{"accent combinant tapé après la lettre, puis retiré avec elle", "0:T 10:e 20:\u0301 30:⌫",
                  "Tamanrasset | - | Tébessa | Tamanrasset", "T"},
        CasFrappe{"retour arrière après une lettre accentuée", "0:t 10:é 20:⌫", "Tamanrasset | Tébessa | Tamanrasset",
                  "t"},
        CasFrappe{"retour arrière après un accent combinant", "0:t 10:e\u0301 20:⌫ 30:l",
                  "Tamanrasset | Tébessa | Tamanrasset | Tlemcen", "tl"},
        CasFrappe{"l'apostrophe de M'Sila", "0:m 10:' 20:S", "Médéa | M'Sila | M'Sila", "m'S"},
        CasFrappe{"le trait d'union de Tizi-Ouzou", "0:t 10:i 20:z 30:i 40:- 50:o",
                  "Tamanrasset | Tiaret | Tizi-Ouzou | "
                  "Tizi-Ouzou | Tizi-Ouzou | Tizi-Ouzou",
                  "tizi-o"},
        CasFrappe{"le trait d'union n'est pas une espace", "0:s 10:i 20:d 30:i 40:␣ 50:b 60:e 70:l 80:␣",
                  "Sétif | Sidi Bel-Abbès | Sidi Bel-Abbès | Sidi Bel-Abbès | Sidi Bel-Abbès | Sidi Bel-Abbès | "
                  "Sidi Bel-Abbès | Sidi Bel-Abbès | -",
                  "sidi bel "},
        CasFrappe{"Aïn Témouchent, tréma et accent", "0:A 10:Ï 20:n 30:␣ 40:T 50:É",
                  "Adrar | Aïn Defla | Aïn Defla | "
                  "Aïn Defla | Aïn Témouchent | Aïn Témouchent",
                  "AÏn TÉ", true},
        CasFrappe{"l'apostrophe de M'Sila (58), s en minuscule", "0:M 10:' 20:s", "Médéa | M'Sila | M'Sila", "M's",
                  true},
        CasFrappe{"sans correspondance, rien", "0:z 10:a", "- | -", "za"},
        CasFrappe{"le préfixe continue après un échec", "0:t 10:x 20:⌫ 30:i", "Tamanrasset | - | Tamanrasset | Tiaret",
                  "ti"},
        CasFrappe{"retour arrière jusqu'au vide", "0:c 10:⌫", "Chlef | Adrar", ""},
        CasFrappe{"retour arrière après une pause", "0:t 10:l 900:⌫", "Tamanrasset | Tlemcen | Adrar", ""},
        CasFrappe{"retour arrière sur un préfixe vide", "0:⌫ 10:⌫", "Adrar | Adrar", ""},
        // On the Arabic names: an alef without hamza finds أدرار and إليزي.
        CasFrappe{"arabe : ت puis ل", "0:ت 10:ل", "تمنراست | تلمسان", "تل", false, true},
        CasFrappe{"arabe : alef nu pour أ", "0:ا 10:د", "أدرار | أدرار", "اد", false, true},
        CasFrappe{"arabe : alef nu pour إ", "0:ا 10:ل 20:ي", "أدرار | الشلف | إليزي", "الي", false, true},
        CasFrappe{"arabe : la même règle des 500 ms", "0:ت 500:ب", "تمنراست | باتنة", "ب", false, true},
        CasFrappe{"arabe : retour arrière", "0:ت 10:ل 20:⌫", "تمنراست | تلمسان | تمنراست", "ت", false, true},
        // The article is skipped, and the letters written one for the other are one.
        CasFrappe{"arabe : sans l'article", "0:ج 10:ز", "الجزائر | الجزائر", "جز", false, true},
        CasFrappe{"arabe : l'article tapé", "0:ا 10:ل 20:ج 30:ل", "أدرار | الشلف | الجزائر | الجلفة", "الجل", false,
                  true},
        CasFrappe{"arabe : إ n'est pas un article", "0:ي", "-", "ي", false, true},
        CasFrappe{"arabe : ي pour ئ, sans l'article", "0:ب 10:ي 20:ر", "باتنة | البيض | بئر العاتر", "بير", true, true},
        CasFrappe{"arabe : ه pour ة", "0:ب 10:ا 20:ت 30:ن 40:ه 50:⌫ 60:ة",
                  "باتنة | باتنة | باتنة | باتنة | باتنة | باتنة | باتنة", "باتنة", false, true},
        CasFrappe{"arabe : ي pour ى", "0:ع 10:ي 20:ن 30:␣ 40:ا 50:ل 60:د 70:ف 80:ل 90:ي",
                  "عنابة | عين الدفلى | عين الدفلى | عين الدفلى | عين الدفلى | عين الدفلى | عين الدفلى | عين الدفلى | "
                  "عين الدفلى | عين الدفلى",
                  "عين الدفلي", false, true}));

// The pupil chooser's filter: a word of the name begins with what is typed.
struct CasMot {
    std::string nom, filtre;
    bool trouve;
};

void PrintTo(const CasMot& c, std::ostream* os) { *os << c.nom << " / " << c.filtre; }

class MotsDuNom : public ::testing::TestWithParam<CasMot> {};

// The filter may start at any word of the name, not only the first, with the same folding of case
// and accents as the list's search.
TEST_P(MotsDuNom, UnMotCommenceParLeFiltre) {
    const CasMot& c = GetParam();
    EXPECT_EQ(motCommencePar(c.nom, c.filtre), c.trouve);
}

// A space, a hyphen and an apostrophe each begin a new word, so "nei" finds O'Neil. An empty
// filter accepts the name, and a space typed at the end is not trimmed: "amina " does not find
// Amina.
INSTANTIATE_TEST_SUITE_P(Saisie, MotsDuNom,
                         ::testing::Values(CasMot{"Amina", "", true}, CasMot{"Amina", "am", true},
                                           CasMot{"Amina", "AMI", true},
                                           CasMot{"Amina", "min", false},  // inside a word: Amina and Amine stay apart
                                           CasMot{"Amine", "amina", false}, CasMot{"Fatima-Zohra", "zoh", true},
                                           CasMot{"Abdelkader Benali", "ben", true},
                                           CasMot{"Lynda O'Neil", "nei", true}, CasMot{"Élodie", "élo", true},
                                           CasMot{"Élodie", "elo", false},
                                           CasMot{"عبد القادر", "قا", true},  // after the article, in the second word
                                           CasMot{"عبد القادر", "القا", true}, CasMot{"مريم", "ر", false},
                                           CasMot{"هدى", "هدي", true},  // ى typed as ي
                                           CasMot{"Amina", "amina ", false}));

// Backspace to an empty prefix normally chooses row 0; with no rows it has to answer -1 as well.
TEST(Saisie, ListeVideNeChoisitRien) {
    RechercheFrappe recherche;
    EXPECT_EQ(recherche.caractere("a", 0, {}), -1);
    EXPECT_EQ(recherche.retourArriere(10, {}), -1);
}

// The web shell keeps the state between keys and gives it back with each one.
TEST(Saisie, ReprendUnEtat) {
    const std::vector<std::string> lignes{"Tamanrasset", "Tlemcen"};
    RechercheFrappe reprise("t", 1000);
    // The saved time counts: 1499 - 1000 is 499 ms, still under the limit, so the l extends "t" to
    // "tl" and finds row 1.
    EXPECT_EQ(reprise.caractere("l", 1499, lignes), 1);
    EXPECT_EQ(reprise.prefixe(), "tl");
    EXPECT_EQ(reprise.derniereMs(), 1499);
    // Without a time for the last key, the next one starts afresh whatever prefix was given: "tl"
    // is dropped and the t finds row 0.
    RechercheFrappe neuve("tl", std::nullopt);
    EXPECT_EQ(neuve.caractere("t", 0, lignes), 0);
    EXPECT_EQ(neuve.prefixe(), "t");
}

}  // namespace
}  // namespace zarkane
