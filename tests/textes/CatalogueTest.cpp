/*
 * Checks the catalogue of interface texts: exact French wording, lookup of ids by name, filling of
 * numbered places, plural forms, complete translations, isolation of values in Arabic and Alt
 * letters. Most checks are parameterised: a small struct holds one case, a TEST_P body runs it and
 * an INSTANTIATE_TEST_SUITE_P lists the cases. The chosen language is state shared by the whole
 * program, and calls that take no Langue follow it. Tests that need another language therefore
 * hold an EnLangue, which selects French again when it is destroyed, and the French tests count on
 * finding it so. Tests that pass a Langue explicitly leave the choice alone.
 */
#include "textes/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace zarkane {
namespace {

// The window's own texts, exactly as they stand (spaces and case included).
struct CasTexte {
    T id;
    const char* francais;
};

class TextesDuProgramme : public ::testing::TestWithParam<CasTexte> {};

// The comparison is by characters, not by pointer, so the trailing space of "Bonne réponse "
// counts.
TEST_P(TextesDuProgramme, FrancaisExact) { EXPECT_EQ(texteFrancais(GetParam().id), GetParam().francais); }

INSTANTIATE_TEST_SUITE_P(
    Catalogue, TextesDuProgramme,
    ::testing::Values(CasTexte{T::TitreFenetre, "Zarkane 6.01 L'algérie"}, CasTexte{T::BonneReponse, "Bonne réponse "},
                      CasTexte{T::ReponseFausse, "réponse fausse"},
                      CasTexte{T::Introduction,
                               "Trouvez dans la liste le nom du wilayas dont la surface va se "
                               "colorier en rouge sur la carte "},
                      CasTexte{T::Continuer, "Voulez vous continuer "}, CasTexte{T::Blanc, " "},
                      CasTexte{T::BulleCarte, "Clicker sur le wilayas"}, CasTexte{T::MenuFichier, "fichier"},
                      CasTexte{T::MenuInterrogation, "interrogation"}, CasTexte{T::MenuAPropos, "A &propos de.."},
                      CasTexte{T::AProposTitre, "A propos de ce programme"},
                      CasTexte{T::EnTeteWilayas, "Wilayas (département)"}));

// Ids are made by casting 0 to kNombreTextes - 1, so T has to number its texts from 0 without
// gaps.
TEST(Catalogue, ChaqueIdUnTexteEtUnNomUnique) {
    std::set<std::string_view> noms;
    for (std::size_t i = 0; i < kNombreTextes; ++i) {
        const T id = static_cast<T>(i);
        EXPECT_FALSE(texteFrancais(id).empty()) << nomId(id);
        // insert() reports false for a name already present, which catches two ids sharing one.
        // The set holds views, so the names must stay in memory for the whole loop.
        EXPECT_TRUE(noms.insert(nomId(id)).second) << nomId(id);
        EXPECT_EQ(idDeNom(nomId(id)), id);
    }
    // An unknown name gives an empty optional rather than some default id.
    EXPECT_FALSE(idDeNom("Inconnu").has_value());
}

TEST(Catalogue, FrancaisEnPremierDeGaucheADroite) {
    // Fatal, because the next lines index element 0.
    ASSERT_FALSE(langues().empty());
    EXPECT_EQ(langues()[0].code, "fr");
    EXPECT_EQ(langues()[0].nom, "Français");
    EXPECT_EQ(langues()[0].sens, Sens::GaucheADroite);
    EXPECT_EQ(langue().code, "fr");
    // A refused code returns false and must leave the previous choice in place, hence the second
    // look at langue().
    EXPECT_FALSE(choisirLangue("xx"));
    EXPECT_EQ(langue().code, "fr");
}

struct CasRemplir {
    const char* modele;
    // Values for {1}, {2} and so on, in order; the test body passes on two at most.
    std::vector<std::string> valeurs;
    const char* attendu;
};

class Remplir : public ::testing::TestWithParam<CasRemplir> {};

TEST_P(Remplir, PlaceLesValeurs) {
    const auto& c = GetParam();
    std::string r;
    // A braced list has its length fixed in the source, so the size of the vector picks the call.
    // The default branch reads elements 0 and 1: a case with three values would silently lose the
    // last.
    switch (c.valeurs.size()) {
    case 0: r = remplir(c.modele, {}); break;
    case 1: r = remplir(c.modele, {c.valeurs[0]}); break;
    default: r = remplir(c.modele, {c.valeurs[0], c.valeurs[1]}); break;
    }
    EXPECT_EQ(r, c.attendu);
}

// Places count from 1, so with two values both {0} and {3} are left as text. In the last case {1}
// becomes "{2}" and stays so, although a second value "z" is there to be taken.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Remplir,
    ::testing::Values(CasRemplir{"Où est {1} ?", {"Oran"}, "Où est Oran ?"},
                      CasRemplir{"{2} puis {1}", {"a", "b"}, "b puis a"},                // a translation reorders
                      CasRemplir{"{1}{1}", {"x"}, "xx"},                                 // twice
                      CasRemplir{"{3} {0} {} {a} {1", {"x", "y"}, "{3} {0} {} {a} {1"},  // not places: as they stand
                      CasRemplir{"{1}", {"{2}", "z"}, "{2}"}));                          // a value is not read again

// The count argument picks the form, while the number shown comes from the list, so callers must
// give both and keep them in step. In French 0 and 1 take the singular, and the plural starts at
// 2.
TEST(Catalogue, PlurielFrancais) {
    EXPECT_EQ(formaterPluriel(T::Bilan, 0, {"3", "0", "10"}), "Série 3 : 0 bonne réponse sur 10.");
    EXPECT_EQ(formaterPluriel(T::Bilan, 1, {"3", "1", "10"}), "Série 3 : 1 bonne réponse sur 10.");
    EXPECT_EQ(formaterPluriel(T::Bilan, 2, {"3", "2", "10"}), "Série 3 : 2 bonnes réponses sur 10.");
    EXPECT_EQ(formaterPluriel(T::PlaceVoisines, 1, {"1"}), "1 voisine");
    EXPECT_EQ(formaterPluriel(T::PlaceVoisines, 4, {"4"}), "4 voisines");
}

// Every id in every language of the catalogue, in that language's own words.
class Traduit : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>> {};

TEST_P(Traduit, ChaqueIdDansChaqueLangue) {
    const Langue& l = langues()[std::get<0>(GetParam())];
    const T id = static_cast<T>(std::get<1>(GetParam()));
    EXPECT_TRUE(traduit(id, l));
    const std::string_view t = texte(id, l);
    // Fatal, because front() and back() on an empty view are undefined.
    ASSERT_FALSE(t.empty());
    // The French quirks (a trailing space) are not carried over; the blank stays a blank.
    if (l.code != "fr" && id != T::Blanc) {
        EXPECT_NE(t.front(), ' ');
        EXPECT_NE(t.back(), ' ');
    }
    // A menu text keeps its one keyboard shortcut.
    const auto esperluettes = [](std::string_view s) { return std::count(s.begin(), s.end(), '&'); };
    // Compared with French rather than with 1: a text without a shortcut must not gain one in
    // translation.
    EXPECT_EQ(esperluettes(t), esperluettes(texteFrancais(id)));
}

// Every language is crossed with every id, so a new language or text is covered without touching
// this list.
INSTANTIATE_TEST_SUITE_P(Catalogue, Traduit,
                         ::testing::Combine(::testing::Range<std::size_t>(0, langues().size()),
                                            ::testing::Range<std::size_t>(0, kNombreTextes)),
                         [](const auto& info) {
                             // GoogleTest wants unique parameter names made of ASCII letters,
                             // digits and underscores, so language codes and id names have to keep
                             // to these.
                             return std::string(langues()[std::get<0>(info.param)].code) + "_" +
                                    std::string(nomId(static_cast<T>(std::get<1>(info.param))));
                         });

TEST(Catalogue, UneLangueInconnueNaRienDeTraduit) {
    const Langue inconnue{"xx", "Inconnue", Sens::GaucheADroite};
    EXPECT_FALSE(traduit(T::OuEst, inconnue));
    EXPECT_TRUE(traduit(T::OuEst, langues()[0]));
}

// Returns a reference to the entry inside langues(), not a copy, so that storage must outlive the
// call. An absent code throws, which fails the test instead of checking another language.
const Langue& langueExistante(std::string_view code) {
    for (const Langue& l : langues())
        if (l.code == code) return l;
    throw std::invalid_argument(std::string(code));
}

TEST(Catalogue, ArabeEtAnglais) {
    // Adding a language to the catalogue means updating this count.
    ASSERT_EQ(langues().size(), 3u);
    const Langue& ar = langueExistante("ar");
    EXPECT_EQ(ar.nom, "العربية");
    EXPECT_EQ(ar.sens, Sens::DroiteAGauche);
    const Langue& en = langueExistante("en");
    EXPECT_EQ(en.nom, "English");
    EXPECT_EQ(en.sens, Sens::GaucheADroite);
    // texte() gives the pattern with its places still unfilled.
    EXPECT_EQ(texte(T::Enumeration, ar), "{1}، {2}");
    EXPECT_EQ(texte(T::OuEst, en), "Where is {1}?");
}

// Chooses a language for one test and gives French back, whatever the test's outcome.
class EnLangue {
public:
    // A fatal ASSERT cannot be used in a constructor, so a refused code is recorded as a failure
    // and the test goes on in the language already chosen.
    explicit EnLangue(std::string_view code) { EXPECT_TRUE(choisirLangue(code)); }
    // Goes back to French, not to the language before, so nested objects would not restore the
    // outer choice. It also runs when an ASSERT leaves the test early.
    ~EnLangue() { choisirLangue("fr"); }
    // A copy would select French as soon as it was destroyed, while the original was still in use.
    EnLangue(const EnLangue&) = delete;
    EnLangue& operator=(const EnLangue&) = delete;
};

struct CasPluriel {
    const char* langue;
    std::int64_t n;
    const char* attendu;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the case in failure
// messages.
void PrintTo(const CasPluriel& c, std::ostream* os) { *os << c.langue << ' ' << c.n; }

class PlurielTraduit : public ::testing::TestWithParam<CasPluriel> {};

TEST_P(PlurielTraduit, FormeDuNombre) {
    const auto& c = GetParam();
    // Named so that it lives to the end of the test; a temporary would give French back before the
    // next line.
    const EnLangue choix(c.langue);
    EXPECT_EQ(formaterPluriel(T::PlaceVoisines, c.n, {std::to_string(c.n)}), c.attendu);
}

// Arabic's six forms in gettext's order: 0, 1, 2, 3–10, 11–99, the rest (of n % 100); in Arabic
// the number comes isolated (U+2068 … U+2069), and a sentence opening on it starts with the
// right-to-left mark (U+200F).
#define ISOLE(n) "\u2068" n "\u2069"
#define RLM "\u200f"
// The values sit on the edges of the forms: 103 % 100 = 3 reads like 3, while 100 % 100 = 0 takes
// the last form and not the one for zero.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, PlurielTraduit,
    // Arabic's forms for 0, 1 and 2 say the number in words, without repeating it.
    ::testing::Values(CasPluriel{"ar", 0, "لا توجد ولايات مجاورة"}, CasPluriel{"ar", 1, "ولاية مجاورة واحدة"},
                      CasPluriel{"ar", 2, "ولايتان مجاورتان"}, CasPluriel{"ar", 3, RLM ISOLE("3") " ولايات مجاورة"},
                      CasPluriel{"ar", 10, RLM ISOLE("10") " ولايات مجاورة"},
                      CasPluriel{"ar", 11, RLM ISOLE("11") " ولاية مجاورة"},
                      CasPluriel{"ar", 100, RLM ISOLE("100") " ولاية مجاورة"},
                      CasPluriel{"ar", 103, RLM ISOLE("103") " ولايات مجاورة"},
                      CasPluriel{"en", 0, "0 neighbouring wilayas"}, CasPluriel{"en", 1, "1 neighbouring wilaya"},
                      CasPluriel{"en", 2, "2 neighbouring wilayas"}),
    [](const auto& info) { return std::string(info.param.langue) + "_" + std::to_string(info.param.n); });

// Values keep their own direction inside a right-to-left sentence, and only there: the French
// and English texts stay as they stand.
struct CasIsolat {
    const char* langue;
    T id;
    // One or two values; the test reads a second one whenever the size is not 1.
    std::vector<std::string> valeurs;
    const char* attendu;
};

void PrintTo(const CasIsolat& c, std::ostream* os) { *os << c.langue << ' ' << nomId(c.id); }

class Isolats : public ::testing::TestWithParam<CasIsolat> {};

TEST_P(Isolats, ValeursIsoleesEnArabeSeulement) {
    const auto& c = GetParam();
    const EnLangue choix(c.langue);
    const std::string r =
        c.valeurs.size() == 1 ? formater(c.id, {c.valeurs[0]}) : formater(c.id, {c.valeurs[0], c.valeurs[1]});
    EXPECT_EQ(r, c.attendu);
}

// NumeroNom opens on its number and so needs the mark in front, while LecteurCodePostal opens on
// an Arabic word and does not. Values are isolated whatever their script, as "تلمسان" and
// "Tlemcen" show.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Isolats,
    ::testing::Values(CasIsolat{"ar", T::LecteurCodePostal, {"16000"}, "الرمز البريدي " ISOLE("16000")},
                      CasIsolat{"ar", T::NumeroNom, {"13", "تلمسان"}, RLM ISOLE("13") ": " ISOLE("تلمسان")},
                      CasIsolat{"ar", T::OuEst, {"Tlemcen"}, "أين تقع ولاية " ISOLE("Tlemcen") "؟"},
                      CasIsolat{"fr", T::NumeroNom, {"13", "Tlemcen"}, "13 : Tlemcen"},
                      CasIsolat{"en", T::LecteurCodePostal, {"16000"}, "Postal code 16000"}),
    [](const auto& info) { return std::string(info.param.langue) + "_" + std::string(nomId(info.param.id)); });
#undef ISOLE
#undef RLM

// The inner block ends the life of choix, so the last two checks see what its destructor did.
TEST(Catalogue, LangueRendue) {
    {
        const EnLangue choix("ar");
        EXPECT_EQ(langue().code, "ar");
        EXPECT_EQ(texte(T::BoutonOui), "نعم");
    }
    EXPECT_EQ(langue().code, "fr");
    EXPECT_EQ(texte(T::BoutonOui), "Oui");
}

}  // namespace
}  // namespace zarkane

namespace zarkane {
namespace {

// The texts of one window whose "&" marks an Alt+letter.
struct CasRaccourcis {
    const char* fenetre;
    // Kept by hand: a shortcut added to the window is compared with the others only once its id is
    // listed here.
    std::vector<T> ids;
};

void PrintTo(const CasRaccourcis& c, std::ostream* os) { *os << c.fenetre; }

class Raccourcis : public ::testing::TestWithParam<CasRaccourcis> {};

// In every language a Latin letter (an AZERTY keyboard types it whatever the language chosen),
// and no two alike in the same window.
TEST_P(Raccourcis, LettresLatinesDistinctesParFenetre) {
    for (const Langue& l : langues()) {
        // Started afresh for each language, since a letter may serve again in another one.
        std::set<char> vues;
        for (T id : GetParam().ids) {
            const std::string_view t = texte(id, l);
            const std::size_t et = t.find('&');
            ASSERT_NE(et, std::string_view::npos) << nomId(id) << " (" << l.code << ") : " << t;
            // An "&" at the very end has no letter after it, and reading t[et + 1] would run past
            // the view.
            ASSERT_LT(et + 1, t.size()) << nomId(id) << " (" << l.code << ")";
            const char c = t[et + 1];
            // Looks at a single byte: in UTF-8 an Arabic letter starts with a byte outside both
            // ranges and fails here.
            EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << nomId(id) << " (" << l.code << ") : " << t;
            // Setting bit 0x20 lowers an ASCII letter, 'Q' (0x51) to 'q' (0x71), so "&Q" and "&q"
            // count as the same key.
            EXPECT_TRUE(vues.insert(static_cast<char>(c | 0x20)).second)
                << GetParam().fenetre << " (" << l.code << ") : Alt+" << c << " deux fois, " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Raccourcis,
                         ::testing::Values(CasRaccourcis{"menu fichier", {T::MenuQuitter, T::MenuFichesAImprimer}},
                                           CasRaccourcis{"menu Aide", {T::MenuAide, T::MenuAPropos}},
                                           CasRaccourcis{"fiches à imprimer",
                                                         {T::FichesCarte, T::FichesFiche, T::FichesNoms, T::FichesSerie,
                                                          T::FichesLangue, T::FichesEnregistrer, T::FichesImprimer}}));

}  // namespace
}  // namespace zarkane
