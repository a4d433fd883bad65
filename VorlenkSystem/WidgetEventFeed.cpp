#include "VorlenkSystem/WidgetEventFeed.h"

#include "VorlenkCore/Dates/DayDate.h"

#include <algorithm>

namespace vorlenk {

std::vector<WidgetEvent> WidgetEventFeed::events(const QDateTime& now, const Calendar& calendar) const {
    if (!settings_.isEnabled())
        return {};
    if (source_->access() != CalendarAccess::granted)
        return {};
    const DayDate today = DayDate::fromInstant(now, calendar);
    // Calendar days, not 24 hours, so a day with a daylight-saving change ends at its real midnight.
    const QDateTime dayEnd = today.addingDays(1).date(calendar);
    if (dayEnd <= now || dayEnd == distantPast())
        return {};
    return remaining(source_->events({now, dayEnd}, settings_.hiddenCalendarIds()), now);
}

std::vector<WidgetEvent> WidgetEventFeed::remaining(std::vector<CalendarEvent> events, const QDateTime& now) {
    std::erase_if(events, [&](const CalendarEvent& event) { return event.end <= now; });
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        if (a.isAllDay != b.isAllDay)
            return a.isAllDay;
        if (a.start != b.start)
            return a.start < b.start;
        return a.title < b.title;
    });
    if (std::ssize(events) > maxEvents)
        events.resize(maxEvents);
    std::vector<WidgetEvent> result;
    result.reserve(events.size());
    for (const CalendarEvent& event : events)
        result.push_back({event.id, event.title, event.start, event.end, event.isAllDay, event.colorHex});
    return result;
}

} // namespace vorlenk
