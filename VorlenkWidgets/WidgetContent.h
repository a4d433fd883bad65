#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkWidgets/ForecastStrip.h"
#include "VorlenkWidgets/SharedFolder/SnapshotEntry.h"
#include "VorlenkWidgets/WidgetFamily.h"
#include "VorlenkWidgets/WidgetKind.h"

#include <QVariantMap>

namespace vorlenk {

// What one widget shows for one entry, as the plain values its view binds: every text, count, colour,
// link, order and bar height is decided here, so the views only lay them out. A widget without a
// snapshot shows the placeholder. `live` is false for the sample, whose rings and task links do nothing.
struct WidgetContent {
    // Layout numbers of the views, in pixels.
    static constexpr double todaySpacing = 5;
    static constexpr double forecastBarHeight = 36;
    static constexpr double summaryLargeBarHeight = 22;
    static constexpr double summaryExtraLargeBarHeight = 64;
    static constexpr qint64 summaryLargeRowLimit = 4;
    static constexpr qint64 summaryExtraLargeRowLimit = 8;
    static constexpr qint64 summaryLargeEventLimit = 3;
    static constexpr qint64 summaryExtraLargeEventLimit = 8;
    static constexpr double summaryColumnSpacing = 9;

    static QVariantMap make(WidgetKind kind, WidgetFamily family, const SnapshotEntry& entry,
                            const Calendar& calendar, bool live);

    static QVariantMap today(WidgetFamily family, const SnapshotEntry& entry, const Calendar& calendar,
                             bool live);
    static QVariantMap inbox(const SnapshotEntry& entry);
    static QVariantMap forecast(const SnapshotEntry& entry, const Calendar& calendar);
    static QVariantMap summary(WidgetFamily family, const SnapshotEntry& entry, const Calendar& calendar,
                               bool live);

    // One task line: ring, flag, title, context, done state, its link and natural height.
    static QVariantMap taskLine(const WidgetTask& task, const DayDate& today, bool isDone, bool compact,
                                bool interactive);
    // A task is overdue when it has a due day before today.
    static bool isOverdue(const WidgetTask& task, const DayDate& today);
    // The overdue column, then one column per day.
    static QVariantMap bars(const ForecastStrip& strip, const DayDate& today, double barHeight,
                            const Calendar& calendar);
    // The events not yet ended at `now`, the first `limit` of them, as event lines.
    static QVariantList events(const std::vector<WidgetEvent>& events, const QDateTime& now, qint64 limit,
                               const Calendar& calendar);
    static QVariantMap placeholder(const OpenRequest& link);
};

} // namespace vorlenk
