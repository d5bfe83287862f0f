#include "Remplissage.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define ZARKANE_SSE2 1
#endif

namespace zarkane {

namespace {

// Row primitives. A pixel is "blocked" when it has the border colour or is already marked;
// the fill paints exactly the 4-connected set of unblocked pixels around the start.
// `l` is a row of packed R, G, B bytes, `m` the marks of the same row, one byte a pixel.

class LigneScalaire {
public:
    LigneScalaire(Rgb pinceau, Rgb bordure) : pinceau_(pinceau), bordure_(bordure) {}

    bool bloque(const std::uint8_t* l, const std::uint8_t* m, int x) const {
        const std::uint8_t* p = l + 3 * static_cast<std::ptrdiff_t>(x);
        return m[x] != 0 || (p[0] == bordure_.r && p[1] == bordure_.g && p[2] == bordure_.b);
    }

    // First blocked pixel in [x, fin), or fin (or x when x >= fin).
    int premierBloque(const std::uint8_t* l, const std::uint8_t* m, int x, int fin) const {
        while (x < fin && !bloque(l, m, x)) ++x;
        return x;
    }

    // First unblocked pixel in [x, fin), or fin (or x when x >= fin).
    int premierLibre(const std::uint8_t* l, const std::uint8_t* m, int x, int fin) const {
        while (x < fin && bloque(l, m, x)) ++x;
        return x;
    }

    // Start of the unblocked run that ends at x (x itself unblocked).
    int debutRun(const std::uint8_t* l, const std::uint8_t* m, int x) const {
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
    LigneSse2(Rgb pinceau, Rgb bordure) : scalaire_(pinceau, bordure) {
        motif(pinceau, pinceau_);
        motif(bordure, bordure_);
    }

    int premierBloque(const std::uint8_t* l, const std::uint8_t* m, int x, int fin) const {
        for (; x + 16 <= fin; x += 16)
            if (const std::uint64_t b = bloques(l, m, x)) return x + __builtin_ctzll(b) / 3;
        return scalaire_.premierBloque(l, m, x, fin);
    }

    int premierLibre(const std::uint8_t* l, const std::uint8_t* m, int x, int fin) const {
        for (; x + 16 <= fin; x += 16)
            if (const std::uint64_t b = ~bloques(l, m, x) & kPremierOctet) return x + __builtin_ctzll(b) / 3;
        return scalaire_.premierLibre(l, m, x, fin);
    }

    int debutRun(const std::uint8_t* l, const std::uint8_t* m, int x) const {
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
    static void motif(Rgb c, __m128i (&r)[3]) {
        alignas(16) std::uint8_t octets[48];
        for (int i = 0; i < 48; i += 3) {
            octets[i] = c.r;
            octets[i + 1] = c.g;
            octets[i + 2] = c.b;
        }
        for (int k = 0; k < 3; ++k) r[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(octets + 16 * k));
    }

    // Pixels x .. x+15 that are blocked, as bits 3i.
    std::uint64_t bloques(const std::uint8_t* l, const std::uint8_t* m, int x) const {
        const std::uint8_t* p = l + 3 * static_cast<std::ptrdiff_t>(x);
        const auto egal = [&](int k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, bordure_[k]))));
        };
        const std::uint64_t e = egal(0) | egal(1) << 16 | egal(2) << 32;
        std::uint64_t b = e & (e >> 1) & (e >> 2) & kPremierOctet;
        const __m128i mv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + x));
        const unsigned libres = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(mv, _mm_setzero_si128())));
        if (libres != 0xFFFF) {
            const unsigned marques = ~libres & 0xFFFF;
            b |= kEtaler[marques & 0xFF] | static_cast<std::uint64_t>(kEtaler[marques >> 8]) << 24;
        }
        return b;
    }

    LigneScalaire scalaire_;
    __m128i pinceau_[3];
    __m128i bordure_[3];
};

#endif

// Span fill. Every span is painted and marked as soon as it is found, then queued; taking a
// span from the queue scans the rows above and below it for unblocked runs, each of which is
// grown to its full width and becomes a new span.
template <class Ligne>
std::size_t remplir(Bitmap& image, Point depart, const Ligne& ligne, Rgb bordure, TamponRemplissage& t) {
    if (!image.contient(depart) || image.pixel(depart.x, depart.y) == bordure) return 0;

    const int w = image.largeur();
    const int h = image.hauteur();
    const std::size_t taille = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (t.marques.size() < taille) t.marques.assign(taille, 0);
    std::uint8_t* const pixels = image.donnees();
    std::uint8_t* const marques = t.marques.data();
    const auto rangee = [&](int y) { return pixels + static_cast<std::size_t>(y) * image.octetsParLigne(); };
    const auto marquesDe = [&](int y) { return marques + static_cast<std::size_t>(y) * static_cast<std::size_t>(w); };

    // Marks go back to zero however the fill ends; a span is recorded before it is marked.
    t.segments.clear();
    struct Effacement {
        TamponRemplissage& t;
        int w;
        ~Effacement() {
            for (const auto& s : t.segments)
                std::memset(t.marques.data() + static_cast<std::size_t>(s.y) * static_cast<std::size_t>(w) + s.gauche,
                            0, static_cast<std::size_t>(s.droite - s.gauche + 1));
            t.segments.clear();
        }
    } effacement{t, w};

    std::size_t peints = 0;
    const auto prendre = [&](int y, int gauche, int droite) {
        t.segments.push_back({y, gauche, droite});
        std::memset(marquesDe(y) + gauche, 1, static_cast<std::size_t>(droite - gauche + 1));
        ligne.peindre(rangee(y), gauche, droite);
        peints += static_cast<std::size_t>(droite - gauche + 1);
    };

    {
        const std::uint8_t* l = rangee(depart.y);
        const std::uint8_t* m = marquesDe(depart.y);
        prendre(depart.y, ligne.debutRun(l, m, depart.x), ligne.premierBloque(l, m, depart.x + 1, w) - 1);
    }
    for (std::size_t i = 0; i < t.segments.size(); ++i) {
        const TamponRemplissage::Segment s = t.segments[i];  // a copy: prendre() may reallocate
        for (const int y : {s.y - 1, s.y + 1}) {
            if (y < 0 || y >= h) continue;
            const std::uint8_t* l = rangee(y);
            const std::uint8_t* m = marquesDe(y);
            int x = s.gauche;
            while ((x = ligne.premierLibre(l, m, x, s.droite + 1)) <= s.droite) {
                // Only a run that starts at the span's left end can reach further left.
                const int gauche = x == s.gauche ? ligne.debutRun(l, m, x) : x;
                const int droite = ligne.premierBloque(l, m, x + 1, w) - 1;
                prendre(y, gauche, droite);
                x = droite + 2;  // droite + 1 is blocked or past the edge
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
        return remplir(image, depart, LigneSse2(pinceau, bordure), bordure, tampon);
#else
    (void)chemin;
#endif
    return remplir(image, depart, LigneScalaire(pinceau, bordure), bordure, tampon);
}

}  // namespace zarkane
