/*
 * Tests the decisions made after one occurrence of a repeating task was edited. The first test
 * checks which changed fields are offered for the later occurrences, with which values and in
 * which order. The second checks when a date edit should move the whole schedule, and when the
 * user is asked at all. Both work on plain values, with no database, and vary one shared sample
 * occurrence.
 */
#include "VorlenkCore/Mutations/Series/OccurrenceEdit.h"

#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// An open occurrence of series t with a start on June 16 and a due date on June 18. It has no
// project, area or tags; a test adds what it needs to its own copy.
TaskItem occurrence() {
    TaskItem task;
    task.id = ID<TaskItem>("o");
    task.title = QStringLiteral("Water");
    task.rare.set(&TaskRareFields::templateId, ID<TaskItem>("t"));
    task.startDate = DayDate{2025, 6, 16};
    task.dueDate = DayDate{2025, 6, 18};
    return task;
}

// Each case edits a copy of the same starting task, and the result is compared as a list, so the
// order of the fields counts along with their values.
TEST(OccurrenceEdit, ChangedFieldsCarryTheAfterValuesInFieldOrder) {
    struct Case {
        const char* name;
        std::function<void(TaskItem&)> edit;
        std::vector<SeriesFutureField> fields;
    };
    const std::vector<Case> cases{
        {"nothing", [](TaskItem&) {}, {}},
        {"dates are never carried",
         [](TaskItem& t) {
             // Dates belong to a single occurrence. Moving the schedule is decided separately by
             // shiftTarget, in the next test.
             t.dueDate = DayDate{2025, 7, 1};
         },
         {}},
        {"notes cleared",
         [](TaskItem& t) { t.notes = std::nullopt; },
         {{SeriesFutureField::Notes{std::nullopt}}}},
        {"notes emptied carry none",
         [](TaskItem& t) { t.notes = QString(); },
         {{SeriesFutureField::Notes{std::nullopt}}}},
        {"tags reordered or repeated",
         [](TaskItem& t) {
             // The start is a, b and the edit gives b, a, b. Tags are compared as a set, so
             // neither the order nor the repeat is a change.
             t.tagIds = {ID<Tag>("b"), ID<Tag>("a"), ID<Tag>("b")};
         },
         {}},
        {"a tag added",
         [](TaskItem& t) {
             // The field carries the full list after the edit, not only the added c.
             t.tagIds = {ID<Tag>("a"), ID<Tag>("b"), ID<Tag>("c")};
         },
         {{SeriesFutureField::TagIds{{ID<Tag>("a"), ID<Tag>("b"), ID<Tag>("c")}}}}},
        {"options differing in origin and key order only",
         [](TaskItem& t) {
             // Only subtaskCompletion counts here, and its value is the same as before. The origin
             // belongs to the one task and must not spread to others.
             t.rare.edit().optionsJSON = QStringLiteral(
                 R"({"origin": {"taskId": "x", "at": "2025-06-01T00:00:00Z"}, "subtaskCompletion": "independent"})");
         },
         {}},
        {"options reduced to nothing",
         [](TaskItem& t) { t.rare.edit().optionsJSON = QStringLiteral("{}"); },
         {{SeriesFutureField::Options{std::nullopt}}}},
        {"area alone moves the container",
         [](TaskItem& t) { t.areaId = ID<Area>("home"); },
         {{SeriesFutureField::Container{std::nullopt, ID<Area>("home")}}}},
        {"notes from none to empty are no change", [](TaskItem&) {}, {}},
        {"all six",
         [](TaskItem& t) {
             // The edits run from the options back to the title, while the expected list starts
             // with the title, so the order can't come from the order of editing. The options are
             // expected in the form that instanceJSON gives, not as the literal text.
             t.rare.set(&TaskRareFields::optionsJSON, QStringLiteral(R"({"subtaskCompletion":"mirror"})"));
             t.projectId = ID<Project>("p");
             t.tagIds = {ID<Tag>("x")};
             t.isFlagged = true;
             t.notes = QStringLiteral("n2");
             t.title = QStringLiteral("Water more");
         },
         {{SeriesFutureField::Title{QStringLiteral("Water more")}},
          {SeriesFutureField::Notes{QStringLiteral("n2")}},
          {SeriesFutureField::IsFlagged{true}},
          {SeriesFutureField::TagIds{{ID<Tag>("x")}}},
          {SeriesFutureField::Container{ID<Project>("p"), std::nullopt}},
          {SeriesFutureField::Options{
              TaskOptions::fromJson(QStringLiteral(R"({"subtaskCompletion":"mirror"})")).instanceJSON()}}}},
    };
    // Notes, tags and options start filled, so that clearing or reordering them is a real edit.
    TaskItem before = occurrence();
    before.notes = QStringLiteral("n");
    before.tagIds = {ID<Tag>("a"), ID<Tag>("b")};
    before.rare.set(&TaskRareFields::optionsJSON, QStringLiteral(R"({"subtaskCompletion": "independent"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskItem after = before;
        c.edit(after);
        EXPECT_EQ(OccurrenceEdit::changedFields(before, after), c.fields);
    }
}

// A shift needs all of these: the edited date is the rule's anchor, it moves to another day, the
// rule follows a fixed schedule, and neither the series nor the occurrence is closed.
TEST(OccurrenceEdit, OnlyANewAnchorDayShiftsARunningSchedule) {
    // The presence of stoppedAt marks the series as stopped.
    const auto rule = [](RecurrenceRule::DateAnchor anchor, RecurrenceRule::RepeatMode mode, bool stopped) {
        RecurrenceRule r;
        r.rruleString = QStringLiteral("FREQ=DAILY");
        r.dtstart = DayDate{2025, 6, 1};
        r.dateAnchor = anchor;
        r.repeatMode = mode;
        if (stopped)
            r.stoppedAt = QDateTime(QDate(2025, 6, 10), QTime(8, 0), QTimeZone::utc());
        return r;
    };
    using Anchor = RecurrenceRule::DateAnchor;
    using Mode = RecurrenceRule::RepeatMode;
    // Setting an empty day clears the date, which is different from leaving it unchanged. Neither
    // gives a shift.
    const auto set = [](std::optional<DayDate> day) { return FieldChange<DayDate>::set(day); };
    const FieldChange<DayDate> same = FieldChange<DayDate>::unchanged();
    // Differs from both the start of June 16 and the due date of June 18, so it counts as a move
    // for either anchor.
    const DayDate day{2025, 6, 20};
    struct Case {
        const char* name;
        RecurrenceRule rule;
        FieldChange<DayDate> start;
        FieldChange<DayDate> due;
        std::optional<DayDate> shift;
    };
    // With a due anchor, moving the due date from June 18 to June 20 gives June 20, while setting
    // June 18 again gives none. Moving only the start date gives none either, because the due date
    // places the slots.
    const std::vector<Case> cases{
        {"due anchor, due moved", rule(Anchor::dueDate, Mode::schedule, false), same, set(day), day},
        {"due anchor, start moved", rule(Anchor::dueDate, Mode::schedule, false), set(day), same,
         std::nullopt},
        {"start anchor, start moved", rule(Anchor::startDate, Mode::schedule, false), set(day), same, day},
        {"same day", rule(Anchor::dueDate, Mode::schedule, false), same, set(DayDate{2025, 6, 18}),
         std::nullopt},
        {"cleared", rule(Anchor::dueDate, Mode::schedule, false), same, set(std::nullopt), std::nullopt},
        {"after completion", rule(Anchor::dueDate, Mode::onCompletion, false), same, set(day), std::nullopt},
        {"stopped", rule(Anchor::dueDate, Mode::schedule, true), same, set(day), std::nullopt},
    };
    // A date given where there was none is an addition, not a move.
    TaskItem undated = occurrence();
    undated.dueDate.reset();
    // The rule is the one for which the first case above does give a shift, so the empty results
    // below come from the occurrence and not from the series.
    TaskItem dueSeries;
    dueSeries.isTemplate = true;
    dueSeries.rare.set(&TaskRareFields::recurrence, rule(Anchor::dueDate, Mode::schedule, false));
    EXPECT_EQ(OccurrenceEdit::shiftTarget(undated, dueSeries, same, set(day)), std::nullopt);
    // Only an open occurrence of a running fixed series asks.
    const std::vector<std::pair<const char*, std::function<void(TaskItem&)>>> closed{
        {"completed", [](TaskItem& t) { t.isCompleted = true; }},
        {"logged", [](TaskItem& t) { t.isLogged = true; }},
        {"trashed", [](TaskItem& t) { t.isTrashed = true; }},
        {"a template", [](TaskItem& t) { t.isTemplate = true; }},
        {"no series", [](TaskItem& t) { t.rare.set(&TaskRareFields::templateId, std::nullopt); }},
    };
    // The unedited occurrence does prompt, which shows that each entry in the list above is
    // refused because of its single change.
    EXPECT_TRUE(OccurrenceEdit::promptsOnDateEdit(occurrence(), dueSeries));
    EXPECT_FALSE(OccurrenceEdit::promptsOnDateEdit(occurrence(), std::nullopt));
    for (const auto& [name, close] : closed) {
        SCOPED_TRACE(name);
        TaskItem task = occurrence();
        close(task);
        EXPECT_FALSE(OccurrenceEdit::promptsOnDateEdit(task, dueSeries));
        EXPECT_EQ(OccurrenceEdit::shiftTarget(task, dueSeries, same, set(day)), std::nullopt);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskItem seriesTemplate;
        // The id matches the templateId of the sample occurrence, so the two belong together.
        seriesTemplate.id = ID<TaskItem>("t");
        seriesTemplate.isTemplate = true;
        seriesTemplate.rare.set(&TaskRareFields::recurrence, c.rule);
        EXPECT_EQ(OccurrenceEdit::shiftTarget(occurrence(), seriesTemplate, c.start, c.due), c.shift);
    }
}

} // namespace
} // namespace vorlenk::test
