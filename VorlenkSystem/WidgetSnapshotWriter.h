#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetRows.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkSystem/WidgetEventFeed.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <optional>

namespace vorlenk {

// Keeps the widget snapshot file in step with the read model and the rest of today's calendar events:
// rebuilds a quarter second after a new snapshot or day change (once the window has drawn it), and after
// a calendar change or calendar setting change, and writes
// only when the content (all but the build moment) changed. After each write it posts the widgets' reload
// signal in the shared folder, so a running widget host redraws. The rebuilds that follow the read model
// are made off the main thread from the snapshot of the moment, so a burst of commits never holds up the
// window's frames; one more follows when the snapshot moved on meanwhile. Without a shared folder it logs
// once that widgets are unavailable and does nothing. Main thread only.
class WidgetSnapshotWriter : public QObject {
    Q_OBJECT

public:
    WidgetSnapshotWriter(WorkspaceStore& store, QString environment, std::shared_ptr<const Clock> clock,
                         Calendar calendar, std::optional<QString> path, QString groupIdentifier,
                         std::optional<WidgetEventFeed> events = std::nullopt, QObject* parent = nullptr);

    // Once: follows the read model; the first write one second later.
    void start();
    // Builds now and writes when the content changed; whether it wrote.
    bool writeNow();
    const std::optional<QString>& path() const { return path_; }

private:
    // Builds from the snapshot of the moment on a worker thread, then writes here.
    void buildInBackground();
    // Writes the built snapshot when its content changed; whether it wrote.
    bool write(WidgetSnapshot snapshot);

    WorkspaceStore& store_;
    QString environment_;
    std::shared_ptr<const Clock> clock_;
    Calendar calendar_;
    std::optional<QString> path_;
    QString groupIdentifier_;
    std::optional<WidgetEventFeed> events_;
    std::optional<WidgetSnapshot> lastWritten_;
    QTimer debounce_;
    bool started_ = false;
    // A build runs in the background; another was asked for meanwhile.
    bool building_ = false;
    bool buildAgain_ = false;
    // The widget rows of the last build and the snapshot they were kept from, which the next build
    // follows through the commits since; handed to the build that runs, so one build at a time holds them.
    struct Carried {
        std::shared_ptr<const WorkspaceSnapshot> snapshot;
        std::optional<WidgetRows> rows;
    };
    Carried carried_;
    // One thread of its own: the builds copy much of the workspace, and every thread that allocates so
    // much keeps its own heap afterwards. Last, so it finishes its build before the rest goes.
    QThreadPool background_;
};

} // namespace vorlenk
