/*
 * Checks the repeat text of a row in three stages: the wording made from a rule, the memo that
 * keeps such wordings, and the chip a stored task ends up with. The memo is reached through static
 * calls and outlives a single test, so its fixture swaps the maker in SetUp and back in TearDown,
 * and the chip fixture empties it while seeding. The wording tests need neither a store nor the
 * memo.
 */
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/RowParts/RepeatChips.h"
#include "VorlenkUI/RowParts/SeriesSummaryMemo.h"
#include "VorlenkUI/RowParts/SeriesSummaryText.h"

namespace vorlenk::test {
namespace {

// The start day is fixed, so two calls with the same arguments give equal rules; the memo tests
// rely on this. The count and until arguments fill fields of their own and leave the rule string
// as it is.
RecurrenceRule ruleOf(const char* rrule, std::optional<qint64> count = std::nullopt,
                      std::optional<DayDate> until = std::nullopt) {
    RecurrenceRule rule;
    rule.rruleString = QString::fromUtf8(rrule);
    rule.dtstart = DayDate{2024, 6, 1};
    rule.count = count;
    rule.until = until;
    return rule;
}

TEST(SeriesSummaryText, TheRhythmThenTheEnd) {
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    // This rule has no rule string: its rhythm comes from the mode and the number of days alone.
    // That is why the failure message below needs value_or.
    RecurrenceRule afterCompletion;
    afterCompletion.repeatMode = RecurrenceRule::RepeatMode::onCompletion;
    afterCompletion.completionIntervalDays = 3;
    // A bare frequency with an optional interval gets a wording of its own, while the rules with
    // BYDAY or BYMONTHDAY and the unreadable one fall back to "Custom repeat". The number of times
    // may come from the count field (5 gives "5 times") or from COUNT inside the string (1 gives
    // "once").
    const std::vector<std::pair<RecurrenceRule, QString>> cases{
        {ruleOf("FREQ=DAILY"), QStringLiteral("Daily")},
        {ruleOf("FREQ=WEEKLY;INTERVAL=2"), QStringLiteral("Every 2 weeks")},
        {ruleOf("FREQ=MONTHLY"), QStringLiteral("Monthly")},
        {ruleOf("FREQ=YEARLY;INTERVAL=3"), QStringLiteral("Every 3 years")},
        {ruleOf("FREQ=DAILY", 5), QStringLiteral("Daily · 5 times")},
        {ruleOf("FREQ=DAILY;COUNT=1"), QStringLiteral("Daily · once")},
        {ruleOf("FREQ=WEEKLY", std::nullopt, DayDate{2025, 3, 4}),
         QStringLiteral("Weekly · until Mar 4, 2025")},
        {ruleOf("FREQ=WEEKLY;BYDAY=MO,WE"), QStringLiteral("Custom repeat")},
        {ruleOf("FREQ=MONTHLY;BYMONTHDAY=15"), QStringLiteral("Custom repeat")},
        {ruleOf("not a rule"), QStringLiteral("Custom repeat")},
        {afterCompletion, QStringLiteral("Every 3 days after completion")},
    };
    for (const auto& [rule, expected] : cases)
        EXPECT_EQ(SeriesSummaryText::make(rule, berlin), expected)
            << rule.rruleString.value_or(QString()).toStdString();
}

TEST(RepeatChipModel, TheSpokenLabelNamesTheSummaryWhenThereIsOne) {
    EXPECT_EQ(RepeatChipModel{}.accessibilityLabel(), QStringLiteral("Repeats"));
    EXPECT_EQ(RepeatChipModel{QStringLiteral("Daily · 5 times")}.accessibilityLabel(),
              QStringLiteral("Repeats: Daily · 5 times"));
}

// The memo counts the texts it makes through a maker of its own.
class SeriesSummaryMemoTest : public ::testing::Test {
public:
    int made = 0;
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2024, 6, 1};

    void SetUp() override {
        SeriesSummaryMemo::setMaker([this](const TaskItem&, const RecurrenceRule& rule, const DayDate&,
                                           const Calendar&, const QLocale& locale) {
            ++made;
            return rule.rruleString.value_or(QString()) + u'@' + locale.name();
        });
    }
    void TearDown() override {
        // The counting maker points at this fixture object, which is destroyed after the test, so
        // it must be replaced here. The new one captures nothing and makes the real wording.
        SeriesSummaryMemo::setMaker(
            [](const TaskItem&, const RecurrenceRule& rule, const DayDate&, const Calendar& calendar,
               const QLocale& locale) { return SeriesSummaryText::make(rule, calendar, locale); });
    }
    static TaskItem seriesTemplate(const char* id, std::optional<RecurrenceRule> rule) {
        TaskItem t;
        t.id = ID<TaskItem>(id);
        t.isTemplate = true;
        t.rare.set(&TaskRareFields::recurrence, std::move(rule));
        return t;
    }
};

TEST_F(SeriesSummaryMemoTest, EqualRulesShareOneTextAndAChangedRuleMakesANewOne) {
    // A template without a rule has no summary and takes no place in the memo.
    EXPECT_EQ(SeriesSummaryMemo::summary(seriesTemplate("a", std::nullopt), today, berlin), std::nullopt);
    EXPECT_EQ(SeriesSummaryMemo::size(), 0);
    EXPECT_EQ(SeriesSummaryMemo::summary(seriesTemplate("a", ruleOf("FREQ=DAILY")), today, berlin),
              QStringLiteral("FREQ=DAILY@en_US"));
    // Another template with an equal rule is a hit, so the task's id is no part of the key and
    // made stays at 1.
    EXPECT_EQ(SeriesSummaryMemo::summary(seriesTemplate("b", ruleOf("FREQ=DAILY")), today, berlin),
              QStringLiteral("FREQ=DAILY@en_US"));
    EXPECT_EQ(made, 1);
    // Every field counts, unknown keys too.
    RecurrenceRule extra = ruleOf("FREQ=DAILY");
    extra.extras.emplace(QStringLiteral("futureKey"), AnyJSON(true));
    SeriesSummaryMemo::summary(seriesTemplate("a", extra), today, berlin);
    SeriesSummaryMemo::summary(seriesTemplate("a", ruleOf("FREQ=WEEKLY")), today, berlin);
    // One text for the daily rule, one for the same rule with the extra key, one for the weekly
    // rule.
    EXPECT_EQ(made, 3);
    EXPECT_EQ(SeriesSummaryMemo::size(), 3);
    // Another calendar is another key.
    SeriesSummaryMemo::summary(seriesTemplate("a", ruleOf("FREQ=DAILY")), today, Calendar::utc());
    EXPECT_EQ(made, 4);
}

TEST_F(SeriesSummaryMemoTest, ATextMadeInOneLanguageIsNeverServedInAnother) {
    const TaskItem daily = seriesTemplate("a", ruleOf("FREQ=DAILY"));
    EXPECT_EQ(
        SeriesSummaryMemo::summary(daily, today, berlin, QLocale(QLocale::English, QLocale::UnitedStates)),
        QStringLiteral("FREQ=DAILY@en_US"));
    // Only the locale differs from the call above, and it has to miss: a hit would bring back the
    // en_US text.
    EXPECT_EQ(SeriesSummaryMemo::summary(daily, today, berlin, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("FREQ=DAILY@de_DE"));
    EXPECT_EQ(made, 2);
}

TEST_F(SeriesSummaryMemoTest, AMissPastTheCapacityEmptiesTheMemoFirst) {
    // The intervals 1 to 257 make 257 different rules, each a miss. The last of them finds 256
    // texts and is still added, so the memo is emptied only when a miss finds more than 256.
    for (int i = 0; i < 257; ++i)
        SeriesSummaryMemo::summary(
            seriesTemplate("a",
                           ruleOf(QStringLiteral("FREQ=DAILY;INTERVAL=%1").arg(i + 1).toUtf8().constData())),
            today, berlin);
    EXPECT_EQ(SeriesSummaryMemo::size(), 257);
    // A hit leaves it as it is.
    SeriesSummaryMemo::summary(seriesTemplate("a", ruleOf("FREQ=DAILY;INTERVAL=1")), today, berlin);
    EXPECT_EQ(SeriesSummaryMemo::size(), 257);
    // This miss finds 257 texts, drops them all and then stores its own, which leaves one. The
    // daily rule with interval 1 above was the first one stored and still a hit.
    SeriesSummaryMemo::summary(seriesTemplate("a", ruleOf("FREQ=WEEKLY")), today, berlin);
    EXPECT_EQ(SeriesSummaryMemo::size(), 1);
}

// A running daily series (template and today's occurrence), a stopped one and a plain task, in a real
// workspace.
class RepeatChipsTest : public CommandsFixture {
public:
    static constexpr const char* running = "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b";
    static constexpr const char* stopped = "0b6f3c2a-9d8e-4c71-a5b4-3e2f1d0c9b8a";

    void seed() override {
        CommandsFixture::seed();
        // The memo may hold texts from earlier tests in the same process, so the chip tests start
        // from an empty one.
        SeriesSummaryMemo::clear();
        RecurrenceRule stop = ruleOf("FREQ=DAILY", 5);
        // Stopped on 20 May, before today, 1 June. Its occurrence below is dated 19 May, so it
        // belongs to the time when the series still ran.
        stop.stoppedAt = at(2024, 5, 20);
        for (const TaskItem& t : {
                 with(running,
                      [](TaskItem& t) {
                          t.isTemplate = true, t.isInToday = true,
                          t.rare.edit().recurrence = ruleOf("FREQ=DAILY", 5);
                      }),
                 with("o1",
                      [](TaskItem& t) {
                          t.isInToday = true, t.rare.edit().templateId = ID<TaskItem>(running);
                          t.rare.edit().occurrenceDate = DayDate{2024, 6, 1}, t.dueDate = DayDate{2024, 6, 1};
                      }),
                 with(stopped,
                      [&](TaskItem& t) {
                          t.isTemplate = true, t.isAnytime = true, t.rare.edit().recurrence = stop;
                      }),
                 with("os",
                      [](TaskItem& t) {
                          t.isAnytime = true, t.rare.edit().templateId = ID<TaskItem>(stopped);
                          t.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 5, 19});
                      }),
             })
            put(t);
    }
    std::optional<RepeatChipModel> chipOf(const char* id) {
        // A template is taken from the index of templates; an id not found there is read as an
        // ordinary stored task. Either way the model gets a copy of the item.
        const TaskItem* found = store.indexes().templatesById.value(ID<TaskItem>(id));
        const TaskItem task = found ? *found : stored(id);
        return RepeatChips::model(store, task, calendar);
    }
};

TEST_F(RepeatChipsTest, OnlyTasksOfARunningSeriesCarryAChipAndOccurrencesShowTheirTemplatesSummary) {
    EXPECT_EQ(chipOf("a"), std::nullopt);
    // The template itself carries a chip without a summary; only its occurrence spells out the
    // rhythm and the end.
    EXPECT_EQ(chipOf(running), RepeatChipModel{});
    EXPECT_EQ(chipOf("o1"), RepeatChipModel{QStringLiteral("Daily · 5 times")});
    // The occurrence has no stop of its own: it loses its chip because the template it points to
    // is stopped.
    EXPECT_EQ(chipOf("os"), std::nullopt);
    EXPECT_EQ(chipOf(stopped), std::nullopt);
}

} // namespace
} // namespace vorlenk::test
