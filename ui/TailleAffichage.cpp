/*
 * Applies the kept display size by multiplying it into QT_SCALE_FACTOR, and remembers the
 * variable's earlier state so that environnementDOrigine can give a new process the session's own
 * value.
 */
#include "TailleAffichage.h"

#include "Reglages.h"

#include <QByteArray>

#include <algorithm>

namespace zarkane {

namespace {

int tailleAppliquee = 100;
// QT_SCALE_FACTOR before the size was multiplied in; empty when it was not set.
QByteArray facteurOrigine;
// qgetenv returns an empty value both for an unset and for an empty variable; this flag tells them
// apart.
bool facteurDefini = false;

}  // namespace

int tailleValide(std::optional<int> gardee) {
    if (gardee && std::find(kTaillesAffichage.begin(), kTaillesAffichage.end(), *gardee) != kTaillesAffichage.end())
        return *gardee;
    return 100;
}

QByteArray facteurPourTaille(const QByteArray& origine, int taille) {
    if (taille == 100) return {};
    bool nombre = false;
    double facteur = origine.trimmed().toDouble(&nombre);
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!nombre || !(facteur > 0)) facteur = 1;
    // A session factor of 1.5 at 125 % gives 1.875.
    return QByteArray::number(facteur * taille / 100.0);
}

int appliquerTailleEnregistree() {
    // Must precede qputenv below; a second call would take the multiplied factor for the session's
    // own.
    facteurDefini = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    facteurOrigine = qgetenv("QT_SCALE_FACTOR");
    tailleAppliquee = tailleValide(tailleEnregistree());
    if (const QByteArray facteur = facteurPourTaille(facteurOrigine, tailleAppliquee); !facteur.isEmpty())
        qputenv("QT_SCALE_FACTOR", facteur);
    return tailleAppliquee;
}

int tailleAffichage() { return tailleAppliquee; }

QProcessEnvironment environnementDOrigine() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (tailleAppliquee == 100) return env;
    if (facteurDefini)
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLocal8Bit(facteurOrigine));
    else
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return env;
}

}  // namespace zarkane
