/*
 * Flattens the store's projects and areas into one picker list, keeping the store's order and
 * dropping what the two id sets do not allow. Projects without an area come from a first pass,
 * areas with their projects from a second.
 */
#include "VorlenkUI/ListChrome/ContainerChoices.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListChrome/ContainerFilter.h"

namespace vorlenk {

std::vector<PickerListEntry> ContainerChoices::entries(const WorkspaceStore& store,
                                                       const QSet<ID<Project>>& projectIds,
                                                       const QSet<ID<Area>>& areaIds,
                                                       const QString& anywhereTitle) {
    std::vector<PickerListEntry> entries;
    // Added before any filtering, so the list has this entry even when both sets are empty.
    entries.push_back({ContainerFilter::toVariant(std::nullopt), anywhereTitle});
    bool firstLoose = true;
    for (const Project& project : store.projects(std::nullopt)) {
        if (!projectIds.contains(project.id))
            continue;
        PickerListEntry entry{ContainerFilter::toVariant(ContainerFilter::project(project.id)), project.name};
        // The flag is spent on the first project that passes the filter, not the first in the
        // store: if the first is not allowed and the next two are, the second gets true and the
        // third false.
        entry.startsGroup = firstLoose;
        firstLoose = false;
        entries.push_back(std::move(entry));
    }
    for (const Area& area : store.areas()) {
        if (!areaIds.contains(area.id))
            continue;
        PickerListEntry head{ContainerFilter::toVariant(ContainerFilter::area(area.id)), area.name};
        // An area opens its group even when none of its projects is allowed, and then stands there
        // alone.
        head.startsGroup = true;
        entries.push_back(std::move(head));
        for (const Project& project : store.projects(area.id)) {
            if (!projectIds.contains(project.id))
                continue;
            PickerListEntry entry{ContainerFilter::toVariant(ContainerFilter::project(project.id)),
                                  project.name};
            entry.indent = 1;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

} // namespace vorlenk
