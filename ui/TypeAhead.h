#pragma once

#include "quiz/Saisie.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace zarkane {

// The list's type-ahead (RechercheFrappe) with Qt's strings and a clock. The clock is injected
// (milliseconds, any origin) so that the rule can be tested without waiting.
class TypeAhead {
public:
    static constexpr qint64 kPauseMs = RechercheFrappe::kPauseMs;

    explicit TypeAhead(std::function<qint64()> horlogeMs);

    // One typed character; returns the row to select, or -1 when nothing should happen.
    int caractere(const QString& texte, const QStringList& lignes);
    // Backspace: drops the last character; an empty prefix selects row 0.
    int retourArriere(const QStringList& lignes);

    const QString& prefixe() const { return prefixe_; }
    void setHorloge(std::function<qint64()> horlogeMs) { horlogeMs_ = std::move(horlogeMs); }

private:
    int apres(int ligne);

    std::function<qint64()> horlogeMs_;
    RechercheFrappe recherche_;
    QString prefixe_;
};

}  // namespace zarkane
