#include "atlas/Projection.h"

#include "support/DessinTexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarkane {
namespace {

using test::dessin;

// A picture in a byte order: RGBA as a canvas holds it, or BGRA as Qt's RGB32 does.
std::vector<std::uint8_t> octets(const Bitmap& b, Projection::Ordre ordre) {
    std::vector<std::uint8_t> v;
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x) {
            const Rgb c = b.pixel(x, y);
            if (ordre == Projection::Ordre::RVBA)
                v.insert(v.end(), {c.r, c.g, c.b, 0});
            else
                v.insert(v.end(), {c.b, c.g, c.r, 0});
        }
    return v;
}

// The projection's pixels back as drawing characters.
std::string texte(const Projection& p, Projection::Ordre ordre) {
    Bitmap b(p.largeur(), p.hauteur());
    for (int y = 0; y < p.hauteur(); ++y)
        for (int x = 0; x < p.largeur(); ++x) {
            const std::uint8_t* o = p.pixels() + 4 * (static_cast<std::size_t>(y) * p.largeur() + x);
            EXPECT_EQ(o[3], 255);
            b.setPixel(x, y, ordre == Projection::Ordre::RVBA ? Rgb{o[0], o[1], o[2]} : Rgb{o[2], o[1], o[0]});
        }
    return test::texte(b);
}

// Two regions at 1× (rows 0 and 1) split by a line, drawn at 2×.
const std::vector<std::string_view> kAffiche = {
    "....#...",
    "....#...",
    "....#...",
    "....#...",
};
const std::vector<Point> kReferences = {{0, 0}, {3, 1}, {-1, -1}};  // the third row has no point

class OrdreDesOctets : public testing::TestWithParam<Projection::Ordre> {};

// Each byte order paints the regions in its own layout: the desktop's and the page's pictures
// agree pixel for pixel.
TEST_P(OrdreDesOctets, LeRougeSuitLePointDeReference) {
    const Projection::Ordre ordre = GetParam();
    const auto pixels = octets(dessin(kAffiche), ordre);
    auto p = Projection::creer(2, pixels.data(), 4, 2, kReferences, ordre);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->actualiser(dessin({".#..", ".#.."})).vide());
    EXPECT_EQ(p->actualiser(dessin({".#RR", ".#RR"})), (Projection::Zone{5, 0, 3, 4}));
    EXPECT_EQ(texte(*p, ordre), "....#RRR\n....#RRR\n....#RRR\n....#RRR");
    EXPECT_EQ(p->actualiser(dessin({"R#..", "R#.."})), (Projection::Zone{0, 0, 8, 4}));
    EXPECT_EQ(texte(*p, ordre), "RRRR#...\nRRRR#...\nRRRR#...\nRRRR#...");
    EXPECT_EQ(p->segments(0).size(), 4u);  // one run a row
    EXPECT_TRUE(p->segments(2).empty());
    EXPECT_TRUE(p->segments(7).empty());
}

INSTANTIATE_TEST_SUITE_P(Projection, OrdreDesOctets, testing::Values(Projection::Ordre::RVBA, Projection::Ordre::BVRA));

TEST(Projection, RefuseUnDessinQuiNeConvientPas) {
    const auto pixels = octets(dessin(kAffiche), Projection::Ordre::RVBA);
    EXPECT_FALSE(Projection::creer(1, pixels.data(), 8, 4, kReferences, Projection::Ordre::RVBA));
    // Two rows in one region.
    EXPECT_FALSE(
        Projection::creer(2, pixels.data(), 4, 2, std::vector<Point>{{0, 0}, {1, 1}}, Projection::Ordre::RVBA));
}

}  // namespace
}  // namespace zarkane
