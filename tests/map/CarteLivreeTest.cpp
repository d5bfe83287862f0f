/*
 * Checks the 48-row map picture byte by byte and pixel by pixel, then checks that the atlas's
 * labelling, fill and highlight agree with it. The file is read, decoded and split into white
 * regions once, on first use, and the tests share those constant results, so a test that paints
 * works on its own picture. Pixel sets are ascending lists of row-major indices, which lets them
 * be compared with == and searched by bisection. The regions come from a separate fill written
 * here, so an error in the atlas's own fill can't hide itself.
 */
#include "atlas/Bitmap.h"
#include "atlas/Canvas.h"
#include "atlas/Carte.h"
#include "atlas/Regions.h"
#include "atlas/TableWilayas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarkane {
namespace {

// indice() and the visited array are sized by these constants, not by the bitmap; the format test
// checks that the picture really has this size.
constexpr int kLargeur = 511;
constexpr int kHauteur = 506;

// The lambda runs on the first call only. If it throws, the static stays uninitialised and the
// next call tries again.
const std::vector<std::uint8_t>& octetsLivres() {
    static const std::vector<std::uint8_t> octets = [] {
        std::ifstream in(ZARKANE_MAP_BMP, std::ios::binary);
        if (!in) throw std::runtime_error("carte introuvable : " ZARKANE_MAP_BMP);
        // The stream-buffer iterator takes raw bytes, whitespace included; {} is the end-of-stream
        // iterator.
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();
    return octets;
}

const Bitmap& carteLivree() {
    static const Bitmap b = lireBmp(octetsLivres());
    return b;
}

// Reads a little-endian field of `taille` bytes, highest byte first: FF 01 00 00 gives 0, 0, 1,
// then 1 << 8 | 255 = 511. at() throws if the field runs past the end of the file.
std::uint32_t champ(std::size_t i, int taille) {
    std::uint32_t v = 0;
    for (int k = taille - 1; k >= 0; --k) v = v << 8 | octetsLivres().at(i + static_cast<std::size_t>(k));
    return v;
}

// Row-major index: (280, 26) gives 26 × 511 + 280 = 13,566. i % kLargeur and i / kLargeur give x
// and y back, provided x stays within 0 to 510.
int indice(Point p) { return p.y * kLargeur + p.x; }

// The white pixels 4-connected to p, found here without the atlas's fill: sorted pixel indices.
std::vector<int> regionBlanche(const Bitmap& b, Point p) {
    std::vector<int> region;
    // A starting point that isn't white gives an empty region, not an error.
    if (!(b.pixel(p.x, p.y) == clWhite)) return region;
    std::vector<bool> vu(static_cast<std::size_t>(kLargeur) * kHauteur, false);
    std::vector<Point> pile{p};
    // Pixels are marked when pushed, not when popped, so none enters the stack or the region
    // twice.
    vu[static_cast<std::size_t>(indice(p))] = true;
    while (!pile.empty()) {
        const Point q = pile.back();
        pile.pop_back();
        region.push_back(indice(q));
        for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point n{q.x + d.x, q.y + d.y};
            // The bounds test must come first: x = -1 would give the index of the previous row's
            // last pixel.
            if (!b.contient(n) || vu[static_cast<std::size_t>(indice(n))] || !(b.pixel(n.x, n.y) == clWhite)) continue;
            vu[static_cast<std::size_t>(indice(n))] = true;
            pile.push_back(n);
        }
    }
    std::sort(region.begin(), region.end());
    return region;
}

// Indexed by table row, from 0, each region grown from that row's reference point.
const std::vector<std::vector<int>>& regions() {
    static const std::vector<std::vector<int>> r = [] {
        const TableWilayas table;
        std::vector<std::vector<int>> v;
        for (int i = 0; i < table.nombre(); ++i) v.push_back(regionBlanche(carteLivree(), table.pointReference(i)));
        return v;
    }();
    return r;
}

// The scan goes row by row, so the indices come out ascending and need no sort before a comparison
// with a region.
std::vector<int> pixelsDeCouleur(const Bitmap& b, Rgb c) {
    std::vector<int> v;
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x)
            if (b.pixel(x, y) == c) v.push_back(indice({x, y}));
    return v;
}

TEST(CarteLivree, FichierAuFormatAttendu) {
    const auto& o = octetsLivres();
    // 54 header bytes + 506 rows × 1,536 bytes = 777,270.
    ASSERT_EQ(o.size(), 777'270u);
    EXPECT_EQ(o[0], 'B');
    EXPECT_EQ(o[1], 'M');
    EXPECT_EQ(champ(2, 4), 777'270u);  // file size
    EXPECT_EQ(champ(10, 4), 54u);      // pixel data offset
    EXPECT_EQ(champ(14, 4), 40u);      // info header size
    EXPECT_EQ(champ(18, 4), 511u);
    EXPECT_EQ(champ(22, 4), 506u);  // positive: rows stored bottom-up
    EXPECT_EQ(champ(26, 2), 1u);    // planes
    EXPECT_EQ(champ(28, 2), 24u);   // bits per pixel
    EXPECT_EQ(champ(30, 4), 0u);    // no compression
    EXPECT_EQ(champ(38, 4), 3780u);
    EXPECT_EQ(champ(42, 4), 3780u);
    // 511 × 3 = 1,533 bytes of pixels, padded with zeros to 1,536.
    for (std::size_t ligne = 0; ligne < 506; ++ligne)
        for (std::size_t k = 1533; k < 1536; ++k) ASSERT_EQ(o[54 + ligne * 1536 + k], 0) << "ligne stockée " << ligne;

    const Bitmap& b = carteLivree();
    ASSERT_EQ(b.largeur(), kLargeur);
    ASSERT_EQ(b.hauteur(), kHauteur);
    // Bottom-up, blue first: row y of the picture is stored row 505 - y.
    for (Point p : {Point{1, 1}, Point{280, 26}, Point{57, 258}, Point{300, 480}}) {
        // For (1, 1): stored row 504, so 54 + 504 × 1,536 + 3 = 774,201, the blue byte; green and
        // red follow.
        const std::size_t i = 54 + static_cast<std::size_t>(505 - p.y) * 1536 + static_cast<std::size_t>(p.x) * 3;
        EXPECT_EQ((Rgb{o[i + 2], o[i + 1], o[i]}), b.pixel(p.x, p.y)) << p.x << ", " << p.y;
    }
}

TEST(CarteLivree, QuatreCouleursExactesEtPasDeRouge) {
    const Bitmap& b = carteLivree();
    std::set<std::uint32_t> vues;
    for (int y = 0; y < b.hauteur(); ++y)
        for (int x = 0; x < b.largeur(); ++x) {
            const Rgb c = b.pixel(x, y);
            vues.insert(static_cast<std::uint32_t>(c.r) << 16 | c.g << 8 | c.b);
        }
    const std::set<std::uint32_t> attendues{0x000000, 0xFFFFFF, 0xC0C0C0, 0x80FFFF};
    // Equality of the sets fails on a missing colour as well as on an extra one.
    EXPECT_EQ(vues, attendues);
    EXPECT_TRUE(pixelsDeCouleur(b, clRed).empty());
}

TEST(CarteLivree, CadreNoirDUnPixel) {
    const Bitmap& b = carteLivree();
    for (int x = 0; x < kLargeur; ++x) {
        EXPECT_EQ(b.pixel(x, 0), clBlack) << x;
        EXPECT_EQ(b.pixel(x, kHauteur - 1), clBlack) << x;
    }
    for (int y = 0; y < kHauteur; ++y) {
        EXPECT_EQ(b.pixel(0, y), clBlack) << y;
        EXPECT_EQ(b.pixel(kLargeur - 1, y), clBlack) << y;
    }
}

TEST(CarteLivree, LesQuaranteHuitRegionsSontTousLesPixelsBlancs) {
    std::vector<int> union_;
    for (const auto& r : regions()) union_.insert(union_.end(), r.begin(), r.end());
    std::sort(union_.begin(), union_.end());
    // Two references in one region would add its pixels twice, and sorting puts the equal indices
    // side by side.
    EXPECT_EQ(std::adjacent_find(union_.begin(), union_.end()), union_.end()) << "deux régions se recouvrent";
    // A white pixel that no reference reaches would be missing from the union.
    EXPECT_EQ(union_, pixelsDeCouleur(carteLivree(), clWhite));
}

// The labelling gives each row exactly its region, and nothing else a label.
TEST(CarteLivree, LEtiquetageDonneChaqueRegion) {
    const TableWilayas table;
    std::vector<Point> references;
    for (int r = 0; r < table.nombre(); ++r) references.push_back(table.pointReference(r));
    const Regions etiquetage(carteLivree(), references);
    std::vector<std::vector<int>> parLigne(references.size());
    // Walking the labels in index order fills each list already sorted, ready to compare with
    // regions().
    for (int i = 0; i < kLargeur * kHauteur; ++i)
        if (const std::int32_t r = etiquetage.lignes()[static_cast<std::size_t>(i)]; r != Regions::kAucune)
            parLigne.at(static_cast<std::size_t>(r)).push_back(i);
    for (std::size_t r = 0; r < references.size(); ++r) {
        EXPECT_EQ(parLigne[r], regions()[r]) << "ligne " << r;
        EXPECT_EQ(etiquetage.taille(static_cast<std::int32_t>(r)), static_cast<std::int32_t>(regions()[r].size()));
        EXPECT_EQ(etiquetage.defaut(static_cast<std::int32_t>(r)), Regions::Defaut::Aucun);
    }
}

TEST(CarteLivree, LePointDeDepartEstDansBechar) {
    const TableWilayas table;
    // Row 7 is hard-coded below, so the table's order is confirmed first.
    ASSERT_EQ(table.nom(7), "Béchar");
    const Point depart = Carte::kPointDepart;
    ASSERT_EQ(carteLivree().pixel(depart.x, depart.y), clWhite);
    EXPECT_TRUE(std::binary_search(regions()[7].begin(), regions()[7].end(), indice(depart)));
}

class RegionLivree : public testing::TestWithParam<int> {};

TEST_P(RegionLivree, PointDeReferenceBlancSeulDansSaRegion) {
    const TableWilayas table;
    const int r = GetParam();
    const Point p = table.pointReference(r);
    ASSERT_TRUE(carteLivree().contient(p));
    EXPECT_EQ(carteLivree().pixel(p.x, p.y), clWhite);
    const auto& region = regions()[static_cast<std::size_t>(r)];
    EXPECT_GE(region.size(), 30u);
    // A region holds everything connected to its reference, so finding another row's point in it
    // would mean the two rows share one region.
    for (int s = 0; s < table.nombre(); ++s) {
        if (s == r) continue;
        EXPECT_FALSE(std::binary_search(region.begin(), region.end(), indice(table.pointReference(s))))
            << "la région de " << table.nom(r) << " contient le point de " << table.nom(s);
    }
}

TEST_P(RegionLivree, LeRemplissagePeintExactementLaRegion) {
    const TableWilayas table;
    const int r = GetParam();
    Bitmap copie = carteLivree();
    Canvas canvas(copie);
    canvas.setBrush(clRed);
    // This fill is bounded by black, whereas regionBlanche spreads over white only; they agree
    // only if the black outline closes around the region and nothing but white lies inside.
    const std::size_t peints = canvas.floodFillBorder(table.pointReference(r), clBlack);
    EXPECT_EQ(peints, regions()[static_cast<std::size_t>(r)].size());
    EXPECT_EQ(pixelsDeCouleur(copie, clRed), regions()[static_cast<std::size_t>(r)]);
}

// Range excludes its end: rows 0 to 47.
INSTANTIATE_TEST_SUITE_P(Lignes, RegionLivree, testing::Range(0, 48),
                         [](const testing::TestParamInfo<int>& i) { return "ligne" + std::to_string(i.param); });

TEST(CarteLivree, ColorierWilayaReconnaitChaqueLigneTourATour) {
    const TableWilayas table;
    // One Carte serves all the rows, so a highlight left over from the previous press would show
    // up as extra red pixels.
    Carte carte(carteLivree(), table);
    for (int r = 0; r < table.nombre(); ++r) {
        carte.ColorierWilaya(table.pointReference(r));
        EXPECT_EQ(carte.Courant, r) << table.nom(r);
        EXPECT_EQ(pixelsDeCouleur(carte.image(), clRed), regions()[static_cast<std::size_t>(r)]) << table.nom(r);
    }
}

// A press that lands on no wilaya: the last highlight goes, nothing turns red, Courant stays.
struct HorsRegion {
    const char* nom;
    Rgb couleur;
    // A function rather than a point: it is called in the test body, so building the parameter
    // list doesn't read the map.
    Point (*trouver)();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in HorsRegion's namespace.
void PrintTo(const HorsRegion& h, std::ostream* os) { *os << h.nom; }

Point premierPixel(Rgb c) {
    // at(0) throws if the picture has no pixel of that colour.
    const int i = pixelsDeCouleur(carteLivree(), c).at(0);
    return {i % kLargeur, i / kLargeur};
}

// A black pixel of the outline of "Alger" (row 15).
Point contourAlger() {
    for (int i : regions()[15]) {
        const Point p{i % kLargeur, i / kLargeur};
        // The neighbours need no bounds test as long as the picture's outer frame is black, since
        // no white pixel then touches the edge.
        for (Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
            if (carteLivree().pixel(p.x + d.x, p.y + d.y) == clBlack) return {p.x + d.x, p.y + d.y};
    }
    throw std::logic_error("Alger sans contour");
}

Point merAuLargeDAlger() {
    // Climbs column 280 from row 25 and stops at the first sea pixel.
    for (int y = 25; y >= 0; --y)
        if (carteLivree().pixel(280, y) == clSea) return {280, y};
    throw std::logic_error("pas de mer au nord d'Alger");
}

Point premierEtranger() { return premierPixel(clSilver); }
Point cadre() { return {0, 0}; }

class HorsWilaya : public testing::TestWithParam<HorsRegion> {};

TEST_P(HorsWilaya, NePeintRien) {
    const TableWilayas table;
    const Point p = GetParam().trouver();
    ASSERT_EQ(carteLivree().pixel(p.x, p.y), GetParam().couleur) << p.x << ", " << p.y;

    // First a press on a fresh map. Row 0 is also a valid row, so Courant == 0 proves little
    // alone; the unchanged picture shows that nothing was painted.
    Carte neuve(carteLivree(), table);
    neuve.ColorierWilaya(p);
    EXPECT_TRUE(neuve.image() == carteLivree());
    EXPECT_EQ(neuve.Courant, 0);

    Carte carte(carteLivree(), table);
    // Then a press after a real highlight: row 15 is painted first, so that its erasure and the
    // kept Courant can be seen.
    carte.ColorierWilaya(table.pointReference(15));
    ASSERT_EQ(pixelsDeCouleur(carte.image(), clRed), regions()[15]);
    carte.ColorierWilaya(p);
    EXPECT_TRUE(carte.image() == carteLivree());
    EXPECT_EQ(carte.Courant, 15);
    // AncienPoint moves to the missed point even though Courant keeps its row.
    EXPECT_EQ(carte.AncienPoint, p);
}

INSTANTIATE_TEST_SUITE_P(CarteLivree, HorsWilaya,
                         testing::Values(HorsRegion{"contour", clBlack, contourAlger},
                                         HorsRegion{"cadre", clBlack, cadre},
                                         HorsRegion{"mer", clSea, merAuLargeDAlger},
                                         HorsRegion{"etranger", clSilver, premierEtranger}),
                         [](const testing::TestParamInfo<HorsRegion>& i) { return std::string(i.param.nom); });

}  // namespace
}  // namespace zarkane
