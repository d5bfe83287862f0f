#include "TypeAhead.h"

#include <utility>

namespace zarkane {

TypeAhead::TypeAhead(std::function<qint64()> horlogeMs) : horlogeMs_(std::move(horlogeMs)) {}

void TypeAhead::oublierSiPause() {
    const qint64 maintenant = horlogeMs_();
    if (!dejaFrappe_ || maintenant - derniereTouche_ >= kPauseMs) prefixe_.clear();
    derniereTouche_ = maintenant;
    dejaFrappe_ = true;
}

int TypeAhead::chercher(const QStringList& lignes) const {
    if (prefixe_.isEmpty()) return lignes.isEmpty() ? -1 : 0;
    for (int r = 0; r < lignes.size(); ++r)
        if (lignes[r].startsWith(prefixe_, Qt::CaseInsensitive)) return r;
    return -1;
}

int TypeAhead::caractere(const QString& texte, const QStringList& lignes) {
    oublierSiPause();
    prefixe_ += texte;
    return chercher(lignes);
}

int TypeAhead::retourArriere(const QStringList& lignes) {
    oublierSiPause();
    prefixe_.chop(1);
    return chercher(lignes);
}

}  // namespace zarkane
