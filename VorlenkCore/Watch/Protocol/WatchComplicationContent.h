#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/Integration/Widgets/WidgetTask.h"

#include <QDateTime>
#include <optional>
#include <vector>

namespace vorlenk {

// What the watch face's complication shows, from the widget snapshot the relay forwards: today's
// progress, the inbox count, the next task, a stale mark and the server environment when it is not
// production.
struct WatchComplicationContent {
    qint64 todayCount = 0;
    qint64 todayCompleted = 0;
    qint64 inboxCount = 0;
    std::optional<WidgetTask> nextTask{};
    bool isStale = false;
    std::optional<QString> environmentLabel{};

    static WatchComplicationContent of(const WidgetSnapshot& snapshot, const QDateTime& now);

    // Completed over completed and still to do; 0 when there is nothing.
    double todayProgress() const;

    // When the timeline needs a new entry: now, the moment the content turns stale, and the start of
    // tomorrow, in time order.
    static std::vector<QDateTime> entryDates(const std::optional<WidgetSnapshot>& snapshot,
                                             const QDateTime& now, const Calendar& calendar);

    bool operator==(const WatchComplicationContent&) const = default;
};

} // namespace vorlenk
