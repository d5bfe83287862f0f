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

std::size_t indice(const Langue& l) {
    const auto& t = tableLangues();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].code == l.code) return i;
    return 0;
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

const donnees::Entree& entree(std::size_t langue, T id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= kNombreTextes) throw std::out_of_range("Texte inconnu");
    const donnees::Entree& e = donnees::kLangues[langue].entrees[i];
    return e.formes > 0 ? e : donnees::kLangues[0].entrees[i];
}

std::string_view formePour(T id, std::int64_t n) {
    std::size_t l = langueCourante;
    if (donnees::kLangues[l].entrees[static_cast<std::size_t>(id)].formes == 0) l = 0;
    const donnees::Entree& e = entree(l, id);
    const std::size_t f = std::min<std::size_t>(forme(donnees::kLangues[l].code, n), e.formes - 1u);
    return e.textes[f];
}

}  // namespace

std::span<const Langue> langues() { return tableLangues(); }

const Langue& langue() { return tableLangues()[langueCourante]; }

bool choisirLangue(std::string_view code) {
    const auto& t = tableLangues();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].code == code) {
            langueCourante = i;
            return true;
        }
    return false;
}

std::string_view texte(T id) { return entree(langueCourante, id).textes[0]; }
std::string_view texte(T id, const Langue& l) { return entree(indice(l), id).textes[0]; }
std::string_view texteFrancais(T id) { return entree(0, id).textes[0]; }

bool traduit(T id, const Langue& l) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= kNombreTextes) throw std::out_of_range("Texte inconnu");
    for (const donnees::DonneesLangue& d : donnees::kLangues)
        if (d.code == l.code) return d.code == donnees::kLangues[0].code || d.entrees[i].formes > 0;
    return false;
}

std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
    std::string sortie;
    sortie.reserve(modele.size() + 16);
    for (std::size_t i = 0; i < modele.size();) {
        if (modele[i] == '{') {
            const std::size_t fin = modele.find('}', i);
            std::size_t k = 0;
            bool chiffres = fin != std::string_view::npos && fin > i + 1;
            for (std::size_t j = i + 1; chiffres && j < fin; ++j) {
                if (modele[j] < '0' || modele[j] > '9') chiffres = false;
                else k = k * 10 + static_cast<std::size_t>(modele[j] - '0');
            }
            if (chiffres && k >= 1 && k <= valeurs.size()) {
                sortie += *(valeurs.begin() + (k - 1));
                i = fin + 1;
                continue;
            }
        }
        sortie += modele[i++];
    }
    return sortie;
}

std::string formater(T id, std::initializer_list<std::string_view> valeurs) { return remplir(texte(id), valeurs); }

std::string formaterPluriel(T id, std::int64_t n, std::initializer_list<std::string_view> valeurs) {
    return remplir(formePour(id, n), valeurs);
}

std::string_view nomId(T id) { return donnees::kIds[static_cast<std::size_t>(id)]; }

std::optional<T> idDeNom(std::string_view nom) {
    for (std::size_t i = 0; i < donnees::kIds.size(); ++i)
        if (donnees::kIds[i] == nom) return static_cast<T>(i);
    return std::nullopt;
}

}  // namespace zarkane
