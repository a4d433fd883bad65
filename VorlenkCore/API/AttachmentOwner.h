#pragma once

#include <QString>

namespace vorlenk {

// The record an attachment belongs to: a task or a project, by its identifier.
struct AttachmentOwner {
    enum class Kind { task, project };
    Kind kind = Kind::task;
    QString id;

    bool operator==(const AttachmentOwner&) const = default;
};

} // namespace vorlenk
