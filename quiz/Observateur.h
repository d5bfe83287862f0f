#pragma once

#include "Exercices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarkane {

// What the exercises tell whoever keeps the pupil's progress; by default nothing is kept,
// and the end box is as it always was.
class Observateur {
public:
    virtual ~Observateur() = default;
    virtual void tourCommence(Exercice /*exercice*/, Tour /*tour*/) {}
    // An answer judged: `designee` is the row designated, `demandee` the row asked.
    virtual void reponse(Exercice /*exercice*/, std::int32_t /*demandee*/, std::int32_t /*designee*/, bool /*juste*/) {}
    // The round's last answer judged; returns lines added to the end box (empty: none).
    virtual std::string tourFini(Exercice /*exercice*/, Tour /*tour*/, std::int32_t /*bonnes*/,
                                 std::int32_t /*total*/) {
        return {};
    }
    // The questions of a revision series of `exercice`, offered by the end box's "Réviser"
    // (empty: the end box has no such button).
    virtual std::vector<std::int32_t> revision(Exercice /*exercice*/) { return {}; }
};

}  // namespace zarkane
