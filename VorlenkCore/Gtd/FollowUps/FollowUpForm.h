#pragma once

#include "VorlenkCore/Gtd/FollowUps/CreateTaskAction.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One follow-up action as the task options pane edits it: texts as typed, the offset as a text.
struct FollowUpForm {
    FollowUpGtd gtd = FollowUpGtd::waitingFor;
    QString title;
    // Empty for none.
    QString notes;
    bool inheritProject = true;
    bool inheritArea = true;
    bool inheritTags = true;
    bool flagged = false;
    // Empty for none.
    QString dueOffsetDays;

    // The form of an action, or of the default action.
    static FollowUpForm of(const std::optional<CreateTaskAction>& action);

    // The action the form describes: a blank title means "{title}", blank notes none, and the offset
    // is the number the text begins with, clamped to 0 … 365 (0 when it begins with none).
    CreateTaskAction action() const;

    bool operator==(const FollowUpForm&) const = default;
};

size_t qHash(const FollowUpForm& form, size_t seed = 0);

} // namespace vorlenk
