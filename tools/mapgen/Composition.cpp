/*
 * Turns projected surfaces into a grid that holds, for each pixel, an area label and a kind of
 * black, then paints that grid in four colours. The labels come first, from etiqueter; achever
 * then fixes the reference points and alternates between drawing outlines, repairing cut wilayas
 * and enlarging small ones until nothing changes. Markers and lettering come after that, because
 * they look for room among the pixels left white or free. All steps work on the same Plan:
 * outlines are derived from its labels and can be redrawn at will, while the other kinds of black
 * survive a redraw. A step that changes labels, reinforcement or protection therefore needs the
 * outlines traced again before white pixels are counted.
 */
#include "Composition.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace zarkane::mapgen {

using namespace etiquette;

namespace {

// Unlabelled areas at least this big are sea; smaller ones are slivers between data sets.
constexpr int kMinMer = 200;
// A piece of foreign country smaller than this, touching another country, joins that country.
constexpr int kMinMorceau = 100;

bool estReference(const Plan& plan, int x, int y) {
    for (const auto& r : plan.references)
        if (r.x == x && r.y == y) return true;
    return false;
}

// Counts the pixels of each label, those under black included, so the sizes don't move when
// outlines are redrawn. The table ends at kMer, so no label may exceed it; negative labels are
// skipped.
std::vector<int> compterEtiquettes(const Plan& plan) {
    std::vector<int> n(kMer + 1, 0);
    for (int e : plan.etiquette.v)
        if (e >= 0) ++n[static_cast<std::size_t>(e)];
    return n;
}

// Where two different labels touch, the pixel of lower rank turns black, so that no white pixel
// touches a pixel of another region (closed for 4-connectivity). Ranks, highest first: reference
// pixels, reinforced wilaya pixels, foreign land, sea, protected wilayas, other wilayas. So the
// coast and the frontier are drawn on the Algerian side, and between two wilayas the smaller one
// carries the line (it keeps its true pixels, outline included, and the big neighbour loses
// little); a protected wilaya pushes it onto its neighbours, a reinforced pixel onto anything.
void tracerContours(Plan& plan) {
    const int w = plan.largeur(), h = plan.hauteur();
    const auto n = compterEtiquettes(plan);
    // Stays empty when the plan has no separate rank grid; wilayas are then ranked by their own
    // label and size. Otherwise their sizes are counted over the labels of that grid.
    std::vector<int> nRang;
    if (!plan.etiquetteRang.v.empty()) {
        nRang.assign(kMer + 1, 0);
        for (int e : plan.etiquetteRang.v)
            if (e >= 0) ++nRang[static_cast<std::size_t>(e)];
    }
    Grille<std::int64_t> rang(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int e = plan.etiquette(x, y);
            // Wilayas compare by the size of the area their rank comes from.
            const int eRang = nRang.empty() || !estWilaya(e) ? e : plan.etiquetteRang(x, y);
            const std::int64_t taille = nRang.empty() || !estWilaya(e) ? n[static_cast<std::size_t>(e < 0 ? 0 : e)]
                                                                       : nRang[static_cast<std::size_t>(eRang)];
            // Unprotected, a wilaya of 50 pixels ranks 50 against a neighbour's 900 and so carries
            // the line. Once protected it ranks 999,999,950 and the neighbour carries it. Between
            // two protected wilayas the subtraction reverses the order: the larger one gives way.
            std::int64_t r;
            if (estWilaya(e) && plan.renfort(x, y))
                r = 5'000'000'000LL - taille;
            else if (estWilaya(e))
                r = plan.protegee[static_cast<std::size_t>(e)] ? 1'000'000'000LL - taille : taille;
            else if (estEtranger(e))
                r = 3'000'000'000LL - n[static_cast<std::size_t>(e)];
            else
                r = 2'000'000'000LL;
            // The label breaks ties between equal sizes, as long as it stays below 2048. Wilayas 3
            // and 7 with 400 pixels each get 819,203 and 819,207, so 3 carries the line. The
            // products pass 32 bits, hence the 64-bit grid.
            rang(x, y) = r * 2048 + eRang;
        }
    // No rank exceeds this one, so tracing can't blacken a reference point. The search for
    // fragments relies on that, since it finds each wilaya's main area through its reference
    // pixel.
    for (const auto& p : plan.references) rang(p.x, p.y) = std::numeric_limits<std::int64_t>::max();

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Noir& c = plan.noir(x, y);
            // Old outlines are wiped during the same scan that draws the new ones. This is
            // harmless because the decision below reads labels and ranks only, not the colour of
            // neighbours. Frame, marker, lettering and filled pixels are left as they are.
            if (c == Noir::Contour) c = Noir::Non;
            if (c != Noir::Non) continue;
            for (int k = 0; k < 4; ++k) {
                const int qx = x + kDx[k], qy = y + kDy[k];
                if (!rang.contient(qx, qy)) continue;
                // Only the lower side turns black, which keeps the line one-sided: the
                // higher-ranked neighbour stays white unless it meets something higher still.
                if (plan.etiquette(qx, qy) != plan.etiquette(x, y) && rang(qx, qy) > rang(x, y)) {
                    c = Noir::Contour;
                    break;
                }
            }
        }
    // Thinning: a line pixel whose white neighbours all share its own label is not needed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // This pass does depend on scan order: a pixel whitened here counts as a white
            // neighbour for the next ones. Because each decision sees the current state, two white
            // pixels of different labels still can't end up side by side.
            if (plan.noir(x, y) != Noir::Contour) continue;
            int voisins = 0;
            bool memes = true;
            for (int k = 0; k < 4; ++k) {
                const int qx = x + kDx[k], qy = y + kDy[k];
                if (!rang.contient(qx, qy) || plan.noir(qx, qy) != Noir::Non) continue;
                ++voisins;
                memes = memes && plan.etiquette(qx, qy) == plan.etiquette(x, y);
            }
            // A pixel with no white neighbour stays black; whitening it would create an isolated
            // white dot, which would then be a new fragment to repair.
            if (voisins > 0 && memes) plan.noir(x, y) = Noir::Non;
        }
}

// White areas of a wilaya that the outlines cut off from the area of its reference point.
// Returns whether anything changed (the outlines must then be drawn again).
bool resoudreFragments(Plan& plan) {
    // Tries three remedies, from mildest to strongest: reinforce around the cut pieces, protect
    // the whole wilaya, then give the pieces away. It returns as soon as one remedy changed
    // something, so that the stronger ones are used only on outlines already redrawn with the
    // milder ones.
    const int w = plan.largeur(), h = plan.hauteur();
    const auto c = composantes(w, h, [&](int x, int y) { return plan.blanc(x, y); });
    std::vector<int> principale(plan.references.size());
    for (std::size_t r = 0; r < plan.references.size(); ++r)
        principale[r] = c.id(plan.references[r].x, plan.references[r].y);

    // Pieces are grouped by component number in an ordered map, so they are handled in the same
    // order on each run.
    std::map<int, std::vector<std::pair<int, int>>> fragments;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int id = c.id(x, y);
            if (id < 0) continue;
            const int e = plan.etiquette(x, y);
            if (id != principale[static_cast<std::size_t>(e)]) fragments[id].push_back({x, y});
        }
    // A wilaya cut by its own outline gets the line pushed onto its neighbours around the cut
    // piece, one ring at a time; if that no longer helps, along its whole outline.
    bool renforcee = false;
    // Marks the piece and the pixels of the same label around it, diagonals included. Only new
    // marks count as a change; marks aren't removed here, so this stage runs out by itself and
    // lets protection take over.
    for (const auto& [id, pixels] : fragments) {
        const int e = plan.etiquette(pixels.front().first, pixels.front().second);
        for (auto [x, y] : pixels)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (plan.etiquette.contient(qx, qy) && plan.etiquette(qx, qy) == e && !plan.renfort(qx, qy))
                        plan.renfort(qx, qy) = renforcee = true;
                }
    }
    if (renforcee) return true;
    bool protegees = false;
    for (const auto& [id, pixels] : fragments) {
        const auto e = static_cast<std::size_t>(plan.etiquette(pixels.front().first, pixels.front().second));
        if (!plan.protegee[e]) plan.protegee[e] = protegees = true;
    }
    if (protegees) return true;
    // Still cut: the piece lies apart from the rest in the data itself, at this scale. A speck of
    // a pixel or two joins the line around it; a bigger piece goes to a neighbour.
    for (const auto& [id, pixels] : fragments) {
        const int e = plan.etiquette(pixels.front().first, pixels.front().second);
        // Comble survives tracing, and these pixels are no longer white, so the speck won't come
        // back as a fragment on the next pass.
        if (pixels.size() <= 2) {
            for (auto [x, y] : pixels) plan.noir(x, y) = Noir::Comble;
            continue;
        }
        const int taillePrincipale = c.taille[static_cast<std::size_t>(principale[static_cast<std::size_t>(e)])];
        // A piece larger than the area holding the reference point means that the point sits in
        // the minor part. Giving the piece away would then hand over most of the wilaya, for
        // example 300 pixels against 40, so this stops instead.
        if (static_cast<int>(pixels.size()) > taillePrincipale)
            throw std::runtime_error("La wilaya de la ligne " + std::to_string(e) +
                                     " est coupée de son point de référence (" + std::to_string(taillePrincipale) +
                                     " pixels contre " + std::to_string(pixels.size()) + ")");
        // Votes for the new owner. Looking two pixels out reaches across a one-pixel line to the
        // area behind it. A neighbouring pixel seen from several pixels of the piece votes several
        // times, so long contacts weigh more than short ones.
        std::map<int, int> autour;
        for (auto [x, y] : pixels)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (!plan.etiquette.contient(qx, qy)) continue;
                    const int f = plan.etiquette(qx, qy);
                    if (f == e || f < 0) continue;
                    // A wilaya's own main area, just across the line, is where the piece belongs.
                    const bool principaleIci =
                        estWilaya(f) && c.id(qx, qy) >= 0 && c.id(qx, qy) == principale[static_cast<std::size_t>(f)];
                    autour[f] += principaleIci ? 1000 : 1;
                }
        int choix = -1, meilleur = -1;
        for (const auto& [f, nb] : autour) {
            // Any wilaya beats land abroad or sea; then the most frequent, then the lowest label.
            const int score = nb + (estWilaya(f) ? 1'000'000 : 0);
            // Labels come in ascending order and the comparison is strict, which is what leaves a
            // tie to the lowest label. A wilaya with three main-area votes scores 1,003,000,
            // against 40 for a sea with forty votes.
            if (score > meilleur) {
                meilleur = score;
                choix = f;
            }
        }
        if (choix < 0) throw std::runtime_error("Fragment de wilaya isolé, sans voisin");
        // Only the working label changes; plan.vraie keeps the wilaya the data gave. The outlines
        // around the piece are stale from here on, and the true returned below makes the caller
        // trace them again.
        for (auto [x, y] : pixels) plan.etiquette(x, y) = choix;
    }
    return !fragments.empty();
}

// Tracing comes first because fragments only exist relative to drawn outlines. The loop leaves
// right after a trace that produced no fragment, so on return the outlines match the labels and
// each wilaya's white is in one piece. After 51 traces without that result it throws.
void stabiliser(Plan& plan) {
    for (int i = 0;; ++i) {
        tracerContours(plan);
        if (!resoudreFragments(plan)) return;
        if (i == 50) throw std::runtime_error("Les contours ne se stabilisent pas");
    }
}

// White pixels of each wilaya, all in the area of its reference point after stabiliser().
std::vector<int> compterBlancs(const Plan& plan) {
    // One slot per reference point, so plan.references must be filled before this is called.
    // Outlines, frame, markers and lettering don't count.
    std::vector<int> n(plan.references.size(), 0);
    for (int y = 0; y < plan.hauteur(); ++y)
        for (int x = 0; x < plan.largeur(); ++x)
            if (plan.blanc(x, y)) ++n[static_cast<std::size_t>(plan.etiquette(x, y))];
    return n;
}

// Tells whether label e can lose the pixel without being split, by comparing the size of its
// reference point's component with and without it. If 120 pixels become 119, only that pixel left;
// if they become 104, it was the bridge to 15 others and the answer is false. The pixel must not
// be e's own reference point, or there is no component to look up. It works on labels, not on
// white, and scans the whole image twice per call.
bool resteConnexe(const Plan& plan, int e, int sansX, int sansY) {
    const auto& ref = plan.references[static_cast<std::size_t>(e)];
    const auto avec =
        composantes(plan.largeur(), plan.hauteur(), [&](int x, int y) { return plan.etiquette(x, y) == e; });
    const auto sans = composantes(plan.largeur(), plan.hauteur(), [&](int x, int y) {
        return plan.etiquette(x, y) == e && !(x == sansX && y == sansY);
    });
    const int a = avec.taille[static_cast<std::size_t>(avec.id(ref.x, ref.y))];
    const int b = sans.taille[static_cast<std::size_t>(sans.id(ref.x, ref.y))];
    return b == a - 1;
}

// Gives wilaya e one pixel of a neighbouring wilaya: the one nearest to e's reference point,
// never a pixel next to another reference point, never one that would cut its owner in two.
void agrandir(Plan& plan, int e, const std::vector<int>& blancs) {
    const auto& ref = plan.references[static_cast<std::size_t>(e)];
    struct Candidat {
        long long d2;
        int y, x;
        // Distance first, then row and column, so equally near pixels are taken in a fixed order.
        bool operator<(const Candidat& o) const { return std::tie(d2, y, x) < std::tie(o.d2, o.y, o.x); }
    };
    std::vector<Candidat> candidats;
    // The outermost pixels are left out: they belong to the frame, and skipping them keeps the
    // four neighbour reads below inside the image.
    for (int y = 1; y + 1 < plan.hauteur(); ++y)
        for (int x = 1; x + 1 < plan.largeur(); ++x) {
            const int f = plan.etiquette(x, y);
            // The donor needs ten white pixels to spare, because losing one can also shift its
            // outline and cost it more white. Without that reserve it could itself drop under the
            // minimum and start taking pixels back.
            if (!estWilaya(f) || f == e || blancs[static_cast<std::size_t>(f)] < kMinBlancs + 10) continue;
            bool touche = false;
            for (int k = 0; k < 4; ++k) touche = touche || plan.etiquette(x + kDx[k], y + kDy[k]) == e;
            if (!touche) continue;
            bool presReference = false;
            for (const auto& r : plan.references)
                presReference = presReference || (std::abs(r.x - x) <= 1 && std::abs(r.y - y) <= 1);
            if (presReference) continue;
            const long long dx = x - ref.x, dy = y - ref.y;
            candidats.push_back({dx * dx + dy * dy, y, x});
        }
    std::sort(candidats.begin(), candidats.end());
    // The costly connectivity test is left to this loop, nearest candidate first, so it runs only
    // until one pixel passes.
    for (const auto& c : candidats) {
        const int f = plan.etiquette(c.x, c.y);
        if (!resteConnexe(plan, f, c.x, c.y)) continue;
        // One pixel per call: the outlines and the white counts in blancs are out of date after
        // this, and achever recomputes both before asking for another.
        plan.etiquette(c.x, c.y) = e;
        ++plan.ajoutes[static_cast<std::size_t>(e)];
        return;
    }
    throw std::runtime_error("Impossible d'agrandir la wilaya de la ligne " + std::to_string(e));
}

}  // namespace

// Builds labels only: the returned plan has no reference points, frame or outlines until achever
// has run. A wilaya's label is its index in `wilayas`, a country's is kEtranger plus its index in
// `pays`.
Plan etiqueter(const std::vector<SurfacePx>& wilayas, const std::vector<std::vector<SurfacePx>>& pays, int largeur,
               int hauteur) {
    Plan plan;
    plan.etiquette = Grille<int>(largeur, hauteur, kAucune);
    plan.vraie = Grille<int>(largeur, hauteur, -1);
    plan.noir = Grille<Noir>(largeur, hauteur, Noir::Non);
    plan.renfort = Grille<std::uint8_t>(largeur, hauteur, 0);
    plan.protegee.assign(wilayas.size(), false);
    plan.ajoutes.assign(wilayas.size(), 0);
    plan.tailleVraie.assign(wilayas.size(), 0);

    // Countries are laid down before the wilayas, which then overwrite them where the two data
    // sets overlap. Among countries, the later one wins.
    for (std::size_t k = 0; k < pays.size(); ++k)
        for (const auto& s : pays[k])
            pourChaquePixel(s, largeur, hauteur,
                            [&](int x, int y) { plan.etiquette(x, y) = kEtranger + static_cast<int>(k); });
    for (std::size_t r = 0; r < wilayas.size(); ++r)
        pourChaquePixel(wilayas[r], largeur, hauteur, [&](int x, int y) {
            // An overlap between wilayas is refused rather than settled by order, since both come
            // with equal claim to the pixel.
            if (plan.vraie(x, y) >= 0)
                throw std::runtime_error("Deux wilayas se recouvrent au pixel (" + std::to_string(x) + ", " +
                                         std::to_string(y) + ")");
            plan.vraie(x, y) = static_cast<int>(r);
            plan.etiquette(x, y) = static_cast<int>(r);
            ++plan.tailleVraie[r];
        });

    // Unlabelled areas: the sea, or slivers between data sets, closed into the land around them
    // (land abroad first: the wilayas keep their own outline).
    const auto libres = composantes(largeur, hauteur, [&](int x, int y) { return plan.etiquette(x, y) == kAucune; });
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const int id = libres.id(x, y);
            // The size is that of the whole connected area: 200 unlabelled pixels become sea, 199
            // are treated as a sliver.
            if (id >= 0 && libres.taille[static_cast<std::size_t>(id)] >= kMinMer) plan.etiquette(x, y) = kMer;
        }
    for (bool reste = true; reste;) {
        reste = false;
        // New labels go into a copy, so each pass closes the slivers by one ring from their edges
        // inwards. Writing in place would let a label run along the scan direction and favour the
        // land above and to the left.
        auto suivante = plan.etiquette;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                if (plan.etiquette(x, y) != kAucune) continue;
                int choix = kAucune;
                for (int k = 0; k < 4; ++k) {
                    const int qx = x + kDx[k], qy = y + kDy[k];
                    if (!plan.etiquette.contient(qx, qy)) continue;
                    const int f = plan.etiquette(qx, qy);
                    if (f == kAucune || f == kMer) continue;
                    // Example: between wilaya 5 and countries kEtranger + 2 and kEtranger + 1, the
                    // pixel goes to kEtranger + 1, the lowest label among the foreign ones.
                    const bool mieux = choix == kAucune || (estEtranger(f) && !estEtranger(choix)) ||
                                       (estEtranger(f) == estEtranger(choix) && f < choix);
                    if (mieux) choix = f;
                }
                if (choix == kAucune) {
                    reste = true;
                    continue;
                }
                suivante(x, y) = choix;
                ++plan.intersticesCombles;
            }
        // A pass that fills nothing while pixels remain would repeat for ever; it means that no
        // land borders what is left.
        if (suivante.v == plan.etiquette.v && reste)
            throw std::runtime_error("Interstice entre données sans terre autour");
        plan.etiquette = std::move(suivante);
    }

    // Bits of one country cut off inside another by the difference between data sets (or too
    // small to read, like an enclave of a few pixels) join the country around them.
    const auto pieces = composantesEtiquetees(plan.etiquette, estEtranger);
    // For each piece, counts the pixel sides it shares with each other country. Contacts with
    // wilayas or sea aren't counted.
    std::vector<std::map<int, int>> voisinsPiece(pieces.taille.size());
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const int id = pieces.id(x, y);
            if (id < 0) continue;
            for (int k = 0; k < 4; ++k) {
                const int qx = x + kDx[k], qy = y + kDy[k];
                if (!plan.etiquette.contient(qx, qy)) continue;
                const int f = plan.etiquette(qx, qy);
                if (estEtranger(f) && f != plan.etiquette(x, y)) ++voisinsPiece[static_cast<std::size_t>(id)][f];
            }
        }
    std::vector<int> nouvelle(pieces.taille.size(), kAucune);
    // The country with the longest contact wins, the lowest label on a tie. A small piece that
    // touches no other country keeps its label, such as one between a wilaya and the sea. The
    // choices are all made before any label is rewritten, so they don't depend on the order of the
    // pieces.
    for (std::size_t i = 0; i < pieces.taille.size(); ++i) {
        if (pieces.taille[i] >= kMinMorceau) continue;
        int meilleur = 0;
        for (const auto& [f, n] : voisinsPiece[i])
            if (n > meilleur) {
                meilleur = n;
                nouvelle[i] = f;
            }
    }
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const int id = pieces.id(x, y);
            if (id >= 0 && nouvelle[static_cast<std::size_t>(id)] != kAucune) {
                plan.etiquette(x, y) = nouvelle[static_cast<std::size_t>(id)];
                ++plan.eclatsRattaches;
            }
        }

    return plan;
}

// Expects the labels from etiqueter and one reference point per wilaya, in the same order. Each
// point must already lie in its own wilaya, because the later steps use it to find that wilaya's
// main area.
void achever(Plan& plan, const std::vector<Point>& references) {
    const int largeur = plan.largeur(), hauteur = plan.hauteur();
    plan.references = references;
    for (std::size_t r = 0; r < references.size(); ++r) {
        const auto& p = references[r];
        if (!plan.etiquette.contient(p.x, p.y))
            throw std::runtime_error("Point de référence hors de l'image, ligne " + std::to_string(r));
        if (plan.etiquette(p.x, p.y) != static_cast<int>(r))
            throw std::runtime_error("Le point de référence de la ligne " + std::to_string(r) +
                                     " tombe hors de sa wilaya");
    }

    // The frame is drawn before the first trace, so its pixels are neither used for outlines nor
    // counted as white when the regions are measured.
    for (int x = 0; x < largeur; ++x) plan.noir(x, 0) = plan.noir(x, hauteur - 1) = Noir::Cadre;
    for (int y = 0; y < hauteur; ++y) plan.noir(0, y) = plan.noir(largeur - 1, y) = Noir::Cadre;

    // Regions below the minimum first keep their white (protection), then take pixels from
    // their neighbours one at a time until they reach it.
    for (int tour = 0;; ++tour) {
        if (tour > 5000) throw std::runtime_error("L'agrandissement des petites wilayas ne converge pas");
        // Each turn makes a single change and then settles the outlines again, since protecting a
        // wilaya or moving one pixel can alter the white of its neighbours too.
        stabiliser(plan);
        const auto blancs = compterBlancs(plan);
        int petite = -1;
        // Picks the smallest region under the minimum, the first in order on a tie; the others
        // wait for a later turn.
        for (std::size_t r = 0; r < blancs.size(); ++r)
            if (blancs[r] < kMinBlancs && (petite < 0 || blancs[r] < blancs[static_cast<std::size_t>(petite)]))
                petite = static_cast<int>(r);
        if (petite < 0) break;
        // Protection costs no territory, so it is tried first. If the same wilaya is still too
        // small when its turn comes again, it takes a pixel.
        if (!plan.protegee[static_cast<std::size_t>(petite)])
            plan.protegee[static_cast<std::size_t>(petite)] = true;
        else
            agrandir(plan, petite, blancs);
    }
}

Plan composer(const std::vector<SurfacePx>& wilayas, const std::vector<std::vector<SurfacePx>>& pays,
              const std::vector<Point>& references, int largeur, int hauteur) {
    Plan plan = etiqueter(wilayas, pays, largeur, hauteur);
    achever(plan, references);
    return plan;
}

// Makes wilayas a and b visibly adjacent by reinforcing both sides of one contact, so that no
// third region pushes its line in there. It changes only reinforcement and, at a corner, one
// label; the outlines have to be traced again afterwards. A `rayon` above 0 also reinforces the
// four neighbours of the same label, and larger values do no more than 1. Returns false if the two
// meet nowhere, not even through a corner.
bool joindre(Plan& plan, int a, int b, int rayon) {
    auto renforcer = [&](int x, int y) {
        const int e = plan.etiquette(x, y);
        plan.renfort(x, y) = 1;
        for (int k = 0; k < 4 && rayon > 0; ++k) {
            const int qx = x + kDx[k], qy = y + kDy[k];
            if (plan.etiquette.contient(qx, qy) && plan.etiquette(qx, qy) == e) plan.renfort(qx, qy) = 1;
        }
    };
    // The first contact in reading order is enough; the rest of a shared border is left to the
    // ordinary ranks.
    for (int y = 0; y < plan.hauteur(); ++y)
        for (int x = 0; x < plan.largeur(); ++x) {
            if (plan.etiquette(x, y) != a) continue;
            for (int k = 0; k < 4; ++k) {
                const int qx = x + kDx[k], qy = y + kDy[k];
                if (!plan.etiquette.contient(qx, qy) || plan.etiquette(qx, qy) != b) continue;
                renforcer(x, y);
                renforcer(qx, qy);
                return true;
            }
        }
    // The two meet in a point between two other regions: the pixel of the corner between them
    // goes to `a`, if its own region stays in one piece.
    for (int y = 1; y + 1 < plan.hauteur(); ++y)
        for (int x = 1; x + 1 < plan.largeur(); ++x) {
            const int c = plan.etiquette(x, y);
            // This case needs plan.references filled in: a reference pixel can't change owner, and
            // resteConnexe starts from the reference point of c.
            if (!estWilaya(c) || c == a || c == b || estReference(plan, x, y)) continue;
            int kA = -1, kB = -1;
            for (int k = 0; k < 4; ++k) {
                const int e = plan.etiquette(x + kDx[k], y + kDy[k]);
                if (e == a) kA = k;
                if (e == b) kB = k;
            }
            if (kA < 0 || kB < 0 || !resteConnexe(plan, c, x, y)) continue;
            // The label has to change before renforcer runs, because renforcer reads it to decide
            // which neighbours belong to the same side.
            plan.etiquette(x, y) = a;
            renforcer(x, y);
            renforcer(x + kDx[kB], y + kDy[kB]);
            return true;
        }
    return false;
}

// Draws a 3 × 3 marker at each chief town that has room and returns how many were drawn; a town
// without room is skipped silently. Towns are indexed like the wilayas. The outlines must be
// settled first, since room means white pixels.
int placerMarqueurs(Plan& plan, const std::vector<Point>& chefsLieux) {
    int places = 0;
    auto blancs = compterBlancs(plan);
    for (std::size_t r = 0; r < chefsLieux.size(); ++r) {
        const Point c = chefsLieux[r];
        // The marker takes nine white pixels. A wilaya with exactly kMinBlancs + 9 may have one
        // and ends at the minimum; with one pixel fewer it goes without.
        bool libre = blancs[r] - 9 >= kMinBlancs;
        // The 5 × 5 test leaves a white ring around the marker, so it doesn't touch an outline and
        // the wilaya's white stays connected around it. The reference point may lie in the ring
        // but not under the marker.
        for (int dy = -2; dy <= 2 && libre; ++dy)
            for (int dx = -2; dx <= 2 && libre; ++dx) {
                const int x = c.x + dx, y = c.y + dy;
                libre =
                    plan.etiquette.contient(x, y) && plan.blanc(x, y) && plan.etiquette(x, y) == static_cast<int>(r);
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && estReference(plan, x, y)) libre = false;
            }
        if (!libre) continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) plan.noir(c.x + dx, c.y + dy) = Noir::Marqueur;
        blancs[r] -= 9;
        ++places;
    }
    return places;
}

// Unlike placerMarqueurs, gives each town a marker or throws. It first tries a 3 × 3 block centred
// at most one pixel away from the town, then a single pixel up to three away in each direction.
void placerChaqueMarqueur(Plan& plan, const std::vector<Point>& chefsLieux) {
    auto blancs = compterBlancs(plan);
    // True if the square of side 2 × rayon + 1 is entirely white and in wilaya r: 25 pixels for a
    // block with its ring, 9 for a single pixel with its ring. The bounds test comes first because
    // the other two read the grid.
    auto libre = [&](int r, int cx, int cy, int rayon) {
        for (int dy = -rayon; dy <= rayon; ++dy)
            for (int dx = -rayon; dx <= rayon; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (!plan.etiquette.contient(x, y) || !plan.blanc(x, y) || plan.etiquette(x, y) != r) return false;
            }
        return true;
    };
    for (std::size_t i = 0; i < chefsLieux.size(); ++i) {
        const int r = static_cast<int>(i);
        const Point c = chefsLieux[i];
        // Candidates nearest first, ties to the topmost then leftmost.
        std::vector<std::pair<int, Point>> autour;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) autour.push_back({dx * dx + dy * dy, {c.x + dx, c.y + dy}});
        // A stable sort keeps the insertion order, rows then columns, among equal distances; the
        // tie rule depends on it.
        std::stable_sort(autour.begin(), autour.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        bool place = false;
        for (const auto& [d2, p] : autour) {
            // Stopping here loses no candidate: the nine centres within one pixel have squared
            // distances 0 to 2, and the next one starts at 4.
            if (std::max(std::abs(p.x - c.x), std::abs(p.y - c.y)) > 1 || blancs[i] - 9 < kMinBlancs) break;
            bool loinReference = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    loinReference = loinReference && !estReference(plan, p.x + dx, p.y + dy);
            if (!loinReference || !libre(r, p.x, p.y, 2)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) plan.noir(p.x + dx, p.y + dy) = Noir::Marqueur;
            blancs[i] -= 9;
            place = true;
            break;
        }
        for (const auto& [d2, p] : autour) {
            // Also ends the loop at once when the block was placed above, so a town never gets
            // both forms.
            if (place || blancs[i] - 1 < kMinBlancs) break;
            if (estReference(plan, p.x, p.y) || !libre(r, p.x, p.y, 1)) continue;
            plan.noir(p.x, p.y) = Noir::Marqueur;
            blancs[i] -= 1;
            place = true;
        }
        if (!place)
            throw std::runtime_error("Pas de place pour le chef-lieu de la ligne " + std::to_string(r) + " près de (" +
                                     std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    }
}

// Removes line bits that separate nothing: connected groups of outline or filled pixels surrounded
// only by the white of one wilaya. Returns the number of pixels whitened. A group that touches two
// wilayas is a real border and stays.
int effacerEclats(Plan& plan) {
    const int w = plan.largeur(), h = plan.hauteur();
    auto trait = [&](int x, int y) { return plan.noir(x, y) == Noir::Contour || plan.noir(x, y) == Noir::Comble; };
    // 8-connected components of the outline pixels.
    Grille<int> id(w, h, -1);
    int efface = 0;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (!trait(x0, y0) || id(x0, y0) >= 0) continue;
            std::vector<Point> composante{{x0, y0}}, pile{{x0, y0}};
            // The grid serves only as a visited mark, set when a pixel is pushed, so each pixel
            // enters the stack once.
            id(x0, y0) = 1;
            std::set<int> autour;
            bool autreChose = false;
            while (!pile.empty()) {
                const Point p = pile.back();
                pile.pop_back();
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x + dx, y = p.y + dy;
                        if (!plan.etiquette.contient(x, y)) continue;
                        if (trait(x, y)) {
                            if (id(x, y) < 0) {
                                id(x, y) = 1;
                                composante.push_back({x, y});
                                pile.push_back({x, y});
                            }
                        } else if (plan.blanc(x, y)) {
                            autour.insert(plan.etiquette(x, y));
                        } else {
                            // Neither line nor white, such as the frame or a marker: the group is
                            // attached to something and must stay.
                            autreChose = true;
                        }
                    }
            }
            if (autreChose || autour.size() != 1) continue;
            for (const Point& p : composante) {
                plan.noir(p.x, p.y) = Noir::Non;
                // The pixel may have carried another label; without this it would be a white pixel
                // of the wrong region inside the wilaya.
                plan.etiquette(p.x, p.y) = *autour.begin();
            }
            efface += static_cast<int>(composante.size());
        }
    return efface;
}

namespace {

// Top-left corner of the text box (margin included) nearest to `ancre` among those `libre` accepts,
// or {-1, -1}.
Point chercherPlace(const Plan& plan, const Masque& m, int zone, Vec2 ancre, int marge,
                    const std::function<bool(Point)>& libre) {
    // Tries each box position that fits in the image, so its cost must not grow with the size of
    // the text; the table below brings the test of a box down to four reads.
    const int w = plan.largeur(), h = plan.hauteur();
    // Summed-area table of the pixels a text may not cover.
    Grille<int> somme(w + 1, h + 1, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool interdit = plan.noir(x, y) != Noir::Non || plan.etiquette(x, y) != zone;
            // Shifted by one, so that row 0 and column 0 stay zero and boxes against the image
            // edge need no special case.
            somme(x + 1, y + 1) = somme(x, y + 1) + somme(x + 1, y) - somme(x, y) + (interdit ? 1 : 0);
        }
    const int bw = m.largeur + 2 * marge, bh = m.hauteur + 2 * marge;
    long long meilleur = std::numeric_limits<long long>::max();
    Point choix{-1, -1};
    for (int y = 0; y + bh <= h; ++y)
        for (int x = 0; x + bw <= w; ++x) {
            const int n = somme(x + bw, y + bh) - somme(x, y + bh) - somme(x + bw, y) + somme(x, y);
            // A single forbidden pixel, margin included, rules the box out.
            if (n != 0) continue;
            // Distance in half pixels, to stay with integers.
            const long long dx = 2LL * x + bw - static_cast<long long>(2 * ancre.x);
            const long long dy = 2LL * y + bh - static_cast<long long>(2 * ancre.y);
            const long long d = dx * dx + dy * dy;
            // `libre` may walk a whole leader line, so it is asked only about boxes nearer than
            // the best so far. The strict comparison keeps the topmost, then leftmost, of equally
            // near boxes.
            if (d < meilleur && libre({x, y})) {
                meilleur = d;
                choix = {x, y};
            }
        }
    return choix;
}

// Writes without a bounds test, so the corner must come from chercherPlace. The label under the
// letters doesn't change.
void dessiner(Plan& plan, const Masque& m, Point coin, int marge) {
    for (int y = 0; y < m.hauteur; ++y)
        for (int x = 0; x < m.largeur; ++x)
            if (m(x, y)) plan.noir(coin.x + marge + x, coin.y + marge + y) = Noir::Lettre;
}

// Tests the pixel and its eight neighbours by label, so a wilaya's black outline counts as well.
// Pixels on the image edge give false.
bool loinDeLAlgerie(const Plan& plan, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!plan.etiquette.contient(x + dx, y + dy) || estWilaya(plan.etiquette(x + dx, y + dy))) return false;
    return true;
}

}  // namespace

Point placerTexteAvecRenvoi(Plan& plan, const Masque& m, int zone, Vec2 ancre, int marge, Point cible,
                            const std::string& nom) {
    // The line leaves the box at column cible.x, from its top or bottom edge, towards cible.
    auto trait = [&](Point coin, auto&& f) {
        // The line runs through the margin right up to the text. With the corner at row 50, a text
        // 10 high and a margin of 2, the box ends at row 63: a target at row 80 gives rows 62 to
        // 80, one at row 40 gives rows 40 to 51.
        const int haut = coin.y, bas = coin.y + m.hauteur + 2 * marge - 1;
        if (cible.y < haut)
            for (int y = cible.y; y < haut + marge; ++y) f(cible.x, y);
        else
            for (int y = bas - marge + 1; y <= cible.y; ++y) f(cible.x, y);
    };
    const Point coin = chercherPlace(plan, m, zone, ancre, marge, [&](Point c) {
        // Keeps the line at least two columns inside either end of the text. For text columns 100
        // to 109, the target must be in 102 to 107.
        if (cible.x < c.x + marge + 2 || cible.x > c.x + marge + m.largeur - 3) return false;
        // A target level with the box would leave no line to draw from its top or bottom.
        if (cible.y >= c.y && cible.y < c.y + m.hauteur + 2 * marge) return false;
        bool ok = true;
        // Once `ok` is false the remaining pixels are visited but no longer tested. loinDeLAlgerie
        // comes first because it also guarantees that x - 1 and x + 1 are inside the image.
        trait(c, [&](int x, int y) {
            // It may cross a border, never run along one.
            ok = ok && loinDeLAlgerie(plan, x, y) &&
                 (plan.noir(x, y) == Noir::Contour ||
                  (plan.noir(x, y) == Noir::Non && plan.noir(x - 1, y) == Noir::Non &&
                   plan.noir(x + 1, y) == Noir::Non));
        });
        return ok;
    });
    if (coin.x < 0)
        throw std::runtime_error("Pas de place pour l'inscription « " + nom + " » (" + std::to_string(m.largeur) +
                                 " × " + std::to_string(m.hauteur) + " pixels)");
    // Drawing starts only after a place is found, so a failed search leaves the plan untouched.
    // The line is not confined to `zone`, whereas the text box is.
    dessiner(plan, m, coin, marge);
    trait(coin, [&](int x, int y) { plan.noir(x, y) = Noir::Lettre; });
    return coin;
}

Point placerTexte(Plan& plan, const Masque& m, int zone, Vec2 ancre, int marge, const std::string& nom) {
    // Lettering already drawn is black and therefore forbidden here, so texts don't overlap, and
    // those placed first get the spots nearest their anchors.
    const Point coin = chercherPlace(plan, m, zone, ancre, marge, [](Point) { return true; });
    if (coin.x < 0)
        throw std::runtime_error("Pas de place pour l'inscription « " + nom + " » (" + std::to_string(m.largeur) +
                                 " × " + std::to_string(m.hauteur) + " pixels)");
    dessiner(plan, m, coin, marge);
    return coin;
}

Bitmap peindre(const Plan& plan) {
    Bitmap b(plan.largeur(), plan.hauteur(), clWhite);
    for (int y = 0; y < plan.hauteur(); ++y)
        for (int x = 0; x < plan.largeur(); ++x) {
            const int e = plan.etiquette(x, y);
            Rgb c;
            // Black wins over the label, whatever its kind. A pixel that is not black and has no
            // known label stops the painting, rather than passing for a wilaya in white.
            if (plan.noir(x, y) != Noir::Non)
                c = clBlack;
            else if (estWilaya(e))
                c = clWhite;
            else if (estEtranger(e))
                c = clSilver;
            else if (e == kMer)
                c = clSea;
            else
                throw std::runtime_error("Pixel sans nature (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            b.setPixel(x, y, c);
        }
    return b;
}

}  // namespace zarkane::mapgen
