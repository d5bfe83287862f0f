#pragma once

#include <string_view>

namespace zarkane {

// The program's own texts, UTF-8, used exactly as they stand (trailing spaces included).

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
