#include "Textes.h"

namespace zarkane {

const std::string_view kTexteModeApprentissage = "Mode apprentissage";
const std::string_view kTexteModeInterrogation = "Mode interrogation";

const std::string_view kTexteBonneReponse = "Bonne réponse ";
const std::string_view kTexteReponseFausse = "réponse fausse";

const std::string_view kTexteIntroduction =
    "Trouvez dans la liste le nom du wilayas dont la surface va se colorier en rouge sur la carte ";
const std::string_view kTexteContinuer = "Voulez vous continuer ";

const std::string_view kTexteBlanc = " ";

}  // namespace zarkane

namespace zarkane {

const std::string_view kTexteSituer = "Situer sur la carte";
const std::string_view kTexteNumeros = "Numéros des wilayas";

const std::string_view kTexteEnTeteWilayas = "Wilayas (département)";
const std::string_view kTexteEnTeteCodePostal = "Code postal";

const std::string_view kTexteBonneReponseExercice = "Bonne réponse";

const std::string_view kTexteRevoirErreurs = "Revoir les erreurs";
const std::string_view kTexteSerieSuivante = "Série suivante";
const std::string_view kTexteAutreSerie = "Autre série…";
const std::string_view kTexteTerminer = "Terminer";
const std::string_view kTexteNumeroSerie = "Numéro de la série (1 à 999) :";

std::string texteOuEst(std::string_view nom) { return "Où est " + std::string(nom) + " ?"; }

std::string texteWilayaNumero(std::int32_t n) { return "Wilaya n° " + std::to_string(n) + " ?"; }

std::string texteNumeroNom(std::int32_t n, std::string_view nom) {
    return std::to_string(n) + " : " + std::string(nom);
}

std::string texteDesigne(std::string_view nom) { return "Vous avez désigné " + std::string(nom); }

std::string texteQuestion(std::int32_t serie, bool erreurs, std::int32_t question, std::int32_t total) {
    return "Série " + std::to_string(serie) + (erreurs ? ", erreurs" : "") + " — question " + std::to_string(question) +
           " sur " + std::to_string(total);
}

std::string texteBilan(std::int32_t serie, std::int32_t bonnes, std::int32_t total) {
    return "Série " + std::to_string(serie) + " : " + std::to_string(bonnes) +
           (bonnes > 1 ? " bonnes réponses" : " bonne réponse") + " sur " + std::to_string(total) + ".";
}

std::string texteErreur(std::string_view demandee, std::int32_t n, std::string_view designee, std::int32_t m) {
    return std::string(demandee) + " (" + std::to_string(n) + ") : vous avez désigné " + std::string(designee) + " (" +
           std::to_string(m) + ")";
}

}  // namespace zarkane
