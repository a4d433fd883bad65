#include "journeys/WindowManager.h"

#include <QDeadlineTimer>
#include <QThread>

namespace vorlenk::journey {

WindowManager::WindowManager() {
    process_.start(QStringLiteral("openbox"), {});
    ready_ = process_.waitForStarted();
    // Up once it has taken the root window's redirection: windows mapped before would go unmanaged.
    for (const QDeadlineTimer deadline(60000); ready_ && !deadline.hasExpired() && !managing();)
        QThread::msleep(100);
}

WindowManager::~WindowManager() {
    process_.terminate();
    if (!process_.waitForFinished(10000))
        process_.kill();
}

bool WindowManager::managing() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    xprop.waitForFinished(10000);
    return xprop.readAllStandardOutput().contains("window id");
}

} // namespace vorlenk::journey
