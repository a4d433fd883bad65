/*
 * Drives RepeatPaneModel, the state behind a repeat form, from seeding to saving. A model starts
 * either from a task's dates or from a stored rule plus the last day written, and gets a fixed
 * today so that results do not depend on the clock. Setters stand in for a person's edits, getters
 * show what the form displays, and makeRule turns the state back into a RecurrenceRule. Several
 * tests compare that rule with the one loaded, since saving an unedited form must not alter the
 * series.
 */
#include "VorlenkUI/RepeatEditor/RepeatPaneModel.h"

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Model = RepeatPaneModel;
using Anchor = RecurrenceRule::DateAnchor;

// Saturday 1 June 2024.
const DayDate today{2024, 6, 1};

TaskItem taskWith(std::optional<DayDate> start, std::optional<DayDate> due) {
    TaskItem task;
    task.id = ID<TaskItem>("t");
    task.startDate = start;
    task.dueDate = due;
    return task;
}

// The edit callback runs last and adds what the text does not carry, such as count, exdates or
// stoppedAt. Its default is an empty std::function, which would throw std::bad_function_call if
// called, hence the test before the call.
RecurrenceRule ruleOf(const char* text, DayDate dtstart,
                      const std::function<void(RecurrenceRule&)>& edit = {}) {
    RecurrenceRule rule;
    rule.rruleString = QString::fromUtf8(text);
    rule.dtstart = dtstart;
    if (edit)
        edit(rule);
    return rule;
}

struct NewCase {
    const char* name;
    std::optional<DayDate> start;
    std::optional<DayDate> due;
    DayDate next;
    Anchor anchor;
    bool lead;
    qint64 leadDays;
};

TEST(RepeatPaneModel, ANewRepeatIsSeededFromTheTasksDates) {
    // The due date wins whenever there is one, even if start is later; start serves only when it
    // stands alone, and today when both are missing. The lead is on only if both dates exist and
    // start is not after due: 9 to 12 June gives 3 days and equal dates give 0, while 12 to 9 June
    // leaves it off at the default of 3.
    const std::vector<NewCase> cases{
        {"due date only", std::nullopt, DayDate{2024, 6, 12}, {2024, 6, 12}, Anchor::dueDate, false, 3},
        {"three days apart",
         DayDate{2024, 6, 9},
         DayDate{2024, 6, 12},
         {2024, 6, 12},
         Anchor::dueDate,
         true,
         3},
        {"due before start",
         DayDate{2024, 6, 12},
         DayDate{2024, 6, 9},
         {2024, 6, 9},
         Anchor::dueDate,
         false,
         3},
        {"equal dates", DayDate{2024, 6, 9}, DayDate{2024, 6, 9}, {2024, 6, 9}, Anchor::dueDate, true, 0},
        {"no dates", std::nullopt, std::nullopt, today, Anchor::startDate, false, 3},
        {"start only", DayDate{2024, 6, 20}, std::nullopt, {2024, 6, 20}, Anchor::startDate, false, 3},
    };
    for (const NewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Model model(taskWith(c.start, c.due), today);
        EXPECT_TRUE(model.isNew());
        EXPECT_EQ(model.next(), c.next);
        EXPECT_EQ(model.anchor(), c.anchor);
        EXPECT_EQ(model.leadEnabled(), c.lead);
        EXPECT_EQ(model.leadDays(), c.leadDays);
        EXPECT_EQ(model.frequency(), Model::Frequency::weekly);
        EXPECT_EQ(model.weekdays(), std::set{Model::weekdayOf(c.next)});
        EXPECT_EQ(model.position(), c.next.day);
        EXPECT_EQ(model.month(), c.next.month);
        EXPECT_EQ(model.ends(), Model::Ends::never);
        EXPECT_EQ(model.count(), 10);
        EXPECT_FALSE(model.custom());
    }
    // 1 June 2024 is a Saturday.
    EXPECT_EQ(Model::weekdayOf(today), RecurrenceWeekday::sa);
    // 30 February does not exist, and Monday is a fixed fallback: rolling over to 1 March would
    // give a Friday.
    EXPECT_EQ(Model::weekdayOf(DayDate{2024, 2, 30}), RecurrenceWeekday::mo);
}

TEST(RepeatPaneModel, TheNextDateFollowsTheTasksOtherDateUntilTheUserMovesIt) {
    Model model(taskWith(DayDate{2024, 6, 9}, DayDate{2024, 6, 12}), today);
    EXPECT_TRUE(model.nextFollowsTask());
    model.setAnchor(Anchor::startDate);
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 9}));
    // The weekly pattern moved with it: 9 June is a Sunday.
    EXPECT_EQ(model.weekdays(), std::set{RecurrenceWeekday::su});
    // A date picked by hand ends the following, so going back to the due anchor must leave 18 June
    // alone instead of returning to 12 June.
    model.setNext(DayDate{2024, 6, 18});
    EXPECT_FALSE(model.nextFollowsTask());
    model.setAnchor(Anchor::dueDate);
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 18}));
}

TEST(RepeatPaneModel, KindAndFrequencyChangesKeepThePatternSensible) {
    struct KindCase {
        qint64 position;
        Model::Kind kind;
        qint64 expected;
    };
    // Days of the month reach further than positions of a weekday, so a change of kind has to map
    // them. Toward weekdays, 15 becomes 1 (first) and 28 becomes -1 (last). Toward a named
    // weekday, 3 and -1 already fit and stay, while 10 falls back to 1 because no month has a
    // tenth Tuesday.
    for (const KindCase& c :
         {KindCase{15, Model::Kind::weekdays(), 1}, KindCase{28, Model::Kind::weekdays(), -1},
          KindCase{3, Model::Kind::named(RecurrenceWeekday::tu), 3},
          KindCase{-1, Model::Kind::named(RecurrenceWeekday::tu), -1},
          KindCase{10, Model::Kind::named(RecurrenceWeekday::tu), 1}}) {
        // Each row needs a fresh model, and the position must be set before the kind, because
        // setKind is what converts it.
        Model model(taskWith(std::nullopt, DayDate{2024, 6, 12}), today);
        model.setFrequency(Model::Frequency::monthly);
        model.setPosition(c.position);
        model.setKind(c.kind);
        EXPECT_EQ(model.position(), c.expected) << c.position;
    }
    // Weekly to monthly: the day of the month of next.
    Model model(taskWith(std::nullopt, DayDate{2024, 6, 12}), today);
    model.setFrequency(Model::Frequency::monthly);
    EXPECT_EQ(model.kind(), Model::Kind::day());
    EXPECT_EQ(model.position(), 12);
    // Monthly on the last weekday to yearly: back to the day, and next's month.
    model.setKind(Model::Kind::weekdays());
    // Position -1 and month 3 both differ from what next gives, so the checks below can tell a
    // reset from leftovers: 12 June brings back position 12 and month 6.
    model.setPosition(-1);
    model.setMonth(3);
    model.setFrequency(Model::Frequency::yearly);
    EXPECT_EQ(model.kind(), Model::Kind::day());
    EXPECT_EQ(model.position(), 12);
    EXPECT_EQ(model.month(), 6);
    // These are the 31 days of the month plus -1 for the last. A named weekday stops at 4, since
    // many months have no fifth Friday.
    EXPECT_EQ(model.positionChoices().size(), 32u);
    EXPECT_EQ(Model::positionChoices(Model::Kind::named(RecurrenceWeekday::fr)),
              (std::vector<qint64>{1, 2, 3, 4, -1}));
}

TEST(RepeatPaneModel, AStoredTextTheFormCannotShowStaysCustomUntilThePatternIsEdited) {
    // 1MO asks for a first Monday, which weekly toggles cannot express, so the model has to carry
    // the raw text beside its fields.
    const RecurrenceRule stored = ruleOf("FREQ=WEEKLY;BYDAY=1MO", {2024, 6, 3});
    Model model(stored, std::nullopt, today);
    EXPECT_EQ(model.custom(), QStringLiteral("FREQ=WEEKLY;BYDAY=1MO"));
    EXPECT_FALSE(model.isNew());
    EXPECT_EQ(model.frequency(), Model::Frequency::weekly);
    EXPECT_EQ(model.summaryInputs().isCustom, true);
    // Saved untouched, the text goes back as it was.
    const RecurrenceRule kept = model.makeRule();
    EXPECT_EQ(kept.rruleString, stored.rruleString);
    EXPECT_EQ(kept.dtstart, (DayDate{2024, 6, 3}));
    // The anchor keeps it; any pattern edit drops it.
    model.setAnchor(Anchor::startDate);
    EXPECT_TRUE(model.custom());
    model.setInterval(2);
    EXPECT_FALSE(model.custom());

    // A custom text that does not parse keeps the base rule's stopped and written state.
    const RecurrenceRule broken = ruleOf("NOT A RULE", {2024, 6, 3}, [](RecurrenceRule& r) {
        r.materialisedThrough = DayDate{2024, 6, 10};
    });
    const RecurrenceRule written = Model(broken, std::nullopt, today).makeRule();
    EXPECT_EQ(written.rruleString, QStringLiteral("NOT A RULE"));
    EXPECT_EQ(written.dtstart, (DayDate{2024, 6, 3}));
    EXPECT_EQ(written.materialisedThrough, (DayDate{2024, 6, 10}));
}

TEST(RepeatPaneModel, AStoredSeriesLoadsAtItsNextUnwrittenSlot) {
    // Every Monday and Wednesday from 6 May, ten times, written through 20 May.
    const RecurrenceRule stored =
        ruleOf("FREQ=WEEKLY;BYDAY=MO,WE", {2024, 5, 6}, [](RecurrenceRule& r) { r.count = 10; });
    // The second argument is the last day already written. The slots on 22, 27 and 29 May come
    // after it but before today, so next passes over them as well.
    const Model model(stored, DayDate{2024, 5, 20}, today);
    EXPECT_FALSE(model.custom());
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 3}));
    EXPECT_EQ(model.weekdays(), (std::set{RecurrenceWeekday::mo, RecurrenceWeekday::we}));
    EXPECT_EQ(model.ends(), Model::Ends::count);
    // Eight slots (6 May to 29 May) lie before 3 June: two remain, so the series still ends on 5 June,
    // and the form still counts the whole series.
    const Model::NextDates dates = model.nextDates(today);
    ASSERT_TRUE(dates.next);
    EXPECT_EQ(*dates.next, (DayDate{2024, 6, 3}));
    EXPECT_EQ(model.count(), 10);
    EXPECT_EQ(dates.then, (std::vector<DayDate>{{2024, 6, 5}}));
    EXPECT_FALSE(dates.hasMore);

    // A stopped series loads at its first slot on or after today, with no end and no exclusions.
    const RecurrenceRule stopped = ruleOf("FREQ=WEEKLY;BYDAY=MO", {2024, 5, 6}, [](RecurrenceRule& r) {
        // Three Mondays from 6 May end on 20 May, before today, so keeping the count would leave
        // no slot to load. Without it the pattern runs on to Monday 3 June.
        r.count = 3;
        r.stoppedAt = QDateTime(QDate(2024, 5, 10), QTime(9, 0), QTimeZone::utc());
        r.exdates = {DayDate{2024, 6, 10}};
    });
    const Model halted(stopped, std::nullopt, today);
    EXPECT_EQ(halted.next(), (DayDate{2024, 6, 3}));
    EXPECT_EQ(halted.ends(), Model::Ends::never);
    EXPECT_TRUE(halted.exdates().empty());
    EXPECT_TRUE(halted.skipped().empty());
}

TEST(RepeatPaneModel, SkippedDaysAheadAreOfferedAndRestoringOneMovesNextBack) {
    // Daily from 1 June, ten times; 3 and 5 June skipped, 4 June written; next unwritten is 6 June.
    const RecurrenceRule stored = ruleOf("FREQ=DAILY", {2024, 6, 1}, [](RecurrenceRule& r) {
        r.count = 10;
        r.exdates = {DayDate{2024, 6, 3}, DayDate{2024, 6, 5}, DayDate{2024, 6, 7}};
    });
    Model model(stored, DayDate{2024, 6, 4}, today);
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 6}));
    // The two lists differ: skipped holds the excluded days after the last written one, 5 and 7
    // June, whereas exdates holds those after next, 7 June alone. 3 June is in neither, as it lies
    // before 4 June.
    EXPECT_EQ(model.skipped(), (std::vector<DayDate>{{2024, 6, 5}, {2024, 6, 7}}));
    EXPECT_EQ(model.exdates(), (std::vector<DayDate>{{2024, 6, 7}}));
    // 5 June lies before next, so once restored it becomes the first unwritten slot. The count
    // describes the whole series and stays at 10.
    model.restore(DayDate{2024, 6, 5});
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 5}));
    EXPECT_EQ(model.count(), 10);
    EXPECT_EQ(model.nextDates(today).next, (DayDate{2024, 6, 5}));
    EXPECT_EQ(model.skipped(), (std::vector<DayDate>{{2024, 6, 7}}));
    // A day after next is only taken out of the lists.
    model.restore(DayDate{2024, 6, 7});
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 5}));
    EXPECT_TRUE(model.exdates().empty());
}

// A series reopened after its first task was written shows the count the person chose, and saving it
// unchanged writes the same series; a new count counts the whole series too.
TEST(RepeatPaneModel, AReopenedSeriesShowsAndKeepsTheCountChosen) {
    // Tuesdays and Saturdays every other week from Tuesday 4 June, ten times; 4 June is written.
    const RecurrenceRule stored =
        ruleOf("FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,SA", {2024, 6, 4}, [](RecurrenceRule& r) { r.count = 10; });
    // Expands a rule into dates, so that two rules can be compared by what they produce and not by
    // their text. The count is copied into the parsed spec because the stored text carries none.
    // Both rruleString and dtstart are dereferenced and must be set.
    const auto datesOf = [](const RecurrenceRule& rule) {
        std::vector<DayDate> days;
        const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(*rule.rruleString);
        RecurrenceRuleSpec counted = spec;
        counted.count = rule.count;
        for (const PlainDate& day :
             RecurrenceExpand::occurrences(counted, *PlainDate::fromDayDate(*rule.dtstart), {}))
            days.push_back(day.dayDate());
        return days;
    };
    const std::vector<DayDate> series = datesOf(stored);
    // The ten slots are 4, 8, 18 and 22 June, 2, 6, 16, 20 and 30 July, and 3 August.
    ASSERT_EQ(series.size(), 10u);

    Model model(stored, DayDate{2024, 6, 4}, today);
    EXPECT_EQ(model.next(), (DayDate{2024, 6, 8}));
    EXPECT_EQ(model.ends(), Model::Ends::count);
    EXPECT_EQ(model.count(), 10);
    EXPECT_EQ(model.summaryInputs().count, 10);
    // The form shows 8 June as next, yet it must save 4 June as dtstart. Starting at 8 June with a
    // count of 10 would lose the first slot and run one past 3 August.
    const RecurrenceRule saved = model.makeRule();
    EXPECT_EQ(saved.dtstart, stored.dtstart);
    EXPECT_EQ(saved.count, 10);
    EXPECT_EQ(datesOf(saved), series);
    // Reopened from what was saved, it reads the same.
    EXPECT_EQ(Model(saved, DayDate{2024, 6, 4}, today).count(), 10);

    // Twelve is the length of the whole series with the written 4 June included, not twelve more
    // from 8 June.
    model.setCount(12);
    const RecurrenceRule longer = model.makeRule();
    EXPECT_EQ(longer.count, 12);
    EXPECT_EQ(datesOf(longer).size(), 12u);
    EXPECT_EQ(datesOf(longer).front(), series.front());

    // Another pattern goes on from the next slot for as many slots as were left.
    Model changed(stored, DayDate{2024, 6, 4}, today);
    // One of ten slots is used, so nine are left: 8 and 22 June, 6 and 20 July, 3, 17 and 31
    // August, 14 and 28 September. The loop below drops earlier dates, so the check holds whatever
    // start the saved rule has.
    changed.setWeekdays({RecurrenceWeekday::sa});
    std::vector<DayDate> ahead;
    for (const DayDate& day : datesOf(changed.makeRule()))
        if (!(day < DayDate{2024, 6, 8}))
            ahead.push_back(day);
    ASSERT_EQ(ahead.size(), 9u);
    EXPECT_EQ(ahead.front(), (DayDate{2024, 6, 8}));
    EXPECT_EQ(ahead.back(), (DayDate{2024, 9, 28}));
}

TEST(RepeatPaneModel, NextDatesShowSixAndTellWhetherMoreFollow) {
    Model model(taskWith(std::nullopt, DayDate{2024, 5, 1}), today);
    model.setFrequency(Model::Frequency::daily);
    Model::NextDates dates = model.nextDates(today);
    // A new repeat lists from next even when next lies in the past.
    EXPECT_EQ(dates.next, (DayDate{2024, 5, 1}));
    // At most six dates are listed, next plus five in then. hasMore tells whether a seventh
    // exists, so a count of 6 still fills the list but turns it false.
    EXPECT_EQ(dates.then.size(), 5u);
    EXPECT_TRUE(dates.hasMore);
    model.setEnds(Model::Ends::count);
    model.setCount(6);
    dates = model.nextDates(today);
    EXPECT_EQ(dates.then.size(), 5u);
    EXPECT_FALSE(dates.hasMore);
    // In this mode a later date depends on when the task gets done, so only next is known, even
    // with the count of 6 still set.
    model.setMode(Model::Mode::afterCompletion);
    EXPECT_EQ(model.nextDates(today), (Model::NextDates{DayDate{2024, 5, 1}, {}, false}));
}

TEST(RepeatPaneModel, SavingChecksTheEndAndTheWeekdays) {
    Model model(taskWith(std::nullopt, DayDate{2024, 6, 12}), today);
    model.setFrequency(Model::Frequency::daily);
    model.setEnds(Model::Ends::date);
    // The end date is inclusive: an end on 12 June, the same day as next, still leaves one
    // occurrence and saves, while 11 June is refused.
    model.setUntil(DayDate{2024, 6, 12});
    EXPECT_EQ(model.makeRule().until, (DayDate{2024, 6, 12}));
    model.setUntil(DayDate{2024, 6, 11});
    try {
        model.makeRule();
        ADD_FAILURE() << "an end before the start saved";
    } catch (const Model::SaveFailure& failure) {
        EXPECT_EQ(failure.error, Model::SaveError::endsBeforeStart);
    }
    Model weekly(taskWith(std::nullopt, DayDate{2024, 6, 12}), today);
    weekly.setWeekdays({});
    EXPECT_THROW(weekly.makeRule(), Model::SaveFailure);
    weekly.setNext(std::nullopt);
    try {
        weekly.makeRule();
    } catch (const Model::SaveFailure& failure) {
        EXPECT_EQ(failure.error, Model::SaveError::missingNext);
    }
}

TEST(RepeatPaneModel, TheSavedRuleCarriesTheFormsSchedule) {
    Model model(taskWith(DayDate{2024, 6, 10}, DayDate{2024, 6, 12}), today);
    // 12 June is a Wednesday; add Friday.
    model.toggleWeekday(RecurrenceWeekday::fr);
    model.setEnds(Model::Ends::count);
    model.setCount(4);
    const RecurrenceRule rule = model.makeRule();
    EXPECT_EQ(rule.repeatMode, RecurrenceRule::RepeatMode::schedule);
    // The expected text goes through parse and canonical, so the order FR,WE written here need not
    // match the order the model writes.
    EXPECT_EQ(rule.rruleString, RecurrenceRuleSpec::parse(u"FREQ=WEEKLY;BYDAY=FR,WE;COUNT=4").canonical());
    EXPECT_EQ(rule.dtstart, (DayDate{2024, 6, 12}));
    EXPECT_EQ(rule.count, 4);
    EXPECT_EQ(rule.dateAnchor, Anchor::dueDate);
    EXPECT_EQ(rule.dateOffsetDays, 2);
    EXPECT_FALSE(rule.stoppedAt);

    // After completion, anchored on the start date: next as the start, no lead, no exclusions.
    Model after(taskWith(DayDate{2024, 6, 10}, std::nullopt), today);
    after.setMode(Model::Mode::afterCompletion);
    // Switching the lead on is not enough. With no due date to count back from, leadApplies stays
    // false and makeRule leaves dateOffsetDays unset.
    after.setLeadEnabled(true);
    after.assignFrequency(Model::Frequency::daily);
    after.setInterval(3);
    EXPECT_FALSE(after.leadApplies());
    const RecurrenceRule completion = after.makeRule();
    EXPECT_EQ(completion.repeatMode, RecurrenceRule::RepeatMode::onCompletion);
    EXPECT_EQ(completion.rruleString, QStringLiteral("FREQ=DAILY;INTERVAL=3"));
    EXPECT_EQ(completion.dtstart, (DayDate{2024, 6, 10}));
    EXPECT_EQ(completion.dateOffsetDays, std::nullopt);
    EXPECT_TRUE(completion.exdates.empty());
}

TEST(RepeatPaneModel, MonthlyAndYearlyPatternsRoundTripThroughTheRuleText) {
    struct RoundTrip {
        const char* text;
        DayDate dtstart;
        Model::Frequency frequency;
        Model::Kind kind;
        qint64 position;
        qint64 month;
    };
    // Each start is itself a slot of its pattern and not before today. 30 June is the month's last
    // day, 11 June its second Tuesday, and 3 June its first weekday because 1 and 2 June are a
    // weekend. The monthly rows still expect month 6, which their text does not name.
    for (const RoundTrip& c : {
             RoundTrip{"FREQ=MONTHLY;BYMONTHDAY=-1",
                       {2024, 6, 30},
                       Model::Frequency::monthly,
                       Model::Kind::day(),
                       -1,
                       6},
             RoundTrip{"FREQ=MONTHLY;BYDAY=2TU",
                       {2024, 6, 11},
                       Model::Frequency::monthly,
                       Model::Kind::named(RecurrenceWeekday::tu),
                       2,
                       6},
             RoundTrip{"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1",
                       {2024, 6, 3},
                       Model::Frequency::monthly,
                       Model::Kind::weekdays(),
                       1,
                       6},
             RoundTrip{"FREQ=YEARLY;BYMONTH=9;BYMONTHDAY=15",
                       {2024, 9, 15},
                       Model::Frequency::yearly,
                       Model::Kind::day(),
                       15,
                       9},
         }) {
        SCOPED_TRACE(c.text);
        const Model model(ruleOf(c.text, c.dtstart), std::nullopt, today);
        // A custom model hands its text back untouched, so the text check below could pass without
        // using the fields; ruling custom out first gives it meaning.
        EXPECT_FALSE(model.custom());
        EXPECT_EQ(model.frequency(), c.frequency);
        EXPECT_EQ(model.kind(), c.kind);
        EXPECT_EQ(model.position(), c.position);
        EXPECT_EQ(model.month(), c.month);
        EXPECT_EQ(model.makeRule().rruleString,
                  RecurrenceRuleSpec::parse(QString::fromUtf8(c.text)).canonical());
    }
}

} // namespace
} // namespace vorlenk::test
