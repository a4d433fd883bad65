#include "Vorlenk/FirstFrameReport.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace vorlenk {

FirstFrameReport::FirstFrameReport(const WorkspaceStore& store, QQuickWindow& window, QObject* parent)
    : QObject(parent) {
    // A snapshot that changes nothing the window draws still asks for the frame that counts.
    connect(&store, &WorkspaceStore::snapshotVersionChanged, this, [&window] { window.update(); });
    connect(&window, &QQuickWindow::frameSwapped, this, [this, &store] {
        if (reported_ || store.snapshotVersion() < 1)
            return;
        reported_ = true;
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        std::fflush(stdout);
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    });
}

} // namespace vorlenk

#include "moc_FirstFrameReport.cpp"
