#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/SeriesFutureField.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkUI/Navigation/Presentation/DateScopeEdit.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

class CommandContext;

// The commands of one window on repeating tasks. A series is a hidden template with the rule and the
// occurrences made from it.
class SeriesCommands {
public:
    explicit SeriesCommands(CommandContext& context) : context_(context) {}

    // The template and rule a repeat edit of the task changes: its own series when the task is a
    // template or its series still runs.
    std::optional<std::pair<TaskItem, RecurrenceRule>> editableSeries(const TaskItem& task) const;
    // Changes the rule of the task's editable series, else starts a new series from the task.
    Mutation repeatMutation(const ID<TaskItem>& id, const RecurrenceRule& rule) const;
    // Whether the rule was applied; the repeat popover closes only then.
    bool setRepeat(const ID<TaskItem>& id, const RecurrenceRule& rule);
    // The template of the task's series, else the id itself.
    ID<TaskItem> seriesId(const ID<TaskItem>& id) const;
    bool stopRepeating(const ID<TaskItem>& id);
    bool deleteSeries(const ID<TaskItem>& id);
    void addOccurrenceNow(const SeriesGhost& ghost);
    void skipSlot(const ID<TaskItem>& templateId, const DayDate& slot);
    void moveOccurrence(const SeriesGhost& ghost, const DayDate& day);
    void restoreSlot(const ID<TaskItem>& templateId, const DayDate& slot);
    // The question to ask before a date edit of one occurrence moves its running schedule's anchor day.
    std::optional<DateScopeEdit> dateScopeEdit(const std::vector<ID<TaskItem>>& ids,
                                               const FieldChange<DayDate>& start,
                                               const FieldChange<DayDate>& due) const;
    void resolveMoveRepeat(const DateScopeEdit& edit, bool moveSchedule);
    // After an editor save: offers to carry what changed since the editor opened to the future
    // occurrences, applying the saved title and notes itself since the store does not show them yet.
    void offerApplyToFuture(const TaskItem& baseline, const std::optional<QString>& title,
                            const std::optional<QString>& notes);
    void offerApplyToFuture(const TaskItem& before, const TaskItem& after);
    void applyToFuture(const ID<TaskItem>& occurrence, const std::vector<SeriesFutureField>& fields);

private:
    CommandContext& context_;
};

} // namespace vorlenk
