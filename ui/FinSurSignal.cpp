#include "FinSurSignal.h"

#include <QApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace zarkane {

namespace {

volatile std::sig_atomic_t ecriture = -1;  // write end of the live instance's pipe

extern "C" void surSignal(int) {
    const int sauve = errno;
    const char octet = 1;
    if (ecriture >= 0) {
        [[maybe_unused]] const auto n = ::write(ecriture, &octet, 1);
    }
    errno = sauve;
}

}  // namespace

FinSurSignal::FinSurSignal(QObject* parent) : QObject(parent) {
    if (::pipe2(tube_, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("Impossible de créer le tube de fin du programme.");
    ecriture = tube_[1];
    avis_ = new QSocketNotifier(tube_[0], QSocketNotifier::Read, this);
    connect(avis_, &QSocketNotifier::activated, this, &FinSurSignal::fermerTout);

    struct sigaction action {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &ancienne_);
    ::sigaction(SIGINT, &action, &ancienneInt_);
}

FinSurSignal::~FinSurSignal() {
    ::sigaction(SIGTERM, &ancienne_, nullptr);
    ::sigaction(SIGINT, &ancienneInt_, nullptr);
    ecriture = -1;
    delete avis_;
    ::close(tube_[0]);
    ::close(tube_[1]);
}

void FinSurSignal::fermerTout() {
    char octets[16];
    while (::read(tube_[0], octets, sizeof octets) > 0) {}
    // Open modal boxes are closed too (their exec() returns), then the main window, whose
    // closing ends the loop.
    QApplication::closeAllWindows();
}

}  // namespace zarkane
