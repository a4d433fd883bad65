#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QString>
#include <variant>

namespace vorlenk {

struct TaskItem;
struct Project;

// The task or project an attachment belongs to.
struct AttachmentOwner {
    struct Task {
        ID<TaskItem> id;
        bool operator==(const Task&) const = default;
    };
    struct Project {
        ID<vorlenk::Project> id;
        bool operator==(const Project&) const = default;
    };

    std::variant<Task, Project> value;

    static AttachmentOwner task(const ID<TaskItem>& id) { return {Task{id}}; }
    static AttachmentOwner project(const ID<vorlenk::Project>& id) { return {Project{id}}; }

    // The owner's identifier text, sent as the upload's form field value.
    QString identifier() const;
    // "taskId" or "projectId": the upload's form field that names the owner.
    QString uploadFieldName() const;

    bool operator==(const AttachmentOwner& other) const = default;
};

size_t qHash(const AttachmentOwner& owner, size_t seed = 0);

} // namespace vorlenk
