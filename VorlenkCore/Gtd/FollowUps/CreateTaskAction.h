#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Gtd/FollowUps/FollowUpGtd.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One follow-up action of a task's options: the task to create when the task is completed.
struct CreateTaskAction {
    FollowUpGtd gtd = FollowUpGtd::waitingFor;
    // Title and notes are templates with {title}, {notes}, {project}, {area}, {due}, {completedDate}.
    QString title = QStringLiteral("{title}");
    std::optional<QString> notes{};
    bool inheritProject = true;
    bool inheritArea = true;
    bool inheritTags = true;
    bool flagged = false;
    // Days after the completion day.
    std::optional<qint64> dueOffsetDays{};

    static CreateTaskAction defaultAction() { return {}; }

    // None unless the value is an object whose "type" is the text "createTask"; a member of the wrong
    // JSON type only falls back to that field's default.
    static std::optional<CreateTaskAction> fromJson(const AnyJSON& json);
    // All seven keys, null for absent notes and offset.
    AnyJSON json() const;

    bool operator==(const CreateTaskAction&) const = default;
};

} // namespace vorlenk
