/*
 * Checks which tasks a collection's filter rules select, using a fixed moment, a Berlin calendar
 * and a fixed set of attachment owners. A table first runs one rule against one task through
 * CollectionEvaluator::matches. Further tests cover periods counted in weeks and months, then the
 * joining of several rules by all or any through CollectionEvaluator::matching. Nothing reads the
 * system clock, so the dates in the cases keep their meaning whenever the tests run.
 */
#include "VorlenkCore/Lists/Filters/CollectionEvaluator.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using V = FilterValue;
using F = FilterField;
using O = FilterOperator;

// Must stay above the constants that follow: namespace-scope objects of one source file are
// initialised from top to bottom, and both the calendar and the current moment are built from this
// zone.
const QTimeZone berlin("Europe/Berlin");
const Calendar calendar = Calendar::gregorian(berlin);

QDateTime local(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), berlin);
}

// Gives an open task without dates, tags, project or area, created at midnight on 1 January 2024
// in Berlin, which is 23:00 UTC on 31 December. The edit runs last, so it can replace these
// defaults; an empty one is skipped.
TaskItem make(const char* id, const std::function<void(TaskItem&)>& edit = {}) {
    TaskItem task;
    task.id = ID<TaskItem>(id);
    task.createdAt = local(2024, 1, 1);
    task.updatedAt = task.createdAt;
    if (edit)
        edit(task);
    return task;
}

FilterRule rule(F field, O op, FilterValue value = {V::None{}}) {
    return {field, op, std::move(value), {}};
}

// Wednesday 1 May 2024, 10:00 in Berlin.
const QDateTime now = local(2024, 5, 1, 10);
// Attachments are not read from the task: the evaluator looks its id up in this set, so the cases
// about them must name their task with-file.
const QSet<ID<TaskItem>> attached{ID<TaskItem>("with-file")};

// With a single rule, all and any give the same answer, so the choice of logic does not matter
// here.
bool holds(const FilterRule& r, const TaskItem& task, const QDateTime& at = now) {
    return CollectionEvaluator::matches(task, {r}, CollectionMatchLogic::all, at, calendar, attached);
}

TEST(CollectionEvaluatorTest, OneRuleAgainstOneTask) {
    const TaskItem plain = make("plain");
    auto due = [](int y, int m, int d) {
        return make("due", [=](TaskItem& t) { t.dueDate = DayDate{y, m, d}; });
    };
    // Copying an initializer_list does not copy its elements. That is enough here because make
    // runs the edit before it returns, while the caller's list still exists.
    const auto tag = [](std::initializer_list<const char*> ids) {
        return make("tagged", [=](TaskItem& t) {
            for (const char* id : ids)
                t.tagIds.push_back(ID<Tag>(id));
        });
    };
    // The empty list matters as a value: containsAll then holds for a task without tags, as no tag
    // is missing, while containsAny fails even for a tagged one, as nothing can be found.
    const auto strings = [](std::initializer_list<const char*> ids) {
        V::Strings s;
        for (const char* id : ids)
            s.values.push_back(QString::fromUtf8(id));
        return V{s};
    };
    // Due dates are compared by whole days. With today at 1 May, the next 7 days are 2 to 8 May,
    // without today, and the last 7 are 25 April to 1 May, with today. Amounts at the limits of
    // qint64 must simply not match instead of overflowing.
    const auto days = [](qint64 n, RelativeUnit unit = RelativeUnit::days) {
        return V{V::Relative{n, unit}};
    };
    // Tasks store completion as a fraction and rules give a percentage, so 0.5 meets 50. The
    // comparison works on whole percents: 49.6 is rounded to 50 and also matches.
    const auto completion = [](double c) { return make("c", [=](TaskItem& t) { t.completion = c; }); };
    // A negated operator is not the plain opposite of its positive form. A task without a due date
    // fails both notInNext and notInLast, yet one without a project passes notEquals. A value of
    // the wrong type or an operator that does not suit the field makes the rule fail.
    struct Case {
        const char* what;
        FilterRule rule;
        TaskItem task;
        bool holds;
    };
    // A date text stands for a whole day against a due date, but for its midnight against a time
    // stamp. Between 1 May and 1 May therefore accepts a task due that day and rejects one created
    // at 09:00, nine hours past the upper bound. White space around the text is ignored, while
    // 2024-5-1 is not accepted as a date. The two full time stamps lie one second either side of
    // the default creation time: 23:00:01 UTC for before, 22:59:59 for after.
    const std::vector<Case> cases = {
        {"contains_all of nothing", rule(F::tags, O::containsAll, strings({})), plain, true},
        {"contains_any of nothing", rule(F::tags, O::containsAny, strings({})), tag({"a"}), false},
        {"contains_any", rule(F::tags, O::containsAny, strings({"x", "a"})), tag({"a"}), true},
        {"contains_all missing one", rule(F::tags, O::containsAll, strings({"a", "b"})), tag({"a"}), false},
        {"not_contains untagged", rule(F::tags, O::notContains, strings({"a"})), plain, true},
        {"not_contains tagged", rule(F::tags, O::notContains, strings({"a"})), tag({"a"}), false},
        {"tags ids are exact", rule(F::tags, O::containsAny, strings({"A"})), tag({"a"}), false},
        {"tags with wrong value", rule(F::tags, O::containsAny, {V::Bool{true}}), tag({"a"}), false},
        {"project equals none", rule(F::project, O::equals, {V::Id{}}), plain, true},
        {"project not_equals p, no project", rule(F::project, O::notEquals, {V::Id{QStringLiteral("p")}}),
         plain, true},
        {"project not_equals p, in p", rule(F::project, O::notEquals, {V::Id{QStringLiteral("p")}}),
         make("in-p", [](TaskItem& t) { t.projectId = ID<Project>("p"); }), false},
        {"area is_not_null ignores the value", rule(F::area, O::isNotNull, {V::Bool{true}}),
         make("in-a", [](TaskItem& t) { t.areaId = ID<Area>("a"); }), true},
        {"no due: is_null", rule(F::dueDate, O::isNull), plain, true},
        {"no due: not_in_next", rule(F::dueDate, O::notInNext, days(7)), plain, false},
        {"no due: not_in_last", rule(F::dueDate, O::notInLast, days(7)), plain, false},
        {"no due: before", rule(F::dueDate, O::before, {V::Date{QStringLiteral("2030-01-01")}}), plain,
         false},
        {"due tomorrow in_next 7", rule(F::dueDate, O::inNext, days(7)), due(2024, 5, 2), true},
        {"due on day 7 in_next 7", rule(F::dueDate, O::inNext, days(7)), due(2024, 5, 8), true},
        {"due on day 8 in_next 7", rule(F::dueDate, O::inNext, days(7)), due(2024, 5, 9), false},
        {"due today in_next 7", rule(F::dueDate, O::inNext, days(7)), due(2024, 5, 1), false},
        {"due today in_last 7", rule(F::dueDate, O::inLast, days(7)), due(2024, 5, 1), true},
        {"due six days ago in_last 7", rule(F::dueDate, O::inLast, days(7)), due(2024, 4, 25), true},
        {"due seven days ago in_last 7", rule(F::dueDate, O::inLast, days(7)), due(2024, 4, 24), false},
        {"due seven days ago not_in_last 7", rule(F::dueDate, O::notInLast, days(7)), due(2024, 4, 24), true},
        {"due tomorrow not_in_next 1 week", rule(F::dueDate, O::notInNext, days(1, RelativeUnit::weeks)),
         due(2024, 5, 2), false},
        {"huge amount holds nowhere", rule(F::dueDate, O::inNext, days(std::numeric_limits<qint64>::max())),
         due(2024, 5, 2), false},
        {"huge negative amount", rule(F::dueDate, O::inLast, days(std::numeric_limits<qint64>::min())),
         due(2024, 5, 2), false},
        {"before 1 May, due 30 April", rule(F::dueDate, O::before, {V::Date{QStringLiteral("2024-05-01")}}),
         due(2024, 4, 30), true},
        {"before 1 May, due 1 May", rule(F::dueDate, O::before, {V::Date{QStringLiteral("2024-05-01")}}),
         due(2024, 5, 1), false},
        {"after 1 May, created 09:00",
         rule(F::createdAt, O::after, {V::Date{QStringLiteral(" 2024-05-01\t")}}),
         make("c", [](TaskItem& t) { t.createdAt = local(2024, 5, 1, 9); }), true},
        {"between 1 May and 1 May, due 1 May",
         rule(F::dueDate, O::between, {V::Range{QStringLiteral("2024-05-01"), QStringLiteral("2024-05-01")}}),
         due(2024, 5, 1), true},
        {"between 1 May and 1 May, created 09:00",
         rule(F::createdAt, O::between,
              {V::Range{QStringLiteral("2024-05-01"), QStringLiteral("2024-05-01")}}),
         make("c", [](TaskItem& t) { t.createdAt = local(2024, 5, 1, 9); }), false},
        {"day without leading zeros", rule(F::dueDate, O::before, {V::Date{QStringLiteral("2024-5-1")}}),
         due(2024, 4, 1), false},
        {"server time stamp",
         rule(F::createdAt, O::before, {V::Date{QStringLiteral("2024-01-01T00:00:01+01:00")}}), plain, true},
        {"plain time stamp at UTC",
         rule(F::createdAt, O::after, {V::Date{QStringLiteral("2023-12-31 22:59:59")}}), plain, true},
        {"date rule with equals", rule(F::dueDate, O::equals, {V::Date{QStringLiteral("2024-05-01")}}),
         due(2024, 5, 1), false},
        {"completion equals 50 at 0.5", rule(F::completionStatus, O::equals, {V::Number{50}}),
         completion(0.5), true},
        {"completion equals 49.6 at 0.5", rule(F::completionStatus, O::equals, {V::Number{49.6}}),
         completion(0.5), true},
        {"completion greater than 50 at 0.75", rule(F::completionStatus, O::greaterThan, {V::Number{50}}),
         completion(0.75), true},
        {"completion greater than 50 at 0.5", rule(F::completionStatus, O::greaterThan, {V::Number{50}}),
         completion(0.5), false},
        {"completion less than 50 at 0.25", rule(F::completionStatus, O::lessThan, {V::Number{50}}),
         completion(0.25), true},
        {"not complete, open",
         rule(F::completionStatus, O::notEquals, {V::Keyword{QStringLiteral("complete")}}), plain, true},
        {"flagged equals false", rule(F::flagged, O::equals, {V::Bool{false}}), plain, true},
        {"logged not_equals true", rule(F::logged, O::notEquals, {V::Bool{true}}), plain, true},
        {"either third party, delegated",
         rule(F::thirdParty, O::equals, {V::Keyword{QStringLiteral("either")}}),
         make("d", [](TaskItem& t) { t.isDelegated = true; }), true},
        {"either third party, waiting",
         rule(F::thirdParty, O::equals, {V::Keyword{QStringLiteral("either")}}),
         make("w", [](TaskItem& t) { t.isWaitingFor = true; }), true},
        {"no notes: blank notes", rule(F::hasContent, O::notEquals, {V::Keyword{QStringLiteral("notes")}}),
         make("n", [](TaskItem& t) { t.notes = QStringLiteral(" \n\t"); }), true},
        {"attachments", rule(F::hasContent, O::equals, {V::Keyword{QStringLiteral("attachments")}}),
         make("with-file"), true},
        {"either content, attachment only",
         rule(F::hasContent, O::equals, {V::Keyword{QStringLiteral("either")}}), make("with-file"), true},
        {"actionable, starts today",
         rule(F::actionable, O::equals, {V::Keyword{QStringLiteral("actionable")}}),
         make("s",
              [](TaskItem& t) {
                  // A task becomes actionable on its start date itself; the next case, starting
                  // one day later, is not yet. Someday tasks are not actionable whatever their
                  // dates, and completed ones count as not_actionable.
                  t.startDate = DayDate{2024, 5, 1};
              }),
         true},
        {"actionable, starts tomorrow",
         rule(F::actionable, O::equals, {V::Keyword{QStringLiteral("actionable")}}),
         make("s",
              [](TaskItem& t) {
                  t.startDate = DayDate{2024, 5, 2};
              }),
         false},
        {"actionable, someday", rule(F::actionable, O::equals, {V::Keyword{QStringLiteral("actionable")}}),
         make("s", [](TaskItem& t) { t.isInSomedayMaybe = true; }), false},
        {"not actionable, completed",
         rule(F::actionable, O::equals, {V::Keyword{QStringLiteral("not_actionable")}}),
         make("s", [](TaskItem& t) { t.isCompleted = true; }), true},
        {"remaining, logged", rule(F::actionable, O::equals, {V::Keyword{QStringLiteral("remaining")}}),
         make("s", [](TaskItem& t) { t.isLogged = true; }), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holds(c.rule, c.task), c.holds) << c.what;
}

TEST(CollectionEvaluatorTest, RelativePeriodsCountCalendarUnits) {
    // 10:00 on 31 March (summer time since 02:00): one month back is 29 February, 10:00 winter time.
    const QDateTime endOfMarch = local(2024, 3, 31, 10);
    // February has no day 31, so going one month back lands on its last day, 29 in the leap year
    // 2024, at the same wall-clock time. That moment belongs to the period, and one minute earlier
    // does not.
    const FilterRule month = rule(F::createdAt, O::inLast, {V::Relative{1, RelativeUnit::months}});
    auto created = [](const QDateTime& at) { return make("c", [=](TaskItem& t) { t.createdAt = at; }); };
    EXPECT_TRUE(holds(month, created(local(2024, 2, 29, 10)), endOfMarch));
    EXPECT_FALSE(holds(month, created(local(2024, 2, 29, 9, 59)), endOfMarch));
    const FilterRule twoWeeks = rule(F::createdAt, O::inLast, {V::Relative{2, RelativeUnit::weeks}});
    const FilterRule fourteenDays = rule(F::createdAt, O::inLast, {V::Relative{14, RelativeUnit::days}});
    // Agreement alone would also hold if both rules rejected both moments, so the check after the
    // loop pins the boundary. Fourteen days back keeps 10:00 on the clock although the change to
    // summer time makes the span 335 hours, not 336.
    for (const QDateTime& at : {local(2024, 3, 17, 10), local(2024, 3, 17, 9, 59)})
        EXPECT_EQ(holds(twoWeeks, created(at), endOfMarch), holds(fourteenDays, created(at), endOfMarch));
    EXPECT_TRUE(holds(twoWeeks, created(local(2024, 3, 17, 10)), endOfMarch));
}

TEST(CollectionEvaluatorTest, LogicAndRuleSets) {
    const std::vector<FilterRule> rules = {rule(F::flagged, O::equals, {V::Bool{true}}),
                                           rule(F::dueDate, O::isNull)};
    const TaskItem flaggedNoDue = make("a", [](TaskItem& t) { t.isFlagged = true; });
    const TaskItem flaggedDue = make("b", [](TaskItem& t) {
        t.isFlagged = true, t.dueDate = DayDate{2024, 5, 2};
    });
    const TaskItem plainNoDue = make("c");
    const TaskItem plainDue = make("d", [](TaskItem& t) { t.dueDate = DayDate{2024, 5, 2}; });
    // The four tasks cover the combinations of flagged or not and due or not. Under all, just the
    // first meets both rules; under any, the last alone meets neither. Results keep the order of
    // this list.
    const std::vector<TaskItem> tasks = {flaggedNoDue, flaggedDue, plainNoDue, plainDue};
    auto ids = [](const std::vector<TaskItem>& list) {
        std::vector<QString> out;
        for (const TaskItem& t : list)
            out.push_back(t.id.rawValue);
        return out;
    };
    const FilterRuleSet set{rules};
    EXPECT_EQ(
        ids(CollectionEvaluator::matching(tasks, set, CollectionMatchLogic::all, now, calendar, attached)),
        std::vector<QString>{"a"});
    EXPECT_EQ(
        ids(CollectionEvaluator::matching(tasks, set, CollectionMatchLogic::any, now, calendar, attached)),
        (std::vector<QString>{"a", "b", "c"}));
    // No rules means no matches, even under all, where an empty condition would logically hold for
    // everything. Otherwise a collection without rules would list the whole database of tasks. The
    // same goes for a set read from an empty JSON array.
    for (const CollectionMatchLogic logic : {CollectionMatchLogic::all, CollectionMatchLogic::any}) {
        EXPECT_FALSE(CollectionEvaluator::matches(plainNoDue, {}, logic, now, calendar, attached));
        EXPECT_TRUE(CollectionEvaluator::matching(tasks, FilterRuleSet{std::vector<FilterRule>{}}, logic, now,
                                                  calendar, attached)
                        .empty());
        EXPECT_TRUE(CollectionEvaluator::matching(tasks, FilterRuleSet::read(QStringLiteral("[]")), logic,
                                                  now, calendar, attached)
                        .empty());
    }
}

} // namespace
} // namespace vorlenk
