#include "VorlenkSystem/WidgetSnapshotWriter.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/WidgetSnapshotBuilder.h"
#include "VorlenkCore/Integration/WidgetSnapshotFile.h"

namespace vorlenk {

WidgetSnapshotWriter::WidgetSnapshotWriter(WorkspaceStore& store, QString environment,
                                           std::shared_ptr<const Clock> clock, Calendar calendar,
                                           std::optional<QString> path, QString groupIdentifier,
                                           QObject* parent)
    : QObject(parent), store_(store), environment_(std::move(environment)), clock_(std::move(clock)),
      calendar_(std::move(calendar)), path_(std::move(path)), groupIdentifier_(std::move(groupIdentifier)) {
    debounce_.setSingleShot(true);
    connect(&debounce_, &QTimer::timeout, this, [this] { writeNow(); });
}

void WidgetSnapshotWriter::start() {
    if (started_)
        return;
    started_ = true;
    if (!path_) {
        qCWarning(lcWidgets, "No App Group container (%s); widgets are unavailable",
                  qUtf8Printable(groupIdentifier_));
        return;
    }
    const auto soon = [this] {
        if (!debounce_.isActive())
            debounce_.start(0);
    };
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, soon);
    connect(&store_, &WorkspaceStore::todayChanged, this, soon);
    debounce_.start(1000);
}

bool WidgetSnapshotWriter::writeNow() {
    if (!path_)
        return false;
    WidgetSnapshot snapshot;
    {
        const SignpostInterval interval(QStringLiteral("widget.build"));
        snapshot = WidgetSnapshotBuilder::make(
            store_.indexes(),
            SnapshotContext::at(environment_, store_.dueSoonDays(), clock_->now(), calendar_));
    }
    if (lastWritten_) {
        WidgetSnapshot previous = *lastWritten_;
        previous.generatedAt = snapshot.generatedAt;
        if (previous == snapshot)
            return false;
    }
    try {
        WidgetSnapshotFile::write(snapshot, *path_);
    } catch (const SharedFileError& error) {
        qCWarning(lcWidgets, "Widget snapshot write failed: %s", error.what());
        return false;
    }
    lastWritten_ = snapshot;
    return true;
}

} // namespace vorlenk
