/*
 * Checks the chained JSON writer by building text with it and handing that text to nlohmann::json,
 * an independent parser, so a writer error cannot hide behind a matching reader. Calls nest: each
 * opened object or array stays current until its fin(), and texte() is read once the outermost is
 * closed. The last test covers calls and numbers that must throw.
 */
#include "web/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace zarkane;

namespace {

// What the writer writes reads back as the values written, commas and nesting included.
TEST(Json, RelitCeQuiEstEcrit) {
    Json j;
    // The chain yields "lignes" as [[1,"Adrar"],{"x":0.1}], so commas are needed after both closed
    // containers and plain values.
    j.objet()
        .champ("titre", "Carte muette \"48\"\n\tfin\\")
        .champ("arabe", "تلمسان")
        .champ("vrai", true)
        .champ("n", -7)
        .cle("vide")
        .tableau()
        .fin()
        .cle("lignes")
        .tableau()
        .tableau()
        .valeur(1)
        .valeur("Adrar")
        .fin()
        .objet()
        .champ("x", 0.1)
        .fin()
        .fin()
        .cle("o")
        .objet()
        .fin()
        .fin();
    const auto lu = nlohmann::json::parse(j.texte());
    EXPECT_EQ(lu.at("titre"), "Carte muette \"48\"\n\tfin\\");
    EXPECT_EQ(lu.at("arabe"), "تلمسان");
    EXPECT_EQ(lu.at("vrai"), true);
    EXPECT_EQ(lu.at("n"), -7);
    EXPECT_TRUE(lu.at("vide").empty());
    EXPECT_EQ(lu.at("lignes").at(0), nlohmann::json::parse(R"([1,"Adrar"])"));
    EXPECT_EQ(lu.at("lignes").at(1).at("x").get<double>(), 0.1);
    EXPECT_TRUE(lu.at("o").is_object());
}

// Control characters escaped; a number read back exactly, in few digits.
TEST(Json, EchappementsEtNombres) {
    Json j;
    // The literal is split because \x01b would be read as one hex escape; the length 3 counts a,
    // the control byte and b.
    j.tableau().valeur(
        std::string_view("a\x01"
                         "b",
                         3));
    for (double x : {0.0, 0.1, 1.0 / 3, 180.0 / 511, 1e-300, -2.5e12}) j.valeur(x);
    j.fin();
    EXPECT_NE(j.texte().find("\\u0001"), std::string::npos);
    // The commas on both sides rule out a longer form such as 0.10000000000000001.
    EXPECT_NE(j.texte().find(",0.1,"), std::string::npos);
    const auto lu = nlohmann::json::parse(j.texte());
    EXPECT_EQ(lu.at(0).get<std::string>(), std::string("a\x01"
                                                       "b",
                                                       3));
    // Index 0 is the string, so 1.0 / 3, third in the loop, sits at 3.
    EXPECT_EQ(lu.at(3).get<double>(), 1.0 / 3);
    EXPECT_EQ(lu.at(4).get<double>(), 180.0 / 511);
}

// A writer used wrongly says so rather than writing something that is not JSON.
TEST(Json, RefuseLesUsagesFaux) {
    EXPECT_THROW(Json().fin(), std::logic_error);
    EXPECT_THROW(Json().tableau().cle("x"), std::logic_error);
    EXPECT_THROW(Json().objet().cle("x").cle("y"), std::logic_error);
    // JSON has no literal for NaN or infinity.
    EXPECT_THROW(Json().tableau().valeur(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(Json().tableau().valeur(HUGE_VAL), std::invalid_argument);
}

}  // namespace
