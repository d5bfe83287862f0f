/*
 * Turns a Progres into line-based text and back. Writing walks pupils, carnets and rows in map
 * order, counting lines for the closing "fin" line. Reading checks the header, then the version,
 * then that closing count, and only then interprets the records, with pointers to the current
 * pupil and carnet giving each line its context. Any breach throws ErreurProgres, so a caller gets
 * a complete Progres or none.
 */
#include "Format.h"

#include <charconv>
#include <set>
#include <sstream>
#include <vector>

namespace zarkane {

namespace {

// The trailing space is part of the prefix, so the version number starts right after it.
constexpr std::string_view kEntete = "zarkane-progres ";

std::string_view nomExerciceFichier(Exercice x) { return x == Exercice::Situer ? "situer" : "numeros"; }

// Runs of spaces give no empty words. The views point into the caller's text, which must outlive
// them.
std::vector<std::string_view> mots(std::string_view ligne) {
    std::vector<std::string_view> m;
    std::size_t i = 0;
    while (i < ligne.size()) {
        // Without another space, find gives npos and the minimum brings it back to the end of the
        // line.
        const std::size_t fin = std::min(ligne.find(' ', i), ligne.size());
        if (fin > i) m.push_back(ligne.substr(i, fin - i));
        i = fin + 1;
    }
    return m;
}

[[noreturn]] void illisible(std::size_t ligne, std::string_view pourquoi) {
    throw ErreurProgres(CauseIllisible::Etranger, "ligne " + std::to_string(ligne) + " : " + std::string(pourquoi));
}

// The whole word must be a number within [min, max], both included: "12a", "+5", an empty word or
// a value too large for N are refused. from_chars does not depend on the locale.
template <typename N>
N nombre(std::string_view mot, std::size_t ligne, N min, N max) {
    N v{};
    const auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), v);
    if (erreur != std::errc() || fin != mot.data() + mot.size() || v < min || v > max)
        illisible(ligne, "nombre attendu : " + std::string(mot));
    return v;
}

}  // namespace

std::string nomEleveValide(std::string_view nom) {
    const auto debut = nom.find_first_not_of(' ');
    if (debut == std::string_view::npos) return {};
    nom = nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
    // Counts bytes, not letters: an accented letter such as "é" takes two in UTF-8.
    if (nom.size() > 40) return {};
    // unsigned matters: where char is signed, the bytes of accented letters would be negative,
    // hence below 0x20, and refused.
    for (unsigned char c : nom)
        if (c < 0x20 || c == 0x7F) return {};
    return std::string(nom);
}

std::string ecrireProgres(const Progres& p) {
    std::ostringstream o;
    // Starts at 1 for the header; "fin" does not count itself. A header, one pupil, one carnet and
    // one row end with "fin 4".
    std::size_t lignes = 1;
    o << kEntete << kVersionFormatProgres << '\n';
    for (const auto& [nom, eleve] : p.eleves) {
        if (nom.empty() && eleve.vide()) continue;  // a named pupil is kept with nothing yet
        o << "eleve" << (nom.empty() ? "" : " ") << nom << '\n';
        ++lignes;
        for (const auto& [cle, carnet] : eleve.carnets) {
            if (carnet.vide()) continue;
            o << "carnet " << donneesEdition(cle.edition).nombre << ' ' << nomExerciceFichier(cle.exercice) << '\n';
            ++lignes;
            if (carnet.record) {
                o << "record " << *carnet.record << '\n';
                ++lignes;
            }
            for (const auto& [r, s] : carnet.wilayas) {
                // The "-" holds the place of empty last answers, so that confusions always start
                // at the sixth word.
                o << "w " << r << ' ' << s.demandes << ' ' << s.justes << ' '
                  << (s.dernieres.empty() ? "-" : s.dernieres);
                for (const auto& [d, fois] : s.donnees) o << ' ' << d << ':' << fois;
                o << '\n';
                ++lignes;
            }
        }
    }
    o << "fin " << lignes << '\n';
    return o.str();
}

Progres lireProgres(std::string_view texte) {
    Progres p;
    if (texte.empty()) return p;
    std::vector<std::string_view> lignes;
    std::size_t i = 0;
    while (i < texte.size()) {
        const std::size_t fin = texte.find('\n', i);
        if (fin == std::string_view::npos) {
            lignes.push_back(texte.substr(i));  // no end of line: cut short, or another file
            break;
        }
        lignes.push_back(texte.substr(i, fin - i));
        i = fin + 1;
    }

    const std::string_view entete = lignes.front();
    if (entete.substr(0, kEntete.size()) != kEntete)
        throw ErreurProgres(CauseIllisible::Etranger, "ce n'est pas un fichier de progrès");
    // The version is judged before the end line, so a newer format is reported as newer even if it
    // ends differently.
    const int version = nombre<int>(entete.substr(kEntete.size()), 1, 1, 1'000'000);
    if (version > kVersionFormatProgres)
        throw ErreurProgres(CauseIllisible::Recent, "version " + std::to_string(version));

    const std::vector<std::string_view> dernier = mots(lignes.back());
    // The final newline is required too, as a cut could fall inside the last line. For "fin 4"
    // there must be 5 lines, itself included.
    const bool complet = texte.back() == '\n' && dernier.size() == 2 && dernier[0] == "fin" &&
                         nombre<std::size_t>(dernier[1], lignes.size(), 0, SIZE_MAX) == lignes.size() - 1;
    if (!complet) throw ErreurProgres(CauseIllisible::Tronque, "fin absente");

    ProgresEleve* eleve = nullptr;
    Carnet* carnet = nullptr;
    std::int32_t n = 0;  // rows of the carnet's edition
    std::set<std::string> noms;
    std::set<CleCarnet> cles;
    // Skips the header and the end line, both checked above; `no` is the line number counted from
    // 1, for error messages.
    for (std::size_t k = 1; k + 1 < lignes.size(); ++k) {
        const std::string_view ligne = lignes[k];
        const std::size_t no = k + 1;
        const std::vector<std::string_view> m = mots(ligne);
        if (m.empty()) illisible(no, "ligne vide");
        if (m[0] == "eleve") {
            // The name is taken from the raw line, not from the words, because it may hold spaces.
            // A bare "eleve" is the unnamed pupil.
            const std::string_view brut = ligne.size() > 5 ? ligne.substr(6) : std::string_view();
            const std::string nom = nomEleveValide(brut);
            // The name must already be in its trimmed, valid form, and may appear once.
            if (nom != brut || !noms.insert(nom).second) illisible(no, "nom d'élève");
            eleve = &p.eleves[nom];
            // Forgetting the previous pupil's carnet makes a "record" or "w" line before the next
            // "carnet" line an error instead of a change to the wrong pupil.
            carnet = nullptr;
            cles.clear();
        } else if (m[0] == "carnet") {
            if (!eleve || m.size() != 3) illisible(no, "carnet");
            const int nombreWilayas = nombre<int>(m[1], no, 0, 1000);
            // An edition is recognised by its number of rows, the number ecrireProgres writes.
            const DonneesEdition* d = nullptr;
            for (Edition e : kEditions)
                if (donneesEdition(e).nombre == nombreWilayas) d = &donneesEdition(e);
            if (!d) illisible(no, "édition inconnue");
            Exercice x;
            if (m[2] == "situer")
                x = Exercice::Situer;
            else if (m[2] == "numeros")
                x = Exercice::Numeros;
            else
                illisible(no, "exercice inconnu");
            if (!cles.insert({d->edition, x}).second) illisible(no, "carnet en double");
            // The pointer stays valid as carnets are added, since a std::map does not move its
            // elements.
            carnet = &eleve->carnet(d->edition, x);
            n = d->nombre;
        } else if (m[0] == "record") {
            if (!carnet || m.size() != 2 || carnet->record) illisible(no, "record");
            carnet->record = nombre<std::int64_t>(m[1], no, 0, INT64_MAX);
        } else if (m[0] == "w") {
            if (!carnet || m.size() < 5) illisible(no, "wilaya");
            const auto r = nombre<std::int32_t>(m[1], no, 0, n - 1);
            if (carnet->wilayas.count(r)) illisible(no, "wilaya en double");
            SuiviWilaya s;
            s.demandes = nombre<std::int32_t>(m[2], no, 1, INT32_MAX);
            s.justes = nombre<std::int32_t>(m[3], no, 0, s.demandes);
            if (m[4] != "-") s.dernieres = std::string(m[4]);
            // There cannot be more last answers than questions asked, nor more than are ever kept.
            if (s.dernieres.size() > kDernieresReponses || s.dernieres.size() > static_cast<std::size_t>(s.demandes) ||
                s.dernieres.find_first_not_of("jf") != std::string::npos)
                illisible(no, "dernières réponses");
            // 64 bits, as several counts of up to INT32_MAX are added.
            std::int64_t fausses = 0;
            for (std::size_t j = 5; j < m.size(); ++j) {
                const std::size_t deux = m[j].find(':');
                if (deux == std::string_view::npos) illisible(no, "confusion");
                const auto d = nombre<std::int32_t>(m[j].substr(0, deux), no, 0, n - 1);
                const auto fois = nombre<std::int32_t>(m[j].substr(deux + 1), no, 1, INT32_MAX);
                if (d == r || s.donnees.count(d)) illisible(no, "confusion");
                s.donnees[d] = fois;
                fausses += fois;
            }
            // Fewer is accepted, because a wrong answer may come without a row given. With 5 asked
            // and 3 right, confusions may total 2 at most.
            if (fausses > s.demandes - s.justes) illisible(no, "confusions en trop");
            carnet->wilayas[r] = std::move(s);
        } else {
            illisible(no, "mot inconnu");
        }
    }
    return p;
}

}  // namespace zarkane
