/*
 * Plays the quiz window for tests, with no screen. Label writes, selections made by the program
 * and boxes go into one journal in call order, so a test can compare a whole exchange at once. The
 * three box methods take their answers from the front of one shared script, so the order holds
 * across box kinds, and a test must queue a box before the action that opens it. Failures are
 * reported without stopping, so the calling code still gets an answer and runs on. The free
 * functions at the end format journal entries, for the window and for the tests' expected values
 * alike.
 */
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

std::int32_t FenetreScriptee::ListBox21Count() const { return static_cast<std::int32_t>(lignes_.size()); }

std::string FenetreScriptee::ListBox21Item(std::int32_t r) const {
    if (!dansLaListe(r, "ListBox21Item")) return {};
    return lignes_[static_cast<std::size_t>(r)];
}

bool FenetreScriptee::ListBox21Selected(std::int32_t r) const {
    if (!dansLaListe(r, "ListBox21Selected")) return false;
    return selection_ == r;
}

void FenetreScriptee::ListBox21Select(std::int32_t r) {
    // Journalled before the range check, so a call with a bad row still leaves its entry, while
    // the selection stays as it was.
    journal.push_back(selectionProgramme(r));
    if (dansLaListe(r, "ListBox21Select")) selection_ = r;
}

std::int32_t FenetreScriptee::MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags) {
    // An entry of another kind counts as unexpected too. It stays at the front of the script, and
    // the caller is answered as if the box had been cancelled.
    if (script_.empty() || !std::holds_alternative<BoiteAttendue>(script_.front())) {
        ADD_FAILURE() << "unexpected message box: \"" << texte << "\", \"" << titre << "\"";
        journal.push_back(boite({texte, titre, flags, IDCANCEL}));
        return IDCANCEL;
    }
    // Copied, not referenced, because pop_front destroys the entry while its fields are still
    // needed below.
    const BoiteAttendue attendue = std::get<BoiteAttendue>(script_.front());
    script_.pop_front();
    EXPECT_EQ(texte, attendue.texte);
    EXPECT_EQ(titre, attendue.titre);
    EXPECT_EQ(flags, attendue.flags);
    journal.push_back(boite({texte, titre, flags, attendue.reponse}));
    // Runs after the pop and the journal entry: a box opened from here meets the next script
    // entry, and whatever it writes follows this box in the journal.
    if (attendue.pendant) attendue.pendant();
    return attendue.reponse;
}

std::int32_t FenetreScriptee::BoiteChoix(const std::string& texte, const std::string& titre,
                                         const std::vector<std::string>& boutons) {
    if (script_.empty() || !std::holds_alternative<ChoixAttendu>(script_.front())) {
        ADD_FAILURE() << "unexpected end box: \"" << texte << "\", \"" << titre << "\"";
        journal.push_back(choix({texte, titre, boutons, -1}));
        return -1;
    }
    const ChoixAttendu attendu = std::get<ChoixAttendu>(script_.front());
    script_.pop_front();
    // An expectation without a text accepts any; the text received is journalled either way.
    if (attendu.texte) {
        EXPECT_EQ(texte, *attendu.texte);
    }
    EXPECT_EQ(titre, attendu.titre);
    EXPECT_EQ(boutons, attendu.boutons);
    journal.push_back(choix({texte, titre, boutons, attendu.reponse}));
    if (attendu.pendant) attendu.pendant();
    return attendu.reponse;
}

std::optional<std::int32_t> FenetreScriptee::DemanderNombre(const std::string& texte, const std::string& titre,
                                                            std::int32_t min, std::int32_t max, std::int32_t valeur) {
    // The bounds and the starting value are not compared with the script; they show up in the
    // journal, where a test can check them.
    const std::string entree = "DemanderNombre(\"" + texte + "\", \"" + titre + "\", " + std::to_string(min) + ", " +
                               std::to_string(max) + ", " + std::to_string(valeur) + ")";
    if (script_.empty() || !std::holds_alternative<NombreAttendu>(script_.front())) {
        ADD_FAILURE() << "unexpected number prompt: " << entree;
        journal.push_back(entree + " -> annulé");
        return std::nullopt;
    }
    const NombreAttendu attendu = std::get<NombreAttendu>(script_.front());
    script_.pop_front();
    EXPECT_EQ(titre, attendu.titre);
    journal.push_back(entree + " -> " + (attendu.reponse ? std::to_string(*attendu.reponse) : "annulé"));
    return attendu.reponse;
}

void FenetreScriptee::montrerCurseur(std::int32_t ligne, const std::string& texteLecteur) {
    // A negative row means no row and passes unchecked. A row past the end is reported, yet still
    // recorded below.
    if (ligne >= 0) dansLaListe(ligne, "montrerCurseur");
    curseur = ligne;
    texteCurseur = texteLecteur;
    textesCurseur.push_back(texteLecteur);
}

void FenetreScriptee::choisir(std::int32_t r) {
    // No journal entry, unlike ListBox21Select: this is the user's choice, not the program's.
    if (dansLaListe(r, "choisir")) selection_ = r;
}

std::string FenetreScriptee::caption(Etiquette label) const {
    const auto it = captions_.find(label);
    return it == captions_.end() ? std::string() : it->second;
}

std::vector<std::string> FenetreScriptee::vider() { return std::exchange(journal, {}); }

bool FenetreScriptee::dansLaListe(std::int32_t r, std::string_view operation) const {
    // Rows count from 0, so with 48 rows the last valid one is 47, and an empty list has none.
    if (r >= 0 && r < ListBox21Count()) return true;
    ADD_FAILURE() << operation << "(" << r << ") outside a list of " << ListBox21Count() << " rows";
    return false;
}

std::string nomEtiquette(Etiquette label) {
    switch (label) {
    case Etiquette::Label3: return "Label3";
    case Etiquette::Label4: return "Label4";
    case Etiquette::Label8: return "Label8";
    case Etiquette::Label10: return "Label10";
    case Etiquette::Label11: return "Label11";
    case Etiquette::Label1: return "Label1";
    case Etiquette::Label2: return "Label2";
    }
    return "Label?";
}

std::string ecriture(Etiquette label, std::string_view texte) {
    return nomEtiquette(label) + " := \"" + std::string(texte) + "\"";
}

std::string selectionProgramme(std::int32_t r) { return "ListBox21Select(" + std::to_string(r) + ")"; }

std::string boite(const BoiteAttendue& b) {
    // Room enough for 32 bits: "0xFFFFFFFF" takes 10 characters and the terminator. Small values
    // are padded to two digits, so 0 reads 0x00.
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%02X", static_cast<unsigned>(b.flags));
    return "MessageBox(\"" + std::string(b.texte) + "\", \"" + std::string(b.titre) + "\", " + flags + ") -> " +
           std::to_string(b.reponse);
}

}  // namespace zarkane::test

namespace zarkane::test {

std::string choix(const ChoixAttendu& c) {
    std::string boutons;
    // The bar goes in front of each button once some text is there: "Oui" and "Non" give Oui|Non.
    for (const std::string& b : c.boutons) boutons += (boutons.empty() ? "" : "|") + b;
    return "BoiteChoix(\"" + c.texte.value_or("…") + "\", \"" + c.titre + "\", [" + boutons + "]) -> " +
           std::to_string(c.reponse);
}

}  // namespace zarkane::test
