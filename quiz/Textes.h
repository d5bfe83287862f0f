#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarkane {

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
