#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

namespace zarkane {

// Type-ahead search of a list: typed characters build a prefix that restarts after a pause.
// The clock is injected (milliseconds, any origin) so that the rule can be tested without waiting.
class TypeAhead {
public:
    static constexpr qint64 kPauseMs = 500;

    explicit TypeAhead(std::function<qint64()> horlogeMs);

    // One typed character; returns the row to select, or -1 when nothing should happen.
    int caractere(const QString& texte, const QStringList& lignes);
    // Backspace: drops the last character; an empty prefix selects row 0.
    int retourArriere(const QStringList& lignes);

    const QString& prefixe() const { return prefixe_; }
    void setHorloge(std::function<qint64()> horlogeMs) { horlogeMs_ = std::move(horlogeMs); }

private:
    void oublierSiPause();
    int chercher(const QStringList& lignes) const;

    std::function<qint64()> horlogeMs_;
    QString prefixe_;
    qint64 derniereTouche_ = 0;
    bool dejaFrappe_ = false;
};

}  // namespace zarkane
