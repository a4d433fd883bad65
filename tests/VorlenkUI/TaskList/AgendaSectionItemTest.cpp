/*
 * Checks how calendar events are placed among the sections of a task list. The loaded window is
 * first limited to the days from today on, the events in that range are sorted into date buckets,
 * and the buckets are then merged with the list's own sections. Two further tests cover which
 * sections are shown and how an event's time reads. Today and the calendar are fixed here, so the
 * results don't depend on the machine's date or time zone.
 */
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"

#include "VorlenkUI/TaskList/TaskListEntries.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const DayDate today{2024, 6, 1};
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);

// Builds one row of an event on one day. Without a timing the row is all-day, and the event's
// all-day flag follows from the timing, so the two can't disagree.
AgendaRow event(const char* title, const DayDate& day, AgendaRow::Timing timing = AgendaRow::AllDay{}) {
    AgendaRow row;
    row.event.eventIdentifier = QString::fromUtf8(title);
    // The day is part of the id, so one event shown on several days gets a distinct id for each.
    row.event.id = row.event.eventIdentifier + QStringLiteral("@") + day.description();
    row.event.title = QString::fromUtf8(title);
    row.event.isAllDay = std::holds_alternative<AgendaRow::AllDay>(timing);
    row.event.colorHex = QStringLiteral("#3B82F6");
    row.day = day;
    row.timing = timing;
    return row;
}

ListModel::Section section(const QString& id, ListModel::SectionKind kind, int rows = 0) {
    ListModel::Section s;
    s.id = id;
    s.kind = std::move(kind);
    for (int i = 0; i < rows; ++i) {
        TaskItem task;
        // The section id followed by the row number: "d4" with two rows gives tasks "d40" and
        // "d41".
        task.id = ID<TaskItem>(id + QString::number(i));
        s.rows.push_back(ListRow::task(task));
    }
    return s;
}

// The range always starts today, even when the window starts later: with a window of 3 to 9 June,
// today being 1 June, it is 1 to 9 June. The last day is included, so a window ending today still
// leaves a range of one day.
TEST(AgendaSectionItemTest, TheUpcomingRangeRunsFromTodayToTheWindowsEndAndIsEmptyAfterIt) {
    const struct {
        const char* name;
        std::optional<DayRange> window;
        std::optional<DayRange> range;
    } cases[] = {
        {"no window loaded", std::nullopt, std::nullopt},
        {"today inside", DayRange{DayDate{2024, 5, 31}, DayDate{2024, 6, 14}},
         DayRange{today, DayDate{2024, 6, 14}}},
        {"today is the last day", DayRange{DayDate{2024, 5, 19}, today}, DayRange{today, today}},
        {"today before the window", DayRange{DayDate{2024, 6, 3}, DayDate{2024, 6, 9}},
         DayRange{today, DayDate{2024, 6, 9}}},
        // A window loaded before midnight and not yet reloaded: nothing, rather than a backwards range.
        {"today after the end", DayRange{DayDate{2024, 5, 17}, DayDate{2024, 5, 31}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AgendaSectionItem::upcomingRange(today, c.window), c.range);
    }
    // The agenda has a row for today in both checks; only the missing range makes the first result
    // empty.
    const std::map<DayDate, std::vector<AgendaRow>> agenda{{today, {event("Swim", today)}}};
    EXPECT_TRUE(AgendaSectionItem::bucketRows(agenda, std::nullopt, today, berlin).isEmpty());
    EXPECT_EQ(AgendaSectionItem::bucketRows(agenda, DayRange{today, today}, today, berlin)
                  .value(DateBucket::day(today))
                  .size(),
              1u);
}

TEST(AgendaSectionItemTest, EventsJoinTheirDaysSectionOrStandAloneInBucketOrder) {
    const DayDate second{2024, 6, 2}, third{2024, 6, 3}, fourth{2024, 6, 4};
    const std::vector<ListModel::Section> sections{
        section(QStringLiteral("d2"), ListModel::SectionKind::dateGroup(DateBucket::day(second)), 1),
        section(QStringLiteral("d4"), ListModel::SectionKind::dateGroup(DateBucket::day(fourth)), 2),
        section(QStringLiteral("week"), ListModel::SectionKind::dateGroup(DateBucket::nextWeek()), 1),
    };
    // Without events the merge must give the same items as the plain conversion.
    EXPECT_EQ(AgendaSectionItem::merged(sections, {}, today), AgendaSectionItem::plain(sections));

    // A QHash keeps no order, so the order of the items has to come from the merge itself.
    QHash<DateBucket, std::vector<AgendaRow>> buckets;
    buckets.insert(DateBucket::later(), {event("Conference", DayDate{2024, 9, 2})});
    buckets.insert(DateBucket::day(third), {event("Dentist", third)});
    buckets.insert(DateBucket::day(second), {event("Swim", second), event("Call", second)});
    buckets.insert(DateBucket::nextWeek(), {event("Trip", DayDate{2024, 6, 9})});
    const std::vector<AgendaSectionItem> items = AgendaSectionItem::merged(sections, buckets, today);
    // The events of 2 June and of next week join sections that exist. 3 June and later have none,
    // so each gets an events-only section, with an id made from its bucket, placed where the
    // bucket belongs: 3 June falls between d2 and d4. The day is shown where a bucket can span
    // several days.
    const struct {
        QString id;
        qsizetype events;
        bool showsDay, eventsOnly;
    } expected[] = {
        {"d2", 2, false, false},  {"events-day:2024-06-03", 1, false, true}, {"d4", 0, false, false},
        {"week", 1, true, false}, {"events-later", 1, true, true},
    };
    // Stops here on a mismatch, as the loop indexes the expected table by the number of items.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(expected[i].id.toStdString());
        EXPECT_EQ(items[i].section->id, expected[i].id);
        EXPECT_EQ(qsizetype(items[i].events.size()), expected[i].events);
        EXPECT_EQ(items[i].showsDay, expected[i].showsDay);
        EXPECT_EQ(items[i].eventsOnly, expected[i].eventsOnly);
    }
    // Events within a bucket keep the order they were given in: Swim before Call.
    EXPECT_EQ(items[0].events.front().event.title, QStringLiteral("Swim"));
}

TEST(AgendaSectionItemTest, BareSectionsShowOnlyWithRowsOrEvents) {
    const auto flat = [](int rows, bool collapsed) {
        ListModel::Section s = section(QStringLiteral("main"), ListModel::SectionKind::flat(), rows);
        s.isCollapsed = collapsed;
        return s;
    };
    // A flat section needs something to show: rows while it isn't collapsed, or events. A date
    // group is shown even when it has neither.
    const struct {
        const char* name;
        AgendaSectionItem item;
        bool shown;
    } cases[] = {
        {"empty flat", {flat(0, false)}, false},
        {"flat with rows", {flat(1, false)}, true},
        {"collapsed flat with rows", {flat(1, true)}, false},
        {"empty flat with events", {flat(0, false), {event("Swim", today)}}, true},
        {"empty date group",
         {section(QStringLiteral("d"), ListModel::SectionKind::dateGroup(DateBucket::day(today)))},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AgendaSectionItem::isShown(c.item), c.shown);
    }
}

TEST(AgendaSectionItemTest, AnEventSaysWhenItHappensOnItsDay) {
    // A fixed locale, so the expected texts don't depend on the settings of the machine.
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    // Berlin is two hours ahead of UTC in June, so this instant is passed in as 07:30 UTC. The
    // text reads 09:30 only if it is converted to the calendar's time zone.
    const QDateTime nine(QDate(2024, 6, 1), QTime(9, 30), QTimeZone("Europe/Berlin"));
    const struct {
        const char* name;
        AgendaRow::Timing timing;
        const char* text;
    } cases[] = {
        {"all day", AgendaRow::AllDay{}, "All day"},
        {"starts", AgendaRow::Starts{nine.toUTC()}, "09:30"},
        {"ends today", AgendaRow::Until{nine.toUTC()}, "Until 09:30"},
        {"runs through", AgendaRow::Continues{}, "Continues"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskListEntries::eventTimeText(event("Swim", today, c.timing), berlin, locale),
                  QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace vorlenk::test
