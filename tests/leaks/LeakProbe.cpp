#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

// Leaks on purpose from the two places Qt calls our code back from, a queued call and a timer, so that
// the leak check can show it still sees our leaks there: each block is lost in a function of its own,
// whose name the report must carry. The blocks are only ever reached through a volatile pointer, so no
// optimisation drops them.
namespace {

char* volatile lost = nullptr;

[[gnu::noinline]] void leakFromQueuedCall() {
    lost = new char[256];
    lost = nullptr;
}

[[gnu::noinline]] void leakFromTimer() {
    lost = new char[320];
    lost = nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QMetaObject::invokeMethod(
        &application,
        [&application] {
            leakFromQueuedCall();
            QTimer::singleShot(0, &application, [&application] {
                leakFromTimer();
                application.quit();
            });
        },
        Qt::QueuedConnection);
    return application.exec();
}
