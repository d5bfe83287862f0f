/*
 * Checks the way from a pupil's bytes to a set of short text codes and back. codesDeRemise cuts
 * the bytes into numbered parts written in Base45, and AssemblageCodes takes the codes in any
 * order, keeps several sets apart and returns the bytes once a set is whole. Random bytes stand in
 * for the compressed progress, as these steps do not look inside it.
 */
#include "bilan/CodesRemise.h"

#include <gtest/gtest.h>

#include <random>

using namespace zarkane;

namespace {

using Lu = AssemblageCodes::Lu;

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// platform.
std::string octetsAuHasard(std::size_t n, unsigned graine) {
    std::mt19937 g(graine);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(g() & 0xFF);
    return s;
}

// Two bytes make three characters, lowest digit first: "AB" is 65 × 256 + 66 = 16,706 = 11 + 11 ×
// 45 + 8 × 2,025, hence B, B, 8.
TEST(Base45, ExemplesDeLaRfcEtRetour) {
    const std::pair<const char*, const char*> cas[] = {
        {"AB", "BB8"}, {"Hello!!", "%69 VD92EX0"}, {"base-45", "UJCLQE7W581"}, {"ietf!", "QED8WEX0"}, {"", ""}};
    for (const auto& [clair, code] : cas) {
        EXPECT_EQ(base45(clair), code);
        EXPECT_EQ(depuisBase45(code), clair);
    }
    // Every length, every byte value (odd lengths end on two characters).
    for (std::size_t n = 0; n < 40; ++n) {
        const std::string o = octetsAuHasard(n, static_cast<unsigned>(n));
        EXPECT_EQ(depuisBase45(base45(o)), o) << n;
    }
    std::string tous;
    for (int c = 0; c < 256; ++c) tous += static_cast<char>(c);
    EXPECT_EQ(depuisBase45(base45(tous)), tous);
}

// ":Z" is a pair, which stands for one byte, but 44 + 35 × 45 = 1,619 is past 255.
TEST(Base45, RefuseCeQuiNEstPasDuBase45) {
    for (const char* faux : {"GGW",          // 65,535 + 1: past two bytes
                             "GGWGGW", "Z",  // a lone character
                             "AB8x",         // lower case
                             "BB8\n", ":Z", "éA"})
        EXPECT_FALSE(depuisBase45(faux)) << faux;
}

TEST(CodesDeRemise, PartsEgalesDansLAlphabetDesCodes) {
    // Sizes sit on each side of a limit: 1,060 bytes are 530 pairs, or 1,590 characters, and still
    // fit one code; one byte more needs a second.
    const std::pair<std::size_t, std::size_t> cas[] = {{0, 1},    {1, 1},    {1060, 1}, {1061, 2},
                                                       {2120, 2}, {2121, 3}, {5000, 5}};
    for (const auto& [taille, parties] : cas) {
        const std::string o = octetsAuHasard(taille, 7);
        const std::vector<std::string> codes = codesDeRemise(o);
        ASSERT_EQ(codes.size(), parties) << taille;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const std::string& c = codes[i];
            EXPECT_TRUE(c.starts_with("ZK1:")) << c;
            EXPECT_NE(c.find(':' + std::to_string(i + 1) + '/' + std::to_string(parties) + ':'), std::string::npos);
            // The header at its longest: "ZK1:" is 4, the eight-character identifier and its colon
            // 9, and a part such as "10/12:" 6.
            EXPECT_LE(c.size(), 4 + 9 + 6 + kCaracteresParCode) << taille;
            // QR's alphanumeric set only: the code's denser mode.
            EXPECT_EQ(c.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:"), std::string::npos);
        }
        if (parties > 1) {
            EXPECT_LE(codes.front().size() - codes.back().size(), 5u) << taille;  // a pair, an odd byte
        }
        AssemblageCodes a;
        AssemblageCodes::Resultat r;
        for (const auto& c : codes) r = a.ajouter(c);
        EXPECT_EQ(r.lu, Lu::Complet);
        EXPECT_EQ(r.deflate, o);
    }
}

TEST(AssemblageCodes, DeuxElevesMelesDansLeDesordreEtDesCodesRelus) {
    const std::string amel = octetsAuHasard(3000, 1), yacine = octetsAuHasard(2000, 2);
    const auto a = codesDeRemise(amel), y = codesDeRemise(yacine);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(y.size(), 2u);
    AssemblageCodes as;
    EXPECT_EQ(as.ajouter(a[2]).lu, Lu::Partie);
    EXPECT_EQ(as.ajouter(y[1]).lu, Lu::Partie);
    EXPECT_EQ(as.ajouter(a[2]).lu, Lu::DejaLu);
    EXPECT_EQ(as.ajouter("https://example.org").lu, Lu::Etranger);
    auto attente = as.enAttente();
    ASSERT_EQ(attente.size(), 2u);
    // The order of the waiting sets is not assumed; the number of parts tells the two pupils
    // apart.
    for (const auto& e : attente)
        EXPECT_EQ(e.manquantes, e.parties == 3 ? std::vector<int>({1, 2}) : std::vector<int>({1}));
    const auto r = as.ajouter(y[0]);
    EXPECT_EQ(r.lu, Lu::Complet);
    EXPECT_EQ(r.deflate, yacine);
    EXPECT_EQ(as.ajouter(y[0]).lu, Lu::DejaLu);  // shown twice: counted once
    EXPECT_EQ(as.ajouter(a[0]).lu, Lu::Partie);
    const auto fin = as.ajouter(a[1]);
    EXPECT_EQ(fin.lu, Lu::Complet);
    // The result names the part just read, here the second, not the last of the set.
    EXPECT_EQ(fin.partie, 2);
    EXPECT_EQ(fin.parties, 3);
    EXPECT_EQ(fin.deflate, amel);
    EXPECT_TRUE(as.enAttente().empty());
}

TEST(AssemblageCodes, RefuseLesCodesAbimesOuMalFormes) {
    const auto codes = codesDeRemise(octetsAuHasard(2000, 3));
    std::string abime = codes[1];
    // The new character differs from the old and still decodes, so the fault shows only once the
    // parts are joined and hashed.
    abime.back() = abime.back() == '0' ? '1' : '0';
    AssemblageCodes as;
    EXPECT_EQ(as.ajouter(codes[0]).lu, Lu::Partie);
    EXPECT_EQ(as.ajouter(abime).lu, Lu::Etranger);  // the whole's hash says no
    // The fakes reuse the identifier of the waiting set, so one wrongly accepted could spoil it.
    const std::string id = codes[0].substr(4, 8);
    for (const std::string& faux :
         {std::string("ZK1:") + id, "ZK1:" + id + ":0/2:BB8", "ZK1:" + id + ":3/2:BB8", "ZK1:" + id + ":1/65:BB8",
          "ZK1:" + id + ":1/x:BB8", "ZK1:" + id + ":2/2:Z", "ZK1:" + id + ":2/3:BB8",
          std::string("ZK1:zzzzzzzz:1/1:BB8"), std::string("ZK1:ABC:1/1:BB8"), "ZK2:" + id + ":1/1:BB8"})
        EXPECT_EQ(as.ajouter(faux).lu, Lu::Etranger) << faux;
    // The refusals lost nothing: the right part still completes it.
    EXPECT_EQ(as.ajouter(codes[1]).lu, Lu::Complet);
}

}  // namespace
