/*
 * Turns the progress texts of several files into one class, then computes summaries from it.
 * lireClasse parses each source, groups the pupils by first name, drops copies that another copy
 * contains and gives each pupil left a unique shown name. The Classe it returns feeds bilanClasse,
 * detailWilaya and carnetsDeLaClasse, which only read it, keep nothing between calls and can run
 * in any order. A file that can't be used lands in `refuses` with a reason and doesn't stop the
 * others.
 */
#include "Classe.h"

#include "textes/Catalogue.h"

#include <algorithm>
#include <set>

namespace zarkane {

namespace {

std::string raison(CauseIllisible c) {
    return std::string(texte(c == CauseIllisible::Tronque  ? T::ProgresTronque
                             : c == CauseIllisible::Recent ? T::ProgresRecent
                                                           : T::ProgresEtranger));
}

// "amine.zarkane" -> "amine"; a path's folders dropped.
std::string sansDossierNiExtension(const std::string& nom) {
    // With no separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    std::string s = nom.substr(std::min(nom.size(), nom.find_last_of("/\\") + 1));
    const auto point = s.rfind('.');
    // A dot in first place is no extension: ".zarkane" stays whole rather than becoming empty.
    if (point != std::string::npos && point > 0) s.erase(point);
    // A name ending in a separator leaves nothing after it, so the full name is returned instead.
    return s.empty() ? nom : s;
}

// True when no count in `tot` is larger than its counterpart in `tard`; a row that `tot` has and
// `tard` lacks is enough to fail.
bool contientCarnet(const Carnet& tard, const Carnet& tot) {
    for (const auto& [r, s] : tot.wilayas) {
        const auto it = tard.wilayas.find(r);
        if (it == tard.wilayas.end()) return false;
        const SuiviWilaya& t = it->second;
        // Wrong answers are compared too, as they can't go down over time: 5 asked with 3 right,
        // then 6 asked with 5 right, raises both counts but drops the wrong ones from 2 to 1, so
        // these are two pupils.
        if (t.demandes < s.demandes || t.justes < s.justes || t.demandes - t.justes < s.demandes - s.justes)
            return false;
        for (const auto& [d, fois] : s.donnees) {
            const auto j = t.donnees.find(d);
            if (j == t.donnees.end() || j->second < fois) return false;
        }
    }
    // A record only ever improves downwards, so a later copy must have one, equal or smaller.
    return !tot.record || (tard.record && *tard.record <= *tot.record);
}

struct Copie {
    std::string prenom, source;
    ProgresEleve progres;
};

}  // namespace

bool contient(const ProgresEleve& tard, const ProgresEleve& tot) {
    for (const auto& [cle, c] : tot.carnets) {
        // An empty carnet proves nothing either way, so its absence from `tard` doesn't separate
        // two copies.
        if (c.vide()) continue;
        const Carnet* t = tard.carnet(cle.edition, cle.exercice);
        if (!t || !contientCarnet(*t, c)) return false;
    }
    return true;
}

Classe lireClasse(const std::vector<SourceClasse>& sources) {
    Classe classe;
    // By first name; the unnamed pupils of several devices in one group too.
    std::map<std::string, std::vector<Copie>> groupes;
    for (const SourceClasse& s : sources) {
        Progres p;
        try {
            p = lireProgres(s.texte);
        } catch (const ErreurProgres& e) {
            std::string r = raison(e.cause());
            // The parser's own message is added only when the text starts with the progress
            // header, where it can point at a fault inside the file.
            if (e.cause() == CauseIllisible::Etranger && s.texte.rfind("zarkane-progres ", 0) == 0)
                r += " (" + std::string(e.what()) + ")";
            classe.refuses.push_back({s.nom, std::move(r)});
            continue;
        }
        if (p.eleves.empty()) {
            classe.refuses.push_back({s.nom, std::string(texte(T::BilanFichierVide))});
            continue;
        }
        for (auto& entree : p.eleves) {
            const std::string& prenom = entree.first;
            auto& eleve = entree.second;  // a plain reference: lambdas below capture it
            std::vector<Copie>& gardees = groupes[prenom];
            if (std::any_of(gardees.begin(), gardees.end(), [&](const Copie& g) { return contient(g.progres, eleve); }))
                continue;  // handed in again, nothing new: the copy kept already has it all
            // One larger copy can replace several: if A and B don't contain each other but C
            // contains both, only C remains. Testing the new copy first means that of two equal
            // copies the earlier stays.
            std::erase_if(gardees, [&](const Copie& g) { return contient(eleve, g.progres); });
            // The progress is moved out here, so both containment tests have to come before this
            // line.
            gardees.push_back({prenom, s.nom, std::move(eleve)});
        }
    }
    // Shown names already given, across all groups. The empty first name sorts first in the map,
    // so unnamed pupils choose before the others: an unnamed pupil from "amine.zarkane" becomes
    // "amine", and a pupil called amine then becomes "amine 2".
    std::set<std::string> pris;
    for (auto& [prenom, copies] : groupes) {
        std::vector<std::string> noms;
        for (Copie& c : copies) {
            std::string nom = prenom.empty()      ? sansDossierNiExtension(c.source)
                              : copies.size() > 1 ? prenom + " (" + sansDossierNiExtension(c.source) + ")"
                                                  : prenom;
            // A name met already (a file named like a pupil): numbered.
            for (int k = 2; pris.count(nom); ++k)
                nom = (prenom.empty() ? sansDossierNiExtension(c.source) : prenom) + " " + std::to_string(k);
            pris.insert(nom);
            noms.push_back(nom);
            classe.eleves.push_back({c.prenom, nom, c.source, std::move(c.progres)});
        }
        // Unnamed pupils share no first name, so several of them are not reported as namesakes.
        if (!prenom.empty() && noms.size() > 1) classe.homonymes.push_back(std::move(noms));
    }
    std::sort(classe.eleves.begin(), classe.eleves.end(),
              [](const EleveClasse& a, const EleveClasse& b) { return a.nom < b.nom; });
    return classe;
}

// Cross-multiplied integers keep the limits exact. With 8 pupils, 3 knowing it gives 6 < 8, less
// than half; 4 gives 16 < 24, less than three quarters; 6 gives 24 < 24, false, so the top band.
BandeClasse bandeClasse(std::int32_t connaissent, std::int32_t interroges, std::int32_t eleves) {
    if (interroges <= 0 || eleves <= 0) return BandeClasse::PasDemandee;
    if (connaissent <= 0) return BandeClasse::Personne;
    if (2 * connaissent < eleves) return BandeClasse::MoinsDeLaMoitie;
    if (4 * connaissent < 3 * eleves) return BandeClasse::MoinsDeTroisQuarts;
    return BandeClasse::TroisQuartsEtPlus;
}

BilanClasse bilanClasse(const Classe& classe, CleCarnet cle, std::size_t moins, std::size_t paires) {
    const std::int32_t n = donneesEdition(cle.edition).nombre;
    BilanClasse b;
    b.cle = cle;
    b.eleves = static_cast<std::int32_t>(classe.eleves.size());
    b.wilayas.resize(static_cast<std::size_t>(n));
    std::map<std::pair<std::int32_t, std::int32_t>, ConfusionClasse> toutes;
    const Carnet vide;
    for (const EleveClasse& e : classe.eleves) {
        const Carnet* c = e.progres.carnet(cle.edition, cle.exercice);
        // A pupil without this carnet still gets a line and counts in `eleves`, but not in
        // `interroges`.
        if (!c) c = &vide;
        if (!c->wilayas.empty()) ++b.interroges;
        LigneEleve l;
        l.nom = e.nom;
        for (std::int32_t r = 0; r < n; ++r) {
            // The pupil's own band rule; a band other than these three is a wilaya on its way.
            const Bande bande = c->bande(r);
            WilayaClasse& w = b.wilayas[static_cast<std::size_t>(r)];
            if (bande == Bande::PasDemandee) {
                ++l.pasDemandees;
                continue;
            }
            ++w.interroges;
            if (bande == Bande::Connue) {
                ++l.connues;
                ++w.connaissent;
            } else if (bande == Bande::AReviser) {
                ++l.aReviser;
                ++w.aReviser;
            } else {
                ++l.enCours;
            }
        }
        for (const auto& [r, s] : c->wilayas) {
            if (r < 0 || r >= n) continue;
            l.demandes += s.demandes;
            l.justes += s.justes;
        }
        // Each pupil's list is taken uncut; the limit `paires` applies only after the class is
        // summed, since a pair rare for each pupil may be common to many.
        for (const Confusion& k : confusions(*c, SIZE_MAX)) {
            if (k.a >= n || k.b >= n) continue;
            ConfusionClasse& t = toutes[{k.a, k.b}];
            t.a = k.a;
            t.b = k.b;
            ++t.eleves;
            t.fois += k.fois;
        }
        b.lignes.push_back(std::move(l));
    }
    for (std::int32_t r = 0; r < n; ++r) {
        WilayaClasse& w = b.wilayas[static_cast<std::size_t>(r)];
        // The band needs the final b.interroges, which grows during the pupil loop, hence this
        // second pass.
        w.bande = bandeClasse(w.connaissent, w.interroges, b.interroges);
        // Rows enter in ascending order, which the stable sort keeps for ties.
        if (w.interroges > 0) b.moinsConnues.push_back(r);
    }
    // Fewest pupils knowing it, then most to revise, then by number.
    std::stable_sort(b.moinsConnues.begin(), b.moinsConnues.end(), [&](std::int32_t x, std::int32_t y) {
        const WilayaClasse &a = b.wilayas[static_cast<std::size_t>(x)], &c = b.wilayas[static_cast<std::size_t>(y)];
        if (a.connaissent != c.connaissent) return a.connaissent < c.connaissent;
        return a.aReviser > c.aReviser;
    });
    if (b.moinsConnues.size() > moins) b.moinsConnues.resize(moins);
    // The map yields pairs by row, so equal pairs stay in that order after the stable sort.
    for (const auto& [paire, k] : toutes) b.confusions.push_back(k);
    std::stable_sort(b.confusions.begin(), b.confusions.end(), [](const ConfusionClasse& x, const ConfusionClasse& y) {
        if (x.eleves != y.eleves) return x.eleves > y.eleves;
        return x.fois > y.fois;
    });
    if (b.confusions.size() > paires) b.confusions.resize(paires);
    return b;
}

DetailWilaya detailWilaya(const Classe& classe, CleCarnet cle, std::int32_t ligne) {
    DetailWilaya d;
    std::map<std::int32_t, DetailWilaya::Prise> prises;
    const std::int32_t n = donneesEdition(cle.edition).nombre;
    for (const EleveClasse& e : classe.eleves) {
        const Carnet* c = e.progres.carnet(cle.edition, cle.exercice);
        // Each pupil goes into exactly one of the four lists, and one without the carnet goes into
        // `jamais`; that is why the test on `c` comes after.
        const Bande bande = c ? c->bande(ligne) : Bande::PasDemandee;
        (bande == Bande::Connue        ? d.connaissent
         : bande == Bande::AReviser    ? d.aReviser
         : bande == Bande::PasDemandee ? d.jamais
                                       : d.enCours)
            .push_back(e.nom);
        if (!c) continue;
        const auto it = c->wilayas.find(ligne);
        if (it == c->wilayas.end()) continue;
        for (const auto& [donnee, fois] : it->second.donnees) {
            if (donnee < 0 || donnee >= n) continue;
            DetailWilaya::Prise& p = prises[donnee];
            p.ligne = donnee;
            ++p.eleves;
            p.fois += fois;
        }
    }
    for (const auto& [r, p] : prises) d.prisePour.push_back(p);
    std::stable_sort(d.prisePour.begin(), d.prisePour.end(), [](const auto& x, const auto& y) {
        return x.eleves != y.eleves ? x.eleves > y.eleves : x.fois > y.fois;
    });
    return d;
}

std::vector<CleCarnet> carnetsDeLaClasse(const Classe& classe) {
    // The set removes duplicates between pupils and returns the keys in CleCarnet's own order.
    std::set<CleCarnet> cles;
    for (const EleveClasse& e : classe.eleves)
        for (const auto& [cle, c] : e.progres.carnets)
            if (!c.wilayas.empty()) cles.insert(cle);
    return {cles.begin(), cles.end()};
}

}  // namespace zarkane
