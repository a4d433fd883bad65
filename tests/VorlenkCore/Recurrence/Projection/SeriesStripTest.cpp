/*
 * Checks the strip of entries around one occurrence of a repeating task: done ones before it, the
 * occurrence itself, open ones after it, and days projected or skipped. Small specs are turned
 * into a series by makeStripSeries and listing, SeriesStrip::make combines that with the task on
 * display and today, and describe flattens the result into lines of text to compare. make returns
 * no strip when the task or series does not qualify, but leaves out only the projections when just
 * those cannot be computed. Later tests call slot, date and skippedEntries directly and cover the
 * identity and hashing of entries.
 */
#include "VorlenkCore/Recurrence/Projection/SeriesStrip.h"

#include <QSet>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace vorlenk;

namespace {

const DayDate stripToday{2025, 6, 1}; // a Sunday
// The date expected for an occurrence that has no date at all. It lies after the other dates used
// here, so such an entry sorts last.
constexpr DayDate undated{9999, 12, 31};

using Anchor = RecurrenceRule::DateAnchor;

// Many cases fill this by position, so the order of the fields matters: {"t30", day, true, true}
// is an occurrence both done and trashed.
struct Occurrence {
    const char* id = "";
    std::optional<DayDate> slot{};
    bool done = false;
    bool trashed = false;
    std::optional<DayDate> start{};
    std::optional<DayDate> due{};
};

// Unless a case says otherwise, the series is daily since 2025-05-01, so every day around today is
// a slot and an expected gap comes from the case itself.
struct StripSeriesSpec {
    const char* rrule = "FREQ=DAILY";
    DayDate dtstart{2025, 5, 1};
    Anchor anchor = Anchor::dueDate;
    std::optional<qint64> offset{};
    std::vector<DayDate> exdates{};
    std::vector<Occurrence> occurrences{};
};

// The default template id is the one makeStripSeries gives its template. A task with another id
// belongs to another series and gets no strip.
TaskItem occurrenceTask(const Occurrence& spec, const char* templateId = "tpl") {
    TaskItem task;
    task.id = ID<TaskItem>(spec.id);
    task.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
    // An empty slot is stored as no occurrence date, which leaves the slot to be found from the
    // start or due date.
    task.rare.set(&TaskRareFields::occurrenceDate, spec.slot);
    task.isCompleted = spec.done;
    task.isTrashed = spec.trashed;
    task.startDate = spec.start;
    task.dueDate = spec.due;
    return task;
}

ProjectableSeries makeStripSeries(const StripSeriesSpec& spec) {
    TaskItem templateTask;
    templateTask.id = ID<TaskItem>("tpl");
    templateTask.title = QStringLiteral("Water the plants");
    templateTask.isTemplate = true;
    RecurrenceRule rule;
    rule.rruleString = QString::fromUtf8(spec.rrule);
    rule.dtstart = spec.dtstart;
    rule.dateAnchor = spec.anchor;
    rule.dateOffsetDays = spec.offset;
    rule.exdates = spec.exdates;
    templateTask.rare.set(&TaskRareFields::recurrence, rule);
    std::vector<TaskItem> occurrences;
    for (const Occurrence& occurrence : spec.occurrences)
        occurrences.push_back(occurrenceTask(occurrence));
    return {templateTask, occurrences};
}

// The occurrence on display is listed in its series like every other.
ProjectableSeries listing(StripSeriesSpec spec, const Occurrence& current) {
    // spec is taken by value, so the occurrence is added to a private copy and the case can be
    // used again.
    spec.occurrences.push_back(current);
    return makeStripSeries(spec);
}

const char* kindName(const SeriesStrip::Kind& kind) {
    // Indexed by the position of the alternative held in the kind, so the names must stand in the
    // order of those alternatives. Reordering either would label entries wrongly without any
    // error.
    static const char* const names[] = {"done", "current", "open", "projected", "skipped"};
    return names[kind.value.index()];
}

// "kind id", plus the date when the id does not already end with it, plus the slot when it is not the date.
std::vector<std::string> describe(const SeriesStrip& strip) {
    std::vector<std::string> lines;
    for (const SeriesStrip::Entry& entry : strip.entries) {
        // An open task o02 gives "open o02 2025-06-02". A projected entry already has its day in
        // its id and gives just "projected projected:2025-06-02".
        QString line = QString::fromLatin1(kindName(entry.kind)) + u' ' + entry.id();
        if (!entry.id().endsWith(entry.date.description()))
            line += u' ' + entry.date.description();
        // An absent slot also differs from the date, so it is printed as "slot:none". A line
        // without a slot part therefore means that slot and date are the same day.
        if (entry.slot != entry.date)
            line +=
                QStringLiteral(" slot:") + (entry.slot ? entry.slot->description() : QStringLiteral("none"));
        lines.push_back(line.toStdString());
    }
    return lines;
}

} // namespace

TEST(SeriesStripTest, OnlyLiveOccurrencesOfARunningScheduleSeriesGetAStrip) {
    struct Case {
        const char* name;
        std::function<void(ProjectableSeries&, TaskItem&)> change;
    };
    // The first four cases spoil the series, the last four the task on display.
    const std::vector<Case> cases{
        {"template without rule",
         [](ProjectableSeries& s, TaskItem&) {
             s.templateTask.rare.set(&TaskRareFields::recurrence, std::nullopt);
         }},
        {"repeats after completion",
         [](ProjectableSeries& s, TaskItem&) {
             s.templateTask.rare.edit().recurrence->repeatMode = RecurrenceRule::RepeatMode::onCompletion;
         }},
        {"stopped series",
         [](ProjectableSeries& s, TaskItem&) {
             s.templateTask.rare.edit().recurrence->stoppedAt =
                 QDateTime::fromSecsSinceEpoch(0, QTimeZone::utc());
         }},
        {"trashed template", [](ProjectableSeries& s, TaskItem&) { s.templateTask.isTrashed = true; }},
        {"task without template",
         [](ProjectableSeries&, TaskItem& t) { t.rare.set(&TaskRareFields::templateId, std::nullopt); }},
        {"task of another series",
         [](ProjectableSeries&, TaskItem& t) { t.rare.edit().templateId = ID<TaskItem>("other"); }},
        {"trashed task", [](ProjectableSeries&, TaskItem& t) { t.isTrashed = true; }},
        {"the template itself", [](ProjectableSeries& s, TaskItem& t) { t = s.templateTask; }},
    };
    const Occurrence shown{.id = "c", .slot = DayDate{2025, 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectableSeries series = listing({}, shown);
        // Built apart from the copy listed in the series, so a case that changes the task leaves
        // the listed occurrence as it was.
        TaskItem current = occurrenceTask(shown);
        // The same input gives a strip before the change, which shows that the change alone causes
        // the refusal below.
        ASSERT_TRUE(SeriesStrip::make(series, current, stripToday));
        c.change(series, current);
        EXPECT_FALSE(SeriesStrip::make(series, current, stripToday));
    }
}

// At most the last three done entries stand before the current one and at most five open or
// projected ones after it. Open tasks are taken first and projections only fill what is left: two
// open leave room for three projected, while six open lose the last, 2025-06-07, and leave room
// for none. Projection resumes after today or the latest occurrence, whichever is later, and
// trashed occurrences count for that although they are not shown.
TEST(SeriesStripTest, DoneBeforeCurrentThenOpenToppedUpWithProjections) {
    struct Case {
        const char* name;
        StripSeriesSpec series;
        Occurrence current;
        std::vector<std::string> expected;
    };
    // Entries after the current one are sorted by date, with an open one before a projection of
    // the same day and B before b, as in their byte values. An undated current entry counts as
    // 9999-12-31, so the open task of 2025-06-02 is not after it and is left out, yet it still
    // moves the first projection to 2025-06-03. With three lead days, slot 2025-06-05 is the first
    // whose start, 2025-06-02, lies after today. COUNT=7 from 2025-05-28 ends on 2025-06-03, and
    // the UNTIL day itself is still a slot.
    const std::vector<Case> cases{
        {"only the last three done, oldest first",
         {.occurrences = {{"d26", DayDate{2025, 5, 26}, true},
                          {"d27", DayDate{2025, 5, 27}, true},
                          {"d29", DayDate{2025, 5, 29}, true},
                          {"d28", DayDate{2025, 5, 28}, true},
                          {"d30", DayDate{2025, 5, 30}, true}}},
         {"c", DayDate{2025, 5, 31}},
         {"done d28 2025-05-28", "done d29 2025-05-29", "done d30 2025-05-30", "current c 2025-05-31",
          // Ghosts show after today only.
          "projected projected:2025-06-02", "projected projected:2025-06-03",
          "projected projected:2025-06-04", "projected projected:2025-06-05",
          "projected projected:2025-06-06"}},
        {"open before and completed after the current one are left out",
         {.occurrences = {{"o29", DayDate{2025, 5, 29}},
                          {"d30", DayDate{2025, 5, 30}, true},
                          {"d02", DayDate{2025, 6, 2}, true},
                          {"o03", DayDate{2025, 6, 3}}}},
         {"c", DayDate{2025, 5, 31}},
         {"done d30 2025-05-30", "current c 2025-05-31", "open o03 2025-06-03",
          "projected projected:2025-06-04", "projected projected:2025-06-05",
          "projected projected:2025-06-06", "projected projected:2025-06-07"}},
        {"two open, three projected after the latest occurrence",
         {.occurrences = {{"o02", DayDate{2025, 6, 2}}, {"o03", DayDate{2025, 6, 3}}}},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "open o02 2025-06-02", "open o03 2025-06-03",
          "projected projected:2025-06-04", "projected projected:2025-06-05",
          "projected projected:2025-06-06"}},
        {"six open: the first five, no projection",
         {.occurrences = {{"o07", DayDate{2025, 6, 7}},
                          {"o02", DayDate{2025, 6, 2}},
                          {"o03", DayDate{2025, 6, 3}},
                          {"o04", DayDate{2025, 6, 4}},
                          {"o05", DayDate{2025, 6, 5}},
                          {"o06", DayDate{2025, 6, 6}}}},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "open o02 2025-06-02", "open o03 2025-06-03", "open o04 2025-06-04",
          "open o05 2025-06-05", "open o06 2025-06-06"}},
        {"a completed current entry still stands between done and open",
         {.occurrences = {{"d31", DayDate{2025, 5, 31}, true}, {"o02", DayDate{2025, 6, 2}}}},
         {"c", DayDate{2025, 6, 1}, true},
         {"done d31 2025-05-31", "current c 2025-06-01", "open o02 2025-06-02",
          "projected projected:2025-06-03", "projected projected:2025-06-04",
          "projected projected:2025-06-05", "projected projected:2025-06-06"}},
        {"trashed occurrences are not shown but projection resumes after them",
         {.occurrences = {{"t30", DayDate{2025, 5, 30}, true, true},
                          {"t04", DayDate{2025, 6, 4}, false, true}}},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "projected projected:2025-06-05", "projected projected:2025-06-06",
          "projected projected:2025-06-07", "projected projected:2025-06-08",
          "projected projected:2025-06-09"}},
        {"equal dates order by id bytes; an open one before the current date is not shown",
         {.anchor = Anchor::startDate,
          .occurrences = {{"b", {}, false, false, {}, DayDate{2025, 6, 3}},
                          {"B", {}, false, false, {}, DayDate{2025, 6, 3}},
                          {"a", {}, false, false, {}, DayDate{2025, 5, 3}}}},
         {"c", DayDate{2025, 6, 1}},
         // Start-anchored: due dates are no slots, so projection resumes after the current slot.
         {"current c 2025-06-01", "projected projected:2025-06-02", "open B 2025-06-03 slot:none",
          "open b 2025-06-03 slot:none", "projected projected:2025-06-03", "projected projected:2025-06-04"}},
        {"an occurrence without any date sorts last",
         {.occurrences = {{"none"}, {"o02", DayDate{2025, 6, 2}}}},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "open o02 2025-06-02", "projected projected:2025-06-03",
          "projected projected:2025-06-04", "projected projected:2025-06-05",
          "open none 9999-12-31 slot:none"}},
        {"a current entry without a date still comes first, with nothing after it but projections",
         {.occurrences = {{"d31", DayDate{2025, 5, 31}, true}, {"o02", DayDate{2025, 6, 2}}}},
         {"c"},
         {"done d31 2025-05-31", "current c 9999-12-31 slot:none", "projected projected:2025-06-03",
          "projected projected:2025-06-04", "projected projected:2025-06-05",
          "projected projected:2025-06-06", "projected projected:2025-06-07"}},
        {"due lead days push the first projection out; entries are dated by slot",
         {.offset = 3},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "projected projected:2025-06-05", "projected projected:2025-06-06",
          "projected projected:2025-06-07", "projected projected:2025-06-08",
          "projected projected:2025-06-09"}},
        {"COUNT ends the projection",
         {.rrule = "FREQ=DAILY;COUNT=7",
          .dtstart = {2025, 5, 28},
          .occurrences = {{"o02", DayDate{2025, 6, 2}}}},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "open o02 2025-06-02", "projected projected:2025-06-03"}},
        {"UNTIL ends the projection",
         {.rrule = "FREQ=DAILY;UNTIL=20250604", .occurrences = {{"o02", DayDate{2025, 6, 2}}}},
         {"c", DayDate{2025, 6, 1}},
         {"current c 2025-06-01", "open o02 2025-06-02", "projected projected:2025-06-03",
          "projected projected:2025-06-04"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SeriesStrip> strip =
            SeriesStrip::make(listing(c.series, c.current), occurrenceTask(c.current), stripToday);
        // An assertion that ends the test, because the checks below read through the optional.
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->templateId, ID<TaskItem>("tpl"));
        // Compares the full list of lines, so an extra entry or a wrong order fails as surely as
        // an absent one.
        EXPECT_EQ(describe(*strip), c.expected);
    }
}

TEST(SeriesStripTest, ExceptionDaysOnSlotsInterleaveWithTheFollowingEntries) {
    // Weekly on Mondays from 2025-05-05; today is Sunday 2025-06-01.
    const StripSeriesSpec weekly{.rrule = "FREQ=WEEKLY", .dtstart = {2025, 5, 5}};
    // The current occurrence lies on the Monday after today, so it is its slot and not today that
    // sets the first projection, 2025-06-09.
    const Occurrence shown{"c", DayDate{2025, 6, 2}};
    struct Case {
        const char* name;
        std::vector<DayDate> exdates;
        std::vector<Occurrence> occurrences;
        std::vector<std::string> expected;
    };
    // Skipped days do not use up the five places after the current entry: the first case shows
    // five projections plus one skipped Monday. They need the last projection as an outer limit,
    // so 2025-07-21 is dropped because the projections end on 2025-07-14. They must also come
    // after the latest occurrence. A trashed one on 2025-06-23 therefore hides the skipped
    // 2025-06-16, and in the last case five open tasks leave no projection and the latest of them
    // lies well past the skipped day.
    const std::vector<Case> cases{
        {"a skipped Monday two weeks ahead sits among the projections",
         // Before today, not a Monday, and beyond the last projection: none of these show.
         {{2025, 5, 26}, {2025, 6, 16}, {2025, 6, 18}, {2025, 7, 21}},
         {},
         {"current c 2025-06-02", "projected projected:2025-06-09", "skipped skipped:2025-06-16",
          "projected projected:2025-06-23", "projected projected:2025-06-30",
          "projected projected:2025-07-07", "projected projected:2025-07-14"}},
        {"a skipped Monday not after the latest occurrence is not shown, trashed ones included",
         {{2025, 6, 16}},
         {{"t23", DayDate{2025, 6, 23}, false, true}},
         {"current c 2025-06-02", "projected projected:2025-06-30", "projected projected:2025-07-07",
          "projected projected:2025-07-14", "projected projected:2025-07-21",
          "projected projected:2025-07-28"}},
        {"a skipped Monday between written occurrences is not shown",
         {{2025, 6, 16}},
         {{"o09", DayDate{2025, 6, 9}},
          {"o23", DayDate{2025, 6, 23}},
          {"o30", DayDate{2025, 6, 30}},
          {"o07", DayDate{2025, 7, 7}},
          {"o14", DayDate{2025, 7, 14}}},
         {"current c 2025-06-02", "open o09 2025-06-09", "open o23 2025-06-23", "open o30 2025-06-30",
          "open o07 2025-07-07", "open o14 2025-07-14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy of the weekly spec for each case, so exception days and occurrences do not
        // pile up.
        StripSeriesSpec spec = weekly;
        spec.exdates = c.exdates;
        spec.occurrences = c.occurrences;
        const std::optional<SeriesStrip> strip =
            SeriesStrip::make(listing(spec, shown), occurrenceTask(shown), stripToday);
        ASSERT_TRUE(strip);
        EXPECT_EQ(describe(*strip), c.expected);
    }

    // A skipped slot still counts against COUNT: 2025-05-28 to 2025-06-03 with 2025-06-02 left out.
    StripSeriesSpec counted{
        .rrule = "FREQ=DAILY;COUNT=7", .dtstart = {2025, 5, 28}, .exdates = {{2025, 6, 2}}};
    const Occurrence first{"c", DayDate{2025, 6, 1}};
    const std::optional<SeriesStrip> strip =
        SeriesStrip::make(listing(counted, first), occurrenceTask(first), stripToday);
    ASSERT_TRUE(strip);
    // There is room for five projections but only one is left, since 2025-06-03 is the seventh and
    // last slot of the rule. Had the skipped day not been counted, 2025-06-04 would follow.
    EXPECT_EQ(describe(*strip),
              (std::vector<std::string>{"current c 2025-06-01", "skipped skipped:2025-06-02",
                                        "projected projected:2025-06-03"}));
}

TEST(SeriesStripTest, WhatTheProjectionCannotComputeIsLeftOut) {
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> change;
        // Part of each case because one of them needs a today that is no calendar day.
        DayDate today;
        std::vector<std::string> expected;
    };
    // Done, current and open entries are read from stored tasks and need no computed slots, so
    // they remain when the projection fails. All cases expect this same list.
    const std::vector<std::string> unprojected{"done d31 2025-05-31", "current c 2025-06-01",
                                               "open o02 2025-06-02"};
    const std::vector<Case> cases{
        {"creation pending", [](TaskItem& t) { t.ruleCreatePending = true; }, stripToday, unprojected},
        {"no dtstart", [](TaskItem& t) { t.rare.edit().recurrence->dtstart.reset(); }, stripToday,
         unprojected},
        {"unreadable rule text",
         [](TaskItem& t) { t.rare.edit().recurrence->rruleString = QStringLiteral("FREQ=HOURLY"); },
         stripToday, unprojected},
        {"today is no calendar day", [](TaskItem&) {}, DayDate{2025, 2, 30}, unprojected},
        {"negative offset", [](TaskItem& t) { t.rare.edit().recurrence->dateOffsetDays = -1; }, stripToday,
         unprojected},
    };
    const Occurrence shown{"c", DayDate{2025, 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectableSeries series = listing(
            {.occurrences = {{"d31", DayDate{2025, 5, 31}, true}, {"o02", DayDate{2025, 6, 2}}}}, shown);
        // Only the template is changed. Unlike a stopped or trashed series, which gets no strip at
        // all, these still get one with the projections left out.
        c.change(series.templateTask);
        const std::optional<SeriesStrip> strip = SeriesStrip::make(series, occurrenceTask(shown), c.today);
        ASSERT_TRUE(strip);
        EXPECT_EQ(describe(*strip), c.expected);
    }
}

// The series read may not list the task on display yet (or ever, for a stale read): it still counts
// as written, so nothing is projected onto or before its slot.
TEST(SeriesStripTest, CurrentTaskMissingFromTheSeriesIsNotProjectedAgain) {
    // The listed occurrences end on 2025-05-30. If the task on display were not counted,
    // projection would begin right after today, pass over the exception on 2025-06-02 and offer
    // 2025-06-03, the very day being shown.
    const ProjectableSeries series = makeStripSeries(
        {.exdates = {{2025, 6, 2}, {2025, 6, 5}}, .occurrences = {{"d30", DayDate{2025, 5, 30}, true}}});
    const std::optional<SeriesStrip> strip =
        SeriesStrip::make(series, occurrenceTask({"c", DayDate{2025, 6, 3}}), stripToday);
    ASSERT_TRUE(strip);
    // The exception on 2025-06-02 is not after the current slot and stays out, while the one on
    // 2025-06-05 shows between the projections and costs none of the five.
    EXPECT_EQ(describe(*strip),
              (std::vector<std::string>{"done d30 2025-05-30", "current c 2025-06-03",
                                        "projected projected:2025-06-04", "skipped skipped:2025-06-05",
                                        "projected projected:2025-06-06", "projected projected:2025-06-07",
                                        "projected projected:2025-06-08", "projected projected:2025-06-09"}));

    // Listed or not, the same strip.
    EXPECT_EQ(SeriesStrip::make(listing({.exdates = {{2025, 6, 2}, {2025, 6, 5}},
                                         .occurrences = {{"d30", DayDate{2025, 5, 30}, true}}},
                                        {"c", DayDate{2025, 6, 3}}),
                                occurrenceTask({"c", DayDate{2025, 6, 3}}), stripToday),
              strip);
}

TEST(SeriesStripTest, SlotAndDateOfAnOccurrence) {
    struct Case {
        const char* name;
        Occurrence occurrence;
        Anchor anchor;
        std::optional<DayDate> slot;
        DayDate date;
    };
    // Four different days, so a result tells which field it was taken from. The last is no
    // calendar day.
    const DayDate a{2025, 6, 10}, start{2025, 6, 8}, due{2025, 6, 12}, invalid{2025, 2, 30};
    // The slot is the occurrence date or, without one, the date the anchor names, and it must be a
    // real day; the other date is not used as a substitute. The date of an entry is more lenient:
    // it is the slot if there is one, otherwise whichever of due and start is stored, even an
    // unreal one. That is why 30 February as a due date gives no slot but is still returned as the
    // date.
    const std::vector<Case> cases{
        {"occurrence date wins", {.slot = a, .start = start, .due = due}, Anchor::startDate, a, a},
        {"start anchor takes the start", {.start = start, .due = due}, Anchor::startDate, start, start},
        {"due anchor takes the due date", {.start = start, .due = due}, Anchor::dueDate, due, due},
        {"start anchor without start: dated by due", {.due = due}, Anchor::startDate, {}, due},
        {"due anchor without due: dated by start", {.start = start}, Anchor::dueDate, {}, start},
        // An unreal slot is no slot; the fallbacks are taken as stored.
        {"invalid occurrence date", {.slot = invalid, .start = start}, Anchor::dueDate, {}, start},
        {"invalid due date kept as the date", {.due = invalid}, Anchor::dueDate, {}, invalid},
        {"no dates at all", {}, Anchor::dueDate, {}, undated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the anchor is set. Slot and date can be read without a rule text or a first day, so
        // they also work for a series that cannot be projected.
        RecurrenceRule rule;
        rule.dateAnchor = c.anchor;
        const TaskItem task = occurrenceTask(c.occurrence);
        EXPECT_EQ(SeriesStrip::slot(task, rule), c.slot);
        EXPECT_EQ(SeriesStrip::date(task, rule), c.date);
    }
}

TEST(SeriesStripTest, SkippedEntriesNeedABoundAReadableRuleAndASlot) {
    // Weekly on Mondays from 2025-05-05.
    const ProjectableSeries base =
        makeStripSeries({.rrule = "FREQ=WEEKLY",
                         .dtstart = {2025, 5, 5},
                         .exdates = {{2025, 6, 9}, {2025, 6, 16}, {2025, 6, 17}, {2025, 6, 23}},
                         .occurrences = {{"o02", DayDate{2025, 6, 2}}}});
    // The bound is itself a skipped Monday and is not expected in any result, which shows that
    // days must lie strictly before it.
    const std::optional<DayDate> bound = DayDate{2025, 6, 23};
    struct Case {
        const char* name;
        // The rule is passed beside the series, so a case can change it without touching the
        // template.
        std::function<void(RecurrenceRule&, ProjectableSeries&)> change;
        std::optional<DayDate> before;
        std::vector<DayDate> expected;
    };
    // From the four exception days, the first case loses 2025-06-17 for being a Tuesday and
    // 2025-06-23 for standing on the bound. Without a bound, or with a rule whose slots cannot be
    // worked out, the result is empty.
    const std::vector<Case> cases{
        {"Mondays before the bound",
         [](RecurrenceRule&, ProjectableSeries&) {},
         bound,
         {{2025, 6, 9}, {2025, 6, 16}}},
        {"no bound", [](RecurrenceRule&, ProjectableSeries&) {}, std::nullopt, {}},
        {"no dtstart", [](RecurrenceRule& r, ProjectableSeries&) { r.dtstart.reset(); }, bound, {}},
        {"dtstart no calendar day",
         [](RecurrenceRule& r, ProjectableSeries&) {
             r.dtstart = DayDate{2025, 2, 30};
         },
         bound,
         {}},
        {"unreadable rule",
         [](RecurrenceRule& r, ProjectableSeries&) { r.rruleString = QStringLiteral("FREQ=NEVER"); },
         bound,
         {}},
        {"not after the latest occurrence, trashed included",
         [](RecurrenceRule&, ProjectableSeries& s) {
             // The trashed occurrence stands on 2025-06-09 itself, so a skipped day equal to the
             // latest occurrence is left out too; only later ones remain.
             s.occurrences.push_back(occurrenceTask({"t", DayDate{2025, 6, 9}, false, true}));
         },
         bound,
         {{2025, 6, 16}}},
        {"stored order is kept",
         [](RecurrenceRule& r, ProjectableSeries&) {
             // Skipped days come back in the order they are stored, so a caller that needs them by
             // date has to sort them.
             r.exdates = {{2025, 6, 16}, {2025, 6, 9}};
         },
         bound,
         {{2025, 6, 16}, {2025, 6, 9}}},
        {"an unreal greatest candidate gives none",
         [](RecurrenceRule& r, ProjectableSeries&) {
             // June has 30 days. The bound moves to 2025-07-01 so that 2025-06-31 stays below it
             // and is the greatest candidate. Being unreal it empties the whole result, the valid
             // 2025-06-09 included.
             r.exdates = {{2025, 6, 31}, {2025, 6, 9}};
         },
         DayDate{2025, 7, 1},
         {}},
        {"an UNTIL before the candidates gives none",
         [](RecurrenceRule& r, ProjectableSeries&) {
             // The last day is set in its own field while the rule text stays as it was, so
             // skippedEntries must honour that field as well.
             r.until = DayDate{2025, 6, 2};
         },
         bound,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectableSeries series = base;
        // A copy of the template's rule. The template in the series keeps the old one, so the
        // changes take effect only through the rule passed as an argument.
        RecurrenceRule rule = *series.templateTask.rare->recurrence;
        c.change(rule, series);
        std::vector<DayDate> days;
        for (const SeriesStrip::Entry& entry :
             SeriesStrip::skippedEntries(rule, series, stripToday, c.before)) {
            EXPECT_EQ(entry.kind, SeriesStrip::Kind::skipped());
            // A skipped entry has no task with dates of its own, so its day serves as both slot
            // and date.
            EXPECT_EQ(entry.slot, entry.date);
            days.push_back(entry.date);
        }
        EXPECT_EQ(days, c.expected);
    }
    // Exception days before today are history.
    const RecurrenceRule rule = *base.templateTask.rare->recurrence;
    // With today at 2025-06-10 the skipped 2025-06-09 is past and 2025-06-23 stands on the bound,
    // which leaves only 2025-06-16.
    EXPECT_EQ(SeriesStrip::skippedEntries(rule, base, DayDate{2025, 6, 10}, bound).size(), 1u);
}

TEST(SeriesStripTest, EntryIdentityEqualityAndHash) {
    const DayDate day{2025, 7, 1};
    // The three entries share slot and date, so what tells them apart below is their kind alone.
    const SeriesStrip::Entry open{SeriesStrip::Kind::open("t1"), day, day};
    const SeriesStrip::Entry projected{SeriesStrip::Kind::projected(), day, day};
    const SeriesStrip::Entry skipped{SeriesStrip::Kind::skipped(), day, day};
    EXPECT_EQ(open.id(), QStringLiteral("t1"));
    // Entries backed by a task use its id as it is, whatever their slot and date; here there is no
    // slot and the date is the undated one.
    EXPECT_EQ(SeriesStrip::Entry({SeriesStrip::Kind::done("t2"), {}, undated}).id(), QStringLiteral("t2"));
    EXPECT_EQ(SeriesStrip::Entry({SeriesStrip::Kind::current("t3"), {}, undated}).id(), QStringLiteral("t3"));
    // Projected and skipped entries have no task, so their id is made from the kind and the date.
    // The prefix keeps the two apart on the same day.
    EXPECT_EQ(projected.id(), QStringLiteral("projected:2025-07-01"));
    EXPECT_EQ(skipped.id(), QStringLiteral("skipped:2025-07-01"));

    // Same id text, different case or payload or slot: different entries.
    const std::vector<SeriesStrip::Entry> distinct{
        open,
        {SeriesStrip::Kind::done("t1"), day, day},
        {SeriesStrip::Kind::current("t1"), day, day},
        {SeriesStrip::Kind::open("t2"), day, day},
        {SeriesStrip::Kind::open("t1"), std::nullopt, day},
        {SeriesStrip::Kind::open("t1"), day, day.addingDays(1)},
        projected,
        skipped,
    };
    QSet<SeriesStrip::Entry> set;
    for (size_t i = 0; i < distinct.size(); ++i) {
        // Compares every pair both ways round, and each entry with itself: only the same position
        // may be equal.
        for (size_t j = 0; j < distinct.size(); ++j)
            EXPECT_EQ(distinct[i] == distinct[j], i == j) << i << " " << j;
        set.insert(distinct[i]);
    }
    // QSet merges entries that are equal, so all eight remain only if equality separates them. Two
    // of them may share a hash value without harm.
    EXPECT_EQ(set.size(), qsizetype(distinct.size()));
    // Equal entries must have equal hashes, or a lookup in a QSet could fail to find one that is
    // there. The entry is built anew to rule out any reliance on identity.
    EXPECT_EQ(qHash(SeriesStrip::Entry{SeriesStrip::Kind::open("t1"), day, day}), qHash(open));

    const SeriesStrip strip{"tpl", {open, projected}};
    // The same rule holds for a whole strip: one built separately from equal parts must hash
    // alike.
    EXPECT_EQ(qHash(strip), qHash(SeriesStrip{"tpl", {open, projected}}));
    // The order of the entries is part of a strip's value, and so is the template id in the check
    // after this one.
    EXPECT_NE(strip, (SeriesStrip{"tpl", {projected, open}}));
    EXPECT_NE(strip, (SeriesStrip{"other", {open, projected}}));
}
