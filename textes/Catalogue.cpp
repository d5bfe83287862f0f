#include "Catalogue.h"

#include "textes/Donnees.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zarkane {

namespace {

const std::vector<Langue>& tableLangues() {
    static const std::vector<Langue> t = [] {
        std::vector<Langue> l;
        for (const donnees::DonneesLangue& d : donnees::kLangues)
            l.push_back({d.code, d.nom, d.droiteAGauche ? Sens::DroiteAGauche : Sens::GaucheADroite});
        return l;
    }();
    return t;
}

std::size_t langueCourante = 0;

// The place of a language in the tables, by its code.
std::optional<std::size_t> trouver(std::string_view code) {
    for (std::size_t i = 0; i < donnees::kLangues.size(); ++i)
        if (donnees::kLangues[i].code == code) return i;
    return std::nullopt;
}

// Which of a language's forms goes with n (the rule its Plural-Forms header states).
std::size_t forme(std::string_view code, std::int64_t n) {
    if (n < 0) n = -n;
    if (code == "fr") return n > 1 ? 1 : 0;
    if (code == "ar") {
        const std::int64_t c = n % 100;
        return n == 0 ? 0 : n == 1 ? 1 : n == 2 ? 2 : c >= 3 && c <= 10 ? 3 : c >= 11 ? 4 : 5;
    }
    return n == 1 ? 0 : 1;
}

// The language whose text of `id` stands for `langue`'s: its own, or French where it has none.
std::size_t source(std::size_t langue, T id) {
    if (static_cast<std::size_t>(id) >= kNombreTextes) throw std::out_of_range("Texte inconnu");
    return donnees::kLangues[langue].entrees[static_cast<std::size_t>(id)].formes > 0 ? langue : 0;
}

const donnees::Entree& entree(std::size_t langue, T id) {
    return donnees::kLangues[source(langue, id)].entrees[static_cast<std::size_t>(id)];
}

std::string_view formePour(T id, std::int64_t n) {
    const std::size_t l = source(langueCourante, id);
    const donnees::Entree& e = donnees::kLangues[l].entrees[static_cast<std::size_t>(id)];
    return e.textes[std::min<std::size_t>(forme(donnees::kLangues[l].code, n), e.formes - 1u)];
}

}  // namespace

std::span<const Langue> langues() { return tableLangues(); }

const Langue& langue() { return tableLangues()[langueCourante]; }

bool choisirLangue(std::string_view code) {
    const auto i = trouver(code);
    if (i) langueCourante = *i;
    return i.has_value();
}

const Langue* langueDeCode(std::string_view code) {
    const auto i = trouver(code);
    return i ? &tableLangues()[*i] : nullptr;
}

std::string_view texte(T id) { return entree(langueCourante, id).textes[0]; }
std::string_view texte(T id, const Langue& l) { return entree(trouver(l.code).value_or(0), id).textes[0]; }
std::string_view texteFrancais(T id) { return entree(0, id).textes[0]; }

bool traduit(T id, const Langue& l) {
    const auto i = trouver(l.code);
    return i && source(*i, id) == *i;
}

namespace {

// In a right-to-left text each value is set apart as a bidirectional isolate (U+2068 … U+2069):
// a postal code or a Latin name then keeps its own order and does not pull the punctuation
// around it ("16000 :" stays where the sentence puts it).
constexpr std::string_view kDebutIsolat = "\u2068", kFinIsolat = "\u2069";
// A sentence that opens on a value has no letter of its own before it, and a text without a
// strong letter outside its isolates reads as left to right (the shells align it so): the
// right-to-left mark (U+200F) in front makes it the right-to-left sentence it is.
constexpr std::string_view kMarqueDroiteAGauche = "\u200f";

bool ouvreSurUneValeur(std::string_view modele) {
    for (unsigned char c : modele.substr(0, modele.find('{'))) {
        const bool lettreLatine = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
        const bool lettreArabe = c >= 0xD8 && c <= 0xDB;  // UTF-8 lead bytes of U+0600 … U+06FF
        if (lettreLatine || lettreArabe) return false;
    }
    return modele.find('{') != std::string_view::npos;
}

std::string remplirSelon(std::string_view modele, std::initializer_list<std::string_view> valeurs, bool isoler) {
    std::string sortie;
    sortie.reserve(modele.size() + 16);
    if (isoler && ouvreSurUneValeur(modele)) sortie += kMarqueDroiteAGauche;
    for (std::size_t i = 0; i < modele.size();) {
        if (modele[i] == '{') {
            const std::size_t fin = modele.find('}', i);
            std::size_t k = 0;
            bool chiffres = fin != std::string_view::npos && fin > i + 1;
            for (std::size_t j = i + 1; chiffres && j < fin; ++j) {
                if (modele[j] < '0' || modele[j] > '9')
                    chiffres = false;
                else
                    k = k * 10 + static_cast<std::size_t>(modele[j] - '0');
            }
            if (chiffres && k >= 1 && k <= valeurs.size()) {
                if (isoler) sortie += kDebutIsolat;
                sortie += *(valeurs.begin() + (k - 1));
                if (isoler) sortie += kFinIsolat;
                i = fin + 1;
                continue;
            }
        }
        sortie += modele[i++];
    }
    return sortie;
}

bool deDroiteAGauche(T id) { return donnees::kLangues[source(langueCourante, id)].droiteAGauche; }

}  // namespace

std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
    return remplirSelon(modele, valeurs, false);
}

std::string formater(T id, std::initializer_list<std::string_view> valeurs) {
    return remplirSelon(texte(id), valeurs, deDroiteAGauche(id));
}

std::string formaterPluriel(T id, std::int64_t n, std::initializer_list<std::string_view> valeurs) {
    return remplirSelon(formePour(id, n), valeurs, deDroiteAGauche(id));
}

std::string_view nomId(T id) { return donnees::kIds[static_cast<std::size_t>(id)]; }

std::optional<T> idDeNom(std::string_view nom) {
    for (std::size_t i = 0; i < donnees::kIds.size(); ++i)
        if (donnees::kIds[i] == nom) return static_cast<T>(i);
    return std::nullopt;
}

}  // namespace zarkane
