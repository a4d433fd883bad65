#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"
#include "VorlenkWidgets/SharedFolder/SnapshotEntry.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace vorlenk {

// Turns the shared folder into what the widgets draw: the snapshot file, plus the check-offs still
// waiting in the action queue or applied after the snapshot was written. It only reads; every call
// reads the files afresh. Without a shared folder there is no snapshot and nothing checked off.
class SnapshotProvider {
public:
    // The moments at which what the widgets show changes by itself: now, each end of an event of the
    // rest of today, and the next day's start, after which a new timeline is due. Every entry shares the
    // one snapshot read.
    struct Timeline {
        std::vector<SnapshotEntry> entries;
        QDateTime reloadAfter;
    };

    SnapshotProvider(std::optional<QString> container, Calendar calendar)
        : container_(std::move(container)), calendar_(std::move(calendar)) {}

    // The sample snapshot, for the widget's look before the application has written one.
    SnapshotEntry placeholder(const QDateTime& now) const;
    Timeline timeline(const QDateTime& now) const;

    std::optional<WidgetSnapshot> loadSnapshot() const;
    // Raw task ids: queued requests, and handled ones made after the snapshot was generated.
    QSet<QString> checkedOffTaskIds(const std::optional<WidgetSnapshot>& snapshot) const;
    std::optional<WidgetActionQueue> queue() const { return WidgetActionQueue::inContainer(container_); }
    const std::optional<QString>& container() const { return container_; }

    // The fixed sample: three Today tasks, four in the Inbox and a week of forecast counts, for the day
    // of `now`. Built at the first call and kept for the process.
    static const WidgetSnapshot& sample(const QDateTime& now, const Calendar& calendar);

private:
    std::optional<QString> container_;
    Calendar calendar_;
};

} // namespace vorlenk
