/*
 * Judges tasks against the rules of a collection. matching() passes each task to matches(), which
 * joins the answers of holds() by "all" or "any"; holds() picks the test by field and hands date
 * fields to dateHolds() and keyword fields to keywordProperty(). An operand of the wrong type or
 * an operator the field does not handle generally makes a rule false instead of raising an error.
 * Nothing is kept between calls.
 */
#include "VorlenkCore/Lists/Filters/CollectionEvaluator.h"

#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Values/InstantText.h"

#include <QTimeZone>
#include <cmath>
#include <limits>

namespace vorlenk::CollectionEvaluator {

namespace {

using V = FilterValue;
using O = FilterOperator;

// Holds references only, so it must not outlive the arguments of the matches() call that builds
// it.
struct Context {
    const QDateTime& now;
    const Calendar& calendar;
    const QSet<ID<TaskItem>>& attachedTaskIds;
};

// `now` moved by n units in the calendar's zone; none when the date cannot be formed.
std::optional<QDateTime> shifted(const QDateTime& now, qint64 n, RelativeUnit unit,
                                 const Calendar& calendar) {
    // addMonths and addYears take an int, so larger amounts are refused before the cast could
    // change them.
    constexpr qint64 intLimit = std::numeric_limits<int>::max();
    // Stepping happens in the calendar's zone so that a day is a calendar day: the clock time
    // stays the same across a daylight saving change, where adding 24 hours would shift it.
    const QDateTime local = now.toTimeZone(calendar.timeZone);
    QDateTime result;
    switch (unit) {
    case RelativeUnit::days:
        // The comparison is made in double because taking the absolute value of the smallest
        // qint64 would overflow.
        if (std::abs(double(n)) > 1e11)
            return std::nullopt;
        result = local.addDays(n);
        break;
    case RelativeUnit::weeks:
        // The check comes before the multiplication by 7, which therefore cannot overflow: at most
        // 1e10 weeks become 7e10 days.
        if (std::abs(double(n)) > 1e10)
            return std::nullopt;
        result = local.addDays(n * 7);
        break;
    case RelativeUnit::months:
        if (n > intLimit || n < -intLimit)
            return std::nullopt;
        // Qt moves a day the target month lacks to that month's last day: 31 January plus one
        // month is 28 or 29 February.
        result = local.addMonths(int(n));
        break;
    case RelativeUnit::years:
        if (n > intLimit || n < -intLimit)
            return std::nullopt;
        result = local.addYears(int(n));
        break;
    }
    if (!result.isValid())
        return std::nullopt;
    return result.toUTC();
}

// Puts day fields on the same time line as instants, so that dateHolds() can compare both alike.
std::optional<QDateTime> dayStart(const std::optional<DayDate>& day, const Calendar& calendar) {
    if (!day)
        return std::nullopt;
    const QDateTime start = day->date(calendar);
    return start.isValid() ? std::optional(start) : std::nullopt;
}

std::optional<QDateTime> taskDate(const TaskItem& task, FilterField field, const Calendar& calendar) {
    switch (field) {
    case FilterField::createdAt:
        return task.createdAt;
    case FilterField::updatedAt:
        return task.updatedAt;
    case FilterField::completedAt:
        return task.completedAt;
    case FilterField::startDate:
        return dayStart(task.startDate, calendar);
    case FilterField::dueDate:
        return dayStart(task.dueDate, calendar);
    default:
        return std::nullopt;
    }
}

bool dateHolds(const std::optional<QDateTime>& d, O op, const FilterValue& value, const Context& c) {
    // A task without the date passes only isNull. The negated operators fail too: "not in the last
    // 7 days" does not select a task that was never completed.
    if (!d)
        return op == O::isNull;
    switch (op) {
    case O::isNull:
        return false;
    case O::isNotNull:
        return true;
    case O::inLast:
    case O::notInLast:
    case O::inNext:
    case O::notInNext: {
        const auto* relative = std::get_if<V::Relative>(&value.value);
        if (!relative)
            return false;
        const bool past = op == O::inLast || op == O::notInLast;
        // The smallest qint64 has no positive counterpart, so negating it below would overflow.
        if (relative->amount == std::numeric_limits<qint64>::min())
            return false;
        // The bound lies before now for the "last" operators and after it for the "next" ones.
        // With now at 15 March 12:00 and 7 days, inLast runs from 8 March 12:00 to 15 March 12:00.
        const std::optional<QDateTime> bound =
            shifted(c.now, past ? -relative->amount : relative->amount, relative->unit, c.calendar);
        // Without a bound the negated operators are false as well, so an absurd amount selects
        // nothing.
        if (!bound)
            return false;
        switch (op) {
        case O::inLast:
            // Both ends count, and notInLast below is the exact opposite for a task that has the
            // date. A negative amount puts the bound after now, which leaves inLast empty and
            // makes notInLast true.
            return *bound <= *d && *d <= c.now;
        case O::notInLast:
            return *d < *bound || *d > c.now;
        case O::inNext:
            return c.now <= *d && *d <= *bound;
        // Only notInNext is left here.
        default:
            return *d < c.now || *d > *bound;
        }
    }
    case O::before:
    case O::after: {
        const auto* date = std::get_if<V::Date>(&value.value);
        const std::optional<QDateTime> point = date ? dateFromText(date->text, c.calendar) : std::nullopt;
        if (!point)
            return false;
        // Both comparisons are strict. A task due on 2024-05-10 is neither before nor after the
        // operand "2024-05-10", since both become the start of that day.
        return op == O::before ? *d < *point : *d > *point;
    }
    case O::between: {
        const auto* range = std::get_if<V::Range>(&value.value);
        if (!range)
            return false;
        const std::optional<QDateTime> from = dateFromText(range->from, c.calendar);
        const std::optional<QDateTime> to = dateFromText(range->to, c.calendar);
        // Both ends count, so a task due on the day named by "to" still matches. A range whose
        // ends are reversed matches nothing, and one unreadable end makes the rule false.
        return from && to && *from <= *d && *d <= *to;
    }
    default:
        return false;
    }
}

bool hasNotes(const TaskItem& task) {
    // Notes made of white space alone count as none.
    return task.notes && !task.notes->trimmed().isEmpty();
}

bool isActionable(const TaskItem& task, const Context& c) {
    if (task.isCompleted || task.isInSomedayMaybe || task.isWaitingFor || task.isDelegated || task.isLogged)
        return false;
    const std::optional<QDateTime> start = dayStart(task.startDate, c.calendar);
    // A task starting today is actionable from the first instant of the day in the calendar's
    // zone. A start date whose day start cannot be formed makes the task not actionable, unlike a
    // missing start date.
    return !task.startDate || (start && *start <= c.now);
}

// No value means the field does not know the keyword. This is kept apart from false so that
// holds() cannot turn an unknown keyword into a match when it negates the answer.
std::optional<bool> keywordProperty(const TaskItem& task, FilterField field, const QString& keyword,
                                    const Context& c) {
    switch (field) {
    case FilterField::thirdParty:
        if (keyword == u"delegated")
            return task.isDelegated;
        if (keyword == u"waiting_for")
            return task.isWaitingFor;
        if (keyword == u"either")
            return task.isDelegated || task.isWaitingFor;
        return std::nullopt;
    case FilterField::actionable:
        if (keyword == u"actionable")
            return isActionable(task, c);
        // Wider than "actionable": tasks that are waiting, delegated, someday or not yet started
        // still remain.
        if (keyword == u"remaining")
            return !task.isCompleted && !task.isLogged;
        // The plain opposite, so completed and logged tasks are included.
        if (keyword == u"not_actionable")
            return !isActionable(task, c);
        if (keyword == u"someday_maybe")
            return task.isInSomedayMaybe;
        return std::nullopt;
    case FilterField::hasContent:
        if (keyword == u"attachments")
            return c.attachedTaskIds.contains(task.id);
        if (keyword == u"notes")
            return hasNotes(task);
        if (keyword == u"either")
            return hasNotes(task) || c.attachedTaskIds.contains(task.id);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Halves away from zero.
double roundedPercent(double value) {
    return std::round(value);
}

bool holds(const TaskItem& task, const FilterRule& rule, const Context& c) {
    const O op = rule.op;
    switch (rule.field) {
    case FilterField::tags: {
        const auto* listed = std::get_if<V::Strings>(&rule.value.value);
        if (!listed)
            return false;
        // Tests whether the task has the tag with this raw id; the three operators below differ
        // only in how they combine it over the listed ids.
        auto carries = [&task](const QString& id) {
            return std::any_of(task.tagIds.begin(), task.tagIds.end(),
                               [&id](const ID<Tag>& tag) { return tag.rawValue == id; });
        };
        const auto& ids = listed->values;
        switch (op) {
        // With an empty list containsAny is false for every task, while containsAll and
        // notContains are true for every task.
        case O::containsAny:
            return std::any_of(ids.begin(), ids.end(), carries);
        case O::containsAll:
            return std::all_of(ids.begin(), ids.end(), carries);
        case O::notContains:
            return std::none_of(ids.begin(), ids.end(), carries);
        default:
            return false;
        }
    }
    case FilterField::project:
    case FilterField::area: {
        // The raw id of the task's own project or area, or none when it has none; both fields then
        // share the tests below.
        const std::optional<QString> own =
            rule.field == FilterField::project
                ? (task.projectId ? std::optional(task.projectId->rawValue) : std::nullopt)
                : (task.areaId ? std::optional(task.areaId->rawValue) : std::nullopt);
        if (op == O::isNull)
            return !own;
        if (op == O::isNotNull)
            return own.has_value();
        const auto* id = std::get_if<V::Id>(&rule.value.value);
        if (!id)
            return false;
        // Both sides are optional. An operand without an id therefore equals a task without a
        // project, and notEquals with a real id also selects tasks that have no project.
        if (op == O::equals)
            return own == id->value;
        if (op == O::notEquals)
            return own != id->value;
        return false;
    }
    case FilterField::createdAt:
    case FilterField::updatedAt:
    case FilterField::completedAt:
    case FilterField::startDate:
    case FilterField::dueDate:
        return dateHolds(taskDate(task, rule.field, c.calendar), op, rule.value, c);
    case FilterField::completionStatus: {
        // This field takes two kinds of operand: a number is compared with the percentage, a
        // keyword with the completed flag.
        if (const auto* number = std::get_if<V::Number>(&rule.value.value)) {
            const double percent = task.completion * 100.0;
            switch (op) {
            case O::equals:
                // Equality rounds both sides, while greaterThan and lessThan use the exact
                // percentage. A completion of 0.333 is 33.3 percent: it equals 33 and is also
                // greater than 33.
                return roundedPercent(number->value) == roundedPercent(percent);
            case O::notEquals:
                return roundedPercent(number->value) != roundedPercent(percent);
            case O::greaterThan:
                return percent > number->value;
            case O::lessThan:
                return percent < number->value;
            default:
                return false;
            }
        }
        const auto* keyword = std::get_if<V::Keyword>(&rule.value.value);
        if (!keyword)
            return false;
        // An unknown keyword returns false before the negation below, so notEquals does not match
        // on it either.
        bool answer = false;
        if (keyword->value == u"complete")
            answer = task.isCompleted;
        else if (keyword->value == u"incomplete")
            answer = !task.isCompleted;
        else
            return false;
        // Any operator other than notEquals is read as equals here, and likewise for the flag and
        // keyword fields below.
        return op == O::notEquals ? !answer : answer;
    }
    case FilterField::flagged:
    case FilterField::logged: {
        const auto* flag = std::get_if<V::Bool>(&rule.value.value);
        if (!flag)
            return false;
        const bool own = rule.field == FilterField::flagged ? task.isFlagged : task.isLogged;
        return op == O::notEquals ? own != flag->value : own == flag->value;
    }
    case FilterField::thirdParty:
    case FilterField::actionable:
    case FilterField::hasContent: {
        const auto* keyword = std::get_if<V::Keyword>(&rule.value.value);
        if (!keyword)
            return false;
        const std::optional<bool> property = keywordProperty(task, rule.field, keyword->value, c);
        // An unknown keyword fails under either operator.
        if (!property)
            return false;
        return op == O::notEquals ? !*property : *property;
    }
    }
    return false;
}

} // namespace

// Tries the forms in turn: a ten-character day, a JSON time stamp, then a plain "yyyy-MM-dd
// HH:mm:ss". A ten-character text that is not a day goes on to the later forms, and no value is
// returned when none fits.
std::optional<QDateTime> dateFromText(QStringView text, const Calendar& calendar) {
    const QStringView trimmed = trimmedBlanks(text);
    if (trimmed.size() == 10) {
        if (const std::optional<DayDate> day = DayDate::fromText(trimmed))
            return day->date(calendar);
    }
    if (std::optional<QDateTime> instant = InstantText::fromJsonText(trimmed))
        return instant;
    QDateTime plain = QDateTime::fromString(trimmed.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!plain.isValid())
        return std::nullopt;
    // The plain form carries no zone. Setting one keeps the clock reading instead of converting
    // it, so "2024-05-10 08:30:00" means 08:30 UTC whatever the calendar's zone.
    plain.setTimeZone(QTimeZone::utc());
    return plain;
}

bool matches(const TaskItem& task, const std::vector<FilterRule>& rules, CollectionMatchLogic logic,
             const QDateTime& now, const Calendar& calendar, const QSet<ID<TaskItem>>& attachedTaskIds) {
    // Needed because all_of is true for an empty list, which would make a collection without rules
    // select every task.
    if (rules.empty())
        return false;
    const Context context{now, calendar, attachedTaskIds};
    if (logic == CollectionMatchLogic::all)
        return std::all_of(rules.begin(), rules.end(),
                           [&](const FilterRule& r) { return holds(task, r, context); });
    return std::any_of(rules.begin(), rules.end(),
                       [&](const FilterRule& r) { return holds(task, r, context); });
}

std::vector<TaskItem> matching(const std::vector<TaskItem>& tasks, const FilterRuleSet& ruleSet,
                               CollectionMatchLogic logic, const QDateTime& now, const Calendar& calendar,
                               const QSet<ID<TaskItem>>& attachedTaskIds) {
    const std::vector<FilterRule>* rules = ruleSet.rules();
    // A null pointer means there is no usable rule list; it is treated like an empty one.
    if (!rules || rules->empty())
        return {};
    std::vector<TaskItem> result;
    for (const TaskItem& task : tasks) {
        if (matches(task, *rules, logic, now, calendar, attachedTaskIds))
            result.push_back(task);
    }
    return result;
}

} // namespace vorlenk::CollectionEvaluator
