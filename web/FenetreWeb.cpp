#include "FenetreWeb.h"

#include <emscripten.h>

#include <stdexcept>
#include <utility>

namespace zarkane {

namespace {

// The page's side of the window; texts are UTF-8.
EM_JS(void, pageAjouterLigne, (const char* texte), { Module.fenetre.ajouterLigne(UTF8ToString(texte)); });
EM_JS(void, pageEcrire, (const char* label, const char* texte),
      { Module.fenetre.ecrire(UTF8ToString(label), UTF8ToString(texte)); });
EM_JS(void, pageSelectionner, (int ligne), { Module.fenetre.selectionner(ligne); });
EM_ASYNC_JS(int, pageBoite, (const char* texte, const char* titre, int drapeaux),
            { return await Module.fenetre.boite(UTF8ToString(texte), UTF8ToString(titre), drapeaux); });

const char* nomDe(Etiquette e) {
    switch (e) {
    case Etiquette::Label3: return "Label3";
    case Etiquette::Label4: return "Label4";
    case Etiquette::Label8: return "Label8";
    case Etiquette::Label10: return "Label10";
    case Etiquette::Label11: return "Label11";
    }
    throw std::logic_error("étiquette inconnue");
}

}  // namespace

FenetreWeb::FenetreWeb(std::vector<std::string> noms) : noms_(std::move(noms)) {
    for (const std::string& nom : noms_) pageAjouterLigne(nom.c_str());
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

}  // namespace zarkane
