/*
 * Passes the window's calls on to the JavaScript functions of Module.fenetre and turns the page's
 * answers into results a caller can use without checking them against the list it sent. Text
 * crosses as pointers to null-terminated UTF-8 that the JavaScript side decodes during the call,
 * rows cross as JSON, and button or pupil lists as one newline-joined string. Display calls finish
 * at once, while the four that ask a question suspend the C++ code until the page's promise
 * settles. The class adds no fields of its own, so what is on display is held by the page.
 */
#include "FenetreWeb.h"
#include "Json.h"

#include "session/Session.h"

#include <emscripten.h>

#include <climits>
#include <stdexcept>

namespace zarkane {

namespace {

// What the page's number prompt returns when it is cancelled.
constexpr int kAnnule = INT_MIN;

// The bodies are JavaScript.
// clang-format off
// The page's side of the window; texts are UTF-8.
// `lignes`: a JSON array in table order, per row {nom, autre, lecteur} (the name shown, the
// name in the other script, what a reader reads).
EM_JS(void, pageRemplirListe, (const char* lignes), { Module.fenetre.remplirListe(JSON.parse(UTF8ToString(lignes))); });
EM_JS(void, pageEcrire, (const char* label, const char* texte),
      { Module.fenetre.ecrire(UTF8ToString(label), UTF8ToString(texte)); });
EM_JS(void, pageNom, (const char* francais, const char* arabe),
      { Module.fenetre.nom(UTF8ToString(francais), UTF8ToString(arabe)); });
EM_JS(void, pageSelectionner, (int ligne), { Module.fenetre.selectionner(ligne); });
// The browser goes on handling events while this awaits, so another entry point can be called
// before the box is answered; zk_edition and zk_langue refuse to run when the session reports an
// open box for that reason.
EM_ASYNC_JS(int, pageBoite, (const char* texte, const char* titre, int drapeaux, const char* description), {
    return await Module.fenetre.boite(UTF8ToString(texte), UTF8ToString(titre), drapeaux, UTF8ToString(description));
});
// `boutons`: the buttons' texts, one a line.
EM_ASYNC_JS(int, pageChoix, (const char* texte, const char* titre, const char* boutons, const char* description), {
    return await Module.fenetre.choix(UTF8ToString(texte), UTF8ToString(titre), UTF8ToString(boutons).split('\n'),
                                      UTF8ToString(description));
});
// `noms`: one a line; -1 when cancelled.
EM_ASYNC_JS(int, pageChoixEleve, (const char* titre, const char* texte, const char* filtre, const char* description,
                                  const char* noms, int choisi), {
    return await Module.fenetre.choixEleve(UTF8ToString(titre), UTF8ToString(texte), UTF8ToString(filtre),
                                           UTF8ToString(description), UTF8ToString(noms).split('\n'), choisi);
});
EM_JS(void, pageEleve, (const char* texte), { Module.fenetre.eleve(UTF8ToString(texte)); });
// A cancelled prompt gives null, which an int result cannot carry, so it becomes -2147483648. That
// literal has to stay equal to kAnnule, which DemanderNombre compares against.
EM_ASYNC_JS(int, pageNombre, (const char* texte, const char* titre, int min, int max, int valeur), {
    const n = await Module.fenetre.nombre(UTF8ToString(texte), UTF8ToString(titre), min, max, valeur);
    return n === null ? -2147483648 : n;
});
EM_JS(void, pageValidation, (int actif), { Module.fenetre.validation(actif !== 0); });
EM_JS(void, pageNommer, (const char* quoi, const char* texte),
      { Module.fenetre.nommer(UTF8ToString(quoi), UTF8ToString(texte)); });
EM_JS(void, pageDecrireLigne, (int ligne, const char* texte),
      { Module.fenetre.decrireLigne(ligne, UTF8ToString(texte)); });
EM_JS(void, pageCurseur, (int ligne, int contourSeul), { Module.fenetre.curseur(ligne, contourSeul !== 0); });
EM_JS(void, pageChrono, (const char* texte), { Module.fenetre.chrono(UTF8ToString(texte)); });
// `nomsAutres`: the id of the names switch's text in that language.
EM_JS(void, pageLangue, (const char* code, int droiteAGauche, const char* nomsAutres),
      { Module.fenetre.langue(UTF8ToString(code), droiteAGauche !== 0, UTF8ToString(nomsAutres)); });
// clang-format on

const char* nomDe(Etiquette e) {
    // There is no default case: a value outside the listed ones falls out of the switch and
    // reaches the throw. The strings returned are literals, so callers may keep the pointer.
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

const char* nomDe(Lecteur l) {
    switch (l) {
    case Lecteur::NomCarte: return "NomCarte";
    case Lecteur::AideCarte: return "AideCarte";
    case Lecteur::AideListe: return "AideListe";
    case Lecteur::BulleCarte: return "BulleCarte";
    case Lecteur::Exercice: return "Exercice";
    case Lecteur::NomListe: return "NomListe";
    case Lecteur::ValeurBon: return "ValeurBon";
    case Lecteur::ValeurFaux: return "ValeurFaux";
    }
    throw std::logic_error("lecteur inconnu");
}

}  // namespace

void FenetreWeb::remplirListe(const std::vector<LigneListe>& lignes) {
    // The array keeps the order of `lignes`, so a row's index in the vector is its index on the
    // page. An empty vector gives "[]".
    const std::string texte = ObjetJson::tableau(lignes, [](const LigneListe& l) {
        return ObjetJson().texte("nom", l.nom).texte("autre", l.autre).texte("lecteur", l.lecteur).fin();
    });
    pageRemplirListe(texte.c_str());
}

void FenetreWeb::setCaption(Etiquette label, const std::string& texte) {
    // Label10 goes through the page's name function, which takes two names at once; the empty
    // second one says there is no name in the other script. The other labels are written by their
    // identifier.
    if (label == Etiquette::Label10)
        montrerNom(texte, {});
    else
        pageEcrire(nomDe(label), texte.c_str());
}

void FenetreWeb::montrerNom(const std::string& nom, const std::string& autre) { pageNom(nom.c_str(), autre.c_str()); }

void FenetreWeb::ListBox21Select(std::int32_t r) { pageSelectionner(r); }

std::int32_t FenetreWeb::MessageBox(const std::string& texte, const std::string& titre, std::uint32_t flags,
                                    const std::string& description) {
    const int bouton = pageBoite(texte.c_str(), titre.c_str(), static_cast<int>(flags), description.c_str());
    // Only OK, Yes and No pass through unchanged. Whatever else the page returns is reported as
    // IDCANCEL, so callers have no unknown button to handle.
    return bouton == IDOK || bouton == IDYES || bouton == IDNO ? bouton : IDCANCEL;
}

std::int32_t FenetreWeb::BoiteChoix(const std::string& texte, const std::string& titre,
                                    const std::vector<std::string>& boutons, const std::string& description) {
    std::string lignes;
    // The page splits this string at '\n' and answers with an index, so a button's text must not
    // contain a line break: "Oui" and "Non" become "Oui\nNon", and 1 means "Non".
    for (const std::string& b : boutons) lignes += (lignes.empty() ? "" : "\n") + b;
    const int i = pageChoix(texte.c_str(), titre.c_str(), lignes.c_str(), description.c_str());
    // With three buttons, 0 to 2 are returned as they are, while 3 or a negative number becomes
    // -1. With no buttons every answer becomes -1.
    return i >= 0 && i < static_cast<int>(boutons.size()) ? i : -1;
}

std::optional<std::int32_t> FenetreWeb::DemanderNombre(const std::string& texte, const std::string& titre,
                                                       std::int32_t min, std::int32_t max, std::int32_t valeur) {
    const int n = pageNombre(texte.c_str(), titre.c_str(), min, max, valeur);
    // The sentinel is tested before the number is used, so INT_MIN itself can never be an answer.
    // The bounds are applied by the page's prompt; they are not compared again here.
    if (n == kAnnule) return std::nullopt;
    return n;
}

std::optional<std::int32_t> FenetreWeb::ChoisirEleve(const ChoixEleve& c) {
    std::string lignes;
    // Joined in the same way as the buttons of BoiteChoix: one name a line, its position being the
    // index the page returns.
    for (const std::string& n : c.noms) lignes += (lignes.empty() ? "" : "\n") + n;
    const int i = pageChoixEleve(c.titre.c_str(), c.texte.c_str(), c.filtre.c_str(), c.description.c_str(),
                                 lignes.c_str(), c.choisi);
    // The page's -1 for a cancelled choice and an index past the last name both come back as no
    // value, so a returned index can be used directly on `c.noms`.
    if (i < 0 || i >= static_cast<int>(c.noms.size())) return std::nullopt;
    return i;
}

void FenetreWeb::montrerEleve(const std::string& texte) { pageEleve(texte.c_str()); }

void FenetreWeb::ListBox21ChoixParValidation(bool actif) { pageValidation(actif ? 1 : 0); }

void FenetreWeb::nommer(Lecteur quoi, const std::string& texte) { pageNommer(nomDe(quoi), texte.c_str()); }

void FenetreWeb::decrireLigne(std::int32_t ligne, const std::string& texte) { pageDecrireLigne(ligne, texte.c_str()); }

void FenetreWeb::montrerCurseur(std::int32_t ligne, bool contourSeul) { pageCurseur(ligne, contourSeul ? 1 : 0); }

void FenetreWeb::montrerChrono(const std::string& texte) { pageChrono(texte.c_str()); }

void FenetreWeb::changerLangue(const Langue& l) {
    // The std::string copies supply the terminating null that UTF8ToString looks for. They are
    // temporaries that live until the end of this statement, hence until the page has read them.
    pageLangue(std::string(l.code).c_str(), l.sens == Sens::DroiteAGauche ? 1 : 0,
               std::string(nomId(libelleNomsAutres())).c_str());
}

}  // namespace zarkane
