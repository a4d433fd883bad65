#pragma once

#include "VorlenkCore/Integration/Widgets/WidgetDayCount.h"
#include "VorlenkCore/Integration/Widgets/WidgetEvent.h"
#include "VorlenkCore/Integration/Widgets/WidgetRecommendation.h"
#include "VorlenkCore/Integration/Widgets/WidgetTask.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace vorlenk {

// Everything the widgets show, as one document the application writes and the widget process reads:
// the Today, Inbox and Upcoming lists with their counts, the forecast strip, next up and events.
struct WidgetSnapshot {
    static constexpr qsizetype todayLimit = 20;
    static constexpr qsizetype inboxLimit = 20;
    static constexpr qsizetype upcomingLimit = 20;
    static constexpr qsizetype forecastDays = 7;
    static constexpr qsizetype eventLimit = 8;

    QString environment;
    QDateTime generatedAt;
    DayDate today;
    qint64 todayCount = 0;
    qint64 inboxCount = 0;
    std::vector<WidgetTask> todayTasks;
    std::vector<WidgetDayCount> forecast;
    qint64 overdueCount = 0;
    std::vector<WidgetTask> inboxTasks;
    std::vector<WidgetTask> upcomingTasks;
    qint64 upcomingCount = 0;
    qint64 todayCompletedCount = 0;
    std::vector<WidgetRecommendation> nextUp;
    std::vector<WidgetEvent> events;

    // Compact UTF-8 JSON, keys sorted at every level, moments to the whole second with "Z", absent
    // optionals left out; every key is written.
    QByteArray encoded() const;
    // Throws JsonError. The first seven keys are required; the others default to 0 or empty. A moment
    // with a fraction of a second, a day that does not parse or an unknown ring or reason is refused.
    // Events past `eventLimit`, which the application never writes, are not read.
    static WidgetSnapshot decode(QByteArrayView json);

    bool operator==(const WidgetSnapshot&) const = default;
};

} // namespace vorlenk
