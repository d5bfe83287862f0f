#pragma once

#include "session/Session.h"

#include <QString>

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace zarkane {

// "Mes progrès › Remettre à l'enseignant…": the chosen pupil's progress alone, written where
// she chooses (a save dialog). `choisir` picks the file from a proposed name (empty: cancelled);
// by default the system's save dialog. What happened goes through `informer`.
void remettreProgres(QWidget& parent, Session& session, const std::function<void(const std::string&)>& informer,
                     std::function<QString(const QString& propose)> choisir = {});

// The same hand-in as QR codes (bilan/CodesRemise.h), shown one at a time, numbered when there
// are several, for a teacher's "Ma classe…" to read. The window is returned unopened (nullptr
// when the progress keeps no pupil) for the caller to show or test.
QDialog* fenetreCodesRemise(QWidget& parent, Session& session);

}  // namespace zarkane
