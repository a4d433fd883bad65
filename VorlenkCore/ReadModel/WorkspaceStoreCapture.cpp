// Capture targets and name lookups of the workspace store.
#include "Platform/Text/TextBlanks.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

namespace {

// Only these three flags rule a project out, so one marked isSomedayMaybe still counts as a
// capture target.
bool isCaptureProject(const Project& project) {
    return !project.isCompleted && !project.isLogged && !project.isTrashed;
}

bool sameName(const QString& name, QStringView wanted) {
    return QStringView(name).compare(wanted, Qt::CaseInsensitive) == 0;
}

// The first list whose status is the box's; Upcoming has none and is never chosen.
GtdList listFor(CaptureBox box) {
    for (const GtdList list : allGtdLists) {
        if (statusOf(list) == status(box))
            return list;
    }
    // Reached when no list carries the box's status, so the result is a usable list for every box.
    return GtdList::inbox;
}

} // namespace

std::vector<CaptureTarget> WorkspaceStore::captureTargets() const {
    std::vector<CaptureTarget> result;
    // Projects come before areas, each in its own stored order; callers get one flat list with no
    // separator between the two kinds.
    for (const Project& project : snapshot_->projects) {
        if (isCaptureProject(project))
            result.push_back(CaptureTarget::fromProject(project));
    }
    for (const Area& area : areas())
        result.push_back(CaptureTarget::fromArea(area));
    return result;
}

std::vector<TaskItem> WorkspaceStore::captureContainer(const CaptureDestination& destination) const {
    // A location outranks the box. One that is neither a project nor an area falls through to the
    // box, and without a box the Inbox is read.
    if (destination.location) {
        if (const auto* project = destination.location->asProject())
            return tasksInProject(project->projectId).toVector();
        if (const auto* area = destination.location->asArea())
            return tasksInArea(area->areaId).toVector();
    }
    return tasksIn(destination.box ? listFor(*destination.box) : GtdList::inbox).toVector();
}

std::optional<Project> WorkspaceStore::projectNamed(QStringView name) const {
    const QStringView wanted = trimmedBlanks(name);
    for (const Project& project : snapshot_->projects) {
        // Where several projects share a name apart from case, the first in snapshot order wins.
        // Completed, logged and trashed ones are passed over, so an old project cannot hide a
        // current one of the same name.
        if (isCaptureProject(project) && sameName(project.name, wanted))
            return project;
    }
    return std::nullopt;
}

std::optional<Area> WorkspaceStore::areaNamed(QStringView name) const {
    const QStringView wanted = trimmedBlanks(name);
    for (const Area& area : areas()) {
        if (sameName(area.name, wanted))
            return area;
    }
    return std::nullopt;
}

} // namespace vorlenk
