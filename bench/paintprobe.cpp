// Linked into the start-up executables only: reports on stdout when the first top-level window
// has been painted, as "first-paint <ns>" on CLOCK_MONOTONIC, so that a launcher can subtract
// the moment it started the program. Installed from inside the QApplication constructor, so
// the program's own main() stays as it is.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

class PaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            // The window's own paint event comes first; its children and the flush to the
            // screen follow in the same pass. A queued call runs once that pass is over.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("first-paint %lld\n", monotonicNs());
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installPaintProbe()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new PaintProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installPaintProbe)
