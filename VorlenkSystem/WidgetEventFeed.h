#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Integration/Widgets/WidgetEvent.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"
#include "VorlenkCore/Lists/Agenda/CalendarEventSource.h"
#include "VorlenkCore/Settings/CalendarSettingsStore.h"

#include <memory>
#include <vector>

namespace vorlenk {

// The calendar events the widget snapshot carries: what is left of today, at most eight, all-day events
// first, then by start and title. It never asks for calendar access: events switched off, no access or
// nothing left today all give an empty list. Main thread only; the source is read synchronously.
class WidgetEventFeed {
public:
    static constexpr qsizetype maxEvents = WidgetSnapshot::eventLimit;

    WidgetEventFeed(std::shared_ptr<CalendarEventSource> source, CalendarSettingsStore& settings)
        : source_(std::move(source)), settings_(settings) {}

    CalendarEventSource& source() const { return *source_; }
    CalendarSettingsStore& settings() const { return settings_; }

    std::vector<WidgetEvent> events(const QDateTime& now, const Calendar& calendar) const;

    // The rule the feed applies to what the source returned: ended events out, all-day first, then the
    // earlier start, then the smaller title; the first eight.
    static std::vector<WidgetEvent> remaining(std::vector<CalendarEvent> events, const QDateTime& now);

private:
    std::shared_ptr<CalendarEventSource> source_;
    CalendarSettingsStore& settings_;
};

} // namespace vorlenk
