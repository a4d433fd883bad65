#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkSystem/WidgetEventFeed.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace vorlenk {

// Keeps the widget snapshot file in step with the read model and the rest of today's calendar events:
// rebuilds a quarter second after a new snapshot or day change (once the window has drawn it), and after
// a calendar change or calendar setting change, and writes
// only when the content (all but the build moment) changed. After each write it posts the widgets' reload
// signal in the shared folder, so a running widget host redraws. Without a shared folder it logs once
// that widgets are unavailable and does nothing. Main thread only.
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
};

} // namespace vorlenk
