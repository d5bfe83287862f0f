/*
 * Adapts the type-ahead search to Qt's strings, converting the rows to UTF-8 and reading the clock
 * at each key.
 */
#include "TypeAhead.h"

#include <string>
#include <utility>
#include <vector>

namespace zarkane {

namespace {

std::vector<std::string> utf8(const QStringList& lignes) {
    std::vector<std::string> v;
    v.reserve(static_cast<std::size_t>(lignes.size()));
    for (const QString& l : lignes) v.push_back(l.toStdString());
    return v;
}

}  // namespace

TypeAhead::TypeAhead(std::function<qint64()> horlogeMs) : horlogeMs_(std::move(horlogeMs)) {}

int TypeAhead::apres(int ligne) {
    // The search call is evaluated as this method's argument, so the prefix copied here is already
    // the updated one.
    prefixe_ = QString::fromStdString(recherche_.prefixe());
    return ligne;
}

int TypeAhead::caractere(const QString& texte, const QStringList& lignes) {
    return apres(recherche_.caractere(texte.toStdString(), horlogeMs_(), utf8(lignes)));
}

int TypeAhead::retourArriere(const QStringList& lignes) {
    return apres(recherche_.retourArriere(horlogeMs_(), utf8(lignes)));
}

}  // namespace zarkane
