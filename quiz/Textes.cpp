/*
 * Turns names and numbers into display sentences by handing each function's catalogue key and
 * arguments to the formatter. Numbers go in as decimal text made by std::to_string, and nothing is
 * kept between calls.
 */
#include "Textes.h"

#include "textes/Catalogue.h"

namespace zarkane {

std::string texteOuEst(std::string_view nom) { return formater(T::OuEst, {nom}); }

std::string texteWilayaNumero(std::int32_t n) { return formater(T::WilayaNumero, {std::to_string(n)}); }

std::string texteNumeroNom(std::int32_t n, std::string_view nom) {
    return formater(T::NumeroNom, {std::to_string(n), nom});
}

std::string texteDesigne(std::string_view nom) { return formater(T::Designe, {nom}); }

std::string texteQuestion(std::int32_t serie, bool erreurs, std::int32_t question, std::int32_t total) {
    // The flag picks only the key; both variants receive the same three arguments in the same
    // order.
    return formater(erreurs ? T::QuestionErreurs : T::Question,
                    {std::to_string(serie), std::to_string(question), std::to_string(total)});
}

// The count of right answers goes in twice, as a number for the choice of plural form and as text
// to print.
std::string texteBilan(std::int32_t serie, std::int32_t bonnes, std::int32_t total) {
    return formaterPluriel(T::Bilan, bonnes, {std::to_string(serie), std::to_string(bonnes), std::to_string(total)});
}

std::string texteErreur(std::string_view demandee, std::int32_t n, std::string_view designee, std::int32_t m) {
    return formater(T::Erreur, {demandee, std::to_string(n), designee, std::to_string(m)});
}

}  // namespace zarkane
