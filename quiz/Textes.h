#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarkane {

// The program's own texts in French, UTF-8, exactly as they stand (trailing spaces included),
// from the catalogue (textes/); what the window shows comes from texte() in the language in use.

// Label8: the mode line. The quiz line is also the caption of the quiz's two message boxes.
extern const std::string_view kTexteModeApprentissage;
extern const std::string_view kTexteModeInterrogation;

// Label8: the verdict on the last answer.
extern const std::string_view kTexteBonneReponse;
extern const std::string_view kTexteReponseFausse;

// The box shown on entering a quiz, and the prompt after each answer.
extern const std::string_view kTexteIntroduction;
extern const std::string_view kTexteContinuer;

// Label10 and Label11 while a question waits for its answer.
extern const std::string_view kTexteBlanc;

}  // namespace zarkane

// ---- The exercises.

namespace zarkane {

// Menu items, also the captions of the end boxes and the heading of the panel.
extern const std::string_view kTexteSituer;
extern const std::string_view kTexteNumeros;

// The headings over the wilaya and the postal code, as the window is built; the exercises
// write their own and put these back.
extern const std::string_view kTexteEnTeteWilayas;
extern const std::string_view kTexteEnTeteCodePostal;

extern const std::string_view kTexteBonneReponseExercice;  // "Bonne réponse", no trailing space

// The end box's buttons, in their order, and the prompt of "Autre série…".
extern const std::string_view kTexteRevoirErreurs;
extern const std::string_view kTexteSerieSuivante;
extern const std::string_view kTexteAutreSerie;
extern const std::string_view kTexteTerminer;
extern const std::string_view kTexteNumeroSerie;

// Texts made from names and numbers, in the language in use; n is a wilaya's number (its row + 1).
std::string texteOuEst(std::string_view nom);                      // "Où est Tlemcen ?"
std::string texteWilayaNumero(std::int32_t n);                     // "Wilaya n° 13 ?"
std::string texteNumeroNom(std::int32_t n, std::string_view nom);  // "13 : Tlemcen"
std::string texteDesigne(std::string_view nom);                    // "Vous avez désigné Oran"
// "Série 3 — question 4 sur 10"; for the replay of a series' mistakes "Série 3, erreurs — …".
std::string texteQuestion(std::int32_t serie, bool erreurs, std::int32_t question, std::int32_t total);
// "Série 3 : 8 bonnes réponses sur 10." (0 and 1 take the singular).
std::string texteBilan(std::int32_t serie, std::int32_t bonnes, std::int32_t total);
// "Tlemcen (13) : vous avez désigné Sidi Bel-Abbès (22)"
std::string texteErreur(std::string_view demandee, std::int32_t n, std::string_view designee, std::int32_t m);

}  // namespace zarkane
