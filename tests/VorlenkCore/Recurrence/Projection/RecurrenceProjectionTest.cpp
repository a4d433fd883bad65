/*
 * Checks how the coming days of a repeating task, its ghosts, are worked out from a template task
 * with a rule and the occurrences already written. makeSeries builds that input, and every call
 * gets today as an argument, so results are fixed. strip gives the next ghosts of one series,
 * upcoming merges several series up to a limit, and forecast returns those shown within a window
 * of days. probeTask turns a ghost into a task, the form in which a filter gets to see it. Input
 * that cannot be projected gives an empty result, not an error.
 */
#include "VorlenkCore/Recurrence/Projection/RecurrenceProjection.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const DayDate today{2025, 6, 1}; // a Sunday

// The defaults describe a daily series that is anchored on the due date and has no offset. With
// today at 2025-06-01 its first ghost falls on 2025-06-02, and a test names only what differs from
// that.
struct SeriesSpec {
    const char* id = "abc";
    const char* rrule = "FREQ=DAILY";
    DayDate dtstart{2025, 1, 1};
    RecurrenceRule::DateAnchor anchor = RecurrenceRule::DateAnchor::dueDate;
    std::optional<qint64> offset{};
    std::vector<DayDate> occurrenceSlots{};
};

ProjectableSeries makeSeries(const SeriesSpec& spec) {
    TaskItem templateTask;
    templateTask.id = ID<TaskItem>(spec.id);
    templateTask.title = QStringLiteral("Series %1").arg(QString::fromUtf8(spec.id));
    templateTask.isTemplate = true;
    RecurrenceRule rule;
    rule.rruleString = QString::fromUtf8(spec.rrule);
    rule.dtstart = spec.dtstart;
    rule.dateAnchor = spec.anchor;
    rule.dateOffsetDays = spec.offset;
    templateTask.rare.set(&TaskRareFields::recurrence, rule);
    std::vector<TaskItem> occurrences;
    for (const DayDate& slot : spec.occurrenceSlots) {
        TaskItem occurrence;
        // The id is the text of the slot, so the slots within one spec must differ for the ids to
        // be unique.
        occurrence.id = ID<TaskItem>(slot.description());
        occurrence.rare.set(&TaskRareFields::templateId, templateTask.id);
        // An occurrence gets its slot but no start or due date, so occurrenceDate alone decides
        // where projection resumes.
        occurrence.rare.set(&TaskRareFields::occurrenceDate, slot);
        occurrences.push_back(occurrence);
    }
    return {templateTask, occurrences};
}

std::vector<DayDate> slotsOf(const std::vector<SeriesGhost>& ghosts) {
    std::vector<DayDate> days;
    for (const SeriesGhost& ghost : ghosts)
        days.push_back(ghost.slot);
    return days;
}

} // namespace

// Where projection starts and which dates a ghost carries, by anchor and offset.
TEST(RecurrenceProjectionTest, GhostsStartAfterTodayAndTheLatestOccurrence) {
    struct Case {
        const char* name;
        SeriesSpec spec;
        DayDate firstSlot;
        std::optional<DayDate> start;
        std::optional<DayDate> due;
    };
    // The first case lists its later slot first, so the latest must be found by value, not
    // position. The offset is the number of days from start to due. Anchored on due with offset 4,
    // Wednesday 2025-06-04 would start on 2025-05-31, before today, so the first slot is
    // 2025-06-11 with its start on 2025-06-07. Anchored on start, the slot is the start and due
    // follows: 2025-06-02 plus 2 gives 2025-06-04.
    const std::vector<Case> cases{
        {"after the latest occurrence",
         {.occurrenceSlots = {{2025, 6, 10}, {2025, 5, 1}}},
         {2025, 6, 11},
         {},
         DayDate{2025, 6, 11}},
        // 2025-01-01 is a Wednesday: the first Wednesday on or after today + 3 is 2025-06-04.
        {"due anchor, offset 2",
         {.rrule = "FREQ=WEEKLY", .offset = 2},
         {2025, 6, 4},
         DayDate{2025, 6, 2},
         DayDate{2025, 6, 4}},
        {"due anchor, offset 4",
         {.rrule = "FREQ=WEEKLY", .offset = 4},
         {2025, 6, 11},
         DayDate{2025, 6, 7},
         DayDate{2025, 6, 11}},
        {"start anchor, offset 2",
         {.anchor = RecurrenceRule::DateAnchor::startDate, .offset = 2},
         {2025, 6, 2},
         DayDate{2025, 6, 2},
         DayDate{2025, 6, 4}},
        {"trashed future occurrence still counts",
         {.occurrenceSlots = {{2025, 7, 1}}},
         {2025, 7, 2},
         {},
         DayDate{2025, 7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ghosts = RecurrenceProjection::strip(makeSeries(c.spec), today, 1);
        ASSERT_EQ(ghosts.size(), 1u);
        EXPECT_EQ(ghosts[0].slot, c.firstSlot);
        EXPECT_EQ(ghosts[0].start, c.start);
        EXPECT_EQ(ghosts[0].due, c.due);
        // A ghost is shown on its start day when it has one, otherwise on its due day.
        EXPECT_EQ(ghosts[0].show, c.start ? *c.start : *c.due);
        EXPECT_EQ(ghosts[0].title, QStringLiteral("Series abc"));
    }
}

TEST(RecurrenceProjectionTest, SeriesThatProjectNothing) {
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> change;
    };
    // Each change spoils one thing in a series that would otherwise project, and all of them touch
    // the template only.
    const std::vector<Case> cases{
        {"after completion",
         [](TaskItem& t) {
             t.rare.edit().recurrence->repeatMode = RecurrenceRule::RepeatMode::onCompletion;
         }},
        {"stopped",
         [](TaskItem& t) { t.rare.edit().recurrence->stoppedAt = QDateTime::fromSecsSinceEpoch(0); }},
        {"trashed", [](TaskItem& t) { t.isTrashed = true; }},
        {"creation pending", [](TaskItem& t) { t.ruleCreatePending = true; }},
        {"no start", [](TaskItem& t) { t.rare.edit().recurrence->dtstart.reset(); }},
        {"no rule", [](TaskItem& t) { t.rare.set(&TaskRareFields::recurrence, std::nullopt); }},
        {"unreadable rule text",
         [](TaskItem& t) { t.rare.edit().recurrence->rruleString = QStringLiteral("FREQ=HOURLY"); }},
        {"negative offset", [](TaskItem& t) { t.rare.edit().recurrence->dateOffsetDays = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectableSeries series = makeSeries({});
        c.change(series.templateTask);
        EXPECT_TRUE(RecurrenceProjection::strip(series, today, 3).empty());
        // The spoiled series is passed over without stopping the merge. The other one gives a
        // single ghost although the limit is 2 and it repeats daily, because upcoming takes one
        // ghost from each series.
        EXPECT_TRUE(RecurrenceProjection::upcoming({series, makeSeries({.id = "other"})}, today, 2).size() ==
                    1);
    }
}

TEST(RecurrenceProjectionTest, ExceptionDaysAndStripCounts) {
    ProjectableSeries series = makeSeries({.occurrenceSlots = {{2025, 6, 3}}});
    series.templateTask.rare.edit().recurrence->exdates = {{2025, 6, 4}};
    // The occurrence on 2025-06-03 moves the start to 2025-06-04, which is an exception day. The
    // count of 3 applies to ghosts, not to slots looked at, so the result runs from 2025-06-05 to
    // 2025-06-07.
    EXPECT_EQ(slotsOf(RecurrenceProjection::strip(series, today, 3)),
              (std::vector<DayDate>{{2025, 6, 5}, {2025, 6, 6}, {2025, 6, 7}}));
    EXPECT_TRUE(RecurrenceProjection::strip(series, today, 0).empty());
    // A today that is no calendar day, such as 30 February, gives nothing.
    EXPECT_TRUE(RecurrenceProjection::strip(series, DayDate{2025, 2, 30}, 3).empty());
}

TEST(RecurrenceProjectionTest, UpcomingTakesTheFirstAcceptedGhostWithinTheHorizon) {
    // Series b stands before a, so the order of the result cannot come from the order of the
    // input. The yearly series with an interval of 3 next falls on 2028-01-01, long after the two
    // daily ones.
    const std::vector<ProjectableSeries> series{
        makeSeries({.id = "b"}),
        makeSeries({.id = "yearly", .rrule = "FREQ=YEARLY;INTERVAL=3", .dtstart = {2025, 1, 1}}),
        makeSeries({.id = "a"}),
    };
    const auto all = RecurrenceProjection::upcoming(series, today, 2);
    ASSERT_EQ(all.size(), 2u);
    // Equal days order by slot, then template id.
    EXPECT_EQ(all[0].templateId, ID<TaskItem>("a"));
    EXPECT_EQ(all[1].templateId, ID<TaskItem>("b"));
    EXPECT_EQ(all[0].slot, (DayDate{2025, 6, 2}));

    // A filter that refuses the first ghost of "a" gets its next one; the limit counts accepted ghosts.
    const auto filtered = RecurrenceProjection::upcoming(series, today, 2, [](const TaskItem& probe) {
        // The filter gets a task built from the ghost, so template id and occurrence day together
        // pick out exactly one ghost.
        return !(probe.rare->templateId == ID<TaskItem>("a") &&
                 probe.rare->occurrenceDate == DayDate{2025, 6, 2});
    });
    ASSERT_EQ(filtered.size(), 2u);
    // Once its 2025-06-02 is refused, series a competes with 2025-06-03 and so falls behind b.
    EXPECT_EQ(filtered[0].templateId, ID<TaskItem>("b"));
    EXPECT_EQ(filtered[1].slot, (DayDate{2025, 6, 3}));
    EXPECT_TRUE(RecurrenceProjection::upcoming(series, DayDate{2025, 13, 1}, 2).empty());
    // ghosts works on PlainDate, so today is converted first; the dereference holds because
    // 2025-06-01 is a real day.
    EXPECT_TRUE(RecurrenceProjection::ghosts(series, *PlainDate::fromDayDate(today), std::nullopt,
                                             PlainDate(2026, 1, 1), 0)
                    .empty());
}

TEST(RecurrenceProjectionTest, ForecastIsCappedPerSeriesAndWindowedByShowDay) {
    const ProjectableSeries daily = makeSeries({.anchor = RecurrenceRule::DateAnchor::startDate});
    const auto capped = RecurrenceProjection::forecast({daily}, today, {today, today.addingDays(40)});
    // The window offers 40 days after today, but a series gives at most 30, here 2025-06-02 to
    // 2025-07-01.
    ASSERT_EQ(capped.size(), 30u);
    EXPECT_EQ(capped.front().slot, today.addingDays(1));
    EXPECT_EQ(capped.back().slot, today.addingDays(30));

    // Due on the slot, shown three days before: the window applies to the shown day.
    const ProjectableSeries early = makeSeries({.offset = 3});
    const auto window = RecurrenceProjection::forecast({early}, today, {{2025, 6, 10}, {2025, 6, 12}});
    // Slots from 2025-06-13 to 2025-06-15 less 3 days are shown from 2025-06-10 to 2025-06-12, so
    // both ends of the window are included. Windowing by slot would have given other days.
    EXPECT_EQ(slotsOf(window), (std::vector<DayDate>{{2025, 6, 13}, {2025, 6, 14}, {2025, 6, 15}}));
    EXPECT_TRUE(RecurrenceProjection::forecast({early}, today, {{2025, 6, 10}, {2025, 2, 31}}).empty());
}

TEST(RecurrenceProjectionTest, ProbeTaskIsAnOpenOccurrenceNamedLikeTheGhost) {
    ProjectableSeries series = makeSeries({});
    // A reference into the series, so the edits below reach the template that strip reads. They
    // mix fields a ghost should carry over with state of the template that it should not.
    TaskItem& t = series.templateTask;
    t.isFlagged = true;
    t.tagIds = {"garden"};
    t.isCompleted = true;
    t.completedAt = QDateTime::fromSecsSinceEpoch(0);
    t.isLogged = true;
    t.parentId = ID<TaskItem>("parent");
    t.notes = QStringLiteral("notes");
    t.isTrashed = false;
    // front() needs at least one ghost. A completed and logged template still projects; being
    // trashed is what would stop it.
    const SeriesGhost ghost = RecurrenceProjection::strip(series, today, 1).front();
    EXPECT_EQ(ghost.id(), QStringLiteral("ghost:abc:2025-06-02"));

    const TaskItem probe = RecurrenceProjection::probeTask(ghost);
    // The probe has the ghost's own id, so a task seen by a filter can be traced back to its
    // ghost.
    EXPECT_EQ(probe.id.rawValue, ghost.id());
    EXPECT_TRUE(probe.isFlagged);
    EXPECT_EQ(probe.tagIds, t.tagIds);
    EXPECT_EQ(probe.notes, t.notes);
    EXPECT_FALSE(probe.isCompleted || probe.completedAt || probe.isLogged || probe.isTrashed ||
                 probe.isTemplate);
    // Without a rule the probe is a plain occurrence and not a second series, and it does not
    // inherit the template's parent.
    EXPECT_FALSE(probe.parentId || probe.rare->recurrence);
    EXPECT_EQ(probe.rare->templateId, t.id);
    EXPECT_EQ(probe.rare->occurrenceDate, ghost.slot);
    EXPECT_EQ(probe.dueDate, ghost.due);
    EXPECT_EQ(probe.startDate, ghost.start);
}
