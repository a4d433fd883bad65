/*
 * Checks how a WorkspaceStore presents repeating series: the template behind a task, the strip of
 * coming occurrences, and the ghosts that the forecast and upcoming lists show for slots not yet
 * written. SetUp writes a fixed set of projects, templates and occurrences and then loads the
 * store, and the tests query that state with the clock standing on 2024-06-01. A changed project
 * reaches the ghost filter after another load, while the latest written slot is read from the
 * database itself.
 */
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::rank;

std::vector<QString> idsOf(const std::vector<SeriesGhost>& ghosts) {
    std::vector<QString> ids;
    for (const SeriesGhost& ghost : ghosts)
        ids.push_back(ghost.id());
    return ids;
}

// Saturday 2024-06-01 in Berlin. Series: "daily" (in a normal project, written through today), "weekly"
// (flagged, Tuesdays, due three days after it starts, nothing written), "someday" (daily, in a Someday
// project), "stopped" (stopped rule) and "ruleless" (a template without rule).
class WorkspaceStoreSeriesTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    // Members are built in declaration order, so the clock has to stand above the store that takes
    // it. The Berlin zone decides the current day: 10:00 UTC is noon there, still 1 June.
    WorkspaceStore store{database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock};
    // Copies of the written tasks by id, because the lookups under test take a whole task and not
    // an id.
    std::map<QString, TaskItem> tasks;

    static RecurrenceRule rule(const char* rrule, const DayDate& dtstart) {
        RecurrenceRule r;
        r.rruleString = QString::fromUtf8(rrule);
        r.dtstart = dtstart;
        return r;
    }

    void keep(const TaskItem& t) {
        tasks[t.id.rawValue] = t;
        put(t);
    }

    TaskItem templateTask(const char* id, std::optional<RecurrenceRule> recurrence) {
        TaskItem t = task(id);
        t.isTemplate = true;
        t.rare.set(&TaskRareFields::recurrence, std::move(recurrence));
        return t;
    }

    // An occurrence is tied to its series by two fields: the template's id and the slot it stands
    // for. The id is not checked here, which lets orphan-1 point at a template that does not
    // exist.
    TaskItem occurrence(const char* id, const char* templateId, const DayDate& slot) {
        TaskItem t = task(id);
        t.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
        t.rare.set(&TaskRareFields::occurrenceDate, slot);
        t.dueDate = slot;
        t.projectId = ID<Project>("p-normal");
        return t;
    }

    void SetUp() override {
        // The edit runs before the save, so a project is written once in its final state. The
        // ranks rise from 0|a to 0|e and give the order that openProjects is checked against.
        const auto projectWith = [&](const char* id, const char* order,
                                     const std::function<void(Project&)>& edit) {
            Project p = project(id);
            p.order = rank(order);
            edit(p);
            put(p);
        };
        projectWith("p-normal", "0|a", [](Project&) {});
        projectWith("p-someday", "0|b", [](Project& p) { p.isSomedayMaybe = true; });
        projectWith("p-completed", "0|c", [](Project& p) { p.isCompleted = true; });
        projectWith("p-logged", "0|d", [](Project& p) { p.isCompleted = p.isLogged = true; });
        projectWith("p-trashed", "0|e",
                    [&](Project& p) { p.isTrashed = true, p.trashedAt = at(2024, 5, 31); });

        const DayDate may1{2024, 5, 1};
        TaskItem daily = templateTask("daily", rule("FREQ=DAILY", may1));
        daily.projectId = ID<Project>("p-normal");
        keep(daily);
        keep(occurrence("daily-1", "daily", DayDate{2024, 6, 1}));

        // 7 May 2024 is a Tuesday, so the first day fits BYDAY. With the offset of three, the slot
        // is the due day and the start lies three days earlier: slot 06-11 starts on 06-08, and
        // slot 06-04 starts on 06-01, which is today. The first weekly ghost the tests expect is
        // therefore 06-11.
        RecurrenceRule weeklyRule = rule("FREQ=WEEKLY;BYDAY=TU", DayDate{2024, 5, 7});
        weeklyRule.dateOffsetDays = 3;
        TaskItem weekly = templateTask("weekly", weeklyRule);
        weekly.isFlagged = true;
        keep(weekly);

        TaskItem someday = templateTask("someday", rule("FREQ=DAILY", may1));
        someday.projectId = ID<Project>("p-someday");
        keep(someday);

        RecurrenceRule stoppedRule = rule("FREQ=DAILY", may1);
        // The rule text equals daily's, so the stop is what the lookups have to react to. The
        // written occurrence of 19 May lies one day before it.
        stoppedRule.stoppedAt = at(2024, 5, 20);
        keep(templateTask("stopped", stoppedRule));
        keep(occurrence("stopped-1", "stopped", DayDate{2024, 5, 19}));

        keep(templateTask("ruleless", std::nullopt));
        keep(occurrence("ruleless-1", "ruleless", DayDate{2024, 5, 19}));
        keep(occurrence("orphan-1", "missing", DayDate{2024, 5, 19}));
        keep(task("plain"));
        // The load comes last: until then the store holds no tasks, and rows put later stay out of
        // its snapshot until another load.
        store.sweepTrashAndLoad();
    }

    static ListFilters flaggedOnly() {
        ListFilters filters;
        filters.flaggedOnly = true;
        return filters;
    }
};

// The lookups run side by side because they differ at the edges: the template daily repeats but
// has no active template, as it is not itself an occurrence, while stopped-1 still finds its
// template and rule although it no longer repeats.
TEST_F(WorkspaceStoreSeriesTest, SeriesLookups) {
    struct Case {
        const char* task;
        std::optional<QString> seriesTemplate;
        std::optional<QString> activeTemplate;
        bool repeats;
        // The rule's recurrence text, "stopped" appended for a stopped one.
        std::optional<QString> rule;
    };
    const QString daily = QStringLiteral("FREQ=DAILY");
    const QString stopped = QStringLiteral("FREQ=DAILY stopped");
    const std::vector<Case> cases = {
        {"daily", QStringLiteral("daily"), std::nullopt, true, daily},
        {"daily-1", QStringLiteral("daily"), QStringLiteral("daily"), true, daily},
        {"stopped", QStringLiteral("stopped"), std::nullopt, false, stopped},
        {"stopped-1", QStringLiteral("stopped"), std::nullopt, false, stopped},
        // A template without rule still counts as repeating; its occurrences do not.
        {"ruleless", QStringLiteral("ruleless"), std::nullopt, true, std::nullopt},
        {"ruleless-1", QStringLiteral("ruleless"), std::nullopt, false, std::nullopt},
        {"orphan-1", std::nullopt, std::nullopt, false, std::nullopt},
        {"plain", std::nullopt, std::nullopt, false, std::nullopt},
    };
    const auto idOf = [](const std::optional<TaskItem>& t) {
        return t ? std::optional(t->id.rawValue) : std::nullopt;
    };
    for (const Case& c : cases) {
        const TaskItem& t = tasks.at(QString::fromUtf8(c.task));
        EXPECT_EQ(idOf(store.seriesTemplate(t)), c.seriesTemplate) << c.task;
        EXPECT_EQ(idOf(store.activeSeriesTemplate(t)), c.activeTemplate) << c.task;
        EXPECT_EQ(store.isActiveOccurrence(t), c.activeTemplate.has_value()) << c.task;
        EXPECT_EQ(store.repeats(t), c.repeats) << c.task;
        const std::optional<RecurrenceRule> found = store.recurrenceRule(t);
        // Stays nullopt when there is no rule, which keeps a missing rule apart from one with
        // empty text. A stopped rule is still returned.
        std::optional<QString> described;
        if (found)
            described = *found->rruleString + (found->stoppedAt ? QStringLiteral(" stopped") : QString());
        EXPECT_EQ(described, c.rule) << c.task;
    }
}

TEST_F(WorkspaceStoreSeriesTest, SeriesStripsOnlyForOccurrencesOfRunningSeries) {
    struct Case {
        const char* task;
        std::optional<std::vector<QString>> entries;
    };
    // The strip of daily-1 holds the written 06-01 under its task id and then five projected days,
    // 06-02 to 06-06. The template gets no strip although its series is running.
    const std::vector<Case> cases = {
        {"daily-1",
         std::vector<QString>{"daily-1", "projected:2024-06-02", "projected:2024-06-03",
                              "projected:2024-06-04", "projected:2024-06-05", "projected:2024-06-06"}},
        {"daily", std::nullopt},
        {"stopped-1", std::nullopt},
        {"ruleless-1", std::nullopt},
        {"orphan-1", std::nullopt},
        {"plain", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<SeriesStrip> strip = store.seriesStrip(tasks.at(QString::fromUtf8(c.task)));
        std::optional<std::vector<QString>> entries;
        if (strip) {
            EXPECT_EQ(strip->templateId, ID<TaskItem>("daily")) << c.task;
            entries.emplace();
            for (const SeriesStrip::Entry& entry : strip->entries)
                entries->push_back(entry.id());
        }
        EXPECT_EQ(entries, c.entries) << c.task;
    }
}

TEST_F(WorkspaceStoreSeriesTest, LatestWrittenSlotAndOpenProjects) {
    EXPECT_EQ(store.latestRealSlot(ID<TaskItem>("daily")), (DayDate{2024, 6, 1}));
    EXPECT_EQ(store.latestRealSlot(ID<TaskItem>("weekly")), std::nullopt);
    EXPECT_EQ(store.latestRealSlot(ID<TaskItem>("missing")), std::nullopt);
    // A read that fails is reported, never taken for a series without occurrences.
    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral(R"(ALTER TABLE "task" RENAME TO "gone")")); });
    // This lookup queries the database and not just the loaded snapshot, so the renamed table
    // makes it throw.
    EXPECT_THROW(store.latestRealSlot(ID<TaskItem>("daily")), std::exception);
    database->writer().write(
        [](Connection& db) { db.execute(QStringLiteral(R"(ALTER TABLE "gone" RENAME TO "task")")); });

    // The completed, logged and trashed projects must be missing, while the Someday project counts
    // as open. The vector is compared in order, which is that of the ranks.
    std::vector<QString> open;
    for (const Project& p : store.openProjects())
        open.push_back(p.id.rawValue);
    EXPECT_EQ(open, (std::vector<QString>{QStringLiteral("p-normal"), QStringLiteral("p-someday")}));
    EXPECT_EQ(&store.bucketCalendar(), &store.calendar());
}

TEST_F(WorkspaceStoreSeriesTest, GhostFilterHidesSomedaySeriesAndAppliesActiveFilters) {
    struct Case {
        const char* name;
        std::optional<const char*> project;
        bool flagged;
        ListFilters filters;
        bool shown;
    };
    // A ghost has to pass both conditions: the flagged probe in the Someday project meets the flag
    // filter and is still hidden, and the unflagged one in the normal project fails on the flag
    // alone.
    const std::vector<Case> cases = {
        {"normal project, no filter", "p-normal", false, ListFilters::none(), true},
        {"someday project, no filter", "p-someday", false, ListFilters::none(), false},
        {"someday project, flagged", "p-someday", true, flaggedOnly(), false},
        {"flagged, flagged only", std::nullopt, true, flaggedOnly(), true},
        {"unflagged, flagged only", "p-normal", false, flaggedOnly(), false},
    };
    for (const Case& c : cases) {
        TaskItem probe = task("probe");
        if (c.project)
            probe.projectId = ID<Project>(*c.project);
        probe.isFlagged = c.flagged;
        EXPECT_EQ(store.ghostFilter(c.filters)(probe), c.shown) << c.name;
    }

    // The predicate keeps what it saw when it was made.
    const auto before = store.ghostFilter(ListFilters::none());
    // Saves the same id again without the Someday mark, which replaces the row. After the load a
    // new predicate shows the probe, while the earlier one still hides it.
    Project woken = project("p-someday");
    woken.order = rank("0|b");
    put(woken);
    store.sweepTrashAndLoad();
    TaskItem probe = task("probe");
    probe.projectId = ID<Project>("p-someday");
    EXPECT_FALSE(before(probe));
    EXPECT_TRUE(store.ghostFilter(ListFilters::none())(probe));
}

TEST_F(WorkspaceStoreSeriesTest, ForecastGhostsArePlacedInTheRangeAndNeverToday) {
    // Pads month and day to two digits, so weekly, 6, 11 gives ghost:weekly:2024-06-11. The date
    // is the slot, even when a ghost is placed by its start day.
    const auto ghost = [](const char* series, int month, int day) {
        return QStringLiteral("ghost:%1:2024-%2-%3")
            .arg(QString::fromUtf8(series))
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(day, 2, 10, QLatin1Char('0'));
    };
    struct Case {
        const char* name;
        // With due, a ghost stands on its due day. With startOrDue the start day wins when there
        // is one: the weekly ghost 06-11 starts on 06-08, so the range 06-10 to 06-12 misses it
        // and 06-07 to 06-09 finds it.
        ForecastPlacement placement;
        DayRange range;
        bool flaggedFilter;
        std::vector<QString> ghosts;
    };
    const std::vector<Case> cases = {
        {"ends today", ForecastPlacement::due, {DayDate{2024, 5, 25}, DayDate{2024, 6, 1}}, false, {}},
        // Daily resumes after the written 06-01; unfiltered, the Someday series shows too.
        {"tomorrow",
         ForecastPlacement::due,
         {DayDate{2024, 6, 2}, DayDate{2024, 6, 2}},
         false,
         {ghost("daily", 6, 2), ghost("someday", 6, 2)}},
        // The weekly ghost starts on 06-08 and is due 06-11.
        {"due inside, started before",
         ForecastPlacement::due,
         {DayDate{2024, 6, 10}, DayDate{2024, 6, 12}},
         true,
         {ghost("weekly", 6, 11)}},
        {"started before the range",
         ForecastPlacement::startOrDue,
         {DayDate{2024, 6, 10}, DayDate{2024, 6, 12}},
         true,
         {}},
        {"due after the range", ForecastPlacement::due, {DayDate{2024, 6, 7}, DayDate{2024, 6, 9}}, true, {}},
        {"started inside the range",
         ForecastPlacement::startOrDue,
         {DayDate{2024, 6, 7}, DayDate{2024, 6, 9}},
         true,
         {ghost("weekly", 6, 11)}},
    };
    for (const Case& c : cases) {
        // Stays empty when a case has no filter, and the store then lets Someday ghosts through as
        // well.
        WorkspaceStore::GhostMatches matches;
        if (c.flaggedFilter)
            matches = store.ghostFilter(flaggedOnly());
        EXPECT_EQ(idsOf(store.forecastGhosts(c.placement, c.range, matches)), c.ghosts) << c.name;
    }

    const QSet<DayDate> days{DayDate{2024, 6, 2}, DayDate{2024, 6, 3}, DayDate{2024, 6, 4}};
    EXPECT_EQ(store.forecastGhostDays(ForecastPlacement::due, ListFilters::none(),
                                      {DayDate{2024, 6, 2}, DayDate{2024, 6, 4}}),
              days);
    // Placed by its start, the weekly ghost marks 06-08 and not its due day 06-11.
    EXPECT_EQ(store.forecastGhostDays(ForecastPlacement::startOrDue, flaggedOnly(),
                                      {DayDate{2024, 6, 7}, DayDate{2024, 6, 9}}),
              (QSet<DayDate>{DayDate{2024, 6, 8}}));
}

TEST_F(WorkspaceStoreSeriesTest, ForecastSectionGhosts) {
    const ListFilters none;
    // This window lies after today, yet past mode gives nothing for it. Window mode gives nothing
    // for a window that ended in May, as ghosts stand for days still to come.
    const auto window = ForecastWindow::selection(DayDate{2024, 6, 10}, DayDate{2024, 6, 12});
    EXPECT_TRUE(
        store.forecastSectionGhosts(ForecastMode::past, window, ForecastPlacement::due, none).empty());
    EXPECT_TRUE(
        store
            .forecastSectionGhosts(ForecastMode::window,
                                   ForecastWindow::selection(DayDate{2024, 5, 1}, DayDate{2024, 5, 31}),
                                   ForecastPlacement::due, none)
            .empty());
    // Someday's ghosts are filtered out; daily's and weekly's remain.
    EXPECT_EQ(idsOf(store.forecastSectionGhosts(ForecastMode::window, window, ForecastPlacement::due, none)),
              idsOf(store.forecastGhosts(ForecastPlacement::due, {DayDate{2024, 6, 10}, DayDate{2024, 6, 12}},
                                         store.ghostFilter(none))));
    EXPECT_EQ(idsOf(store.forecastSectionGhosts(ForecastMode::window, window, ForecastPlacement::due,
                                                flaggedOnly())),
              std::vector<QString>{QStringLiteral("ghost:weekly:2024-06-11")});

    // The future section starts on the first of the month after next, 2024-08-01. Projection runs from
    // today with a limit per series: daily's limit is spent by early July, weekly's reaches the year's end.
    const auto future =
        store.forecastSectionGhosts(ForecastMode::future, window, ForecastPlacement::due, none);
    // From 6 August to 31 December are 147 days, or 21 weeks, which makes 22 Tuesdays with both
    // ends. A mismatch ends the test here, because front() and back() need a list that is not
    // empty.
    ASSERT_EQ(future.size(), 22u);
    EXPECT_EQ(future.front().id(), QStringLiteral("ghost:weekly:2024-08-06"));
    EXPECT_EQ(future.back().id(), QStringLiteral("ghost:weekly:2024-12-31"));
    for (const SeriesGhost& g : future)
        EXPECT_EQ(g.templateId, ID<TaskItem>("weekly")) << g.id().toStdString();
}

// A series contributes one ghost, its next. For daily that is 06-02, because 06-01 is already
// written; for weekly it is 06-11.
TEST_F(WorkspaceStoreSeriesTest, UpcomingShowsTheNextGhostOfEachSeries) {
    EXPECT_EQ(idsOf(store.upcomingGhosts(store.ghostFilter(ListFilters::none()))),
              (std::vector<QString>{QStringLiteral("ghost:daily:2024-06-02"),
                                    QStringLiteral("ghost:weekly:2024-06-11")}));
    // Without a predicate the Someday series appears too. The list is in date order, with daily
    // before someday on the day they share.
    EXPECT_EQ(idsOf(store.upcomingGhosts()),
              (std::vector<QString>{QStringLiteral("ghost:daily:2024-06-02"),
                                    QStringLiteral("ghost:someday:2024-06-02"),
                                    QStringLiteral("ghost:weekly:2024-06-11")}));
}

} // namespace
} // namespace vorlenk
