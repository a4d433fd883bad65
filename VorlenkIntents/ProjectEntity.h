#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

struct Project;

// A project as automation passes it around.
struct ProjectEntity {
    QString id;
    QString name;
    std::optional<QString> areaId;

    static ProjectEntity from(const Project& project);
    // Not completed, logged or trashed.
    static bool isOpen(const Project& project);

    bool operator==(const ProjectEntity&) const = default;
};

} // namespace vorlenk
