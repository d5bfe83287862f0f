#include "Remplissage.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define ZARKANE_SSE2 1
#endif

namespace zarkane {

namespace {

// The marks of one row: bit `base + x` of the picture's bit array stands for pixel x.
struct MarquesLigne {
    const std::uint8_t* bits;
    std::size_t base;

    bool operator[](int x) const {
        const std::size_t i = base + static_cast<std::size_t>(x);
        return (bits[i >> 3] >> (i & 7)) & 1u;
    }
    // Pixels x .. x+15, bit k for pixel x+k; reads three bytes (the array has spare ones).
    unsigned seize(int x) const {
        const std::size_t i = base + static_cast<std::size_t>(x);
        const std::uint8_t* o = bits + (i >> 3);
        const std::uint32_t v = o[0] | static_cast<std::uint32_t>(o[1]) << 8 | static_cast<std::uint32_t>(o[2]) << 16;
        return (v >> (i & 7)) & 0xFFFFu;
    }
};

// Sets or clears bits debut .. fin (inclusive).
void marquer(std::uint8_t* bits, std::size_t debut, std::size_t fin, bool mettre) {
    const std::size_t o0 = debut >> 3;
    const std::size_t o1 = fin >> 3;
    const auto appliquer = [&](std::size_t o, unsigned masque) {
        if (mettre)
            bits[o] = static_cast<std::uint8_t>(bits[o] | masque);
        else
            bits[o] = static_cast<std::uint8_t>(bits[o] & ~masque);
    };
    const unsigned m0 = (0xFFu << (debut & 7)) & 0xFFu;
    const unsigned m1 = 0xFFu >> (7 - (fin & 7));
    if (o0 == o1) {
        appliquer(o0, m0 & m1);
        return;
    }
    appliquer(o0, m0);
    if (o1 > o0 + 1) std::memset(bits + o0 + 1, mettre ? 0xFF : 0, o1 - o0 - 1);
    appliquer(o1, m1);
}

// Row primitives. A pixel is "blocked" when it has the border colour or is already marked;
// the fill paints exactly the 4-connected set of unblocked pixels around the start.
// `l` is a row of packed R, G, B bytes, `m` the marks of the same row.

class LigneScalaire {
public:
    LigneScalaire(Rgb pinceau, Rgb bordure) : pinceau_(pinceau), bordure_(bordure) {}

    bool bloque(const std::uint8_t* l, const MarquesLigne& m, int x) const {
        const std::uint8_t* p = l + 3 * static_cast<std::ptrdiff_t>(x);
        return m[x] || (p[0] == bordure_.r && p[1] == bordure_.g && p[2] == bordure_.b);
    }

    // First blocked pixel in [x, fin), or fin (or x when x >= fin).
    int premierBloque(const std::uint8_t* l, const MarquesLigne& m, int x, int fin) const {
        while (x < fin && !bloque(l, m, x)) ++x;
        return x;
    }

    // First unblocked pixel in [x, fin), or fin (or x when x >= fin).
    int premierLibre(const std::uint8_t* l, const MarquesLigne& m, int x, int fin) const {
        while (x < fin && bloque(l, m, x)) ++x;
        return x;
    }

    // Start of the unblocked run that ends at x (x itself unblocked).
    int debutRun(const std::uint8_t* l, const MarquesLigne& m, int x) const {
        while (x > 0 && !bloque(l, m, x - 1)) --x;
        return x;
    }

    void peindre(std::uint8_t* l, int gauche, int droite) const {
        for (std::uint8_t* p = l + 3 * static_cast<std::ptrdiff_t>(gauche);
             p <= l + 3 * static_cast<std::ptrdiff_t>(droite); p += 3) {
            p[0] = pinceau_.r;
            p[1] = pinceau_.g;
            p[2] = pinceau_.b;
        }
    }

private:
    Rgb pinceau_;
    Rgb bordure_;
};

#if ZARKANE_SSE2

// 16 pixels are 48 bytes, three registers. A block always starts on a pixel boundary, so the
// colour repeats with the same phase: register k holds bytes 16k..16k+15 of "RGBRGB...".
// Block results are 48-bit masks in byte positions: bit 3i stands for pixel i.
constexpr std::uint64_t kPremierOctet = 0x249249249249ULL;  // bits 0, 3, 6, ..., 45

// Spreads 8 bits to byte positions: bit i goes to bit 3i.
constexpr std::array<std::uint32_t, 256> kEtaler = [] {
    std::array<std::uint32_t, 256> t{};
    for (unsigned v = 0; v < 256; ++v)
        for (unsigned i = 0; i < 8; ++i)
            if (v & (1u << i)) t[v] |= 1u << (3 * i);
    return t;
}();

class LigneSse2 {
public:
    LigneSse2(Rgb pinceau, Rgb bordure, int largeur) : scalaire_(pinceau, bordure), largeur_(largeur) {
        motif(pinceau, pinceau_);
        motif(bordure, bordure_);
    }

    int premierBloque(const std::uint8_t* l, const MarquesLigne& m, int x, int fin) const {
        for (; x + 16 <= fin; x += 16)
            if (const std::uint64_t b = bloques(l, m, x)) return x + __builtin_ctzll(b) / 3;
        return scalaire_.premierBloque(l, m, x, fin);
    }

    // Scans are mostly shorter than a block: a block that runs past `fin` but not past the
    // row is read whole and its pixels from `fin` on are ignored.
    int premierLibre(const std::uint8_t* l, const MarquesLigne& m, int x, int fin) const {
        if (x >= fin) return x;
        for (; x + 16 <= largeur_; x += 16) {
            std::uint64_t b = ~bloques(l, m, x) & kPremierOctet;
            if (fin - x < 16) b &= (std::uint64_t{1} << (3 * (fin - x))) - 1;
            if (b) return x + __builtin_ctzll(b) / 3;
            if (fin - x <= 16) return fin;
        }
        return scalaire_.premierLibre(l, m, x, fin);
    }

    int debutRun(const std::uint8_t* l, const MarquesLigne& m, int x) const {
        for (; x >= 16; x -= 16)
            if (const std::uint64_t b = bloques(l, m, x - 16)) return x - 16 + (63 - __builtin_clzll(b)) / 3 + 1;
        return scalaire_.debutRun(l, m, x);
    }

    void peindre(std::uint8_t* l, int gauche, int droite) const {
        std::uint8_t* p = l + 3 * static_cast<std::ptrdiff_t>(gauche);
        int n = droite - gauche + 1;
        for (; n >= 16; n -= 16, p += 48) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), pinceau_[0]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 16), pinceau_[1]);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 32), pinceau_[2]);
        }
        if (n > 0) scalaire_.peindre(l, droite - n + 1, droite);
    }

private:
    // Built in registers: bytes stored one by one and read back 16 at a time would stall
    // the load, which costs as much as a small fill.
    static void motif(Rgb c, __m128i (&r)[3]) {
        const std::uint64_t x = c.r | std::uint64_t{c.g} << 8 | std::uint64_t{c.b} << 16;
        // The motif repeats every 24 bytes, three 64-bit words starting on R, on B and on G.
        const auto w0 = static_cast<long long>(x | x << 24 | x << 48);
        const auto w1 = static_cast<long long>(x >> 16 | x << 8 | x << 32 | x << 56);
        const auto w2 = static_cast<long long>(x >> 8 | x << 16 | x << 40);
        r[0] = _mm_set_epi64x(w1, w0);
        r[1] = _mm_set_epi64x(w0, w2);
        r[2] = _mm_set_epi64x(w2, w1);
    }

    // Pixels x .. x+15 that are blocked, as bits 3i.
    std::uint64_t bloques(const std::uint8_t* l, const MarquesLigne& m, int x) const {
        const std::uint8_t* p = l + 3 * static_cast<std::ptrdiff_t>(x);
        const auto egal = [&](int k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, bordure_[k]))));
        };
        const std::uint64_t e = egal(0) | egal(1) << 16 | egal(2) << 32;
        std::uint64_t b = e & (e >> 1) & (e >> 2) & kPremierOctet;
        if (const unsigned marques = m.seize(x))
            b |= kEtaler[marques & 0xFF] | static_cast<std::uint64_t>(kEtaler[marques >> 8]) << 24;
        return b;
    }

    LigneScalaire scalaire_;
    int largeur_;  // pixels in a row
    __m128i pinceau_[3];
    __m128i bordure_[3];
};

#endif

// Span fill. Every span is painted and marked as soon as it is found and joins the list;
// the spans not yet explored sit at the end of the list, and exploring one scans the rows
// above and below it for unblocked runs, each grown to its full width as a new span.
// Taking the newest first keeps the work on nearby rows.
template <class Ligne>
std::size_t remplir(Bitmap& image, Point depart, const Ligne& ligne, Rgb bordure, TamponRemplissage& t) {
    if (!image.contient(depart) || image.pixel(depart.x, depart.y) == bordure) return 0;

    const int w = image.largeur();
    const int h = image.hauteur();
    const std::size_t taille = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (t.marques.size() < taille / 8 + 4) t.marques.assign(taille / 8 + 4, 0);
    std::uint8_t* const pixels = image.donnees();
    std::uint8_t* const marques = t.marques.data();
    const auto rangee = [&](int y) { return pixels + static_cast<std::size_t>(y) * image.octetsParLigne(); };
    const auto base = [&](int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w); };
    const auto marquesDe = [&](int y) { return MarquesLigne{marques, base(y)}; };

    // Marks go back to zero however the fill ends; a span is listed before it is marked.
    auto& segments = t.segments;
    segments.clear();
    struct Effacement {
        std::vector<TamponRemplissage::Segment>& segments;
        std::uint8_t* marques;
        std::size_t w;
        ~Effacement() {
            for (const auto& s : segments) {
                const std::size_t debut = static_cast<std::size_t>(s.y) * w;
                marquer(marques, debut + static_cast<std::size_t>(s.gauche), debut + static_cast<std::size_t>(s.droite),
                        false);
            }
            segments.clear();
        }
    } effacement{segments, marques, static_cast<std::size_t>(w)};

    std::size_t peints = 0;
    const auto prendre = [&](TamponRemplissage::Segment s) {
        segments.push_back(s);
        marquer(marques, base(s.y) + static_cast<std::size_t>(s.gauche), base(s.y) + static_cast<std::size_t>(s.droite),
                true);
        ligne.peindre(rangee(s.y), s.gauche, s.droite);
        peints += static_cast<std::size_t>(s.droite - s.gauche + 1);
    };
    // New spans from the unblocked runs of row y that meet [debut, fin], found from span s.
    const auto explorer = [&](int y, int debut, int fin, const TamponRemplissage::Segment& s) {
        const std::uint8_t* l = rangee(y);
        const MarquesLigne m = marquesDe(y);
        int x = debut;
        while ((x = ligne.premierLibre(l, m, x, fin + 1)) <= fin) {
            // Only a run that starts at the range's left end can reach further left.
            const int gauche = x == debut ? ligne.debutRun(l, m, x) : x;
            const int droite = ligne.premierBloque(l, m, x + 1, w) - 1;
            prendre({y, gauche, droite, s.y - y, s.gauche, s.droite});
            x = droite + 2;  // droite + 1 is blocked or past the edge
        }
    };

    {
        const std::uint8_t* l = rangee(depart.y);
        const MarquesLigne m = marquesDe(depart.y);
        prendre({depart.y, ligne.debutRun(l, m, depart.x), ligne.premierBloque(l, m, depart.x + 1, w) - 1, 0, 0, -1});
    }
    // segments[0, explores) are explored; the newest unexplored one is swapped to the boundary.
    for (std::size_t explores = 0; explores < segments.size(); ++explores) {
        const TamponRemplissage::Segment s = segments.back();  // a copy: prendre() may reallocate
        segments.back() = segments[explores];
        segments[explores] = s;
        for (const int sens : {-1, 1}) {
            const int y = s.y + sens;
            if (y < 0 || y >= h) continue;
            if (sens != s.sens) {
                explorer(y, s.gauche, s.droite, s);
            } else {
                // The row it came from: the parent span is taken, only the overhangs are new.
                if (s.gauche < s.parentGauche) explorer(y, s.gauche, s.parentGauche - 1, s);
                if (s.droite > s.parentDroite) explorer(y, s.parentDroite + 1, s.droite, s);
            }
        }
    }
    return peints;
}

}  // namespace

bool cheminDisponible(CheminRemplissage chemin) {
#if ZARKANE_SSE2
    (void)chemin;
    return true;
#else
    return chemin == CheminRemplissage::Scalaire;
#endif
}

CheminRemplissage meilleurChemin() {
    return cheminDisponible(CheminRemplissage::Sse2) ? CheminRemplissage::Sse2 : CheminRemplissage::Scalaire;
}

std::size_t remplirBordure(Bitmap& image, Point depart, Rgb pinceau, Rgb bordure, TamponRemplissage& tampon,
                           CheminRemplissage chemin) {
#if ZARKANE_SSE2
    if (chemin == CheminRemplissage::Sse2)
        return remplir(image, depart, LigneSse2(pinceau, bordure, image.largeur()), bordure, tampon);
#else
    (void)chemin;
#endif
    return remplir(image, depart, LigneScalaire(pinceau, bordure), bordure, tampon);
}

}  // namespace zarkane
