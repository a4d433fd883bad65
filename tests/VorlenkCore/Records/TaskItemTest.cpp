/*
 * Checks how a task record is built, changed, compared, copied and carried through JSON. Most
 * tests build a task with makeNew at one fixed instant, then edit it or a copy and compare whole
 * tasks with operator==. The table-driven tests apply each edit to a fresh copy, so no case sees
 * the change of the one before. Edited tasks also go through toJson and fromJson and must come
 * back equal, which ties copying, equality and storage to the same idea of what counts as a
 * difference. One test pins object sizes instead of behaviour.
 */
#include "VorlenkCore/Records/TaskItem.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A fixed UTC instant passed to makeNew, so the time stamps can be compared exactly and no result
// depends on the clock or time zone of the machine.
const QDateTime now(QDate(2024, 5, 6), QTime(8, 0), QTimeZone::utc());

} // namespace

TEST(TaskItemTest, NewTaskSetsExactlyTheFlagOfItsStatus) {
    struct Case {
        GtdStatus status;
        GtdStatusFlags flags;
    };
    // Each case names one flag and leaves the others at their defaults. Comparing the whole struct
    // therefore also fails when a second flag is set beside the right one.
    const std::vector<Case> cases = {
        {GtdStatus::inbox, {.isInInbox = true}},
        {GtdStatus::today, {.isInToday = true}},
        {GtdStatus::anytime, {.isAnytime = true}},
        {GtdStatus::somedayMaybe, {.isInSomedayMaybe = true}},
        {GtdStatus::waitingFor, {.isWaitingFor = true}},
        {GtdStatus::delegated, {.isDelegated = true}},
    };
    for (const Case& c : cases) {
        const TaskItem task = TaskItem::makeNew(QStringLiteral("t"), c.status, std::nullopt, std::nullopt, {},
                                                std::nullopt, now);
        // All cases share this one assertion, so the raw status is printed to tell which of them
        // failed.
        EXPECT_EQ(task.statusFlags(), c.flags) << toRaw(c.status).toStdString();
    }
}

TEST(TaskItemTest, NewTaskTakesItsArgumentsAndNothingElse) {
    const auto order = LexoRank::fromRaw(QStringLiteral("0|i"));
    // The tags are passed as g2, g1, against alphabetical order, so sorting them on the way in
    // would fail the tag check below.
    const TaskItem task = TaskItem::makeNew(QStringLiteral("Buy milk"), GtdStatus::anytime, ID<Project>("p"),
                                            ID<Area>("a"), {"g2", "g1"}, order, now);
    // 36 characters is the length of a UUID written as 32 hex digits and 4 hyphens; with braces it
    // would be 38.
    EXPECT_EQ(task.id.rawValue.toString().size(), 36);
    EXPECT_EQ(task.id.rawValue, task.id.rawValue.toLower());
    EXPECT_EQ(task.title, QStringLiteral("Buy milk"));
    EXPECT_EQ(task.projectId, ID<Project>("p"));
    EXPECT_EQ(task.areaId, ID<Area>("a"));
    EXPECT_EQ(task.tagIds, (std::vector<ID<Tag>>{"g2", "g1"}));
    EXPECT_EQ(task.order, order);
    EXPECT_EQ(task.createdAt, now);
    // Both stamps come from the single instant passed in, so a new task has no gap between
    // creation and update.
    EXPECT_EQ(task.updatedAt, now);
    EXPECT_EQ(task.type, TaskType::task);
    EXPECT_EQ(task.completion, 0);
    EXPECT_FALSE(task.notes);
    EXPECT_FALSE(task.isCompleted || task.isFlagged || task.isLogged || task.isTrashed || task.isTemplate ||
                 task.ruleCreatePending);
    // The rare fields can be read through the arrow on a new task as well, and they then hold
    // their defaults: 0 for ruleRev and nothing for the optional ones.
    EXPECT_EQ(task.rare->ruleRev, 0);
    EXPECT_FALSE(task.rare->recurrence || task.parentId || task.rare->templateId ||
                 task.rare->copyAttachmentsFrom);
}

TEST(TaskItemTest, WritingStatusFlagsReplacesAllSix) {
    TaskItem task = TaskItem::makeNew(QStringLiteral("t"), GtdStatus::inbox, std::nullopt, std::nullopt, {},
                                      std::nullopt, now);
    // Sets a second flag beside the inbox flag from makeNew. Writing only isInToday must then
    // clear both; a setter that merely switched on the named flag would leave them standing.
    task.isDelegated = true;
    task.setStatusFlags({.isInToday = true});
    EXPECT_FALSE(task.isInInbox);
    EXPECT_FALSE(task.isDelegated);
    EXPECT_TRUE(task.isInToday);
    EXPECT_EQ(task.statusFlags(), GtdStatusFlags{.isInToday = true});
}

TEST(TaskItemTest, EqualityCoversTagOrder) {
    TaskItem first = TaskItem::makeNew(QStringLiteral("t"), GtdStatus::inbox, std::nullopt, std::nullopt,
                                       {"a", "b"}, std::nullopt, now);
    // The copy has the same id and time stamps, so once its tags are swapped their order is the
    // only thing that can make the two unequal.
    TaskItem second = first;
    EXPECT_EQ(first, second);
    second.tagIds = {"b", "a"};
    EXPECT_NE(first, second);
    // Raw type names are matched with case: the lower-case text gives a type, the capitalised one
    // gives no value.
    EXPECT_EQ(taskTypeFromRaw(u"header"), TaskType::header);
    EXPECT_FALSE(taskTypeFromRaw(u"Header"));
}

TEST(TaskItemTest, ACopysRepeatRuleIsItsOwnAndComparesByValue) {
    RecurrenceRule weekly;
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
    weekly.exdates = {{2024, 5, 13}};
    TaskItem original = TaskItem::makeNew(QStringLiteral("t"), GtdStatus::anytime, std::nullopt, std::nullopt,
                                          {}, std::nullopt, now);
    original.isTemplate = true;
    // set names a field by member pointer and takes its new value, while edit() opens the fields
    // for change in place. The cases below use both routes, and neither may reach the original
    // through a copy.
    original.rare.set(&TaskRareFields::recurrence, weekly);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they can still
        // use the constant now, which lives at namespace scope.
        void (*edit)(TaskItem&);
        bool staysEqual;
    };
    const std::vector<Case> cases = {
        {"untouched", [](TaskItem&) {}, true},
        {"the same rule built again",
         [](TaskItem& t) {
             // Built from nothing rather than copied, so the two tasks are equal only if the rules
             // are compared by content and not by where they are stored.
             RecurrenceRule again;
             again.rruleString = QStringLiteral("FREQ=WEEKLY");
             again.exdates = {{2024, 5, 13}};
             t.rare.set(&TaskRareFields::recurrence, again);
         },
         true},
        {"a day skipped",
         [](TaskItem& t) {
             // The arrow on recurrence needs a rule to be present, which holds because every copy
             // starts from a task that has one.
             t.rare.edit().recurrence->exdates.push_back({2024, 5, 20});
         },
         false},
        {"stopped", [](TaskItem& t) { t.rare.edit().recurrence->stoppedAt = now; }, false},
        {"written through",
         [](TaskItem& t) {
             (*t.rare.edit().recurrence).materialisedThrough = DayDate{2024, 6, 1};
         },
         false},
        {"another rule", [](TaskItem& t) { t.rare.edit().recurrence = RecurrenceRule(); }, false},
        {"the rule removed", [](TaskItem& t) { t.rare.edit().recurrence = std::nullopt; }, false},
        {"the rule reset", [](TaskItem& t) { t.rare.set(&TaskRareFields::recurrence, std::nullopt); }, false},
    };
    for (const Case& c : cases) {
        TaskItem copy = original;
        c.edit(copy);
        EXPECT_EQ(copy == original, c.staysEqual) << c.name;
        // Compares with the separate rule weekly, not with the copy. If both tasks shared one
        // rule, the edit would change them together and only a value held outside them would show
        // it.
        EXPECT_EQ(original.rare->recurrence, weekly) << c.name << ": the original keeps its rule";
        // Runs on the edited copy, so an added exception day, the stop instant, the
        // written-through day and a removed rule must each survive JSON, not just the starting
        // state.
        EXPECT_EQ(TaskItem::fromJson(copy.toJson()), copy) << c.name;
    }
}

TEST(TaskItemTest, ACopysNotesAndDaysAreItsOwnAndEmptyNotesStayApartFromNone) {
    TaskItem original = TaskItem::makeNew(QStringLiteral("t"), GtdStatus::anytime, std::nullopt, std::nullopt,
                                          {}, std::nullopt, now);
    original.notes = QStringLiteral("Bring the receipt");
    original.startDate = DayDate{2024, 5, 7};
    original.dueDate = DayDate{2024, 5, 9};
    struct Case {
        const char* name;
        void (*edit)(TaskItem&);
        bool staysEqual;
    };
    // The notes and days take one pointer each, yet they are edited here through the arrow, the
    // star, reset() and nullopt like a std::optional. Each route must change the copy alone. Note
    // the pair that looks alike: assigning QString() leaves notes that are present but empty,
    // while assigning nullopt leaves none.
    const std::vector<Case> cases = {
        {"untouched", [](TaskItem&) {}, true},
        {"the same notes typed again", [](TaskItem& t) { t.notes = QStringLiteral("Bring the receipt"); },
         true},
        {"notes appended to", [](TaskItem& t) { t.notes->append(QStringLiteral(" and the box")); }, false},
        {"notes emptied", [](TaskItem& t) { t.notes = QString(); }, false},
        {"notes removed", [](TaskItem& t) { t.notes = std::nullopt; }, false},
        {"start moved a day", [](TaskItem& t) { t.startDate->day += 1; }, false},
        {"start removed", [](TaskItem& t) { t.startDate.reset(); }, false},
        {"due written through", [](TaskItem& t) { (*t.dueDate).month = 6; }, false},
        {"due set to the same day",
         [](TaskItem& t) {
             // Writing an equal day must leave the tasks equal, so days are compared by value even
             // after a fresh assignment.
             t.dueDate = DayDate{2024, 5, 9};
         },
         true},
        {"due removed", [](TaskItem& t) { t.dueDate = std::nullopt; }, false},
    };
    for (const Case& c : cases) {
        TaskItem copy = original;
        c.edit(copy);
        EXPECT_EQ(copy == original, c.staysEqual) << c.name;
        EXPECT_EQ(original.notes, QStringLiteral("Bring the receipt"))
            << c.name << ": the original keeps its notes";
        EXPECT_EQ(original.startDate, (DayDate{2024, 5, 7})) << c.name;
        EXPECT_EQ(original.dueDate, (DayDate{2024, 5, 9})) << c.name;
        const TaskItem read = TaskItem::fromJson(copy.toJson());
        EXPECT_EQ(read, copy) << c.name;
        // Checks presence directly, so the result does not hang on how operator== treats empty
        // notes against none. Emptied notes must be read back as present, removed ones as absent.
        EXPECT_EQ(read.notes.has_value(), copy.notes.has_value()) << c.name;
    }
}

TEST(TaskItemTest, StaysCompact) {
    // Every loaded task is held in memory: the rarely set fields stay out of line together, the notes and
    // days, the ids of other records and the tags each apart, the flags together, the rank in the room of its
    // text and the completion instant in the room of the instant.
    EXPECT_EQ(sizeof(TaskItem::rare), sizeof(void*));
    EXPECT_EQ(sizeof(TaskItem::notes), sizeof(void*));
    EXPECT_EQ(sizeof(TaskItem::dueDate), sizeof(void*));
    EXPECT_EQ(sizeof(TaskItem::projectId), sizeof(void*));
    EXPECT_EQ(sizeof(TaskItem::parentId), sizeof(void*));
    EXPECT_EQ(sizeof(TaskItem::tagIds), sizeof(void*));
    // A std::optional around the instant would need a flag of its own and so be larger. Equal
    // sizes mean that emptiness is kept within the space of the instant itself.
    EXPECT_EQ(sizeof(TaskItem::completedAt), sizeof(QDateTime));
    EXPECT_EQ(sizeof(TaskItem::order), sizeof(QString));
    // A ceiling rather than an exact size: a smaller TaskItem still passes, while a new field that
    // pushes it past 184 bytes fails.
    EXPECT_LE(sizeof(TaskItem), 184u);
}

TEST(TaskItemTest, AnEmptyIdentifierStaysApartFromNoneThroughJson) {
    struct Case {
        const char* name;
        void (*edit)(TaskItem&);
    };
    // Area and parent get a null QString, project an empty literal, and parent also arrives
    // wrapped in a std::optional. Each must count as an id that is present, whatever kind of empty
    // text it holds.
    const std::vector<Case> cases = {
        {"area", [](TaskItem& t) { t.areaId = ID<Area>(QString()); }},
        {"project", [](TaskItem& t) { t.projectId = ID<Project>(QStringLiteral("")); }},
        {"parent", [](TaskItem& t) { t.parentId = std::optional(ID<TaskItem>(QString())); }},
    };
    const TaskItem none = TaskItem::makeNew(QStringLiteral("t"), GtdStatus::anytime, std::nullopt,
                                            std::nullopt, {}, std::nullopt, now);
    for (const Case& c : cases) {
        TaskItem task = none;
        c.edit(task);
        EXPECT_NE(task, none) << c.name;
        EXPECT_TRUE(task.areaId || task.projectId || task.parentId) << c.name;
        const TaskItem read = TaskItem::fromJson(task.toJson());
        EXPECT_EQ(read, task) << c.name;
        // If JSON dropped the empty id, the task read back would be equal to none.
        EXPECT_NE(read, none) << c.name;
    }
}
