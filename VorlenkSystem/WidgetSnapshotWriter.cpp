#include "VorlenkSystem/WidgetSnapshotWriter.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotBuilder.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>
#include <utility>

namespace vorlenk {

WidgetSnapshotWriter::WidgetSnapshotWriter(WorkspaceStore& store, QString environment,
                                           std::shared_ptr<const Clock> clock, Calendar calendar,
                                           std::optional<QString> path, QString groupIdentifier,
                                           std::optional<WidgetEventFeed> events, QObject* parent)
    : QObject(parent), store_(store), environment_(std::move(environment)), clock_(std::move(clock)),
      calendar_(std::move(calendar)), path_(std::move(path)), groupIdentifier_(std::move(groupIdentifier)),
      events_(std::move(events)) {
    background_.setMaxThreadCount(1);
    debounce_.setSingleShot(true);
    connect(&debounce_, &QTimer::timeout, this, &WidgetSnapshotWriter::buildInBackground);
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
    // A quarter second on, so the window draws the change first; a burst of changes makes one build.
    const auto soon = [this] {
        if (!debounce_.isActive())
            debounce_.start(250);
    };
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, soon);
    connect(&store_, &WorkspaceStore::todayChanged, this, soon);
    if (events_) {
        // A burst of calendar changes (a sync tool rewriting many files) is written once, a second on.
        const auto later = [this] { debounce_.start(1000); };
        connect(&events_->source(), &CalendarEventSource::changed, this, later);
        connect(&events_->settings(), &CalendarSettingsStore::isEnabledChanged, this, later);
        connect(&events_->settings(), &CalendarSettingsStore::hiddenCalendarIdsChanged, this, later);
    }
    debounce_.start(1000);
}

bool WidgetSnapshotWriter::writeNow() {
    if (!path_)
        return false;
    WidgetSnapshot snapshot;
    const QDateTime now = clock_->now();
    {
        const SignpostInterval interval(QStringLiteral("widget.build"));
        snapshot = WidgetSnapshotBuilder::make(
            store_.indexes(), SnapshotContext::at(environment_, store_.dueSoonDays(), now, calendar_),
            store_.listMembers().get());
    }
    snapshot.events = events_ ? events_->events(now, calendar_) : std::vector<WidgetEvent>{};
    return write(std::move(snapshot));
}

void WidgetSnapshotWriter::buildInBackground() {
    if (!path_)
        return;
    if (building_) {
        buildAgain_ = true;
        return;
    }
    building_ = true;
    const QDateTime now = clock_->now();
    std::vector<WidgetEvent> events = events_ ? events_->events(now, calendar_) : std::vector<WidgetEvent>{};
    const SnapshotContext context = SnapshotContext::at(environment_, store_.dueSoonDays(), now, calendar_);
    // The members of the lists are those of these indexes, which they point into: both go together.
    background_.start([self = QPointer(this), indexes = store_.sharedIndexes(),
                       members = store_.listMembers(), context, events = std::move(events),
                       carried = std::exchange(carried_, {})]() mutable {
        WidgetSnapshot snapshot;
        Carried kept{indexes->snapshot, std::nullopt};
        {
            const SignpostInterval interval(QStringLiteral("widget.build"));
            // The rows of the build before are followed through the commits since, not read off every task.
            kept.rows = carried.rows && carried.snapshot
                            ? WidgetRows::following(std::move(*carried.rows), carried.snapshot, kept.snapshot,
                                                    context)
                            : WidgetRows::of(*kept.snapshot, context);
            carried = {};
            snapshot = WidgetSnapshotBuilder::make(*indexes, context, members.get(), &*kept.rows);
        }
        snapshot.events = std::move(events);
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [self, snapshot = std::move(snapshot), kept = std::move(kept)]() mutable {
                if (!self)
                    return;
                self->building_ = false;
                self->carried_ = std::move(kept);
                self->write(std::move(snapshot));
                if (std::exchange(self->buildAgain_, false))
                    self->buildInBackground();
            },
            Qt::QueuedConnection);
    });
}

bool WidgetSnapshotWriter::write(WidgetSnapshot snapshot) {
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
    lastWritten_ = std::move(snapshot);
    // The file is the channel of record; the signal only wakes a widget host that is running.
    const QString container = QFileInfo(QFileInfo(*path_).absolutePath()).absolutePath();
    if (!CrossProcessSignal::post(container, WidgetSnapshotFile::reloadSignalName(groupIdentifier_)))
        qCWarning(lcWidgets, "Could not signal the widgets in %s", qUtf8Printable(container));
    return true;
}

} // namespace vorlenk

#include "moc_WidgetSnapshotWriter.cpp"
