/*
 * One pass over the grid counts, per row, the white pixels and the pixels in the intersection and
 * in the union of drawn region and true polygon. The counts then become one printed line per
 * wilaya, and the scores give the median and the minimum that are returned. The goals are printed
 * beside the results and not enforced here.
 */
#include "Fidelite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zarkane::mapgen {

Fidelite mesurerFidelite(const Plan& plan, const TableWilayas& table, std::ostream& out, double objectif) {
    const int w = plan.largeur(), h = plan.hauteur();
    const int n = table.nombre();
    std::vector<long long> blancs(n, 0), inter(n, 0), uni(n, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The regions this pixel belongs to: its own if white, every touching one if black.
            std::vector<int> dans;
            if (plan.blanc(x, y)) {
                dans.push_back(plan.etiquette(x, y));
                ++blancs[static_cast<std::size_t>(plan.etiquette(x, y))];
            } else if (plan.noir(x, y) != Noir::Non) {
                for (int k = 0; k < 4; ++k) {
                    const int qx = x + kDx[k], qy = y + kDy[k];
                    if (!plan.etiquette.contient(qx, qy) || !plan.blanc(qx, qy)) continue;
                    const int e = plan.etiquette(qx, qy);
                    // Two white neighbours may carry the same row; without this test the black
                    // pixel would count twice in that row's union.
                    if (std::find(dans.begin(), dans.end(), e) == dans.end()) dans.push_back(e);
                }
            }
            const int v = plan.vraie(x, y);
            for (int e : dans) {
                ++uni[static_cast<std::size_t>(e)];
                if (e == v) ++inter[static_cast<std::size_t>(e)];
            }
            // Completes the union with true pixels the drawing gives to others. A pixel drawn in
            // row 4 but truly in row 7 adds one to both unions and to neither intersection.
            if (v >= 0 && std::find(dans.begin(), dans.end(), v) == dans.end()) ++uni[static_cast<std::size_t>(v)];
        }

    Fidelite f;
    std::vector<double> iou(n);
    char ligne[160];
    out << "Fidélité (région = pixels blancs + contour qui les touche, contre le polygone vrai)\n";
    std::snprintf(ligne, sizeof ligne, "%4s  %-22s %8s %8s %6s  %s\n", "rang", "wilaya", "blancs", "polygone", "IoU",
                  "agrandie");
    out << ligne;
    for (int r = 0; r < n; ++r) {
        const auto i = static_cast<std::size_t>(r);
        iou[i] = uni[i] ? static_cast<double>(inter[i]) / static_cast<double>(uni[i]) : 0.0;
        std::string agr;
        // Rows that took pixels from neighbours are left out of the minimum, which stays 1 if
        // every row did.
        if (plan.ajoutes[i] > 0)
            agr = std::to_string(plan.ajoutes[i]).insert(0, 1, '+') + " pixels pris aux voisines";
        else
            f.minNonAgrandies = std::min(f.minNonAgrandies, iou[i]);
        if (plan.protegee[i]) agr += " (contour chez les voisines)";
        // Names are UTF-8: pad by characters, not bytes.
        std::string nom = table.nom(r);
        int largeur = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "Béchar" is 7 bytes,
        // counts 6 and gets 16 spaces.
        for (unsigned char c : nom) largeur += (c & 0xC0) != 0x80;
        nom += std::string(static_cast<std::size_t>(std::max(0, 22 - largeur)), ' ');
        std::snprintf(ligne, sizeof ligne, "%4d  %s %8lld %8d %6.3f  %s\n", r, nom.c_str(), blancs[i],
                      plan.tailleVraie[i], iou[i], agr.c_str());
        out << ligne;
    }
    auto tri = iou;
    std::sort(tri.begin(), tri.end());
    // With 48 rows this averages sorted entries 23 and 24; with 69 both indices are 34. The table
    // needs at least one row.
    f.mediane = (tri[(tri.size() - 1) / 2] + tri[tri.size() / 2]) / 2;
    // Rounding matters because 0.29 * 100 falls just below 29 in floating point and a plain cast
    // would give 28.
    const int pourCent = static_cast<int>(std::lround(objectif * 100));
    std::snprintf(ligne, sizeof ligne,
                  "IoU médiane %.3f (objectif >= %d,%02d) ; minimum des non agrandies %.3f (objectif >= 0,60)\n",
                  f.mediane, pourCent / 100, pourCent % 100, f.minNonAgrandies);
    out << ligne;
    return f;
}

}  // namespace zarkane::mapgen
