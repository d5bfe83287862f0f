/*
 * Records answers, sorts rows into bands, merges two sets of progress and draws revision series.
 * Carnet::repondre updates a row's counts and its short history of last answers; the bands and
 * most of the draw's weights come from that history, not from the totals. fusionner joins counts
 * and histories under the same limits as repondre. serieRevision seeds its own generator from the
 * carnet's contents, so the draw needs no outside randomness and can be repeated.
 */
#include "Progres.h"

#include "quiz/Series.h"

#include <algorithm>
#include <climits>

namespace zarkane {

Bande SuiviWilaya::bande() const {
    if (demandes == 0) return Bande::PasDemandee;
    // Looks at the last three answers, or at all when there are fewer: "fjj" is to revise, "fjjj"
    // is known, "jj" is being learnt.
    const std::size_t vues = std::min(dernieres.size(), kReponsesPourConnue);
    const bool faute = dernieres.find('f', dernieres.size() - vues) != std::string::npos;
    return faute ? Bande::AReviser : vues < kReponsesPourConnue ? Bande::EnCours : Bande::Connue;
}

// Counts back from the end to the last mistake: "jfjj" gives 2.
std::int32_t SuiviWilaya::serieJuste() const {
    std::int32_t n = 0;
    for (auto it = dernieres.rbegin(); it != dernieres.rend() && *it == 'j'; ++it) ++n;
    return n;
}

namespace {

void garderDernieres(std::string& d) {
    // Drops the oldest answers, which are at the front.
    if (d.size() > kDernieresReponses) d.erase(0, d.size() - kDernieresReponses);
}

}  // namespace

// At INT32_MAX asked, the counts stay as they are (their sums stay within it and agree); the
// last answers still follow.
void Carnet::repondre(std::int32_t demandee, std::int32_t donnee, bool juste) {
    SuiviWilaya& s = wilayas[demandee];
    if (s.demandes < INT32_MAX) {
        ++s.demandes;
        // A wrong answer with a negative row, or with the asked row itself, counts as asked but
        // records no confusion.
        if (juste)
            ++s.justes;
        else if (donnee >= 0 && donnee != demandee)
            ++s.donnees[donnee];
    }
    s.dernieres += juste ? 'j' : 'f';
    garderDernieres(s.dernieres);
}

Bande Carnet::bande(std::int32_t ligne) const {
    const auto it = wilayas.find(ligne);
    return it == wilayas.end() ? Bande::PasDemandee : it->second.bande();
}

// Gives null for a carnet not there, where the non-const overload creates it.
const Carnet* ProgresEleve::carnet(Edition e, Exercice x) const {
    const auto it = carnets.find({e, x});
    return it == carnets.end() ? nullptr : &it->second;
}

// True also when carnets exist but are all empty.
bool ProgresEleve::vide() const {
    return std::all_of(carnets.begin(), carnets.end(), [](const auto& c) { return c.second.vide(); });
}

bool Progres::vide() const {
    return std::all_of(eleves.begin(), eleves.end(), [](const auto& e) { return e.second.vide(); });
}

std::vector<Confusion> confusions(const Carnet& carnet, std::size_t nombre) {
    // The key is the pair with the lower row first, so both directions meet: 7 given for 3 twice
    // and 3 given for 7 once make (3, 7) with 3 times.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> paires;
    for (const auto& [demandee, s] : carnet.wilayas)
        for (const auto& [donnee, fois] : s.donnees)
            if (donnee != demandee) paires[{std::min(demandee, donnee), std::max(demandee, donnee)}] += fois;
    std::vector<Confusion> liste;
    for (const auto& [p, fois] : paires) liste.push_back({p.first, p.second, fois});
    // The list comes out of the map in row order, and the stable sort keeps that order among equal
    // counts.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Confusion& x, const Confusion& y) { return x.fois > y.fois; });
    if (liste.size() > nombre) liste.resize(nombre);
    return liste;
}

Comptes comptes(const Carnet& carnet, std::int32_t n) {
    Comptes c;
    // Goes through the rows, not the map, so that rows never asked are counted; the four band
    // counts add up to n.
    for (std::int32_t r = 0; r < n; ++r) {
        switch (carnet.bande(r)) {
        case Bande::PasDemandee: ++c.pasDemandees; break;
        case Bande::AReviser: ++c.aReviser; break;
        case Bande::Connue: ++c.connues; break;
        case Bande::EnCours: ++c.enCours; break;
        }
    }
    for (const auto& [r, s] : carnet.wilayas) {
        // Rows outside the edition are left out of the sums, as they are from the bands.
        if (r < 0 || r >= n) continue;
        c.demandes += s.demandes;
        c.justes += s.justes;
    }
    return c;
}

void fusionner(Carnet& base, const Carnet& ajout) {
    for (const auto& [r, a] : ajout.wilayas) {
        SuiviWilaya& b = base.wilayas[r];
        // Counts past INT32_MAX asked are left out whole, as Carnet::repondre does.
        if (a.demandes <= INT32_MAX - b.demandes) {
            b.demandes += a.demandes;
            b.justes += a.justes;
            for (const auto& [d, fois] : a.donnees) b.donnees[d] += fois;
        }
        // The history follows even when the counts do not. "jjjjjjf" with "jj" makes nine letters,
        // cut to "jjjjjfjj".
        b.dernieres += a.dernieres;
        garderDernieres(b.dernieres);
    }
    if (ajout.record && (!base.record || *ajout.record < *base.record)) base.record = ajout.record;
}

void fusionner(Progres& base, const Progres& ajout) {
    for (const auto& [nom, eleve] : ajout.eleves) {
        // Creates the pupil even if she has no carnet, which is how a name just added reaches the
        // kept text.
        ProgresEleve& b = base.eleves[nom];
        for (const auto& [cle, carnet] : eleve.carnets) fusionner(b.carnets[cle], carnet);
    }
}

namespace {

// FNV-1a over what the draw depends on: the same carnet, the same seed.
std::uint64_t empreinte(const Carnet& carnet) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    const auto melanger = [&h](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 0x100000001b3ULL;
        }
    };
    // The maps' fixed order makes the hash repeatable. The record is not mixed in, so a better
    // time alone does not change the series.
    for (const auto& [r, s] : carnet.wilayas) {
        melanger(static_cast<std::uint64_t>(r));
        melanger(static_cast<std::uint64_t>(s.demandes));
        melanger(static_cast<std::uint64_t>(s.justes));
        for (char c : s.dernieres) melanger(static_cast<unsigned char>(c));
        for (const auto& [d, fois] : s.donnees)
            melanger((static_cast<std::uint64_t>(d) << 32) ^ static_cast<std::uint32_t>(fois));
    }
    return h;
}

// splitmix64: small, and the same on every compiler.
class Hasard {
public:
    explicit Hasard(std::uint64_t graine) : etat_(graine) {}
    // Uniform in [0, 1).
    double suivant() {
        std::uint64_t z = (etat_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        // Keeps the top 53 bits, which a double holds exactly; the result therefore cannot round
        // up to 1.
        return static_cast<double>(z >> 11) / 9007199254740992.0;  // 2^53
    }

private:
    std::uint64_t etat_;
};

// A row's weight in the draw; see serieRevision.
double poids(const Carnet& carnet, std::int32_t r) {
    const auto it = carnet.wilayas.find(r);
    if (it == carnet.wilayas.end()) return 2.0;
    const SuiviWilaya& s = it->second;
    const auto fautes = static_cast<double>(std::count(s.dernieres.begin(), s.dernieres.end(), 'f'));
    // "fjfjj" has 2 mistakes and ends with 2 right answers: (4 + 4) / 4 = 2, the weight of a row
    // never asked. "jjj" gives 1/8, and eight right answers give 1/64, the lowest.
    const double base = s.bande() == Bande::AReviser ? 4.0 + 2.0 * fautes : 1.0;
    return base / static_cast<double>(1 << std::min(s.serieJuste(), 6));
}

// Draws `combien` rows of `parmi` without replacement, each with the chance of its weight;
// the drawn rows leave `parmi`.
void tirer(std::vector<std::int32_t>& parmi, std::size_t combien, const Carnet& carnet, Hasard& hasard,
           std::vector<std::int32_t>& serie) {
    while (combien-- > 0 && !parmi.empty()) {
        // The total is recomputed at each draw, since the row just drawn has left the list.
        double total = 0;
        for (std::int32_t r : parmi) total += poids(carnet, r);
        double cible = hasard.suivant() * total;
        std::size_t i = 0;
        // Takes weights off the target until it turns negative. With weights 2, 8 and 1 and a draw
        // of 0.5, 5.5 becomes 3.5, then -4.5: the second row. The loop stops before the last row,
        // which is taken by default, so rounding cannot lead past the end.
        for (; i + 1 < parmi.size(); ++i) {
            cible -= poids(carnet, parmi[i]);
            if (cible < 0) break;
        }
        serie.push_back(parmi[i]);
        parmi.erase(parmi.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

std::vector<std::int32_t> serieRevision(const Carnet& carnet, std::int32_t n) {
    if (n <= 0) return {};
    const auto taille = static_cast<std::size_t>(std::min(kQuestionsParSerie, n));
    constexpr std::size_t kAuMoinsAReviser = 7;
    std::vector<std::int32_t> aReviser, autres;
    for (std::int32_t r = 0; r < n; ++r) (carnet.bande(r) == Bande::AReviser ? aReviser : autres).push_back(r);

    Hasard hasard(empreinte(carnet));
    std::vector<std::int32_t> serie;
    // With fewer than 7 rows to revise, all of them are drawn. The minimum with taille matters
    // when the edition has fewer than 7 rows.
    tirer(aReviser, std::min(kAuMoinsAReviser, taille), carnet, hasard, serie);
    // The rest from every row not yet drawn, to revise or not.
    autres.insert(autres.end(), aReviser.begin(), aReviser.end());
    std::sort(autres.begin(), autres.end());
    // Fills the series up with the same generator. With 58 rows of which 9 are to revise, 7 are
    // drawn first; the other 2 join the 49 remaining rows, and 3 come from those 51.
    tirer(autres, taille - serie.size(), carnet, hasard, serie);
    return serie;
}

}  // namespace zarkane
