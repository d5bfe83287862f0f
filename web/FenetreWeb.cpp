#include "FenetreWeb.h"

#include <emscripten.h>

#include <climits>
#include <stdexcept>
#include <utility>

namespace zarkane {

namespace {

// What the page's number prompt returns when it is cancelled.
constexpr int kAnnule = INT_MIN;

// The bodies are JavaScript.
// clang-format off
// The page's side of the window; texts are UTF-8.
// `noms`, `arabes`: one a line, in table order (one call for the whole list).
EM_JS(void, pageRemplirListe, (const char* noms, const char* arabes),
      { Module.fenetre.remplirListe(UTF8ToString(noms).split('\n'), UTF8ToString(arabes).split('\n')); });
EM_JS(void, pageViderListe, (), { Module.fenetre.viderListe(); });
EM_JS(void, pageEcrire, (const char* label, const char* texte),
      { Module.fenetre.ecrire(UTF8ToString(label), UTF8ToString(texte)); });
EM_JS(void, pageSelectionner, (int ligne), { Module.fenetre.selectionner(ligne); });
EM_ASYNC_JS(int, pageBoite, (const char* texte, const char* titre, int drapeaux),
            { return await Module.fenetre.boite(UTF8ToString(texte), UTF8ToString(titre), drapeaux); });
// `boutons`: the buttons' texts, one a line.
EM_ASYNC_JS(int, pageChoix, (const char* texte, const char* titre, const char* boutons), {
    return await Module.fenetre.choix(UTF8ToString(texte), UTF8ToString(titre), UTF8ToString(boutons).split('\n'));
});
EM_ASYNC_JS(int, pageNombre, (const char* texte, const char* titre, int min, int max, int valeur), {
    const n = await Module.fenetre.nombre(UTF8ToString(texte), UTF8ToString(titre), min, max, valeur);
    return n === null ? -2147483648 : n;
});
EM_JS(void, pageValidation, (int actif), { Module.fenetre.validation(actif !== 0); });
EM_JS(void, pageDecrire, (const char* texte), { Module.fenetre.decrire(UTF8ToString(texte)); });
EM_JS(void, pageCurseur, (int ligne, const char* texte), { Module.fenetre.curseur(ligne, UTF8ToString(texte)); });
// clang-format on

const char* nomDe(Etiquette e) {
    switch (e) {
    case Etiquette::Label3: return "Label3";
    case Etiquette::Label4: return "Label4";
    case Etiquette::Label8: return "Label8";
    case Etiquette::Label10: return "Label10";
    case Etiquette::Label11: return "Label11";
    case Etiquette::Label1: return "Label1";
    case Etiquette::Label2: return "Label2";
    }
    throw std::logic_error("étiquette inconnue");
}

}  // namespace

FenetreWeb::FenetreWeb(std::vector<std::string> noms, const std::vector<std::string>& arabes) : noms_(std::move(noms)) {
    remplir(arabes);
}

void FenetreWeb::remplacerListe(std::vector<std::string> noms, const std::vector<std::string>& arabes) {
    noms_ = std::move(noms);
    selection_ = -1;
    pageViderListe();
    remplir(arabes);
}

void FenetreWeb::remplir(const std::vector<std::string>& arabes) {
    if (noms_.empty()) return;
    std::string noms, lignesArabes;
    for (std::size_t r = 0; r < noms_.size(); ++r) {
        if (r > 0) {
            noms += '\n';
            lignesArabes += '\n';
        }
        noms += noms_[r];
        if (r < arabes.size()) lignesArabes += arabes[r];
    }
    pageRemplirListe(noms.c_str(), lignesArabes.c_str());
}

void FenetreWeb::setCaption(Etiquette label, const std::string& texte) { pageEcrire(nomDe(label), texte.c_str()); }

std::int32_t FenetreWeb::ListBox21Count() const { return static_cast<std::int32_t>(noms_.size()); }

std::string FenetreWeb::ListBox21Item(std::int32_t r) const {
    if (r < 0 || r >= ListBox21Count())
        throw std::out_of_range("Indice de liste hors limites (" + std::to_string(r) + ")");
    return noms_[static_cast<std::size_t>(r)];
}

bool FenetreWeb::ListBox21Selected(std::int32_t r) const { return r == selection_; }

void FenetreWeb::ListBox21Select(std::int32_t r) {
    selection_ = r >= 0 && r < ListBox21Count() ? r : -1;
    pageSelectionner(selection_);
}

std::int32_t FenetreWeb::MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) {
    const int bouton = pageBoite(texte.c_str(), titre.c_str(), static_cast<int>(flags));
    return bouton == IDOK || bouton == IDYES || bouton == IDNO ? bouton : IDCANCEL;
}

std::int32_t FenetreWeb::BoiteChoix(const std::string& texte, const std::string& titre,
                                    const std::vector<std::string>& boutons) {
    std::string lignes;
    for (const std::string& b : boutons) lignes += (lignes.empty() ? "" : "\n") + b;
    const int i = pageChoix(texte.c_str(), titre.c_str(), lignes.c_str());
    return i >= 0 && i < static_cast<int>(boutons.size()) ? i : -1;
}

std::optional<std::int32_t> FenetreWeb::DemanderNombre(const std::string& texte, const std::string& titre,
                                                       std::int32_t min, std::int32_t max, std::int32_t valeur) {
    const int n = pageNombre(texte.c_str(), titre.c_str(), min, max, valeur);
    if (n == kAnnule) return std::nullopt;
    return n;
}

void FenetreWeb::ListBox21ChoixParValidation(bool actif) { pageValidation(actif ? 1 : 0); }

void FenetreWeb::decrireExercice(const std::string& texte) { pageDecrire(texte.c_str()); }

void FenetreWeb::montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) {
    pageCurseur(ligne, texteLecteur.c_str());
}

}  // namespace zarkane
