// Preloaded (LD_PRELOAD) into a Qt program by the start-up benchmark, the same library for
// every program compared: once the first paint of any widget has gone through, it writes
// the CLOCK_MONOTONIC time in nanoseconds to file descriptor 3 and ends the process.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <unistd.h>
#include <cstdio>
#include <ctime>

namespace {

class Guetteur final : public QObject {
protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (!vu_ && e->type() == QEvent::Paint && objet->isWidgetType()) {
            vu_ = true;
            // A zero timer runs once the whole window has been painted and flushed.
            QTimer::singleShot(0, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                dprintf(3, "%lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool vu_ = false;
};

void installer() { QCoreApplication::instance()->installEventFilter(new Guetteur); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installer)
