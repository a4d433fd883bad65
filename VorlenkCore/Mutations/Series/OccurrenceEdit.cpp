/*
 * Compares and judges edits in memory, without reading or writing the database. One part lists the
 * content changes that could be carried forward; the other decides whether a date edit moves the
 * schedule, with the prompt test as the gate for the shift. The caller supplies the template and
 * the occurrence as it was before the edit.
 */
#include "VorlenkCore/Mutations/Series/OccurrenceEdit.h"

#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"

#include <QSet>

namespace vorlenk {

namespace {

// Maps empty text to none, so going from no notes to "" is no change.
std::optional<QString> meaningfulNotes(const std::optional<QString>& notes) {
    return notes && !notes->isEmpty() ? notes : std::nullopt;
}

// Drops order and duplicates: the lists [a, b] and [b, a, a] compare equal.
QSet<QString> tagSet(const std::vector<ID<Tag>>& ids) {
    QSet<QString> set;
    for (const ID<Tag>& id : ids)
        set.insert(id.rawValue);
    return set;
}

// Canonical text, keys sorted: equal texts are equal values.
std::optional<QString> carriedOptions(const std::optional<QString>& json) {
    return TaskOptions::fromJson(json).instanceJSON();
}

} // namespace

std::vector<SeriesFutureField> OccurrenceEdit::changedFields(const TaskItem& before, const TaskItem& after) {
    std::vector<SeriesFutureField> fields;
    if (after.title != before.title)
        fields.push_back({SeriesFutureField::Title{after.title}});
    if (meaningfulNotes(after.notes) != meaningfulNotes(before.notes))
        fields.push_back({SeriesFutureField::Notes{meaningfulNotes(after.notes)}});
    if (after.isFlagged != before.isFlagged)
        fields.push_back({SeriesFutureField::IsFlagged{after.isFlagged}});
    // Only the comparison uses sets; the entry carries the edited list as it stands.
    if (tagSet(after.tagIds) != tagSet(before.tagIds))
        fields.push_back({SeriesFutureField::TagIds{after.tagIds}});
    // Project and area travel as a pair: a change to either sends both after values, so an old
    // area is not left beside a new project.
    if (after.projectId != before.projectId || after.areaId != before.areaId)
        fields.push_back({SeriesFutureField::Container{after.projectId, after.areaId}});
    const std::optional<QString> options = carriedOptions(after.rare->optionsJSON);
    if (options != carriedOptions(before.rare->optionsJSON))
        fields.push_back({SeriesFutureField::Options{options}});
    return fields;
}

bool OccurrenceEdit::promptsOnDateEdit(const TaskItem& occurrence,
                                       const std::optional<TaskItem>& seriesTemplate) {
    if (!occurrence.rare->templateId || occurrence.isTemplate || occurrence.isCompleted ||
        occurrence.isLogged || occurrence.isTrashed)
        return false;
    if (!seriesTemplate || !seriesTemplate->rare->recurrence)
        return false;
    const RecurrenceRule& rule = *seriesTemplate->rare->recurrence;
    return !rule.stoppedAt && rule.isFixed();
}

std::optional<DayDate> OccurrenceEdit::shiftTarget(const TaskItem& occurrence, const TaskItem& seriesTemplate,
                                                   const FieldChange<DayDate>& start,
                                                   const FieldChange<DayDate>& due) {
    // This also guarantees that the template has a rule, which is dereferenced next without a
    // test.
    if (!promptsOnDateEdit(occurrence, seriesTemplate))
        return std::nullopt;
    const bool onStart = seriesTemplate.rare->recurrence->dateAnchor == RecurrenceRule::DateAnchor::startDate;
    const FieldChange<DayDate>& change = onStart ? start : due;
    // Two levels of absence: a null pointer when the change sets nothing, an empty optional when
    // it sets no date. Neither names a new day.
    const std::optional<DayDate>* day = change.setValue();
    if (!day || !*day)
        return std::nullopt;
    // The occurrence must still hold its dates from before the edit; with the new date already
    // applied, both days would be equal and no move would be found.
    const std::optional<DayDate>& current = onStart ? occurrence.startDate : occurrence.dueDate;
    if (!current || current == *day)
        return std::nullopt;
    return *day;
}

} // namespace vorlenk
