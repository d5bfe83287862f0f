#include "PlacementCarte.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace zarkane {

namespace {

struct Boite {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool coupe(const Boite& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
    bool contient(PointCarte p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool dansBoite(const Boite& b) const { return x0 >= b.x0 && x1 <= b.x1 && y0 >= b.y0 && y1 <= b.y1; }
    Boite gonflee(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

double orient(PointCarte a, PointCarte b, PointCarte c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool segmentsCoupes(PointCarte a, PointCarte b, PointCarte c, PointCarte d) {
    const double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    return ((o1 > 0) != (o2 > 0)) && ((o3 > 0) != (o4 > 0)) && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0;
}

bool segmentCoupeBoite(PointCarte a, PointCarte b, const Boite& r) {
    if (std::max(a.x, b.x) < r.x0 || std::min(a.x, b.x) > r.x1 || std::max(a.y, b.y) < r.y0 ||
        std::min(a.y, b.y) > r.y1)
        return false;
    if (r.contient(a) || r.contient(b)) return true;
    const PointCarte c[4] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
    for (int i = 0; i < 4; ++i)
        if (segmentsCoupes(a, b, c[i], c[(i + 1) % 4])) return true;
    return false;
}

// The outlines as areas, map pixels: what lies inside which wilaya.
class Geometrie {
public:
    explicit Geometrie(const CarteVectorielle& v) : v_(v) {
        for (const TraceWilaya& w : v.wilayas) {
            Boite b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
            for (const auto& boucle : w.boucles)
                for (PointCarte p : boucle) {
                    b.x0 = std::min(b.x0, p.x);
                    b.y0 = std::min(b.y0, p.y);
                    b.x1 = std::max(b.x1, p.x);
                    b.y1 = std::max(b.y1, p.y);
                }
            cadres_.push_back(b);
        }
    }
    int nombre() const { return static_cast<int>(cadres_.size()); }
    const Boite& cadre(int r) const { return cadres_[static_cast<std::size_t>(r)]; }

    bool dans(int r, PointCarte p) const {
        if (!cadre(r).contient(p)) return false;
        bool d = false;
        for (const auto& b : boucles(r))
            for (std::size_t i = 0, j = b.size() - 1; i < b.size(); j = i++)
                if ((b[i].y > p.y) != (b[j].y > p.y) &&
                    p.x < (b[j].x - b[i].x) * (p.y - b[i].y) / (b[j].y - b[i].y) + b[i].x)
                    d = !d;
        return d;
    }
    bool bordCoupe(int r, const Boite& z) const {
        if (!cadre(r).coupe(z)) return false;
        for (const auto& b : boucles(r))
            for (std::size_t i = 0, j = b.size() - 1; i < b.size(); j = i++)
                if (segmentCoupeBoite(b[j], b[i], z)) return true;
        return false;
    }
    // The box wholly inside wilaya r.
    bool boiteDans(int r, const Boite& z) const {
        return dans(r, {(z.x0 + z.x1) / 2, (z.y0 + z.y1) / 2}) && !bordCoupe(r, z);
    }
    // The box on no wilaya but r (sea, foreign land or r).
    bool boiteLibre(int r, const Boite& z) const {
        for (int w = 0; w < nombre(); ++w)
            if (w != r && cadre(w).coupe(z) && (bordCoupe(w, z) || dans(w, {(z.x0 + z.x1) / 2, (z.y0 + z.y1) / 2})))
                return false;
        return true;
    }
    // The segment over no wilaya but r.
    bool segmentLibre(int r, PointCarte a, PointCarte c) const {
        const Boite s{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
        for (int w = 0; w < nombre(); ++w) {
            if (w == r || !cadre(w).gonflee(1e-9).coupe(s.gonflee(1e-9))) continue;
            if (dans(w, a) || dans(w, c)) return false;
            for (const auto& b : boucles(w))
                for (std::size_t i = 0, j = b.size() - 1; i < b.size(); j = i++)
                    if (segmentsCoupes(a, c, b[j], b[i])) return false;
        }
        return true;
    }

private:
    const std::vector<std::vector<PointCarte>>& boucles(int r) const {
        return v_.wilayas[static_cast<std::size_t>(r)].boucles;
    }
    const CarteVectorielle& v_;
    std::vector<Boite> cadres_;
};

// A map drawn on paper: a map pixel p lands at o + p·e mm.
struct Vue {
    double ox = 0, oy = 0, e = 0;
    PointCarte papier(PointCarte p) const { return {ox + p.x * e, oy + p.y * e}; }
    PointCarte carte(PointCarte p) const { return {(p.x - ox) / e, (p.y - oy) / e}; }
    Boite carte(const Boite& b) const { return {(b.x0 - ox) / e, (b.y0 - oy) / e, (b.x1 - ox) / e, (b.y1 - oy) / e}; }
    Boite papier(const Boite& b) const { return {ox + b.x0 * e, oy + b.y0 * e, ox + b.x1 * e, oy + b.y1 * e}; }
};

// Paper, mm: the digits' box and the clear space kept around it, from the outlines (half the
// outline's width and a little) and from another number.
constexpr double kLargeurChiffre = 0.556;  // Liberation Sans Bold's digits, em
constexpr double kHauteurChiffre = 0.73;   // em
constexpr double kBordNumero = 0.2;
constexpr double kGardeTrait = 0.3;
constexpr double kGardeNumeros = 0.4;
// The outlines' pixels: a raster of the same map may put a border half a pixel away.
constexpr double kGardePixel = 0.6;

Boite boiteNumero(PointCarte centre, int chiffres) {
    const double em = kPointsNumeroCarte * kMmParPoint;
    const double l = chiffres * kLargeurChiffre * em / 2 + kBordNumero, h = kHauteurChiffre * em / 2 + kBordNumero;
    return {centre.x - l, centre.y - h, centre.x + l, centre.y + h};
}

// The box in map pixels, with the outlines' clear space, for a number centred at `centre` mm.
Boite boiteCarte(const Vue& vue, PointCarte centre, int chiffres) {
    return vue.carte(boiteNumero(centre, chiffres).gonflee(kGardeTrait)).gonflee(kGardePixel);
}

class Placement {
public:
    Placement(const CarteVectorielle& v, const Geometrie& g) : v_(v), g_(g) {}

    // A centre (mm) where a number of `chiffres` digits stands inside wilaya r on `vue`, within
    // `zone` (paper), clear of `evitees` (paper) and of the numbers placed; the nearest to the
    // generator's place for it.
    std::optional<PointCarte> dedans(int r, const Vue& vue, int chiffres, const Boite& zone,
                                     const std::vector<Boite>& evitees) const {
        const Boite type = boiteCarte(vue, {0, 0}, chiffres);
        const double pas = std::max(0.25, std::min(type.x1 - type.x0, type.y1 - type.y0) / 3);
        const Boite c = g_.cadre(r);
        const PointCarte prefere = prefereDe(r);
        std::vector<std::pair<double, PointCarte>> candidats;
        for (double y = c.y0; y <= c.y1; y += pas)
            for (double x = c.x0; x <= c.x1; x += pas)
                candidats.push_back({std::hypot(x - prefere.x, y - prefere.y), {x, y}});
        std::sort(candidats.begin(), candidats.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [d, p] : candidats) {
            const PointCarte centre = vue.papier(p);
            if (!boiteNumero(centre, chiffres).gonflee(kGardeTrait).dansBoite(zone)) continue;
            if (!libreSurPapier(boiteNumero(centre, chiffres), evitees)) continue;
            if (g_.boiteDans(r, boiteCarte(vue, centre, chiffres))) return centre;
        }
        return std::nullopt;
    }

    // Whether a number fits inside wilaya r at all on `vue`, numbers placed aside.
    bool tient(int r, const Vue& vue, const Boite& zone, int chiffres = 2) const {
        return Placement(v_, g_).dedans(r, vue, chiffres, zone, {}).has_value();
    }

    // Beside wilaya r: the nearest centre (mm) whose box lies on no other wilaya, within `zone`,
    // clear of `evitees` and of the numbers placed, with a leader from the dot over no other
    // wilaya and across no number.
    std::optional<PointCarte> aCote(int r, const Vue& vue, int chiffres, const Boite& zone,
                                    const std::vector<Boite>& evitees, PointCarte& point) const {
        point = pointDe(r);
        const PointCarte a = vue.papier(point);
        const Boite type = boiteNumero({0, 0}, chiffres);
        const double depart = std::hypot(type.x1, type.y1) + 0.5;
        constexpr double pi = 3.14159265358979323846;
        for (double d = depart; d <= depart + 20; d += 0.5)
            for (int i = 0; i < 32; ++i) {
                const double angle = 2 * pi * i / 32;
                const PointCarte centre{a.x + d * std::cos(angle), a.y + d * std::sin(angle)};
                const Boite b = boiteNumero(centre, chiffres);
                if (!b.gonflee(kGardeTrait).dansBoite(zone) || !libreSurPapier(b, evitees)) continue;
                if (!g_.boiteLibre(r, boiteCarte(vue, centre, chiffres))) continue;
                const PointCarte fin = bordVers(b, centre, a);
                if (!g_.segmentLibre(r, point, vue.carte(fin))) continue;
                bool croise = false;
                for (const Boite& o : places_)
                    if (segmentCoupeBoite(a, fin, o)) croise = true;
                if (!croise) return centre;
            }
        return std::nullopt;
    }

    void prendre(const Boite& b) { places_.push_back(b); }
    bool libre(const Boite& b) const { return libreSurPapier(b, {}); }

    // Where the leader from `a` meets the box around `centre`, mm.
    static PointCarte bordVers(const Boite& b, PointCarte centre, PointCarte a) {
        const double dx = a.x - centre.x, dy = a.y - centre.y;
        const double kx = dx != 0 ? (b.x1 - centre.x) / std::abs(dx) : std::numeric_limits<double>::max();
        const double ky = dy != 0 ? (b.y1 - centre.y) / std::abs(dy) : std::numeric_limits<double>::max();
        const double k = std::min({kx, ky, 1.0});
        return {centre.x + dx * k, centre.y + dy * k};
    }

    // A point inside wilaya r: the generator's dot or label, else the first inside on a grid.
    PointCarte pointDe(int r) const {
        const NumeroCarte& n = v_.numeros[static_cast<std::size_t>(r)];
        if (g_.dans(r, n.point)) return n.point;
        if (g_.dans(r, n.etiquette)) return n.etiquette;
        const Boite c = g_.cadre(r);
        for (int pas = 2; pas <= 64; pas *= 2)
            for (int j = 1; j < pas; ++j)
                for (int i = 1; i < pas; ++i) {
                    const PointCarte p{c.x0 + (c.x1 - c.x0) * i / pas, c.y0 + (c.y1 - c.y0) * j / pas};
                    if (g_.dans(r, p)) return p;
                }
        return n.point;
    }

private:
    PointCarte prefereDe(int r) const {
        const NumeroCarte& n = v_.numeros[static_cast<std::size_t>(r)];
        return n.renvoi ? n.point : n.etiquette;
    }
    bool libreSurPapier(const Boite& b, const std::vector<Boite>& evitees) const {
        const Boite g = b.gonflee(kGardeNumeros);
        for (const Boite& o : places_)
            if (g.coupe(o)) return false;
        for (const Boite& o : evitees)
            if (g.coupe(o)) return false;
        return true;
    }

    const CarteVectorielle& v_;
    const Geometrie& g_;
    std::vector<Boite> places_;
};

int chiffres(std::int32_t numero) { return numero >= 10 ? 2 : 1; }

// The inset's part of the map: the wilayas listed, with a margin, within the map.
Boite cadreDe(const Geometrie& g, const std::vector<int>& lignes, const CarteVectorielle& v) {
    Boite f{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (int r : lignes) {
        const Boite& c = g.cadre(r);
        f = {std::min(f.x0, c.x0), std::min(f.y0, c.y0), std::max(f.x1, c.x1), std::max(f.y1, c.y1)};
    }
    const double marge = 0.02 * std::max(v.largeur, v.hauteur);
    f = f.gonflee(marge);
    return {std::max(0.0, f.x0), std::max(0.0, f.y0), std::min(v.largeur, f.x1), std::min(v.hauteur, f.y1)};
}

constexpr double kEcartEncart = 4;           // mm between the inset and the main map
constexpr double kLargeurPrincipale = 0.55;  // of the room, at most, beside an inset

struct Disposition {
    Vue principale, encart;
    Boite cadre;            // map pixels
    Boite boiteEncart;      // paper
    Boite boitePrincipale;  // paper
};

// The inset above, the main map below, each centred across the room; the inset `k` × the main map.
Disposition disposer(const CarteVectorielle& v, const Boite& f, double x, double y, double l, double h, double k) {
    const double fl = f.x1 - f.x0, fh = f.y1 - f.y0;
    // The main map leaves room beside it for a wilaya too small even in the inset.
    const double s =
        std::min({kLargeurPrincipale * l / v.largeur, l / (k * fl), (h - kEcartEncart) / (k * fh + v.hauteur)});
    const double t = k * s;
    Disposition d;
    d.cadre = f;
    d.boiteEncart = {x + l / 2 - t * fl / 2, y, x + l / 2 + t * fl / 2, y + t * fh};
    d.encart = {d.boiteEncart.x0 - f.x0 * t, d.boiteEncart.y0 - f.y0 * t, t};
    const double yp = d.boiteEncart.y1 + kEcartEncart;
    d.principale = {x + l / 2 - v.largeur * s / 2, yp, s};
    d.boitePrincipale = {d.principale.ox, yp, d.principale.ox + v.largeur * s, yp + v.hauteur * s};
    return d;
}

bool dansLeCadre(const Geometrie& g, int r, const Boite& f) { return g.cadre(r).dansBoite(f); }

}  // namespace

void placerCarte(CarteFiche& c, const CarteVectorielle& v, double x, double y, double l, double h,
                 const std::vector<std::int32_t>& numeros) {
    c.xPlace = x;
    c.yPlace = y;
    c.largeurPlace = l;
    c.hauteurPlace = h;
    c.trait = 0.25;
    c.traitRenvoi = 0.15;
    c.police = Police{kPointsNumeroCarte, true, false};
    c.demiHauteurNumero = kPointsNumeroCarte * kMmParPoint * 0.75;
    c.rayonPoint = 0.35;
    const Geometrie g(v);
    const Placement essai(v, g);
    const int n = g.nombre();

    // Without an inset: the whole room; the wilayas too small for their number there make it.
    Disposition d;
    const double s0 = std::min(l / v.largeur, h / v.hauteur);
    d.principale = {x + l / 2 - v.largeur * s0 / 2, y, s0};
    d.boitePrincipale = {d.principale.ox, y, d.principale.ox + v.largeur * s0, y + v.hauteur * s0};
    std::vector<int> petites;
    for (int r = 0; r < n; ++r)
        if (!essai.tient(r, d.principale, d.boitePrincipale)) petites.push_back(r);
    const bool encart = !petites.empty();
    if (encart) {
        // The crowded part: a wilaya that alone stretches the frame much (a long one reaching
        // south) keeps its number on the main map, or in an inset of its own.
        auto aireDe = [](const Boite& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); };
        for (bool retire = true; retire && petites.size() > 1;) {
            retire = false;
            const double avant = aireDe(cadreDe(g, petites, v));
            std::size_t pire = 0;
            double apresMin = avant;
            for (std::size_t i = 0; i < petites.size(); ++i) {
                std::vector<int> sans = petites;
                sans.erase(sans.begin() + static_cast<std::ptrdiff_t>(i));
                const double apres = aireDe(cadreDe(g, sans, v));
                if (apres < apresMin) {
                    apresMin = apres;
                    pire = i;
                }
            }
            if (apresMin < 0.85 * avant) {
                petites.erase(petites.begin() + static_cast<std::ptrdiff_t>(pire));
                retire = true;
            }
        }
        // The enlargement that leaves the fewest numbers without room inside their wilaya
        // (ten for each), then the fewest wilayas reaching out of the frame numbered in the
        // inset (one each); then the larger main map.
        const Boite f = cadreDe(g, petites, v);
        int meilleur = 10 * n + 1;
        for (double k : {kAgrandissementMin, 3.0, 3.5, 4.0, 5.0}) {
            const Disposition e = disposer(v, f, x, y, l, h, k);
            int sans = 0;
            for (int r = 0; r < n; ++r) {
                if (!dansLeCadre(g, r, f) && essai.tient(r, e.principale, e.boitePrincipale)) continue;
                if (!g.cadre(r).coupe(f) || !essai.tient(r, e.encart, e.boiteEncart))
                    sans += 10;
                else if (!dansLeCadre(g, r, f))
                    sans += 1;
            }
            if (sans < meilleur) {
                meilleur = sans;
                d = e;
            }
        }
    }
    c.x0 = d.principale.ox;
    c.y0 = d.principale.oy;
    c.echelle = d.principale.e;
    c.largeur = v.largeur * c.echelle;
    c.hauteur = v.hauteur * c.echelle;

    // The maps numbers stand on: the main map, then the insets; each with its frame in map
    // pixels, its box on paper, and the boxes its numbers keep off.
    struct Plan {
        Vue vue;
        Boite cadre, boite;
        std::vector<Boite> evitees;
    };
    // An inset of a few wilayas too small everywhere else.
    struct Zoom {
        Vue vue;
        Boite cadre, boite;
        std::int32_t sur;
        std::vector<int> groupe;
    };
    std::vector<Plan> plans;
    std::vector<std::optional<NumeroFiche>> places;
    // Places every number, the zooms `prevus` drawn from the start (their frames known to the
    // numbers placed before them); gives the zooms it made.
    auto executer = [&](const std::vector<std::int32_t>& montres, const std::vector<Zoom>& prevus) {
        c.encarts.clear();
        plans = {{d.principale, {0, 0, v.largeur, v.hauteur}, d.boitePrincipale, {}}};
        places.assign(static_cast<std::size_t>(n), std::nullopt);
        auto ajouterEncart = [&](const Vue& vue, const Boite& cadre, const Boite& boite, std::int32_t sur) {
            EncartFiche e;
            e.sur = sur;
            e.x0 = vue.ox;
            e.y0 = vue.oy;
            e.echelle = vue.e;
            e.cadreX = cadre.x0;
            e.cadreY = cadre.y0;
            e.cadreLargeur = cadre.x1 - cadre.x0;
            e.cadreHauteur = cadre.y1 - cadre.y0;
            e.x = boite.x0;
            e.y = boite.y0;
            e.largeur = boite.x1 - boite.x0;
            e.hauteur = boite.y1 - boite.y0;
            e.traitCadre = 0.4;
            c.encarts.push_back(e);
            Plan& parent = plans[static_cast<std::size_t>(sur + 1)];
            parent.evitees.push_back(parent.vue.papier(cadre).gonflee(0.01));
            for (Plan& pl : plans) pl.evitees.push_back(boite);
            plans.push_back({vue, cadre, boite, {}});
        };
        if (encart) ajouterEncart(d.encart, d.cadre, d.boiteEncart, -1);
        for (const Zoom& z : prevus) ajouterEncart(z.vue, z.cadre, z.boite, z.sur);

        // Smallest wilayas first: they have the fewest places.
        std::vector<std::int32_t> ordre = montres;
        auto aire = [&](int r) {
            const Boite& b = g.cadre(r);
            return (b.x1 - b.x0) * (b.y1 - b.y0);
        };
        std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) { return aire(a) < aire(b); });
        Placement p(v, g);
        auto poser = [&](int r, PointCarte centre, std::size_t plan) {
            NumeroFiche f;
            f.numero = r + 1;
            f.x = centre.x;
            f.y = centre.y;
            const Boite b = boiteNumero(centre, chiffres(f.numero));
            f.largeur = b.x1 - b.x0;
            f.hauteur = b.y1 - b.y0;
            f.encart = static_cast<std::int32_t>(plan) - 1;
            p.prendre(b);
            places[static_cast<std::size_t>(r)] = f;
        };
        auto place = [&](int r) { return places[static_cast<std::size_t>(r)].has_value(); };
        auto dedans = [&](int r, std::size_t i) {
            const Plan& pl = plans[i];
            if (auto centre = p.dedans(r, pl.vue, chiffres(r + 1), pl.boite, pl.evitees)) {
                poser(r, *centre, i);
                return true;
            }
            return false;
        };
        auto aCote = [&](int r, std::size_t i) {
            const Plan& pl = plans[i];
            PointCarte point;
            const auto centre = p.aCote(r, pl.vue, chiffres(r + 1), pl.boite, pl.evitees, point);
            if (!centre) return false;
            poser(r, *centre, i);
            NumeroFiche& f = *places[static_cast<std::size_t>(r)];
            f.renvoi = true;
            const PointCarte a = pl.vue.papier(point);
            f.pointX = a.x;
            f.pointY = a.y;
            const Boite b = boiteNumero(*centre, chiffres(f.numero));
            f.trait = !b.contient(a);
            if (f.trait) {
                const PointCarte fin = Placement::bordVers(b, *centre, a);
                f.finX = fin.x;
                f.finY = fin.y;
            }
            return true;
        };
        // A zoom's wilayas in it; the others inside on the main map (outside the inset's frame),
        // then inside in the inset.
        for (std::size_t i = 0; i < prevus.size(); ++i)
            for (int r : prevus[i].groupe)
                if (std::find(ordre.begin(), ordre.end(), r) != ordre.end())
                    if (!dedans(r, plans.size() - prevus.size() + i)) aCote(r, plans.size() - prevus.size() + i);
        for (int r : ordre)
            if (!place(r) && (!encart || !dansLeCadre(g, r, d.cadre))) dedans(r, 0);
        if (encart)
            for (int r : ordre)
                if (!place(r) && g.cadre(r).coupe(d.cadre)) dedans(r, 1);
        // Beside, with a leader: in the inset for its wilayas, else on the main map.
        std::vector<int> restent;
        for (int r : ordre)
            if (!place(r) && !(encart && g.cadre(r).coupe(d.cadre) && aCote(r, 1)) && !aCote(r, 0))
                restent.push_back(r);

        // Too small everywhere and with no sea beside: an inset of its own, enlarged again, in the
        // room left free beside the main map, beside the inset or under the main map; its frame
        // drawn on the main map, where the inset's frame holds no number.
        struct Bande {
            Boite zone;
            bool droite;
            double bas;
        };
        const Boite principale = d.boitePrincipale;
        std::vector<Bande> bandes{
            {{x, principale.y0, principale.x0 - kEcartEncart, principale.y1}, false, 0},
            {{principale.x1 + kEcartEncart, principale.y0, x + l, principale.y1}, true, 0},
            {{x, principale.y1 + kEcartEncart, x + l, y + h}, false, 0},
        };
        if (encart) {
            bandes.push_back({{x, d.boiteEncart.y0, d.boiteEncart.x0 - kEcartEncart, d.boiteEncart.y1}, false, 0});
            bandes.push_back({{d.boiteEncart.x1 + kEcartEncart, d.boiteEncart.y0, x + l, d.boiteEncart.y1}, true, 0});
        }
        for (Bande& b : bandes) {
            b.bas = b.zone.y0;
            for (const Zoom& z : prevus)
                if (z.boite.dansBoite(b.zone.gonflee(1e-9))) b.bas = std::max(b.bas, z.boite.y1 + kEcartEncart);
        }
        const double base = plans[encart ? 1 : 0].vue.e;
        // The least enlargement at which the numbers of `gr` fit, in band `b`: its scale and box.
        auto essayer = [&](const std::vector<int>& gr, const Bande& b, double& t, Boite& boite) {
            const Boite z = cadreDe(g, gr, v);
            const double zl = z.x1 - z.x0, zh = z.y1 - z.y0;
            const double tMax = std::min((b.zone.x1 - b.zone.x0) / zl, (b.zone.y1 - b.bas) / zh);
            for (double f : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
                t = std::min(base * f, tMax);
                if (t <= base) return false;
                const double bx = b.droite ? b.zone.x1 - zl * t : b.zone.x0;
                boite = {bx, b.bas, bx + zl * t, b.bas + zh * t};
                const Vue vue{boite.x0 - z.x0 * t, boite.y0 - z.y0 * t, t};
                if (std::all_of(gr.begin(), gr.end(),
                                [&](int r) { return essai.tient(r, vue, boite, chiffres(r + 1)); }))
                    return true;
                if (t >= tMax) return false;
            }
            return false;
        };
        // Else over the main map where it shows no wilaya (sea, foreign land), clear of the
        // numbers and insets: the least enlargement that fits, the first place from the bottom.
        auto dansLeVide = [&](const std::vector<int>& gr, double& t, Boite& boite) {
            const Boite z = cadreDe(g, gr, v);
            const double zl = z.x1 - z.x0, zh = z.y1 - z.y0;
            for (double f : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
                t = base * f;
                if (zl * t > principale.x1 - principale.x0 || zh * t > principale.y1 - principale.y0) return false;
                const Vue essaiVue{-z.x0 * t, -z.y0 * t, t};
                if (!std::all_of(gr.begin(), gr.end(), [&](int r) {
                        return essai.tient(r, essaiVue, {0, 0, zl * t, zh * t}, chiffres(r + 1));
                    }))
                    continue;
                for (double by = principale.y1 - zh * t; by >= principale.y0; by -= 1)
                    for (double bx = principale.x0; bx + zl * t <= principale.x1; bx += 1) {
                        boite = {bx, by, bx + zl * t, by + zh * t};
                        if (!p.libre(boite)) continue;
                        bool ailleurs = true;
                        for (const EncartFiche& e : c.encarts)
                            if (boite.coupe(
                                    Boite{e.x, e.y, e.x + e.largeur, e.y + e.hauteur}.gonflee(kEcartEncart / 2)))
                                ailleurs = false;
                        if (ailleurs && g.boiteLibre(-1, d.principale.carte(boite.gonflee(1)).gonflee(kGardePixel)))
                            return true;
                    }
                return false;
            }
            return false;
        };
        std::vector<Zoom> zooms;
        while (!restent.empty()) {
            // The wilayas touching the first one, together, when they fit so; else the first alone.
            std::vector<int> groupe{restent.front()};
            for (std::size_t i = 1; i < restent.size(); ++i)
                if (g.cadre(restent[i]).coupe(g.cadre(restent.front()))) groupe.push_back(restent[i]);
            // The roomiest band first.
            std::vector<Bande*> ordreBandes;
            for (Bande& b : bandes) ordreBandes.push_back(&b);
            auto libre = [](const Bande* b) {
                return std::max(0.0, b->zone.x1 - b->zone.x0) * std::max(0.0, b->zone.y1 - b->bas);
            };
            std::stable_sort(ordreBandes.begin(), ordreBandes.end(),
                             [&](const Bande* a, const Bande* b) { return libre(a) > libre(b); });
            double t = 0;
            Boite boite;
            Bande* prise = nullptr;
            bool surLaCarte = false;
            for (int essaiGroupe = 0; essaiGroupe < 2 && !prise && !surLaCarte; ++essaiGroupe) {
                if (essaiGroupe == 1) {
                    if (groupe.size() == 1) break;
                    groupe.resize(1);
                }
                for (Bande* b : ordreBandes)
                    if (!prise && essayer(groupe, *b, t, boite)) prise = b;
                if (!prise) surLaCarte = dansLeVide(groupe, t, boite);
            }
            for (int r : groupe) restent.erase(std::find(restent.begin(), restent.end(), r));
            if (!prise && !surLaCarte) continue;
            const Boite z = cadreDe(g, groupe, v);
            if (prise) prise->bas = boite.y1 + kEcartEncart;
            const std::int32_t sur = -1;
            const Vue vue{boite.x0 - z.x0 * t, boite.y0 - z.y0 * t, t};
            zooms.push_back({vue, z, boite, sur, groupe});
            ajouterEncart(vue, z, boite, sur);
            for (int r : groupe)
                if (!dedans(r, plans.size() - 1)) aCote(r, plans.size() - 1);
        }
        // Nowhere clear: at its dot on the main map, where a test will find it.
        for (int r : ordre)
            if (!place(r)) {
                poser(r, d.principale.papier(p.pointDe(r)), 0);
                NumeroFiche& f = *places[static_cast<std::size_t>(r)];
                f.renvoi = true;
                f.pointX = f.x;
                f.pointY = f.y;
            }
        return zooms;
    };
    // The zooms depend on the wilayas, not on the numbers shown: found with every number, then
    // drawn from the start.
    std::vector<std::int32_t> tous(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) tous[static_cast<std::size_t>(r)] = r;
    const std::vector<Zoom> zooms = executer(tous, {});
    executer(numeros, zooms);
    c.numeros.clear();
    for (std::int32_t r : numeros) c.numeros.push_back(*places[static_cast<std::size_t>(r)]);
}

}  // namespace zarkane
