#pragma once

#include <QObject>
#include <QStringList>

class QQuickWindow;

namespace vorlenk {

class WorkspaceStore;

// For a launch with "--report-first-frame": once the main window has drawn a frame after the read model
// published its first snapshot (the first frame that shows the workspace), writes the line
// "vorlenk: first workspace frame" to standard output and quits, so a benchmark can time a start as a
// user meets it. Main thread only.
class FirstFrameReport : public QObject {
    Q_OBJECT

public:
    static inline const QString argument = QStringLiteral("--report-first-frame");
    static inline const QByteArray line = QByteArrayLiteral("vorlenk: first workspace frame\n");

    static bool isRequested(const QStringList& arguments) { return arguments.contains(argument); }

    FirstFrameReport(const WorkspaceStore& store, QQuickWindow& window, QObject* parent = nullptr);

private:
    bool reported_ = false;
};

} // namespace vorlenk
