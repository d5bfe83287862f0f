#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace zarkane {

// While it lives, SIGTERM (a session ending, `kill`) and SIGINT (Ctrl+C in a terminal) close
// every window as the close box would, so the event loop ends and the program returns 0 instead of dying on the signal.
// The handler only writes a byte to a pipe; the closing happens in the event loop. One at a
// time; the previous handling of both signals comes back when it is destroyed.
class FinSurSignal : public QObject {
    Q_OBJECT
public:
    explicit FinSurSignal(QObject* parent = nullptr);
    ~FinSurSignal() override;

private:
    void fermerTout();

    int tube_[2] = {-1, -1};
    QSocketNotifier* avis_ = nullptr;
    struct sigaction ancienne_ {};
    struct sigaction ancienneInt_ {};
};

}  // namespace zarkane
