#pragma once

#include <QStringList>

namespace zarkane {

// Whether the arguments ask for the command line (a worksheet, the help, the version) rather
// than the window. Any other argument leaves the program as it always was.
bool demandeLigneDeCommande(int argc, char** argv);

// Runs the command line on `arguments` (the program's name first) inside a running
// QGuiApplication; writes to stdout and stderr and returns the exit status: 0 done, 1 the file
// could not be written, 2 a bad command line.
int lancerLigneDeCommande(const QStringList& arguments);

}  // namespace zarkane
