#include "fiches/MiseEnPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

using namespace zarkane;

namespace {

// Every character as wide as a fifth of its size in points, mm: "Tipaza" at 10 pt is 12 mm.
class MesureFixe : public MesureTexte {
public:
    double largeur(std::string_view texte, const Police& p) const override {
        return static_cast<double>(texte.size()) * p.points * 0.2;
    }
};

const CarteVectorielle& carte(Edition e) {
    static std::map<Edition, CarteVectorielle> cartes;
    if (!cartes.count(e)) {
        std::string nom(donneesEdition(e).carte);
        nom.replace(nom.find(".bmp"), 4, ".svg");
        std::ifstream in(std::string(ZARKANE_MAP_DIR) + "/" + nom, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        cartes.emplace(e, lireCarteVectorielle(s.str()));
    }
    return cartes.at(e);
}

std::vector<TexteFiche> textes(const PageFiche& p, RoleTexte role) {
    std::vector<TexteFiche> r;
    for (const ElementFiche& e : p.elements)
        if (e.genre == ElementFiche::Genre::Texte && e.texte.role == role) r.push_back(e.texte);
    return r;
}

struct CasColonnes {
    GenreFiche genre;
    std::int32_t noms;
    Edition edition;
    int colonnes;
    double hauteurLigne, points;
};

class Colonnes : public ::testing::TestWithParam<CasColonnes> {};

// The list's columns, rows and size: more names, more columns and smaller rows; the blank map's
// answer lines.
TEST_P(Colonnes, DeLaListe) {
    const CasColonnes c = GetParam();
    DemandeFiche d;
    d.edition = c.edition;
    d.genre = c.genre;
    d.noms = c.noms;
    const ContenuFiche f = composerFiche(d);
    const PageFiche p = mettreEnPage(f, carte(c.edition), MesureFixe());
    const auto numeros = textes(p, RoleTexte::Numero);
    // The blank map's answer lines: one for each number on the map.
    ASSERT_EQ(numeros.size(), f.lignesReponse ? f.numerosSurCarte.size() : f.liste.size());
    std::set<std::int32_t> colonnes;
    for (const TexteFiche& t : numeros) {
        colonnes.insert(t.colonne);
        EXPECT_DOUBLE_EQ(t.hauteur, c.hauteurLigne);
        EXPECT_DOUBLE_EQ(t.police.points, c.points);  // numbers always fit
        EXPECT_TRUE(t.police.gras);
    }
    EXPECT_EQ(static_cast<int>(colonnes.size()), c.colonnes);
    // The list starts below the map (or at the top of a key's second page), the foot below it.
    const TexteFiche pied = textes(p, RoleTexte::Pied).at(0);
    for (const TexteFiche& t : numeros) {
        if (p.pages == 1) EXPECT_GE(t.y, p.carte.bas() + 4 - 1e-9);
        EXPECT_LE(t.y + t.hauteur, pied.y + 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Colonnes,
    ::testing::Values(CasColonnes{GenreFiche::PlacerWilayas, 10, Edition::Wilayas48, 2, 6.5, 11},
                      CasColonnes{GenreFiche::PlacerWilayas, 20, Edition::Wilayas48, 3, 6.5, 11},
                      CasColonnes{GenreFiche::PlacerWilayas, kTousLesNoms, Edition::Wilayas48, 4, 4.5, 9.5},
                      CasColonnes{GenreFiche::Corrige, 10, Edition::Wilayas58, 2, 6.5, 11},
                      CasColonnes{GenreFiche::Corrige, 20, Edition::Wilayas58, 2, 6.5, 11},
                      CasColonnes{GenreFiche::Corrige, kTousLesNoms, Edition::Wilayas69, 3, 4.5, 8},
                      CasColonnes{GenreFiche::CarteMuette, 10, Edition::Wilayas48, 4, 5, 9.5},
                      CasColonnes{GenreFiche::CarteMuette, 10, Edition::Wilayas69, 5, 5, 9.5}));

// A text wider than its box: a quarter point less until it fits, never under kPointsMin.
TEST(MiseEnPage, RetrecitCeQuiDeborde) {
    struct Cas {
        std::size_t lettres;
        double attendu;
    };
    // The title's box is 180 mm wide at 15 pt: 60 letters fit, 61 need 14.75 pt, 1000 stop at 5.
    for (const Cas c : {Cas{60, 15}, Cas{61, 14.75}, Cas{72, 12.5}, Cas{1000, kPointsMin}}) {
        ContenuFiche f;
        f.titre = std::string(c.lettres, 'x');
        const PageFiche p = mettreEnPage(f, carte(Edition::Wilayas48), MesureFixe());
        const TexteFiche t = textes(p, RoleTexte::Titre).at(0);
        EXPECT_DOUBLE_EQ(t.police.points, c.attendu) << c.lettres;
        if (c.attendu > kPointsMin) {
            EXPECT_LE(MesureFixe().largeur(t.texte, t.police), t.largeur);
        }
    }
}

// An Arabic sheet reads from the right: its lines start at the right margin, the key's number
// column is the rightmost of its group; the map does not move.
TEST(MiseEnPage, ArabeEnMiroirSaufLaCarte) {
    DemandeFiche d;
    d.genre = GenreFiche::Corrige;
    d.langue = "fr";
    const PageFiche fr = mettreEnPage(composerFiche(d), carte(d.edition), MesureFixe());
    d.langue = "ar";
    const PageFiche ar = mettreEnPage(composerFiche(d), carte(d.edition), MesureFixe());
    EXPECT_EQ(ar.sens, Sens::DroiteAGauche);
    EXPECT_EQ(textes(fr, RoleTexte::Titre).at(0).alignement, Alignement::Gauche);
    EXPECT_EQ(textes(ar, RoleTexte::Titre).at(0).alignement, Alignement::Droite);
    EXPECT_DOUBLE_EQ(fr.carte.x0, ar.carte.x0);
    EXPECT_DOUBLE_EQ(fr.carte.echelle, ar.carte.echelle);
    const auto numerosFr = textes(fr, RoleTexte::Numero), numerosAr = textes(ar, RoleTexte::Numero);
    const auto francaisFr = textes(fr, RoleTexte::Francais), francaisAr = textes(ar, RoleTexte::Francais);
    ASSERT_FALSE(numerosFr.empty());
    EXPECT_LT(numerosFr[0].x, francaisFr[0].x);
    EXPECT_GT(numerosAr[0].x, francaisAr[0].x);
    // Each script aligned as it is read, whatever the sheet's direction.
    for (const auto* p : {&fr, &ar}) {
        for (const TexteFiche& t : textes(*p, RoleTexte::Francais)) EXPECT_EQ(t.alignement, Alignement::Gauche);
        for (const TexteFiche& t : textes(*p, RoleTexte::Arabe)) EXPECT_EQ(t.alignement, Alignement::Droite);
    }
}

// Over every sheet of every edition: each text and the map within the margins, no two texts'
// boxes overlapping, the map above the list and of the page's full width or height.
TEST(MiseEnPage, ToutDansLesMargesSansChevauchement) {
    for (Edition e : kEditions)
        for (GenreFiche g : {GenreFiche::CarteMuette, GenreFiche::PlacerWilayas, GenreFiche::Corrige})
            for (std::int32_t noms : {10, 20, kTousLesNoms})
                for (const char* langue : {"fr", "ar"}) {
                    DemandeFiche d{e, g, noms, 3, langue};
                    const PageFiche p = mettreEnPage(composerFiche(d), carte(e), MesureFixe());
                    const std::string cas = std::to_string(donneesEdition(e).nombre) + " " +
                                            std::to_string(static_cast<int>(g)) + " " + std::to_string(noms) + " " +
                                            langue;
                    const double eps = 1e-9;
                    EXPECT_GE(p.carte.x0, kMargeFiche - eps) << cas;
                    EXPECT_LE(p.carte.x0 + p.carte.largeur, kLargeurA4 - kMargeFiche + eps) << cas;
                    // The map and its insets reach across their room or down to its bottom, or the
                    // main map is as wide as it goes beside an inset (leaving room for a second one).
                    double gauche = p.carte.x0, droite = p.carte.x0 + p.carte.largeur;
                    for (const EncartFiche& en : p.carte.encarts) {
                        gauche = std::min(gauche, en.x);
                        droite = std::max(droite, en.x + en.largeur);
                    }
                    EXPECT_TRUE(
                        std::abs(droite - gauche - p.carte.largeurPlace) < 1e-9 ||
                        std::abs(p.carte.bas() - (p.carte.yPlace + p.carte.hauteurPlace)) < 1e-9 ||
                        (!p.carte.encarts.empty() && std::abs(p.carte.largeur - 0.55 * p.carte.largeurPlace) < 1e-9))
                        << cas;
                    // The map's page; a key's second page has its title and table.
                    std::vector<TexteFiche> tous;
                    for (const ElementFiche& el : p.elements)
                        if (el.genre == ElementFiche::Genre::Texte && el.page == 0) tous.push_back(el.texte);
                    for (std::size_t i = 0; i < tous.size(); ++i) {
                        const TexteFiche& a = tous[i];
                        EXPECT_GE(a.x, kMargeFiche - eps) << cas << " " << a.texte;
                        EXPECT_LE(a.x + a.largeur, kLargeurA4 - kMargeFiche + eps) << cas << " " << a.texte;
                        EXPECT_LE(a.y + a.hauteur, kHauteurA4 - kMargeFiche + eps) << cas << " " << a.texte;
                        const bool sousLaCarte = a.y >= p.carte.y0;
                        if (sousLaCarte) {
                            EXPECT_GE(a.y, p.carte.bas() - eps) << cas << " " << a.texte;
                        }
                        for (std::size_t j = i + 1; j < tous.size(); ++j) {
                            const TexteFiche& b = tous[j];
                            const bool chevauche = a.x < b.x + b.largeur - eps && b.x < a.x + a.largeur - eps &&
                                                   a.y < b.y + b.hauteur - eps && b.y < a.y + a.hauteur - eps;
                            EXPECT_FALSE(chevauche) << cas << " : " << a.texte << " / " << b.texte;
                        }
                    }
                    EXPECT_EQ(p.carte.numeros.size(), composerFiche(d).numerosSurCarte.size()) << cas;
                }
}

// A number beside its wilaya: its leader runs from the dot, outside the number's box, to the
// box's edge.
TEST(MiseEnPage, RenvoisJusquAuBordDuNumero) {
    DemandeFiche d;
    d.edition = Edition::Wilayas48;
    const PageFiche p = mettreEnPage(composerFiche(d), carte(d.edition), MesureFixe());
    int renvois = 0;
    for (const NumeroFiche& n : p.carte.numeros) {
        if (!n.renvoi || !n.trait) continue;
        ++renvois;
        const double dx = std::abs(n.finX - n.x), dy = std::abs(n.finY - n.y);
        EXPECT_LE(dx, n.largeur / 2 + 1e-9) << n.numero;
        EXPECT_LE(dy, n.hauteur / 2 + 1e-9) << n.numero;
        EXPECT_TRUE(std::abs(dx - n.largeur / 2) < 1e-9 || std::abs(dy - n.hauteur / 2) < 1e-9) << n.numero;
        EXPECT_TRUE(std::abs(n.pointX - n.x) > n.largeur / 2 || std::abs(n.pointY - n.y) > n.hauteur / 2) << n.numero;
    }
    EXPECT_GT(renvois, 0);
}

}  // namespace

namespace {

// The key's table, in both languages and every size: each heading stands over its column and is
// aligned as it is; the number, the two names and the next group never touch (≥ 2 mm apart on
// a row, ≥ 5 mm between groups); each name fits its box as measured, or is at the smallest size.
TEST(MiseEnPage, TableDuCorrigeLisible) {
    for (Edition e : kEditions)
        for (std::int32_t noms : {10, 20, kTousLesNoms})
            for (const char* langue : {"fr", "ar"}) {
                DemandeFiche d{e, GenreFiche::Corrige, noms, 1, langue};
                const PageFiche p = mettreEnPage(composerFiche(d), carte(e), MesureFixe());
                const std::string cas =
                    std::to_string(donneesEdition(e).nombre) + " " + std::to_string(noms) + " " + langue;
                const auto tetes = textes(p, RoleTexte::Tete);
                std::vector<TexteFiche> corps;
                for (RoleTexte r : {RoleTexte::Numero, RoleTexte::Francais, RoleTexte::Arabe})
                    for (const TexteFiche& t : textes(p, r)) corps.push_back(t);
                for (const TexteFiche& t : corps) {
                    // Its heading: the one of its group over the same box.
                    const auto tete = std::find_if(tetes.begin(), tetes.end(), [&](const TexteFiche& h) {
                        return h.colonne == t.colonne && h.x == t.x && h.largeur == t.largeur;
                    });
                    ASSERT_NE(tete, tetes.end()) << cas << " " << t.texte;
                    if (t.role != RoleTexte::Numero) {
                        EXPECT_EQ(tete->alignement, t.alignement) << cas << " " << t.texte;
                    }
                    EXPECT_TRUE(MesureFixe().largeur(t.texte, t.police) <= t.largeur || t.police.points == kPointsMin)
                        << cas << " " << t.texte;
                    for (const TexteFiche& u : corps) {
                        if (&u == &t || u.y != t.y || u.x < t.x) continue;
                        const double ecart = u.x - (t.x + t.largeur);
                        EXPECT_GE(ecart, u.colonne == t.colonne ? 2 - 1e-9 : 5)
                            << cas << " " << t.texte << " / " << u.texte;
                    }
                }
            }
}

}  // namespace

namespace {

// The blank map of each edition: a line to write on for every number, 1 to n in order, each
// number at the start of a black rule that runs across its column, below the map.
TEST(MiseEnPage, LignesDeReponseDeLaCarteMuette) {
    for (Edition e : kEditions)
        for (const char* langue : {"fr", "ar"}) {
            DemandeFiche d;
            d.edition = e;
            d.langue = langue;
            const PageFiche p = mettreEnPage(composerFiche(d), carte(e), MesureFixe());
            std::vector<TexteFiche> numeros;
            std::vector<TraitFiche> traits;
            for (const ElementFiche& el : p.elements) {
                if (el.genre == ElementFiche::Genre::Texte && el.texte.role == RoleTexte::Numero)
                    numeros.push_back(el.texte);
                if (el.genre == ElementFiche::Genre::Trait) traits.push_back(el.trait);
            }
            const std::int32_t n = donneesEdition(e).nombre;
            ASSERT_EQ(static_cast<std::int32_t>(numeros.size()), n) << langue;
            ASSERT_EQ(traits.size(), numeros.size()) << langue;
            for (std::int32_t i = 0; i < n; ++i) {
                const TexteFiche& t = numeros[static_cast<std::size_t>(i)];
                const TraitFiche& r = traits[static_cast<std::size_t>(i)];
                EXPECT_EQ(t.texte, std::to_string(i + 1));
                EXPECT_FALSE(r.gris);
                EXPECT_GE(r.longueur, 25) << "room to write a name";
                EXPECT_GT(r.y, t.y);
                EXPECT_LE(r.y, t.y + t.hauteur);
                EXPECT_GE(t.y, p.carte.bas());
                // The rule after its number, as the line is read.
                if (std::string(langue) == "fr")
                    EXPECT_GE(r.x, t.x + t.largeur - 1e-9);
                else
                    EXPECT_LE(r.x + r.longueur, t.x + 1e-9);
            }
        }
}

}  // namespace

namespace {

// A key lies over its pupil's sheet: the same map at the same place, its insets too (the sheet of
// names to place of its series; the blank map for all names), in both languages.
TEST(MiseEnPage, LeCorrigeSePoseSurLaFiche) {
    for (Edition e : kEditions)
        for (std::int32_t noms : {10, 20, kTousLesNoms})
            for (std::int32_t serie : {1, 7})
                for (const char* langue : {"fr", "ar"}) {
                    DemandeFiche d{e, GenreFiche::Corrige, noms, serie, langue};
                    const PageFiche corrige = mettreEnPage(composerFiche(d), carte(e), MesureFixe());
                    d.genre = noms == kTousLesNoms ? GenreFiche::CarteMuette : GenreFiche::PlacerWilayas;
                    const PageFiche fiche = mettreEnPage(composerFiche(d), carte(e), MesureFixe());
                    const std::string cas = std::to_string(donneesEdition(e).nombre) + " " + std::to_string(noms) +
                                            " " + std::to_string(serie) + " " + langue;
                    const CarteFiche &a = corrige.carte, &b = fiche.carte;
                    EXPECT_DOUBLE_EQ(a.x0, b.x0) << cas;
                    EXPECT_DOUBLE_EQ(a.y0, b.y0) << cas;
                    EXPECT_DOUBLE_EQ(a.echelle, b.echelle) << cas;
                    ASSERT_EQ(a.encarts.size(), b.encarts.size()) << cas;
                    for (std::size_t i = 0; i < a.encarts.size(); ++i) {
                        EXPECT_DOUBLE_EQ(a.encarts[i].x0, b.encarts[i].x0) << cas;
                        EXPECT_DOUBLE_EQ(a.encarts[i].y0, b.encarts[i].y0) << cas;
                        EXPECT_DOUBLE_EQ(a.encarts[i].echelle, b.encarts[i].echelle) << cas;
                        EXPECT_DOUBLE_EQ(a.encarts[i].x, b.encarts[i].x) << cas;
                        EXPECT_DOUBLE_EQ(a.encarts[i].y, b.encarts[i].y) << cas;
                    }
                    // Numbers at 7 pt or more; a map large enough for the Sahara's numbers (6 cm
                    // across at least), the north across most of the paper.
                    EXPECT_GE(a.police.points, 7) << cas;
                    EXPECT_GE(a.largeur, 60) << cas;
                    ASSERT_FALSE(a.encarts.empty()) << cas;
                    EXPECT_GE(std::max(a.largeur, a.encarts[0].largeur), 0.75 * (kLargeurA4 - 2 * kMargeFiche)) << cas;
                }
}

}  // namespace
