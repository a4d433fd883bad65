#include "VorlenkCore/Mutations/Series/OccurrenceEdit.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TaskItem occurrence() {
    TaskItem task;
    task.id = ID<TaskItem>("o");
    task.title = QStringLiteral("Water");
    task.templateId = ID<TaskItem>("t");
    task.startDate = DayDate{2025, 6, 16};
    task.dueDate = DayDate{2025, 6, 18};
    return task;
}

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
             t.dueDate = DayDate{2025, 7, 1};
         },
         {}},
        {"notes cleared",
         [](TaskItem& t) { t.notes = std::nullopt; },
         {{SeriesFutureField::Notes{std::nullopt}}}},
        {"area alone moves the container",
         [](TaskItem& t) { t.areaId = ID<Area>("home"); },
         {{SeriesFutureField::Container{std::nullopt, ID<Area>("home")}}}},
        {"all six",
         [](TaskItem& t) {
             t.optionsJSON = QStringLiteral("{}");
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
          {SeriesFutureField::Options{QStringLiteral("{}")}}}},
    };
    TaskItem before = occurrence();
    before.notes = QStringLiteral("n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskItem after = before;
        c.edit(after);
        EXPECT_EQ(OccurrenceEdit::changedFields(before, after), c.fields);
    }
}

TEST(OccurrenceEdit, OnlyANewAnchorDayShiftsARunningSchedule) {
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
    const auto set = [](std::optional<DayDate> day) { return FieldChange<DayDate>::set(day); };
    const FieldChange<DayDate> same = FieldChange<DayDate>::unchanged();
    const DayDate day{2025, 6, 20};
    struct Case {
        const char* name;
        RecurrenceRule rule;
        FieldChange<DayDate> start;
        FieldChange<DayDate> due;
        std::optional<DayDate> shift;
    };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskItem seriesTemplate;
        seriesTemplate.id = ID<TaskItem>("t");
        seriesTemplate.isTemplate = true;
        seriesTemplate.recurrence = c.rule;
        EXPECT_EQ(OccurrenceEdit::shiftTarget(occurrence(), seriesTemplate, c.start, c.due), c.shift);
    }
}

} // namespace
} // namespace vorlenk::test
