#pragma once

#include "session/Session.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace zarkane {

// "Mes progrès › Remettre à l'enseignant…": the chosen pupil's progress alone, written where
// she chooses (a save dialog). `choisir` picks the file from a proposed name (empty: cancelled);
// by default the system's save dialog. What happened goes through `informer`.
void remettreProgres(QWidget& parent, Session& session, const std::function<void(const std::string&)>& informer,
                     std::function<QString(const QString& propose)> choisir = {});

}  // namespace zarkane
