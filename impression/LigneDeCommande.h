#pragma once

#include <QStringList>

namespace zarkane {

// Whether the arguments ask for the command line (a worksheet, the help, the version) rather
// than the window: any argument but Qt's own window options (-platform, -style, …) does, so
// that one it does not know is refused (exit 2) before any window or display is needed.
bool demandeLigneDeCommande(int argc, char** argv);

// From the start of the command line: SIGTERM, SIGINT and SIGHUP remove the worksheet's
// temporary file, if one is being written, then end the program as the signal would.
void attraperSignauxLigneDeCommande();

// Runs the command line on `arguments` (the program's name first) inside a running
// QGuiApplication; writes to stdout and stderr and returns the exit status: 0 done, 1 the file
// could not be written, 2 a bad command line.
int lancerLigneDeCommande(const QStringList& arguments);

}  // namespace zarkane
