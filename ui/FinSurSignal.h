#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace zarkane {

// While it lives, SIGTERM (a session ending, `kill`), SIGINT (Ctrl+C in a terminal) and SIGHUP
// (its terminal gone) close every window as the close box would, so the event loop ends and
// the program returns 0 instead of dying on the signal.
// The handler only writes a byte to a pipe; the closing happens in the event loop. One at a
// time; the previous handling of the signals comes back when it is destroyed, unless
// attraperTot() caught them first: they then stay caught until the program ends.
class FinSurSignal : public QObject {
    Q_OBJECT
public:
    explicit FinSurSignal(QObject* parent = nullptr);
    ~FinSurSignal() override;

    // At the very start of main, before any window or box: a signal from then on is kept in
    // the pipe until a FinSurSignal closes the windows, and recu() says it came.
    static void attraperTot();
    // Whether one of the signals came (since attraperTot() or a FinSurSignal).
    static bool recu();

private:
    void fermerTout();

    bool tot_ = false;  // the pipe and the handlers are attraperTot()'s
    QSocketNotifier* avis_ = nullptr;
    struct sigaction anciennes_[3]{};
};

}  // namespace zarkane
