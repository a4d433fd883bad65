#pragma once

namespace vorlenk {

// What a project page's title bar shows in place of its symbol: the share of the project's tasks that
// are done, and whether the project itself is completed (a full disc with a check mark).
struct ProjectTitleRing {
    double completion = 0;
    bool isCompleted = false;

    bool operator==(const ProjectTitleRing&) const = default;
};

} // namespace vorlenk
