#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace zarkane {

// Caption of the standard error box: the executable's name without extension,
// first letter upper case, the rest lower case.
QString titreErreurs();

// The application's standard error box: the error's message, an OK button.
void afficherErreur(const QString& message);

// Runs an event handler; an exception it raises is shown in the standard error box and the
// program carries on. Exceptions never unwind through Qt's event delivery.
void executerGarde(const std::function<void()>& gestionnaire);

}  // namespace zarkane
