#include "Affichage.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace zarkane::mapgen {

using namespace etiquette;

namespace {

// A display pixel no area may take (inside a 1× junction of lines): it stays black.
constexpr int kNoirFixe = -2;

[[noreturn]] void echec(int echelle, const std::string& raison) {
    throw std::runtime_error("Image " + std::to_string(echelle) + "× refusée : " + raison);
}

std::string pt(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Display coordinates: display pixel (X, Y) lies in the block of 1× pixel (X / s, Y / s).
struct Candidat {
    int etiquette;
    double distance;  // from the display pixel's centre to the 1× neighbour's block, display pixels
};

// The areas a display pixel inside a black 1× pixel p may join: those of p's non-black
// 4-neighbours (a wilaya only through a white pixel of its own, hence only one p touches).
std::vector<Candidat> candidats(const Plan& base, int s, int X, int Y) {
    const int px = X / s, py = Y / s;
    const double cx = X + 0.5, cy = Y + 0.5;
    std::vector<Candidat> c;
    for (int k = 0; k < 4; ++k) {
        const int qx = px + kDx[k], qy = py + kDy[k];
        if (!base.etiquette.contient(qx, qy) || base.noir(qx, qy) != Noir::Non) continue;
        const double dx = std::max({0.0, qx * s - cx, cx - (qx + 1) * s});
        const double dy = std::max({0.0, qy * s - cy, cy - (qy + 1) * s});
        c.push_back({base.etiquette(qx, qy), std::hypot(dx, dy)});
    }
    return c;
}

// The true area under each display pixel: wilaya, foreign country, or sea where nothing is.
// With a `contour`, wilayas only inside it (a division fitted into another outline); its pixels
// no wilaya covers are left to the nearest side.
Grille<int> etiquettesVraies(const std::vector<SurfacePx>& wilayas, const std::vector<std::vector<SurfacePx>>& pays,
                             const std::vector<SurfacePx>& contour, int w, int h, Grille<int>& vraie,
                             std::vector<int>& tailleVraie) {
    Grille<int> g(w, h, kMer);
    for (std::size_t k = 0; k < pays.size(); ++k)
        for (const auto& s : pays[k])
            pourChaquePixel(s, w, h, [&](int x, int y) { g(x, y) = kEtranger + static_cast<int>(k); });
    Grille<std::uint8_t> dedans(w, h, contour.empty() ? 1 : 0);
    for (const auto& s : contour)
        pourChaquePixel(s, w, h, [&](int x, int y) {
            dedans(x, y) = 1;
            g(x, y) = kAucune;
        });
    tailleVraie.assign(wilayas.size(), 0);
    for (std::size_t r = 0; r < wilayas.size(); ++r)
        pourChaquePixel(wilayas[r], w, h, [&](int x, int y) {
            if (!dedans(x, y)) return;
            g(x, y) = static_cast<int>(r);
            vraie(x, y) = static_cast<int>(r);
            ++tailleVraie[r];
        });
    return g;
}

// Which side of a boundary carries the line: the lower rank turns black. Display pixels of a
// white or coloured 1× pixel rank above all, so every 1× region keeps its blocks whole; then as
// at 1×: foreign land, sea, protected wilayas, other wilayas by size (the smaller carries it).
Grille<std::int64_t> rangs(const Plan& a, const Plan& base, int s) {
    std::vector<long long> n(kMer + 1, 0);
    for (int e : base.etiquette.v)
        if (e >= 0) ++n[static_cast<std::size_t>(e)];
    Grille<std::int64_t> rang(a.largeur(), a.hauteur(), 0);
    for (int y = 0; y < a.hauteur(); ++y)
        for (int x = 0; x < a.largeur(); ++x) {
            const int e = a.etiquette(x, y);
            std::int64_t r;
            if (base.noir(x / s, y / s) == Noir::Non)
                r = 6'000'000'000LL;
            else if (e == kNoirFixe)
                r = 0;
            else if (estWilaya(e))
                r = base.protegee[static_cast<std::size_t>(e)] ? 1'000'000'000LL - n[static_cast<std::size_t>(e)]
                                                               : n[static_cast<std::size_t>(e)];
            else if (estEtranger(e))
                r = 3'000'000'000LL - n[static_cast<std::size_t>(e)];
            else
                r = 2'000'000'000LL;
            rang(x, y) = r * 2048 + (e + 2);
        }
    return rang;
}

void tracer(Plan& a, const Grille<std::int64_t>& rang) {
    const int w = a.largeur(), h = a.hauteur();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Noir& c = a.noir(x, y);
            if (c == Noir::Contour) c = Noir::Non;
            if (c != Noir::Non) continue;
            if (a.etiquette(x, y) == kNoirFixe) {
                c = Noir::Contour;
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                const int qx = x + kDx[k], qy = y + kDy[k];
                if (!a.etiquette.contient(qx, qy)) continue;
                if (a.etiquette(qx, qy) != a.etiquette(x, y) && rang(qx, qy) > rang(x, y)) {
                    c = Noir::Contour;
                    break;
                }
            }
        }
    // A line pixel whose white neighbours all share its own area is not needed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (a.noir(x, y) != Noir::Contour || a.etiquette(x, y) == kNoirFixe) continue;
            int voisins = 0;
            bool memes = true;
            for (int k = 0; k < 4; ++k) {
                const int qx = x + kDx[k], qy = y + kDy[k];
                if (!a.etiquette.contient(qx, qy) || a.noir(qx, qy) != Noir::Non) continue;
                ++voisins;
                memes = memes && a.etiquette(qx, qy) == a.etiquette(x, y);
            }
            if (voisins > 0 && memes) a.noir(x, y) = Noir::Non;
        }
}

// Pieces of a wilaya's display area apart from its reference point go to the nearest other area
// their pixels may join. Returns how many pixels moved.
int regrouper(Plan& a, const Plan& base, int s) {
    int deplaces = 0;
    for (int tour = 0;; ++tour) {
        if (tour > 20) echec(s, "les morceaux de régions ne se regroupent pas");
        const auto c = composantesEtiquetees(a.etiquette, estWilaya);
        std::vector<bool> principale(c.taille.size(), false);
        for (const auto& r : a.references) principale[static_cast<std::size_t>(c.id(r.x, r.y))] = true;
        int ici = 0;
        auto suivante = a.etiquette;
        for (int y = 0; y < a.hauteur(); ++y)
            for (int x = 0; x < a.largeur(); ++x) {
                const int id = c.id(x, y);
                if (id < 0 || principale[static_cast<std::size_t>(id)]) continue;
                if (base.noir(x / s, y / s) == Noir::Non) echec(s, "une région 1× se coupe en " + pt(x, y));
                const int e = a.etiquette(x, y);
                int choix = kNoirFixe;
                double meilleure = std::numeric_limits<double>::max();
                for (const auto& k : candidats(base, s, x, y))
                    if (k.etiquette != e && k.distance < meilleure) {
                        meilleure = k.distance;
                        choix = k.etiquette;
                    }
                suivante(x, y) = choix;
                ++ici;
            }
        a.etiquette = std::move(suivante);
        deplaces += ici;
        if (ici == 0) return deplaces;
    }
}

void ecrire(Affichage& aff, const Inscription& ins, const Lettrage& lettrage) {
    const int s = aff.echelle;
    Plan& a = aff.plan;
    const Masque m = lettrage.rendre(ins.texte, ins.police, ins.taille * s);
    // Centred where the 1× box is centred (display coordinates, doubled to stay with integers).
    const int cx2 = (2 * ins.coin.x + ins.largeur) * s, cy2 = (2 * ins.coin.y + ins.hauteur) * s;
    const int x0 = (cx2 - m.largeur) / 2, y0 = (cy2 - m.hauteur) / 2;
    for (int y = y0 - s; y < y0 + m.hauteur + s; ++y)
        for (int x = x0 - s; x < x0 + m.largeur + s; ++x)
            if (!a.etiquette.contient(x, y) || a.etiquette(x, y) != ins.zone || a.noir(x, y) != Noir::Non)
                echec(s, "pas de place pour « " + ins.texte + " » en " + pt(x, y));
    for (int y = 0; y < m.hauteur; ++y)
        for (int x = 0; x < m.largeur; ++x)
            if (m(x, y)) a.noir(x0 + x, y0 + y) = Noir::Lettre;
    if (!ins.renvoi) return;
    // The leader: one display pixel wide, down the middle of the 1× line's column.
    const Point c = pointAffiche(ins.cible, s);
    const int debut = c.y < y0 ? c.y : y0 + m.hauteur;
    const int fin = c.y < y0 ? y0 - 1 : c.y;
    for (int y = debut; y <= fin; ++y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (!a.etiquette.contient(c.x + dx, y + dy) || estWilaya(a.etiquette(c.x + dx, y + dy)))
                    echec(s, "le trait de « " + ins.texte + " » touche l'Algérie");
        a.noir(c.x, y) = Noir::Lettre;
    }
}

}  // namespace

Affichage composerAffichage(const Plan& base, int s, const std::vector<SurfacePx>& wilayas,
                            const std::vector<std::vector<SurfacePx>>& pays,
                            const std::vector<Inscription>& inscriptions, const Lettrage& lettrage,
                            const std::vector<SurfacePx>& contour) {
    const int w = base.largeur() * s, h = base.hauteur() * s;
    Affichage aff;
    aff.echelle = s;
    Plan& a = aff.plan;
    a.etiquette = Grille<int>(w, h, kNoirFixe);
    a.vraie = Grille<int>(w, h, -1);
    a.noir = Grille<Noir>(w, h, Noir::Non);
    a.renfort = Grille<std::uint8_t>(w, h, 0);
    a.protegee = base.protegee;
    a.ajoutes = base.ajoutes;
    for (const auto& r : base.references) a.references.push_back(pointAffiche(r, s));
    const Grille<int> vraies = etiquettesVraies(wilayas, pays, contour, w, h, a.vraie, a.tailleVraie);

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = x / s, py = y / s;
            const Noir n = base.noir(px, py);
            const int e = base.etiquette(px, py);
            if (n == Noir::Non || n == Noir::Marqueur || n == Noir::Cadre) {
                // Markers stay in their wilaya, scaled; the frame's blocks keep the land or sea
                // they cover and only their outer display pixel is drawn.
                a.etiquette(x, y) = e;
                if (n == Noir::Marqueur) a.noir(x, y) = Noir::Marqueur;
                continue;
            }
            const auto c = candidats(base, s, x, y);
            int choix = estWilaya(e) ? kNoirFixe : e;
            double meilleure = std::numeric_limits<double>::max();
            for (const auto& k : c) {
                if (k.etiquette == vraies(x, y)) {
                    choix = k.etiquette;
                    break;
                }
                if (k.distance < meilleure) {
                    meilleure = k.distance;
                    choix = k.etiquette;
                }
            }
            a.etiquette(x, y) = choix;
        }
    for (int x = 0; x < w; ++x) a.noir(x, 0) = a.noir(x, h - 1) = Noir::Cadre;
    for (int y = 0; y < h; ++y) a.noir(0, y) = a.noir(w - 1, y) = Noir::Cadre;

    aff.fragmentsRelabellises = regrouper(a, base, s);
    aff.noirsFixes = static_cast<int>(std::count(a.etiquette.v.begin(), a.etiquette.v.end(), kNoirFixe));
    tracer(a, rangs(a, base, s));

    // White bits the lines cut off from their wilaya's area join the lines.
    const auto c = composantes(w, h, [&](int x, int y) { return a.blanc(x, y); });
    std::vector<bool> principale(c.taille.size(), false);
    for (const auto& r : a.references) principale[static_cast<std::size_t>(c.id(r.x, r.y))] = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.id(x, y) >= 0 && !principale[static_cast<std::size_t>(c.id(x, y))]) {
                a.noir(x, y) = Noir::Comble;
                ++aff.eclatsNoircis;
            }

    for (const auto& ins : inscriptions) ecrire(aff, ins, lettrage);
    return aff;
}

Bitmap peindreAffichage(const Affichage& aff) {
    const Plan& a = aff.plan;
    Bitmap b(a.largeur(), a.hauteur(), clWhite);
    for (int y = 0; y < a.hauteur(); ++y)
        for (int x = 0; x < a.largeur(); ++x) {
            const int e = a.etiquette(x, y);
            Rgb c = clWhite;
            if (a.noir(x, y) != Noir::Non || e == kNoirFixe)
                c = clBlack;
            else if (estEtranger(e))
                c = clSilver;
            else if (e == kMer)
                c = clSea;
            else if (!estWilaya(e))
                echec(aff.echelle, "pixel sans nature en " + pt(x, y));
            b.setPixel(x, y, c);
        }
    return b;
}

void controlerAffichage(const Bitmap& carte, const std::vector<Point>& references, const Bitmap& aff, int s) {
    const int w = carte.largeur(), h = carte.hauteur();
    const int W = aff.largeur(), H = aff.hauteur();
    if (W != w * s || H != h * s) echec(s, "taille " + std::to_string(W) + " × " + std::to_string(H));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgb c = aff.pixel(x, y);
            if (!(c == clWhite || c == clSilver || c == clSea || c == clBlack))
                echec(s, "couleur interdite en " + pt(x, y));
            if ((x == 0 || y == 0 || x == W - 1 || y == H - 1) && !(c == clBlack))
                echec(s, "cadre interrompu en " + pt(x, y));
        }

    // Regions as the program's fill sees them: white areas, 4-connected, one per reference point.
    std::vector<Point> referencesS;
    for (const Point& p : references) referencesS.push_back(pointAffiche(p, s));
    const Regions regions1(carte, references), regionsS(aff, referencesS);
    const int n = static_cast<int>(references.size());
    for (int r = 0; r < n; ++r) {
        if (regions1.defaut(r) == Regions::Defaut::Partagee)
            echec(s, "les points de référence 1× des lignes " + std::to_string(regions1.partageeAvec(r)) + " et " +
                         std::to_string(r) + " partagent une région");
        if (regions1.defaut(r) != Regions::Defaut::Aucun)
            echec(s, "le point de référence de la ligne " + std::to_string(r) + " n'est pas blanc à 1×");
        if (regionsS.defaut(r) == Regions::Defaut::Partagee)
            echec(s, "les lignes " + std::to_string(regionsS.partageeAvec(r)) + " et " + std::to_string(r) +
                         " partagent une région");
        if (regionsS.defaut(r) != Regions::Defaut::Aucun)
            echec(s, "le point de référence affiché de la ligne " + std::to_string(r) + " n'est pas blanc");
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int px = x / s, py = y / s;
            const std::int32_t r1 = regions1.ligne({px, py}), r = regionsS.ligne({x, y});
            const bool blancS = aff.pixel(x, y) == clWhite;
            // Every block of a 1× region is white in the same wilaya's display region.
            if (r1 != Regions::kAucune && r != r1)
                echec(s, "le bloc du pixel 1× " + pt(px, py) + " n'est pas entier dans sa région");
            if (!blancS) continue;
            if (r == Regions::kAucune) echec(s, "pixel blanc hors de toute région en " + pt(x, y));
            if (carte.pixel(px, py) == clWhite) {
                if (r1 != r) echec(s, "la région de la ligne " + std::to_string(r) + " déborde en " + pt(x, y));
                continue;
            }
            // Inside a 1× pixel that is not white: allowed only on black touching r's 1× region.
            bool touche = false;
            if (carte.pixel(px, py) == clBlack)
                for (int k = 0; k < 4; ++k)
                    if (regions1.ligne({px + kDx[k], py + kDy[k]}) == r) touche = true;
            if (!touche) echec(s, "la région de la ligne " + std::to_string(r) + " déborde en " + pt(x, y));
        }
}

std::vector<std::uint8_t> encoderPngIndexe(const Bitmap& image) {
    const Rgb palette[4] = {clWhite, clSilver, clSea, clBlack};
    QImage q(image.largeur(), image.hauteur(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& c : palette) table.push_back(qRgb(c.r, c.g, c.b));
    q.setColorTable(table);
    for (int y = 0; y < image.hauteur(); ++y) {
        uchar* ligne = q.scanLine(y);
        for (int x = 0; x < image.largeur(); ++x) {
            const Rgb c = image.pixel(x, y);
            const auto i = std::find(std::begin(palette), std::end(palette), c) - std::begin(palette);
            if (i == 4) throw std::runtime_error("Couleur hors palette en " + pt(x, y));
            ligne[x] = static_cast<uchar>(i);
        }
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    if (!q.save(&tampon, "PNG", 0)) throw std::runtime_error("Encodage PNG impossible");
    return {octets.begin(), octets.end()};
}

}  // namespace zarkane::mapgen
