#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace vorlenk {

// Ends the application's event loop when the process is asked to terminate (SIGTERM, SIGINT), so the
// application closes the same way as when the user quits. One per process; made on the main thread.
class QuitOnSignal : public QObject {
    Q_OBJECT

public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    static void handle(int signal);

    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace vorlenk
