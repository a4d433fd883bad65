/*
 * Feeds small JSON bodies through the decoder and checks the results at three stages: the
 * recurrence text alone, the refusals while decoding, and the full rule built from a body, a task
 * and an optional existing rule. Decoding failures surface as JsonError, while a body that decodes
 * but can't form a rule raises RecurrenceRuleError. The tests are mostly tables, with each row
 * naming itself when it fails.
 */
#include "VorlenkCore/Mutations/Upgrades/LegacyBody.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Parsing and decoding both happen here, so an exception from either step reaches the caller; the
// refusal test relies on that.
LegacyBody body(const char* json) {
    return LegacyBody::fromJson(CanonicalJson::parseObject(QString::fromUtf8(json)));
}

// A fixed day keeps the expected first days independent of the clock. It becomes dtstart when
// neither the task nor an existing rule supplies one.
const DayDate today{2025, 6, 18};

TaskItem taskWith(std::optional<DayDate> start, std::optional<DayDate> due) {
    TaskItem task;
    task.id = ID<TaskItem>("t1");
    task.startDate = start;
    task.dueDate = due;
    return task;
}

} // namespace

TEST(LegacyBodyTest, ScheduleFormText) {
    struct Case {
        const char* json;
        const char* text;
    };
    // A missing frequency reads as daily, and an interval of 1 is left out of the text. Weekday 1
    // gives MO and 3 gives WE; 7 gives no code but still leaves "BYDAY=", whereas an empty list
    // writes no BYDAY at all. A weekOfMonth with dayOfWeek adds its own BYDAY part, so 2 and 2
    // become 2TU, and a dayOfWeek of 9 comes out as MO. An endCount of 0 adds no COUNT.
    const std::vector<Case> cases = {
        {R"({"repeatMode":"schedule"})", "FREQ=DAILY"},
        {R"({"repeatMode":"schedule","frequency":"weekly","interval":2,"daysOfWeek":[1,3]})",
         "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE"},
        {R"({"repeatMode":"schedule","interval":1})", "FREQ=DAILY"},
        {R"({"repeatMode":"schedule","daysOfWeek":[7]})", "FREQ=DAILY;BYDAY="},
        {R"({"repeatMode":"schedule","daysOfWeek":[]})", "FREQ=DAILY"},
        {R"({"repeatMode":"schedule","frequency":"monthly","daysOfWeek":[1],"weekOfMonth":2,"dayOfWeek":2})",
         "FREQ=MONTHLY;BYDAY=MO;BYDAY=2TU"},
        {R"({"repeatMode":"schedule","frequency":"Monthly","weekOfMonth":-1,"dayOfWeek":9})",
         "FREQ=MONTHLY;BYDAY=-1MO"},
        {R"({"repeatMode":"schedule","frequency":"monthly","dayOfMonth":15,"endCount":3})",
         "FREQ=MONTHLY;BYMONTHDAY=15;COUNT=3"},
        {R"({"repeatMode":"schedule","endCount":0})", "FREQ=DAILY"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(body(c.json).rruleText(), QString::fromUtf8(c.text)) << c.json;
    }
}

TEST(LegacyBodyTest, DecodingRefusesWhatIsNotABody) {
    // In turn: no repeat mode, an unknown mode, a number given as text, a list with one wrong
    // element, and an unknown anchor. One bad element is enough to refuse the whole body.
    for (const char* json :
         {R"({})", R"({"repeatMode":"hourly"})", R"({"repeatMode":"schedule","interval":"2"})",
          R"({"repeatMode":"schedule","daysOfWeek":[1,"2"]})",
          R"({"repeatMode":"schedule","dateAnchor":"someday"})"}) {
        EXPECT_THROW(body(json), JsonError) << json;
    }
    // An unreadable end day is tolerated, unlike an unreadable anchor: it decodes as no end day.
    EXPECT_EQ(body(R"({"repeatMode":"schedule","endDate":"someday"})").endDate, std::nullopt);
    EXPECT_EQ(body(R"({"repeatMode":"schedule","endDate":"2030-01-31"})").endDate, (DayDate{2030, 1, 31}));
}

TEST(LegacyBodyTest, BuildsTodaysRule) {
    struct Case {
        const char* name;
        const char* json;
        TaskItem task;
        std::optional<RecurrenceRule> existing;
        const char* rrule;
        std::optional<qint64> count;
        std::optional<DayDate> until;
        std::optional<qint64> offset;
        DayDate dtstart;
    };
    // Stands for the rule a series already has. Its text is replaced by the body's, while its
    // first day, offset and excluded days carry over; 30 February is there to be filtered out.
    RecurrenceRule existing;
    existing.rruleString = QStringLiteral("FREQ=DAILY");
    existing.dtstart = DayDate{2025, 1, 1};
    existing.dateOffsetDays = 4;
    existing.exdates = {{2025, 1, 3}, {2025, 2, 30}};
    // The offset is the distance from start to due: 1 July to 3 July gives 2, and a due day before
    // the start gives none. With both a count and an end day, only the count survives, since a
    // recurrence rule may not carry COUNT and UNTIL together. In on-completion mode intervalDays 3
    // becomes INTERVAL=3 and the weekday is dropped, but the count stays.
    const std::vector<Case> cases = {
        {"count wins over the end day", R"({"repeatMode":"schedule","endCount":5,"endDate":"2030-01-31"})",
         taskWith({}, DayDate{2025, 7, 1}), std::nullopt, "FREQ=DAILY;COUNT=5", 5, std::nullopt, std::nullopt,
         DayDate{2025, 7, 1}},
        {"end day", R"({"repeatMode":"schedule","frequency":"weekly","endDate":"2030-01-31"})",
         taskWith({}, {}), std::nullopt, "FREQ=WEEKLY;UNTIL=20300131", std::nullopt, DayDate{2030, 1, 31},
         std::nullopt, today},
        {"offset from the task's days", R"({"repeatMode":"schedule","dateAnchor":"start_date"})",
         taskWith(DayDate{2025, 7, 1}, DayDate{2025, 7, 3}), std::nullopt, "FREQ=DAILY", std::nullopt,
         std::nullopt, 2, DayDate{2025, 7, 1}},
        {"due before start gives no offset", R"({"repeatMode":"schedule"})",
         taskWith(DayDate{2025, 7, 3}, DayDate{2025, 7, 1}), std::nullopt, "FREQ=DAILY", std::nullopt,
         std::nullopt, std::nullopt, DayDate{2025, 7, 1}},
        {"the series' rule lends offset and first day", R"({"repeatMode":"schedule","frequency":"monthly"})",
         taskWith({}, DayDate{2025, 7, 1}), existing, "FREQ=MONTHLY", std::nullopt, std::nullopt, 4,
         DayDate{2025, 1, 1}},
        {"on completion keeps frequency and interval only",
         R"({"repeatMode":"on_completion","intervalDays":3,"daysOfWeek":[1],"endCount":2})", taskWith({}, {}),
         std::nullopt, "FREQ=DAILY;INTERVAL=3;COUNT=2", 2, std::nullopt, std::nullopt, today},
        {"on completion with interval 1", R"({"repeatMode":"on_completion","intervalDays":1})",
         taskWith({}, {}), std::nullopt, "FREQ=DAILY", std::nullopt, std::nullopt, std::nullopt, today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecurrenceRule rule = body(c.json).recurrenceRule(c.task, c.existing, today);
        EXPECT_EQ(rule.rruleString, QString::fromUtf8(c.rrule));
        EXPECT_EQ(rule.count, c.count);
        EXPECT_EQ(rule.until, c.until);
        EXPECT_EQ(rule.dateOffsetDays, c.offset);
        EXPECT_EQ(rule.dtstart, c.dtstart);
        // Even on-completion bodies leave this field empty, because their interval is carried by
        // the rule text.
        EXPECT_EQ(rule.completionIntervalDays, std::nullopt);
    }
    // Only the series' real excluded days come along.
    EXPECT_EQ(body(R"({"repeatMode":"schedule"})").recurrenceRule(taskWith({}, {}), existing, today).exdates,
              (std::vector<DayDate>{{2025, 1, 3}}));

    // Returns the refusal code, or an empty optional when the rule is built. Other exception types
    // pass through and fail the test.
    auto code = [](const char* json, const TaskItem& task) {
        try {
            body(json).recurrenceRule(task, std::nullopt, today);
        } catch (const RecurrenceRuleError& error) {
            return std::optional(error.code);
        }
        return std::optional<RecurrenceRuleError::Code>();
    };
    EXPECT_EQ(code(R"({"repeatMode":"schedule","dateOffsetDays":-1})", taskWith({}, {})),
              RecurrenceRuleError::Code::invalidArgument);
    // 2023 was not a leap year, so the task's due day doesn't exist and can't become the first
    // day.
    EXPECT_EQ(code(R"({"repeatMode":"schedule"})", taskWith({}, DayDate{2023, 2, 29})),
              RecurrenceRuleError::Code::invalidDate);
    // These two check only that the rule is refused, not with which code. A zero endCount is left
    // out of the plain text above, yet building the full rule from it fails.
    EXPECT_TRUE(code(R"({"repeatMode":"schedule","endCount":0})", taskWith({}, {})));
    EXPECT_TRUE(code(R"({"repeatMode":"schedule","frequency":"hourly"})", taskWith({}, {})));
}
