#include "VorlenkCore/Mutations/Series/OccurrenceEdit.h"

namespace vorlenk {

std::vector<SeriesFutureField> OccurrenceEdit::changedFields(const TaskItem& before, const TaskItem& after) {
    std::vector<SeriesFutureField> fields;
    if (after.title != before.title)
        fields.push_back({SeriesFutureField::Title{after.title}});
    if (after.notes != before.notes)
        fields.push_back({SeriesFutureField::Notes{after.notes}});
    if (after.isFlagged != before.isFlagged)
        fields.push_back({SeriesFutureField::IsFlagged{after.isFlagged}});
    if (after.tagIds != before.tagIds)
        fields.push_back({SeriesFutureField::TagIds{after.tagIds}});
    if (after.projectId != before.projectId || after.areaId != before.areaId)
        fields.push_back({SeriesFutureField::Container{after.projectId, after.areaId}});
    if (after.optionsJSON != before.optionsJSON)
        fields.push_back({SeriesFutureField::Options{after.optionsJSON}});
    return fields;
}

std::optional<DayDate> OccurrenceEdit::shiftTarget(const TaskItem& occurrence, const TaskItem& seriesTemplate,
                                                   const FieldChange<DayDate>& start,
                                                   const FieldChange<DayDate>& due) {
    const auto& rule = seriesTemplate.recurrence;
    if (!rule || rule->stoppedAt || !rule->isFixed())
        return std::nullopt;
    const bool onStart = rule->dateAnchor == RecurrenceRule::DateAnchor::startDate;
    const FieldChange<DayDate>& change = onStart ? start : due;
    const std::optional<DayDate>* day = change.setValue();
    if (!day || !*day)
        return std::nullopt;
    const std::optional<DayDate>& current = onStart ? occurrence.startDate : occurrence.dueDate;
    if (current == *day)
        return std::nullopt;
    return *day;
}

} // namespace vorlenk
