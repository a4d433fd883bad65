#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Agenda/AgendaRow.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/ListModel/SharedSection.h"

#include <QHash>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// One section of a page as its list shows it, with the calendar events that belong under it: the rows
// of its date bucket on the Upcoming page, none elsewhere. An events-only item stands for a bucket that
// has events but no tasks. Identified by its section's id. The section is the model's own where the item
// is made from a shared model, so a page's items do not hold its rows a second time.
struct AgendaSectionItem {
    SharedSection section;
    std::vector<AgendaRow> events{};
    // The events name their day (a bucket of more than one day).
    bool showsDay = false;
    bool eventsOnly = false;

    // The Upcoming page's days: from today through the last day of the loaded calendar window. None, an
    // empty range, when no window is loaded or today lies after its end (the window is stale until it is
    // loaded again), so no events are merged then.
    static std::optional<DayRange> upcomingRange(const DayDate& today, const std::optional<DayRange>& window);
    // The events of the range by date bucket; none for no range.
    static QHash<DateBucket, std::vector<AgendaRow>>
    bucketRows(const std::map<DayDate, std::vector<AgendaRow>>& agenda, const std::optional<DayRange>& range,
               const DayDate& today, const Calendar& calendar);
    // The sections in order, each date-group section with its bucket's events (naming their day unless
    // the bucket is one day), and for each bucket with events but no section an events-only item
    // ("events-" and the bucket's id) where the agenda merge places it, in bucket order. With no events
    // the sections come back as they are.
    // The items share the model's sections.
    static std::vector<AgendaSectionItem> merged(const std::shared_ptr<const ListModel>& model,
                                                 const QHash<DateBucket, std::vector<AgendaRow>>& buckets,
                                                 const DayDate& today);
    static std::vector<AgendaSectionItem> merged(const std::vector<ListModel::Section>& sections,
                                                 const QHash<DateBucket, std::vector<AgendaRow>>& buckets,
                                                 const DayDate& today);
    // One item per section, without events: every page but Upcoming with its calendar on. The items share
    // the model's sections.
    static std::vector<AgendaSectionItem> plain(const std::shared_ptr<const ListModel>& model);
    // The same of sections no model holds, each copied into an item.
    static std::vector<AgendaSectionItem> plain(const std::vector<ListModel::Section>& sections);
    // What the list shows: all but flat and loose-tag sections that are collapsed or empty and carry no
    // events; empty sections of every other kind stay.
    static bool isShown(const AgendaSectionItem& item);

    bool operator==(const AgendaSectionItem&) const = default;
};

} // namespace vorlenk
