// The mode logic on the shipped map, where the cases need real geography.
#include "quiz/Modes.h"

#include "CarteReelle.h"
#include "FenetreScriptee.h"

#include "atlas/Bitmap.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarkane {
namespace {

using test::boite;
using test::boiteContinuer;
using test::boiteIntroduction;
using test::compterRouges;
using test::ecriture;
using test::FenetreScriptee;
using test::selectionProgramme;

// Rows count from 0 in the list, and the code shown for a row is (row + 1) * 1000: 15 gives
// "16000" for Alger, 37 gives "38000" for Tissemsilt.
constexpr std::int32_t kAlger = 15;
constexpr std::int32_t kTlemcen = 12;
constexpr std::int32_t kOran = 30;
constexpr std::int32_t kTissemsilt = 37;
constexpr std::int32_t kMostaganem = 26;
constexpr std::int32_t kSoukAhras = 40;
constexpr std::int32_t kConstantine = 24;

// The first draws of a run with the 48 rows.
const std::vector<std::int32_t> kQuestions{37, 12, 26, 40, 24, 3, 44, 30, 6, 45};

// Adds to the shared fixture a check of the painted map and the two steps that open a box. Both
// steps queue the expected box first, since the fake window looks for it during the call.
class ModesCarteReelle : public test::ModesSurCarteReelle {
protected:
    // True when the region of row `ligne` is red and nothing else in the picture is.
    bool seuleRegionRouge(std::int32_t ligne) const {
        // Cheap test first: if the reference point is not red, the region cannot be, and the copy
        // and fill are skipped.
        const Point ref = carte->table().pointReference(ligne);
        if (carte->canvas().pixel(ref) != clRed) return false;
        // Works on a copy, so the check leaves the map itself unpainted.
        Bitmap copie = carte->image();
        Canvas canvas(copie);
        canvas.setBrush(clWhite);
        // Fills from the reference point up to the black outline and keeps the number of pixels
        // covered.
        const std::size_t region = canvas.floodFillBorder(ref, clBlack);
        // Both halves are needed. If a region of 500 pixels had 20 unpainted and 20 red pixels lay
        // elsewhere, the counts would still agree at 500, but those 20 would remain red in the
        // copy.
        return region == compterRouges(carte->image()) && compterRouges(copie) == 0;
    }

    void entrerEnInterrogation() {
        fenetre->attendre(boiteIntroduction());
        modes->interrogation1Click();
    }
    void repondre(std::int32_t ligne, std::int32_t bouton) {
        // The box follows a wrong answer as well as a right one, so it is queued whatever the row.
        fenetre->attendre(boiteContinuer(bouton));
        cliquer(ligne);
    }
};

TEST_F(ModesCarteReelle, UneInterrogationNeuveDemandeTissemsilt) {
    entrerEnInterrogation();
    // The order matters: counts and mode are written before the introduction box, and the name and
    // code are blanked, with a space, after it is answered.
    EXPECT_EQ(fenetre->journal,
              (std::vector<std::string>{ecriture(Etiquette::Label3, "0"), ecriture(Etiquette::Label4, "0"),
                                        ecriture(Etiquette::Label8, "Mode interrogation"), boite(boiteIntroduction()),
                                        ecriture(Etiquette::Label10, " "), ecriture(Etiquette::Label11, " ")}));
    EXPECT_TRUE(seuleRegionRouge(kTissemsilt));
    EXPECT_EQ(carte->Courant, kTissemsilt);
}

// ---- One answer, after a number of right answers each followed by Yes

struct CasQuestion {
    // Serves as the test's name, so it must be unique within the suite and made of letters, digits
    // or underscores.
    const char* nom;
    // Also the index in kQuestions of the question under test: after 1 right answer, question 1 is
    // Tlemcen.
    int bonnesAvant;
    std::int32_t choisie;
    bool juste;
    // Name and code belong to the region asked, not the row chosen: answering Alger for Tlemcen
    // shows "Tlemcen" and "13000".
    const char* nomAffiche;
    const char* codeAffiche;
    std::int32_t suivante;
};

// GoogleTest finds this through the parameter's namespace and prints the case by name instead of
// dumping its bytes.
void PrintTo(const CasQuestion& c, std::ostream* os) { *os << c.nom; }

class QuestionCarteReelle : public ModesCarteReelle, public ::testing::WithParamInterface<CasQuestion> {};

TEST_P(QuestionCarteReelle, LaReponseEstCompteeEtOuiDemandeLeTirageSuivant) {
    const CasQuestion& c = GetParam();
    entrerEnInterrogation();
    for (int i = 0; i < c.bonnesAvant; ++i) repondre(kQuestions[i], IDYES);
    const std::int32_t demandee = kQuestions[c.bonnesAvant];
    ASSERT_TRUE(seuleRegionRouge(demandee));
    // Drops the entries of the earlier questions, so the comparison below covers a single answer.
    fenetre->vider();

    repondre(c.choisie, IDYES);

    // A right answer adds to those before it, while a wrong one is the first of its run:
    // TlemcenBon expects "2" in Label3, TlemcenFauxAlger "1" in Label4. The other count is not
    // rewritten.
    const std::string compte = std::to_string(c.juste ? c.bonnesAvant + 1 : 1);
    const std::vector<std::string> attendu{
        c.juste ? ecriture(Etiquette::Label3, compte) : ecriture(Etiquette::Label4, compte),
        ecriture(Etiquette::Label8, c.juste ? "Bonne réponse " : "réponse fausse"),
        ecriture(Etiquette::Label10, c.nomAffiche),
        ecriture(Etiquette::Label11, c.codeAffiche),
        boite(boiteContinuer(IDYES)),
        ecriture(Etiquette::Label10, " "),
        ecriture(Etiquette::Label11, " "),
    };
    EXPECT_EQ(fenetre->journal, attendu);
    EXPECT_TRUE(seuleRegionRouge(c.suivante)) << "the asked region turns white, the next one red";
    EXPECT_EQ(carte->Courant, c.suivante);
}

// Three cases ask Tlemcen with different answers, one of them the row just asked before. All move
// on to Mostaganem, so a wrong answer uses up its draw and the question is not repeated.
INSTANTIATE_TEST_SUITE_P(
    Tirages, QuestionCarteReelle,
    ::testing::Values(CasQuestion{"TissemsiltBon", 0, kTissemsilt, true, "Tissemsilt", "38000", kTlemcen},
                      CasQuestion{"TlemcenFauxAlger", 1, kAlger, false, "Tlemcen", "13000", kMostaganem},
                      CasQuestion{"TlemcenFauxTissemsilt", 1, kTissemsilt, false, "Tlemcen", "13000", kMostaganem},
                      CasQuestion{"TlemcenBon", 1, kTlemcen, true, "Tlemcen", "13000", kMostaganem},
                      CasQuestion{"MostaganemFauxOran", 2, kOran, false, "Mostaganem", "27000", kSoukAhras}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ModesCarteReelle, DixBonnesReponsesSuiventLeTirage) {
    entrerEnInterrogation();
    for (std::size_t i = 0; i < kQuestions.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        ASSERT_TRUE(seuleRegionRouge(kQuestions[i]));
        fenetre->vider();
        repondre(kQuestions[i], IDYES);
        // Guards the index below: entry 0 is the count, entry 1 the verdict and entry 2 the name.
        ASSERT_GE(fenetre->journal.size(), 3u);
        EXPECT_EQ(fenetre->journal[2], ecriture(Etiquette::Label10, carte->table().nom(kQuestions[i])));
    }
    EXPECT_EQ(caption(Etiquette::Label3), "10");
    EXPECT_EQ(caption(Etiquette::Label4), "0");
}

TEST_F(ModesCarteReelle, NonRevientEnApprentissageLaRegionRestantRouge) {
    entrerEnInterrogation();
    // A right answer, then No: the counts go back to "0" rather than showing 1, while the name,
    // the code and the red region of that answer stay on screen.
    repondre(kTissemsilt, IDNO);
    EXPECT_EQ(modes->Mode, ModeApprentissage);
    EXPECT_EQ(caption(Etiquette::Label3), "0");
    EXPECT_EQ(caption(Etiquette::Label4), "0");
    EXPECT_EQ(caption(Etiquette::Label8), "Mode apprentissage");
    EXPECT_EQ(caption(Etiquette::Label10), "Tissemsilt");
    EXPECT_EQ(caption(Etiquette::Label11), "38000");
    EXPECT_TRUE(seuleRegionRouge(kTissemsilt));
}

// Three right answers, then the menu again: the score on screen restarts with the count.
TEST_F(ModesCarteReelle, RevenirEnInterrogationMontreLesComptesRemisAZero) {
    entrerEnInterrogation();
    for (int i = 0; i < 3; ++i) repondre(kQuestions[i], IDYES);
    ASSERT_EQ(caption(Etiquette::Label3), "3");
    ASSERT_TRUE(seuleRegionRouge(kSoukAhras));

    // Souk Ahras, the fourth question, is still waiting here; entering again abandons it without
    // counting it right or wrong.
    entrerEnInterrogation();
    EXPECT_EQ(modes->NbBon, 0);
    EXPECT_EQ(caption(Etiquette::Label3), "0");
    EXPECT_EQ(caption(Etiquette::Label4), "0");
    // The draw goes on: the fifth of the run.
    EXPECT_TRUE(seuleRegionRouge(kConstantine));

    // The count starts over at 1, not at 4.
    repondre(kConstantine, IDYES);
    EXPECT_EQ(caption(Etiquette::Label3), "1");
}

// The answer is a name in the list: a press on Oran neither moves the red nor names it, and
// Oran is then a wrong answer.
TEST_F(ModesCarteReelle, UnAppuiSurLaCartePendantLInterrogationNeChangeRien) {
    entrerEnInterrogation();
    fenetre->vider();

    // The same point selects Oran in learning mode, as the Wilayas cases below show, so the press
    // does land on a region.
    presser({196, 55});
    EXPECT_TRUE(seuleRegionRouge(kTissemsilt));
    EXPECT_TRUE(fenetre->journal.empty());

    repondre(kOran, IDNO);
    // With the journal empty before the answer, entry 0 is the count and entry 1 the verdict; at()
    // throws if the answer wrote less.
    EXPECT_EQ(fenetre->journal.at(1), ecriture(Etiquette::Label8, "réponse fausse"));
}

// ---- Learning on the map

struct CasPression {
    // Both the test's name and the text expected in Label10, so a name with a space or an accent
    // would not do here.
    const char* nom;
    Point point;
    std::int32_t ligne;
    const char* code;
};

void PrintTo(const CasPression& c, std::ostream* os) { *os << c.nom; }

class PressionCarteReelle : public ModesCarteReelle, public ::testing::WithParamInterface<CasPression> {};

TEST_P(PressionCarteReelle, AppuiEtRelachementMontrentLaWilaya) {
    const CasPression& c = GetParam();
    presser(c.point);
    EXPECT_TRUE(seuleRegionRouge(c.ligne));
    // The labels come first, then the list follows the map through a selection made by the
    // program.
    EXPECT_EQ(fenetre->journal,
              (std::vector<std::string>{ecriture(Etiquette::Label10, c.nom), ecriture(Etiquette::Label11, c.code),
                                        selectionProgramme(c.ligne)}));
    EXPECT_EQ(fenetre->selection(), c.ligne);
}

INSTANTIATE_TEST_SUITE_P(Wilayas, PressionCarteReelle,
                         ::testing::Values(CasPression{"Oran", {196, 55}, kOran, "31000"},
                                           CasPression{"Alger", {280, 26}, kAlger, "16000"},
                                           CasPression{"Tamanrasset", {308, 357}, 10, "11000"},
                                           CasPression{"Tindouf", {57, 258}, 36, "37000"}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ModesCarteReelle, UnRelachementSansAppuiNeFaitRien) {
    // The point lies in Oran, so it is the lack of a press, not the place, that leaves the labels,
    // the map and the list untouched.
    modes->FormMouseUp(196, 55);
    EXPECT_TRUE(fenetre->journal.empty());
    EXPECT_EQ(compterRouges(carte->image()), 0u);
    EXPECT_EQ(fenetre->selection(), std::nullopt);
}

// Off the regions, after "Alger": nothing is red, yet the release shows "Alger" again.
struct CasHorsRegion {
    const char* nom;
    // Searches the loaded picture when the test runs, so no coordinates are fixed here; an empty
    // result means the point was not found.
    std::function<std::optional<Point>(const Bitmap&)> trouver;
};

void PrintTo(const CasHorsRegion& c, std::ostream* os) { *os << c.nom; }

// Scans row by row from the top, left to right, so the result is the leftmost match in the highest
// row that has one.
std::optional<Point> premierPixel(const Bitmap& image, Rgb couleur) {
    for (int y = 0; y < image.hauteur(); ++y)
        for (int x = 0; x < image.largeur(); ++x)
            if (image.pixel(x, y) == couleur) return Point{x, y};
    return std::nullopt;
}

// The outline west of Alger's reference point (280, 26).
std::optional<Point> contourAlger(const Bitmap& image) {
    // Walks left from the reference point. The region is already red by the time this is called,
    // so the first black pixel met is its outline.
    for (int x = 280; x >= 0; --x)
        if (image.pixel(x, 26) == clBlack) return Point{x, 26};
    return std::nullopt;
}

class HorsRegionCarteReelle : public ModesCarteReelle, public ::testing::WithParamInterface<CasHorsRegion> {};

TEST_P(HorsRegionCarteReelle, LeRelachementRemontreAlger) {
    // Puts Alger on screen first, so that there is a red region to clear and a last name to show
    // again.
    presser({280, 26});
    ASSERT_TRUE(seuleRegionRouge(kAlger));
    const std::optional<Point> p = GetParam().trouver(carte->image());
    // Stops the test before the empty value would be dereferenced below.
    ASSERT_TRUE(p.has_value()) << "no such point on the map";
    fenetre->vider();

    presser(*p);
    // The press has cleared Alger's red and painted nothing in its place.
    EXPECT_EQ(compterRouges(carte->image()), 0u);
    EXPECT_EQ(fenetre->journal,
              (std::vector<std::string>{ecriture(Etiquette::Label10, "Alger"), ecriture(Etiquette::Label11, "16000"),
                                        selectionProgramme(kAlger)}));
}

INSTANTIATE_TEST_SUITE_P(Points, HorsRegionCarteReelle,
                         ::testing::Values(CasHorsRegion{"Contour", contourAlger},
                                           CasHorsRegion{"Mer", [](const Bitmap& i) { return premierPixel(i, clSea); }},
                                           CasHorsRegion{"PaysVoisin",
                                                         [](const Bitmap& i) { return premierPixel(i, clSilver); }}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(ModesCarteReelle, UnClicDansLaListeEnApprentissageColoreChaqueLigne) {
    for (std::int32_t r = 0; r < carte->table().nombre(); ++r) {
        SCOPED_TRACE(carte->table().nom(r));
        // Each row starts from an empty journal, so the expected entries are those of one click.
        fenetre->vider();
        cliquer(r);
        EXPECT_TRUE(seuleRegionRouge(r));
        EXPECT_EQ(carte->Courant, r);
        // No ListBox21Select entry, unlike a press on the map: the row was chosen in the list
        // itself. Row 0 gives "1000", without a leading zero.
        EXPECT_EQ(fenetre->journal,
                  (std::vector<std::string>{ecriture(Etiquette::Label10, carte->table().nom(r)),
                                            ecriture(Etiquette::Label11, std::to_string((r + 1) * 1000))}));
    }
}

}  // namespace
}  // namespace zarkane
