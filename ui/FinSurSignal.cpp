/*
 * Turns a termination signal into an ordinary closing of the windows by way of a pipe. The handler
 * writes one byte, a QSocketNotifier on the read end wakes the event loop, and fermerTout()
 * empties the pipe and closes the windows there. The pipe, the flag and the handler belong to the
 * process, not to the object, which only records whether it has to undo them.
 */
#include "FinSurSignal.h"

#include <QApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace zarkane {

namespace {

constexpr int kSignaux[3] = {SIGTERM, SIGINT, SIGHUP};

int tube[2] = {-1, -1};
volatile std::sig_atomic_t ecriture = -1;  // write end of the pipe while a handler is in place
volatile std::sig_atomic_t signalRecu = 0;
bool attrapesTot = false;

extern "C" void surSignal(int) {
    // write() may change errno, which the interrupted code may be about to read.
    const int sauve = errno;
    signalRecu = 1;
    const char octet = 1;
    if (ecriture >= 0) {
        [[maybe_unused]] const auto n = ::write(ecriture, &octet, 1);
    }
    errno = sauve;
}

void ouvrirTube() {
    // Non-blocking, so a full pipe cannot hang the handler and the draining loop in fermerTout()
    // ends once the pipe is empty.
    if (::pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("Impossible de créer le tube de fin du programme.");
    ecriture = tube[1];
}

void installer(struct sigaction* anciennes) {
    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) ::sigaction(kSignaux[i], &action, anciennes ? &anciennes[i] : nullptr);
}

}  // namespace

void FinSurSignal::attraperTot() {
    if (attrapesTot) return;
    ouvrirTube();
    installer(nullptr);
    attrapesTot = true;
}

bool FinSurSignal::recu() { return signalRecu != 0; }

FinSurSignal::FinSurSignal(QObject* parent) : QObject(parent), tot_(attrapesTot) {
    if (!tot_) {
        signalRecu = 0;
        ouvrirTube();
        installer(anciennes_);
    }
    avis_ = new QSocketNotifier(tube[0], QSocketNotifier::Read, this);
    connect(avis_, &QSocketNotifier::activated, this, &FinSurSignal::fermerTout);
}

FinSurSignal::~FinSurSignal() {
    delete avis_;
    if (tot_) return;
    // The old handlers return before the pipe closes, so no late signal writes to a closed
    // descriptor.
    for (int i = 0; i < 3; ++i) ::sigaction(kSignaux[i], &anciennes_[i], nullptr);
    ecriture = -1;
    ::close(tube[0]);
    ::close(tube[1]);
    tube[0] = tube[1] = -1;
}

void FinSurSignal::fermerTout() {
    char octets[16];
    while (::read(tube[0], octets, sizeof octets) > 0) {}
    // Open modal boxes are closed too (their exec() returns), then the main window, whose
    // closing ends the loop.
    QApplication::closeAllWindows();
}

}  // namespace zarkane
