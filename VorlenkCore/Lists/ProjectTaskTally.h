#pragma once

#include "Platform/Json/JsonValue.h"

#include <QString>
#include <QtGlobal>

namespace vorlenk {

// A project's progress: its tasks counted (open and completed), the completed ones, and the open
// ones that are overdue.
struct ProjectTaskTally {
    qint64 total = 0;
    qint64 completed = 0;
    qint64 overdue = 0;

    // completed / total; 0 for a project without tasks.
    double completion() const { return total == 0 ? 0.0 : double(completed) / double(total); }

    // {"total":…,"completed":…,"overdue":…}.
    JsonObject toJson() const;
    // All three keys required as integers; throws JsonError otherwise.
    static ProjectTaskTally fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const ProjectTaskTally& other) const = default;
};

} // namespace vorlenk
