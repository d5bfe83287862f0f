/*
 * Checks convertirCoordonnee, which turns the text of a coordinate into a 32-bit integer. It
 * accepts decimal numbers with an optional sign, fraction, exponent and surrounding blanks, and
 * cuts them towards zero. Other texts, and values whose whole part does not fit, raise an
 * ErreurConversion that quotes the text.
 */
#include "atlas/Conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace zarkane {
namespace {

// Texts longer than any double's digits: the value, not the exponent's sign, decides whether
// a range error from the parser is an underflow.
const std::string k400Zeros(400, '0');
const std::string kSousDepassement = "0." + k400Zeros + "1";
const std::string kSousDepassementNegatif = "-0." + k400Zeros + "1";
// 1e-401 times 1e5 is 1e-396, still far below the smallest double, so the result is 0 despite the
// positive exponent.
const std::string kSousDepassementExposant = "0." + k400Zeros + "1e+5";
// 1e400 divided by 10 is 1e399, still beyond the largest double of about 1.8e308, so the text is
// refused despite its negative exponent.
const std::string kDepassementExposantNegatif = "1" + k400Zeros + "e-1";
const std::string kDepassementNegatifExposantNegatif = "-1" + k400Zeros + ".5E-10";

struct CasBon {
    const char* texte;
    std::int32_t attendu;
};

void PrintTo(const CasBon& c, std::ostream* os) { *os << "'" << c.texte << "'"; }

class ConversionBonne : public testing::TestWithParam<CasBon> {};

TEST_P(ConversionBonne, TronqueVersZero) {
    EXPECT_EQ(convertirCoordonnee(GetParam().texte), GetParam().attendu) << "texte : '" << GetParam().texte << "'";
}

// The range applies after the cut: 2147483647.9 gives 2147483647, whereas 2147483648 is refused.
// The minimum is written -2147483647 - 1 because the literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Textes, ConversionBonne,
    testing::Values(CasBon{"191", 191}, CasBon{"0", 0}, CasBon{"  57 ", 57}, CasBon{"\t305\r\n", 305}, CasBon{"+5", 5},
                    CasBon{"-3", -3}, CasBon{"3.99", 3}, CasBon{"-3.99", -3}, CasBon{"-0.5", 0}, CasBon{".5", 0},
                    CasBon{"5.", 5}, CasBon{"1e2", 100}, CasBon{"2.5E+1", 25}, CasBon{"1234e-2", 12}, CasBon{"007", 7},
                    CasBon{"1e-99999", 0}, CasBon{"-1E-400", 0}, CasBon{"2147483647", 2147483647},
                    CasBon{"2147483647.9", 2147483647}, CasBon{"-2147483648", -2147483647 - 1},
                    CasBon{"-2147483648.9", -2147483647 - 1}, CasBon{kSousDepassement.c_str(), 0},
                    CasBon{kSousDepassementNegatif.c_str(), 0}, CasBon{kSousDepassementExposant.c_str(), 0},
                    CasBon{"100000e-330", 0}, CasBon{"1e-99999999999999999999999999", 0}));

class ConversionRefusee : public testing::TestWithParam<const char*> {};

TEST_P(ConversionRefusee, LeveUneErreurQuiCiteLeTexte) {
    const std::string texte = GetParam();
    try {
        convertirCoordonnee(texte);
        FAIL() << "accepté : '" << texte << "'";
    } catch (const ErreurConversion& e) {
        // The quotes are part of the search, so the text has to be cited untrimmed, blanks
        // included.
        EXPECT_NE(std::string(e.what()).find("'" + texte + "'"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Textes, ConversionRefusee,
                         testing::Values("", "   ", "abc", "12a", "1 2", "1,5", "--1", "+-1", "-", ".", "e5", "1e",
                                         "1e+", "0x10", "inf", "nan", "1..2", "2147483648", "-2147483649", "1e10",
                                         "1e400", "-1e400", "1e+99999", kDepassementExposantNegatif.c_str(),
                                         kDepassementNegatifExposantNegatif.c_str(), "1e+99999999999999999999999999"));

}  // namespace
}  // namespace zarkane
