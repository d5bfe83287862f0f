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
