#include "FenetreScriptee.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace zarkane::test {

FenetreScriptee::FenetreScriptee(std::vector<std::string> lignes) : lignes_(std::move(lignes)) {}

void FenetreScriptee::setCaption(Etiquette label, const std::string& texte) {
    captions_[label] = texte;
    journal.push_back(ecriture(label, texte));
}

std::int32_t FenetreScriptee::ListBox21Count() const {
    return static_cast<std::int32_t>(lignes_.size());
}

std::string FenetreScriptee::ListBox21Item(std::int32_t r) const {
    if (!dansLaListe(r, "ListBox21Item")) return {};
    return lignes_[static_cast<std::size_t>(r)];
}

bool FenetreScriptee::ListBox21Selected(std::int32_t r) const {
    if (!dansLaListe(r, "ListBox21Selected")) return false;
    return selection_ == r;
}

void FenetreScriptee::ListBox21Select(std::int32_t r) {
    journal.push_back(selectionProgramme(r));
    if (dansLaListe(r, "ListBox21Select")) selection_ = r;
}

std::int32_t FenetreScriptee::MessageBox(const std::string& texte, const std::string& titre,
                                         std::uint32_t flags) {
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << texte << "\", \"" << titre << "\"";
        journal.push_back(boite({texte, titre, flags, IDCANCEL}));
        return IDCANCEL;
    }
    const BoiteAttendue attendue = script_.front();
    script_.pop_front();
    EXPECT_EQ(texte, attendue.texte);
    EXPECT_EQ(titre, attendue.titre);
    EXPECT_EQ(flags, attendue.flags);
    journal.push_back(boite({texte, titre, flags, attendue.reponse}));
    if (attendue.pendant) attendue.pendant();
    return attendue.reponse;
}

void FenetreScriptee::choisir(std::int32_t r) {
    if (dansLaListe(r, "choisir")) selection_ = r;
}

std::string FenetreScriptee::caption(Etiquette label) const {
    const auto it = captions_.find(label);
    return it == captions_.end() ? std::string() : it->second;
}

std::vector<std::string> FenetreScriptee::vider() { return std::exchange(journal, {}); }

bool FenetreScriptee::dansLaListe(std::int32_t r, std::string_view operation) const {
    if (r >= 0 && r < ListBox21Count()) return true;
    ADD_FAILURE() << operation << "(" << r << ") outside a list of " << ListBox21Count()
                  << " rows";
    return false;
}

std::string nomEtiquette(Etiquette label) {
    switch (label) {
    case Etiquette::Label3: return "Label3";
    case Etiquette::Label4: return "Label4";
    case Etiquette::Label8: return "Label8";
    case Etiquette::Label10: return "Label10";
    case Etiquette::Label11: return "Label11";
    }
    return "Label?";
}

std::string ecriture(Etiquette label, std::string_view texte) {
    return nomEtiquette(label) + " := \"" + std::string(texte) + "\"";
}

std::string selectionProgramme(std::int32_t r) {
    return "ListBox21Select(" + std::to_string(r) + ")";
}

std::string boite(const BoiteAttendue& b) {
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%02X", static_cast<unsigned>(b.flags));
    return "MessageBox(\"" + std::string(b.texte) + "\", \"" + std::string(b.titre) + "\", " +
           flags + ") -> " + std::to_string(b.reponse);
}

}  // namespace zarkane::test
