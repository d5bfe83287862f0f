#include "Decoupage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace zarkane::mapgen {

using namespace etiquette;

namespace {

std::vector<std::string> champs(const std::string& ligne) {
    std::vector<std::string> v;
    std::string c;
    std::istringstream in(ligne);
    while (std::getline(in, c, ',')) v.push_back(c);
    if (!ligne.empty() && ligne.back() == ',') v.emplace_back();
    return v;
}

int entier(const std::string& s, const std::string& ou) {
    std::size_t fin = 0;
    int v = 0;
    try {
        v = std::stoi(s, &fin);
    } catch (const std::exception&) {
        fin = 0;
    }
    if (s.empty() || fin != s.size()) throw std::runtime_error(ou + " : nombre attendu, lu « " + s + " »");
    return v;
}

double reel(const std::string& s, const std::string& ou) {
    std::size_t fin = 0;
    double v = 0;
    try {
        v = std::stod(s, &fin);
    } catch (const std::exception&) {
        fin = 0;
    }
    if (s.empty() || fin != s.size()) throw std::runtime_error(ou + " : nombre attendu, lu « " + s + " »");
    return v;
}

}  // namespace

std::string nomOfficiel(const FicheActuelle& fiche) {
    if (fiche.code == 28 && fiche.nomFr == "M'sila") return "M'Sila";
    return fiche.nomFr;
}

std::vector<FicheActuelle> lireWilayasCsv(const std::filesystem::path& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    if (!in) throw std::runtime_error("Fichier introuvable : " + fichier.string());
    std::string ligne;
    std::getline(in, ligne);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne != "code,nom_fr,nom_ar,creee,wilaya_mere,loi,code_postal,lat,lon")
        throw std::runtime_error(fichier.string() + " : en-tête inattendu");
    std::vector<FicheActuelle> fiches;
    for (int n = 2; std::getline(in, ligne); ++n) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        if (ligne.empty()) continue;
        const std::string ou = fichier.filename().string() + ", ligne " + std::to_string(n);
        const auto c = champs(ligne);
        if (c.size() != 9) throw std::runtime_error(ou + " : 9 champs attendus");
        FicheActuelle f;
        f.code = entier(c[0], ou);
        f.nomFr = c[1];
        f.nomArabe = c[2];
        f.mere = c[4].empty() ? 0 : entier(c[4], ou);
        f.codePostal = c[6];
        f.chefLieu = {reel(c[8], ou), reel(c[7], ou)};
        if (f.code != static_cast<int>(fiches.size()) + 1) throw std::runtime_error(ou + " : numéros hors d'ordre");
        if ((f.code > 48) != (f.mere > 0) || f.mere >= f.code)
            throw std::runtime_error(ou + " : wilaya mère incohérente");
        if (f.codePostal.size() != 5 || f.codePostal.substr(2) != "000" ||
            entier(f.codePostal.substr(0, 2), ou) != f.code)
            throw std::runtime_error(ou + " : code postal inattendu « " + f.codePostal + " »");
        for (const std::string* t : {&f.nomFr, &f.nomArabe})
            if (t->empty() || t->find_first_of("\"\\") != std::string::npos)
                throw std::runtime_error(ou + " : nom vide ou avec un guillemet");
        fiches.push_back(std::move(f));
    }
    if (fiches.size() != 69) throw std::runtime_error(fichier.string() + " : 69 wilayas attendues");
    return fiches;
}

std::vector<int> lignesEdition(const std::vector<FicheActuelle>& fiches, int nombre) {
    std::vector<int> ligne(fiches.size());
    for (std::size_t i = 0; i < fiches.size(); ++i) {
        int code = fiches[i].code;
        while (code > nombre) code = fiches[static_cast<std::size_t>(code - 1)].mere;
        ligne[i] = code - 1;
    }
    return ligne;
}

BilanDecoupage decouper(Plan& plan, const std::vector<SurfacePx>& osm, const std::vector<int>& ligneDe, int lignes) {
    const int w = plan.largeur(), h = plan.hauteur();
    BilanDecoupage bilan;
    Grille<int> code(w, h, -1);  // index code − 1 of the polygon holding the pixel's centre
    for (std::size_t k = 0; k < osm.size(); ++k)
        pourChaquePixel(osm[k], w, h, [&](int x, int y) {
            if (code(x, y) >= 0)
                ++bilan.recouvrements;
            else
                code(x, y) = static_cast<int>(k);
        });

    plan.vraie = Grille<int>(w, h, -1);
    plan.tailleVraie.assign(static_cast<std::size_t>(lignes), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int k = code(x, y);
            if (k < 0) continue;
            if (!estWilaya(plan.etiquette(x, y))) {
                ++bilan.horsContour;
                continue;
            }
            const int r = ligneDe[static_cast<std::size_t>(k)];
            plan.vraie(x, y) = r;
            ++plan.tailleVraie[static_cast<std::size_t>(r)];
        }

    auto suivante = plan.etiquette;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!estWilaya(plan.etiquette(x, y))) continue;
            int k = code(x, y);
            if (k < 0) {
                // The nearest covered pixel: rings of growing radius until none can be nearer.
                long long meilleure = std::numeric_limits<long long>::max();
                for (int rayon = 1; static_cast<long long>(rayon - 1) * (rayon - 1) < meilleure; ++rayon) {
                    if (rayon > w + h) throw std::runtime_error("Aucune wilaya dans les données");
                    for (int qy = y - rayon; qy <= y + rayon; ++qy)
                        for (int qx = x - rayon; qx <= x + rayon; ++qx) {
                            if (std::max(std::abs(qx - x), std::abs(qy - y)) != rayon || !code.contient(qx, qy))
                                continue;
                            const int c = code(qx, qy);
                            if (c < 0) continue;
                            const long long d =
                                static_cast<long long>(qx - x) * (qx - x) + static_cast<long long>(qy - y) * (qy - y);
                            if (d < meilleure || (d == meilleure && c < k)) {
                                meilleure = d;
                                k = c;
                            }
                        }
                }
                ++bilan.sansDonnees;
            }
            suivante(x, y) = ligneDe[static_cast<std::size_t>(k)];
        }
    plan.etiquette = std::move(suivante);
    plan.protegee.assign(static_cast<std::size_t>(lignes), false);
    plan.ajoutes.assign(static_cast<std::size_t>(lignes), 0);
    std::vector<int> pixels(static_cast<std::size_t>(lignes), 0);
    for (int e : plan.etiquette.v)
        if (estWilaya(e)) ++pixels[static_cast<std::size_t>(e)];
    for (int r = 0; r < lignes; ++r)
        if (pixels[static_cast<std::size_t>(r)] == 0)
            throw std::runtime_error("La wilaya de la ligne " + std::to_string(r) + " n'a aucun pixel");
    return bilan;
}

namespace {

// Squared Euclidean distance transform along one line (Felzenszwalb and Huttenlocher): d[q] is
// the least (q − p)² + f[p]. Every line here has a seed at both ends, so f's "far" value never
// meets another far one in a way that matters.
void distance1D(const std::vector<double>& f, std::vector<double>& d) {
    const int n = static_cast<int>(f.size());
    std::vector<int> v(static_cast<std::size_t>(n));
    std::vector<double> z(static_cast<std::size_t>(n) + 1);
    auto F = [&](int i) { return f[static_cast<std::size_t>(i)]; };
    auto croise = [&](int q, int p) { return ((F(q) + double(q) * q) - (F(p) + double(p) * p)) / (2.0 * (q - p)); };
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = croise(q, v[static_cast<std::size_t>(k)]);
        while (k > 0 && s <= z[static_cast<std::size_t>(k)]) {
            --k;
            s = croise(q, v[static_cast<std::size_t>(k)]);
        }
        ++k;
        v[static_cast<std::size_t>(k)] = q;
        z[static_cast<std::size_t>(k)] = s;
        z[static_cast<std::size_t>(k) + 1] = std::numeric_limits<double>::infinity();
    }
    d.resize(static_cast<std::size_t>(n));
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < q) ++k;
        const int p = v[static_cast<std::size_t>(k)];
        d[static_cast<std::size_t>(q)] = double(q - p) * (q - p) + F(p);
    }
}

}  // namespace

std::vector<Point> choisirReferences(const Plan& plan, int lignes) {
    const int w = plan.largeur(), h = plan.hauteur();
    // Seeds: pixels on the picture's edge or 4-adjacent to another label.
    Grille<double> d(w, h, 1e12);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool graine = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            for (int k = 0; k < 4 && !graine; ++k)
                graine = plan.etiquette(x + kDx[k], y + kDy[k]) != plan.etiquette(x, y);
            if (graine) d(x, y) = 0;
        }
    std::vector<double> f, g;
    for (int x = 0; x < w; ++x) {
        f.resize(static_cast<std::size_t>(h));
        for (int y = 0; y < h; ++y) f[static_cast<std::size_t>(y)] = d(x, y);
        distance1D(f, g);
        for (int y = 0; y < h; ++y) d(x, y) = g[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < h; ++y) {
        f.assign(d.v.begin() + static_cast<std::ptrdiff_t>(y) * w,
                 d.v.begin() + static_cast<std::ptrdiff_t>(y + 1) * w);
        distance1D(f, g);
        for (int x = 0; x < w; ++x) d(x, y) = g[static_cast<std::size_t>(x)];
    }
    std::vector<Point> refs(static_cast<std::size_t>(lignes), Point{-1, -1});
    std::vector<double> meilleure(static_cast<std::size_t>(lignes), -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int e = plan.etiquette(x, y);
            if (!estWilaya(e) || e >= lignes) continue;
            if (d(x, y) > meilleure[static_cast<std::size_t>(e)]) {
                meilleure[static_cast<std::size_t>(e)] = d(x, y);
                refs[static_cast<std::size_t>(e)] = {x, y};
            }
        }
    for (int r = 0; r < lignes; ++r)
        if (refs[static_cast<std::size_t>(r)].x < 0)
            throw std::runtime_error("Pas de point de référence pour la ligne " + std::to_string(r));
    return refs;
}

namespace {

// For each pixel, the rows whose region holds it, as a bit set per pixel (rows < 128).
std::vector<std::array<std::uint64_t, 2>> regions(const Plan& p) {
    std::vector<std::array<std::uint64_t, 2>> v(p.etiquette.v.size(), {0, 0});
    auto marquer = [](std::array<std::uint64_t, 2>& b, int r) {
        b[static_cast<std::size_t>(r / 64)] |= 1ULL << (r % 64);
    };
    for (int y = 0; y < p.hauteur(); ++y)
        for (int x = 0; x < p.largeur(); ++x) {
            auto& b = v[static_cast<std::size_t>(y) * p.largeur() + x];
            if (p.blanc(x, y)) {
                marquer(b, p.etiquette(x, y));
            } else if (p.noir(x, y) != Noir::Non) {
                for (int k = 0; k < 4; ++k) {
                    const int qx = x + kDx[k], qy = y + kDy[k];
                    if (p.etiquette.contient(qx, qy) && p.blanc(qx, qy)) marquer(b, p.etiquette(qx, qy));
                }
            }
        }
    return v;
}

bool dans(const std::array<std::uint64_t, 2>& b, int r) {
    return (b[static_cast<std::size_t>(r / 64)] >> (r % 64)) & 1U;
}

}  // namespace

std::vector<Accord> accorder(const Plan& petite, const Plan& grande, const std::vector<int>& ligneDe) {
    const auto a = regions(petite), b = regions(grande);
    std::vector<Accord> accords;
    const int n = static_cast<int>(petite.references.size());
    for (int m = 0; m < n; ++m) {
        std::vector<int> filles;
        for (std::size_t r = 0; r < ligneDe.size(); ++r)
            if (ligneDe[r] == m) filles.push_back(static_cast<int>(r));
        if (filles.size() < 2) continue;
        long long inter = 0, uni = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const bool ici = dans(a[i], m);
            bool la = false;
            for (int f : filles) la = la || dans(b[i], f);
            inter += ici && la;
            uni += ici || la;
        }
        accords.push_back({m, uni ? static_cast<double>(inter) / static_cast<double>(uni) : 0.0});
    }
    return accords;
}

namespace {

void colonne(std::ostringstream& out, const char* nom, const std::vector<std::string>& cellules) {
    out << "        ." << nom << " = {\n";
    for (const auto& c : cellules) out << "            \"" << c << "\",\n";
    out << "        },\n";
}

void nomsArabes(std::ostringstream& out, int edition, const std::vector<std::string>& noms) {
    out << "const std::vector<std::string>& nomsArabes" << edition << "() {\n"
        << "    static const std::vector<std::string> noms{\n";
    for (const auto& n : noms) out << "        \"" << n << "\",\n";
    out << "    };\n    return noms;\n}\n";
}

const char* kEntete =
    "// Written by tools/mapgen (scripts/make-map.sh) with the pictures of atlas/map: do not edit.\n"
    "// Names, postal codes and Arabic names from tools/mapgen/donnees/wilayas.csv, rows in number order.\n";
const char* kEnteteLimites =
    "// Borders: rows a < b sharing a stretch of boundary, however short (km, then its middle x, y in\n"
    "// map pixels), coastal and frontier rows (at least 2 km of coast, of land frontier), measured on\n"
    "// the polygons the picture is drawn from.\n";

}  // namespace

std::string sourceTable(int edition, const std::vector<LigneTable>& lignes, const std::vector<std::string>& arabes,
                        const std::string& limites) {
    std::vector<std::string> noms, codes, xs, ys;
    for (const auto& l : lignes) {
        noms.push_back(l.nom);
        codes.push_back(l.codePostal);
        xs.push_back(std::to_string(l.reference.x));
        ys.push_back(std::to_string(l.reference.y));
    }
    std::ostringstream out;
    out << kEntete << "// Reference points: in each region of algerie-" << edition
        << ".bmp, the pixel farthest from the other wilayas and the edge.\n"
        << kEnteteLimites << "#include \"atlas/Editions.h\"\n\nnamespace zarkane::generees {\n\n"
        << "const ColonnesSource& colonnes" << edition << "() {\n    static const ColonnesSource colonnes{\n";
    colonne(out, "ListBox9", noms);
    colonne(out, "ListBox10", codes);
    colonne(out, "ListBox11", xs);
    colonne(out, "ListBox12", ys);
    out << "    };\n    return colonnes;\n}\n\n";
    nomsArabes(out, edition, arabes);
    out << "\n" << limites << "\n}  // namespace zarkane::generees\n";
    return out.str();
}

std::string sourceNomsArabes48(const std::vector<std::string>& arabes, const std::string& limites) {
    std::ostringstream out;
    out << kEntete << "// The 48 edition keeps the program's own table (atlas/TableWilayas.cpp); these are its\n"
        << "// rows' Arabic names, and its borders measured on today's wilayas merged back into the 48.\n"
        << kEnteteLimites << "#include \"atlas/Editions.h\"\n\nnamespace zarkane::generees {\n\n";
    nomsArabes(out, 48, arabes);
    out << "\n" << limites << "\n}  // namespace zarkane::generees\n";
    return out.str();
}

}  // namespace zarkane::mapgen
