/*
 * Turns a page's sections into list items and places calendar events among them. upcomingRange()
 * gives the days, bucketRows() groups the agenda rows by date bucket, and merged() wraps the
 * sections through plain() before mergedInto() adds the events. Buckets without a section of their
 * own become extra events-only items.
 */
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"

#include "VorlenkCore/Lists/Agenda/AgendaMerge.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkUI/TaskList/Rules/TaskListSectionRules.h"

#include <algorithm>

namespace vorlenk {

namespace {
// Only date-group sections have a bucket; the others give none and so never receive events.
std::optional<DateBucket> bucketOf(const ListModel::Section& section) {
    if (const auto* group = section.kind.get<ListModel::SectionKind::DateGroup>())
        return group->bucket;
    return std::nullopt;
}

std::vector<AgendaSectionItem> mergedInto(std::vector<AgendaSectionItem> items,
                                          const QHash<DateBucket, std::vector<AgendaRow>>& buckets,
                                          const DayDate& today) {
    if (buckets.isEmpty())
        return items;
    const auto showsDay = [](const DateBucket& bucket) {
        return !std::holds_alternative<DateBucket::Day>(bucket.value);
    };
    std::vector<DateBucket> unplaced;
    for (AgendaSectionItem& item : items) {
        const std::optional<DateBucket> bucket = bucketOf(item.section);
        if (!bucket)
            continue;
        const auto found = buckets.constFind(*bucket);
        // An empty row list counts as no events, here and in the pass below, so it never produces
        // an events-only item.
        if (found == buckets.cend() || found->empty())
            continue;
        item.events = *found;
        item.showsDay = showsDay(*bucket);
    }
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        if (it->empty())
            continue;
        const bool hasSection = std::ranges::any_of(
            items, [&](const AgendaSectionItem& item) { return bucketOf(item.section) == it.key(); });
        if (!hasSection)
            unplaced.push_back(it.key());
    }
    // QHash iterates in no fixed order, so the leftover buckets are sorted by first day to make
    // the insertions the same every time.
    std::ranges::sort(unplaced, [&](const DateBucket& a, const DateBucket& b) {
        return DateGrouping::firstDay(a, today) < DateGrouping::firstDay(b, today);
    });
    for (const DateBucket& bucket : unplaced) {
        // Rebuilt for each bucket, with one entry per item and an empty one where there is no date
        // bucket, so that the returned index fits items as it stands now. With items of no bucket,
        // day 10 and day 12, an index of 2 puts the new item before day 12, and the next round
        // sees four entries.
        std::vector<std::optional<DateBucket>> placed;
        placed.reserve(items.size());
        for (const AgendaSectionItem& item : items)
            placed.push_back(bucketOf(item.section));
        ListModel::Section section;
        section.id = QStringLiteral("events-") + bucket.id();
        section.kind = ListModel::SectionKind::dateGroup(bucket);
        AgendaSectionItem item{std::move(section), buckets.value(bucket), showsDay(bucket), true};
        items.insert(items.begin() + AgendaMerge::insertionIndex(bucket, placed, today), std::move(item));
    }
    return items;
}
} // namespace

// With today the 10th, a window from the 1st to the 20th gives the 10th to the 20th, one ending on
// the 10th gives that single day, and one ending on the 9th gives none. The window's lower end is
// not looked at.
std::optional<DayRange> AgendaSectionItem::upcomingRange(const DayDate& today,
                                                         const std::optional<DayRange>& window) {
    if (!window || window->upper < today)
        return std::nullopt;
    return DayRange{today, window->upper};
}

QHash<DateBucket, std::vector<AgendaRow>>
AgendaSectionItem::bucketRows(const std::map<DayDate, std::vector<AgendaRow>>& agenda,
                              const std::optional<DayRange>& range, const DayDate& today,
                              const Calendar& calendar) {
    // The empty hash makes mergedInto() return the plain items untouched.
    if (!range)
        return {};
    return AgendaMerge::buckets(agenda, *range, today, calendar);
}

std::vector<AgendaSectionItem> AgendaSectionItem::plain(const std::vector<ListModel::Section>& sections) {
    std::vector<AgendaSectionItem> items;
    items.reserve(sections.size());
    for (const ListModel::Section& section : sections)
        items.push_back(AgendaSectionItem{section});
    return items;
}

// The model must not be null, as it is read at once. Each item refers to its section by model and
// index rather than copying it.
std::vector<AgendaSectionItem> AgendaSectionItem::plain(const std::shared_ptr<const ListModel>& model) {
    std::vector<AgendaSectionItem> items;
    items.reserve(model->sections.size());
    for (size_t index = 0; index < model->sections.size(); ++index)
        items.push_back(AgendaSectionItem{SharedSection(model, index)});
    return items;
}

std::vector<AgendaSectionItem>
AgendaSectionItem::merged(const std::shared_ptr<const ListModel>& model,
                          const QHash<DateBucket, std::vector<AgendaRow>>& buckets, const DayDate& today) {
    return mergedInto(plain(model), buckets, today);
}

std::vector<AgendaSectionItem>
AgendaSectionItem::merged(const std::vector<ListModel::Section>& sections,
                          const QHash<DateBucket, std::vector<AgendaRow>>& buckets, const DayDate& today) {
    return mergedInto(plain(sections), buckets, today);
}

// Events are checked first, so they keep a section on the list even where the section rules would
// hide it. Events-only items pass here too, since they are made only for buckets with rows.
bool AgendaSectionItem::isShown(const AgendaSectionItem& item) {
    return !item.events.empty() || TaskListSectionRules::isShown(item.section);
}

} // namespace vorlenk
