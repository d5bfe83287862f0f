/*
 * Checks a finished map against the plan it was painted from, its encoded BMP bytes and the wilaya
 * table, and throws at the first mismatch, so a normal return means every check passed. The checks
 * run from the file header to single pixels, then to whole regions, and end by running the
 * colouring operation itself on each row. Later steps rely on earlier ones having held. The plan,
 * image and table are only read: fills are done on copies.
 */
#include "Controle.h"

#include "atlas/Canvas.h"
#include "atlas/Carte.h"

#include <stdexcept>
#include <string>

namespace zarkane::mapgen {

namespace {

[[noreturn]] void echec(const std::string& raison) { throw std::runtime_error("Carte refusée : " + raison); }

std::string pt(int x, int y) {
    std::string s = std::to_string(x);
    s.insert(0, 1, '(');
    return s + ", " + std::to_string(y) + ")";
}

// Little-endian read; the caller must ensure that i + 3 is in range. The top byte is cast before
// the shift because a value of 128 or more, shifted by 24, would not fit a signed int.
std::uint32_t lire32(const std::vector<std::uint8_t>& o, std::size_t i) {
    return o[i] | o[i + 1] << 8 | o[i + 2] << 16 | static_cast<std::uint32_t>(o[i + 3]) << 24;
}

}  // namespace

void controler(const Plan& plan, const Bitmap& image, const std::vector<std::uint8_t>& octets,
               const TableWilayas& table, bool departBechar) {
    const int w = image.largeur(), h = image.hauteur();
    if (w != 511 || h != 506) echec("taille " + std::to_string(w) + " × " + std::to_string(h));
    // The size test comes first so that a short buffer stops here before any byte is indexed. Rows
    // are padded to a multiple of 4 bytes: 511 × 3 = 1533 becomes 1536, and 1536 × 506 + 54 =
    // 777,270.
    if (octets.size() != 777'270 || octets[0] != 'B' || octets[1] != 'M' || lire32(octets, 2) != 777'270 ||
        lire32(octets, 10) != 54 || lire32(octets, 14) != 40 || lire32(octets, 18) != 511 ||
        lire32(octets, 22) != 506 || (octets[28] | octets[29] << 8) != 24 || lire32(octets, 30) != 0 ||
        lire32(octets, 38) != 3780 || lire32(octets, 42) != 3780)
        echec("en-tête ou taille du fichier BMP inattendus");
    if (!(lireBmp(octets) == image)) echec("le fichier relu diffère de l'image");

    long long totalBlancs = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = image.pixel(x, y);
            if (!(c == clWhite || c == clSilver || c == clSea || c == clBlack))
                echec("couleur interdite en " + pt(x, y));
            const bool bord = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            if (bord && !(c == clBlack)) echec("cadre interrompu en " + pt(x, y));
            // Total to be matched below by the sum of all the regions.
            if (c == clWhite) ++totalBlancs;
            if (plan.noir(x, y) == Noir::Lettre)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (etiquette::estWilaya(plan.etiquette(x + dx, y + dy)))
                            echec("une lettre touche l'Algérie en " + pt(x, y));
        }

    // Each region, as the program's own fill sees it, is exactly the white pixels of its wilaya.
    const int n = table.nombre();
    if (n != static_cast<int>(plan.references.size())) echec("table et carte en désaccord");
    long long couverts = 0;
    for (int r = 0; r < n; ++r) {
        const Point p = table.pointReference(r);
        const std::string nom = "« " + table.nom(r) + " »";
        if (!image.contient(p) || !(image.pixel(p.x, p.y) == clWhite))
            echec("le point de référence de " + nom + " n'est pas blanc");
        // A fresh copy for each row, so that red left by one wilaya's fill can't be counted in the
        // next.
        Bitmap copie = image;
        Canvas canvas(copie);
        canvas.setBrush(clRed);
        // The fill stops only at black, so a gap in an outline lets it run into sea, foreign land
        // or a neighbour, which the scan below reports.
        const auto peints = static_cast<long long>(canvas.floodFillBorder(p, clBlack));
        long long attendus = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool blancIci = image.pixel(x, y) == clWhite && plan.etiquette(x, y) == r;
                const bool rouge = copie.pixel(x, y) == clRed;
                if (rouge && !blancIci) echec("la région de " + nom + " déborde en " + pt(x, y));
                if (blancIci) ++attendus;
            }
        // No red pixel lies outside the wilaya at this point, so a lower count means white pixels
        // the fill couldn't reach.
        if (peints != attendus) echec("la wilaya " + nom + " est en plusieurs morceaux");
        if (peints < kMinBlancs) echec(nom + " n'a que " + std::to_string(peints) + " pixels blancs");
        for (int s = 0; s < n; ++s)
            if (s != r && copie.pixel(table.pointReference(s).x, table.pointReference(s).y) == clRed)
                echec("la région de " + nom + " contient un autre point de référence");
        couverts += peints;
    }
    // Regions can't overlap, since each pixel has one label; a shortfall therefore means white
    // pixels whose label is no row of the table.
    if (couverts != totalBlancs) echec("des pixels blancs n'appartiennent à aucune wilaya");

    // The program starts its highlight bookkeeping at this point, inside "Béchar".
    if (departBechar) {
        const Point depart = Carte::kPointDepart;
        if (!(image.pixel(depart.x, depart.y) == clWhite) || plan.etiquette(depart.x, depart.y) != 7 ||
            table.nom(7) != "Béchar")
            echec("le point de départ " + pt(depart.x, depart.y) + " n'est pas dans « Béchar »");
    }

    // The operation the program lives by, row after row.
    Carte carte(image, table);
    // One Carte serves all rows, so each call starts from the state the previous one left.
    for (int r = 0; r < n; ++r) {
        carte.ColorierWilaya(table.pointReference(r));
        if (carte.Courant != r) echec("ColorierWilaya ne reconnaît pas « " + table.nom(r) + " »");
    }
}

}  // namespace zarkane::mapgen
