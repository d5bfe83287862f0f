#include "atlas/Bitmap.h"
#include "atlas/Regions.h"
#include "atlas/TableWilayas.h"
#include "fiches/MiseEnPage.h"
#include "fiches/PlacementCarte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

using namespace zarkane;

namespace {

class MesureFixe : public MesureTexte {
public:
    double largeur(std::string_view texte, const Police& p) const override {
        return static_cast<double>(texte.size()) * p.points * 0.2;
    }
};

std::string lire(const std::string& nom) {
    std::ifstream in(std::string(ZARKANE_MAP_DIR) + "/" + nom, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The edition's outlines, and its 1× picture's regions: which wilaya each pixel is of.
struct Edition1x {
    CarteVectorielle carte;
    Regions regions;
};

const Edition1x& edition(Edition e) {
    static std::map<Edition, Edition1x> lues;
    if (!lues.count(e)) {
        const DonneesEdition& d = donneesEdition(e);
        std::string svg(d.carte);
        svg.replace(svg.find(".bmp"), 4, ".svg");
        const std::string bmp = lire(std::string(d.carte));
        const Bitmap image = lireBmp(std::span(reinterpret_cast<const std::uint8_t*>(bmp.data()), bmp.size()));
        const std::vector<Point> references = TableWilayas(d.colonnes).pointsReference();
        lues.emplace(e, Edition1x{lireCarteVectorielle(lire(svg)), Regions(image, references)});
    }
    return lues.at(e);
}

struct Rect {
    double x0, y0, x1, y1;
};

// The pixels of the 1× picture under a box on paper (mm) of the map drawn at (x0, y0, echelle):
// those of another wilaya than `ligne`, as "x,y=row" for the message.
std::vector<std::string> autresSous(const Regions& regions, Rect b, double x0, double y0, double e,
                                    std::int32_t ligne) {
    std::vector<std::string> r;
    const int i0 = static_cast<int>(std::floor((b.x0 - x0) / e)), i1 = static_cast<int>(std::ceil((b.x1 - x0) / e));
    const int j0 = static_cast<int>(std::floor((b.y0 - y0) / e)), j1 = static_cast<int>(std::ceil((b.y1 - y0) / e));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            // The pixel's centre in the box (or the box is a point, in the pixel).
            const double cx = x0 + (i + 0.5) * e, cy = y0 + (j + 0.5) * e;
            const bool point = b.x0 == b.x1 && b.y0 == b.y1;
            if (point ? (std::abs(cx - b.x0) > e / 2 || std::abs(cy - b.y0) > e / 2)
                      : (cx < b.x0 || cx > b.x1 || cy < b.y0 || cy > b.y1))
                continue;
            const std::int32_t l = regions.ligne({i, j});
            if (l != Regions::kAucune && l != ligne)
                r.push_back(std::to_string(i) + "," + std::to_string(j) + "=" + std::to_string(l + 1));
        }
    return r;
}

bool dans(Rect a, Rect b) {
    return a.x0 >= b.x0 - 1e-9 && a.x1 <= b.x1 + 1e-9 && a.y0 >= b.y0 - 1e-9 && a.y1 <= b.y1 + 1e-9;
}
bool coupe(Rect a, Rect b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

class NumerosSurLaCarte : public ::testing::TestWithParam<Edition> {};

// On the blank map, every number: at 7 pt or more, its box on its own wilaya, the sea or outside
// only (in the 1× picture, under the map or the inset it stands on); its leader from a dot in its
// wilaya over nothing else; within the inset's box when in the inset, off it and off its frame
// on the main map; no two boxes overlapping. The inset enlarges 2.5× or more.
TEST_P(NumerosSurLaCarte, ChacunChezSoiSansChevauchement) {
    const Edition e = GetParam();
    const Edition1x& ed = edition(e);
    struct Cas {
        GenreFiche genre;
        std::int32_t noms;
        const char* langue;
    };
    for (const Cas k : {Cas{GenreFiche::CarteMuette, 10, "fr"}, Cas{GenreFiche::CarteMuette, 10, "ar"},
                        Cas{GenreFiche::Corrige, 10, "fr"}, Cas{GenreFiche::Corrige, 20, "ar"}}) {
        const std::string langue =
            std::string(k.langue) + (k.genre == GenreFiche::Corrige ? " corrigé " + std::to_string(k.noms) : "");
        DemandeFiche d;
        d.edition = e;
        d.genre = k.genre;
        d.noms = k.noms;
        d.langue = k.langue;
        const ContenuFiche fiche = composerFiche(d);
        const PageFiche p = mettreEnPage(fiche, ed.carte, MesureFixe());
        const CarteFiche& c = p.carte;
        ASSERT_FALSE(c.encarts.empty());
        EXPECT_GE(c.encarts[0].echelle, kAgrandissementMin * c.echelle - 1e-9);
        EXPECT_GE(c.police.points, 7);
        ASSERT_EQ(c.numeros.size(), fiche.numerosSurCarte.size());
        const Rect salle{c.xPlace, c.yPlace, c.xPlace + c.largeurPlace, c.yPlace + c.hauteurPlace};
        // Each inset within the room, off the main map and the other insets; its frame drawn on
        // the map `sur` (index + 1: 0 the main map).
        std::vector<Rect> boites;
        std::vector<std::vector<Rect>> cadresSur(c.encarts.size() + 1);
        const Rect principale{c.x0, c.y0, c.x0 + c.largeur, c.y0 + c.hauteur};
        for (const EncartFiche& en : c.encarts) {
            const Rect b{en.x, en.y, en.x + en.largeur, en.y + en.hauteur};
            EXPECT_TRUE(dans(b, salle));
            EXPECT_FALSE(coupe(b, principale));
            for (const Rect& o : boites) EXPECT_FALSE(coupe(b, o));
            boites.push_back(b);
            ASSERT_LT(en.sur, static_cast<std::int32_t>(boites.size()) - 1);
            const double x0 = en.sur < 0 ? c.x0 : c.encarts[static_cast<std::size_t>(en.sur)].x0;
            const double y0 = en.sur < 0 ? c.y0 : c.encarts[static_cast<std::size_t>(en.sur)].y0;
            const double ech = en.sur < 0 ? c.echelle : c.encarts[static_cast<std::size_t>(en.sur)].echelle;
            cadresSur[static_cast<std::size_t>(en.sur + 1)].push_back({x0 + en.cadreX * ech, y0 + en.cadreY * ech,
                                                                       x0 + (en.cadreX + en.cadreLargeur) * ech,
                                                                       y0 + (en.cadreY + en.cadreHauteur) * ech});
        }
        int dansEncart = 0, renvois = 0;
        for (std::size_t i = 0; i < c.numeros.size(); ++i) {
            const NumeroFiche& n = c.numeros[i];
            const std::string cas = langue + " n°" + std::to_string(n.numero);
            const Rect b{n.x - n.largeur / 2, n.y - n.hauteur / 2, n.x + n.largeur / 2, n.y + n.hauteur / 2};
            // Two digits at 7 pt: 0.556 em each, 0.73 em high.
            EXPECT_GE(n.largeur, (n.numero >= 10 ? 2 : 1) * 0.556 * 7 * kMmParPoint) << cas;
            EXPECT_GE(n.hauteur, 0.73 * 7 * kMmParPoint) << cas;
            const bool surEncart = n.encart >= 0;
            ASSERT_LT(n.encart, static_cast<std::int32_t>(c.encarts.size())) << cas;
            const EncartFiche* en = surEncart ? &c.encarts[static_cast<std::size_t>(n.encart)] : nullptr;
            const double x0 = en ? en->x0 : c.x0, y0 = en ? en->y0 : c.y0, ech = en ? en->echelle : c.echelle;
            const std::int32_t ligne = n.numero - 1;
            EXPECT_EQ(autresSous(ed.regions, b, x0, y0, ech, ligne), std::vector<std::string>{}) << cas;
            if (surEncart) {
                ++dansEncart;
                EXPECT_TRUE(dans(b, boites[static_cast<std::size_t>(n.encart)])) << cas;
            } else {
                EXPECT_TRUE(dans(b, principale)) << cas;
            }
            for (std::size_t k = 0; k < boites.size(); ++k)
                if (static_cast<std::int32_t>(k) != n.encart) EXPECT_FALSE(coupe(b, boites[k])) << cas;
            for (const Rect& cadre : cadresSur[static_cast<std::size_t>(n.encart + 1)])
                EXPECT_FALSE(coupe(b, cadre)) << cas << " sur un cadre";
            if (n.renvoi) {
                ++renvois;
                // The dot in its wilaya; the leader, sampled every tenth of a pixel, over it or nothing.
                const std::int32_t sousPoint = ed.regions.ligne({static_cast<int>(std::floor((n.pointX - x0) / ech)),
                                                                 static_cast<int>(std::floor((n.pointY - y0) / ech))});
                EXPECT_TRUE(sousPoint == ligne || sousPoint == Regions::kAucune)
                    << cas << " point sur " << sousPoint + 1;
                if (n.trait) {
                    const double l = std::hypot(n.finX - n.pointX, n.finY - n.pointY);
                    const int pas = static_cast<int>(l / ech * 10) + 1;
                    std::vector<std::string> autres;
                    for (int k = 0; k <= pas; ++k) {
                        const double x = n.pointX + (n.finX - n.pointX) * k / pas;
                        const double y = n.pointY + (n.finY - n.pointY) * k / pas;
                        const auto a = autresSous(ed.regions, {x, y, x, y}, x0, y0, ech, ligne);
                        autres.insert(autres.end(), a.begin(), a.end());
                    }
                    EXPECT_EQ(autres, std::vector<std::string>{}) << cas << " (renvoi)";
                }
            }
            for (std::size_t j = i + 1; j < c.numeros.size(); ++j) {
                const NumeroFiche& m = c.numeros[j];
                EXPECT_FALSE(
                    coupe(b, {m.x - m.largeur / 2, m.y - m.hauteur / 2, m.x + m.largeur / 2, m.y + m.hauteur / 2}))
                    << cas << " / n°" << m.numero;
            }
        }
        EXPECT_GT(dansEncart, 0);
        RecordProperty("renvois-" + langue, renvois);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, NumerosSurLaCarte,
                         ::testing::Values(Edition::Wilayas48, Edition::Wilayas58, Edition::Wilayas69),
                         [](const auto& i) { return std::to_string(donneesEdition(i.param).nombre); });

}  // namespace
