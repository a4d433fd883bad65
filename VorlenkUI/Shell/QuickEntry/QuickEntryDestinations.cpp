#include "VorlenkUI/Shell/QuickEntry/QuickEntryDestinations.h"

#include "VorlenkUI/Model/GtdListAppearance.h"

namespace vorlenk {

namespace {

QString symbolOf(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return QStringLiteral("tray");
    case GtdList::today:
        return QStringLiteral("star");
    case GtdList::anytime:
        return QStringLiteral("ellipsis");
    case GtdList::someday:
        return QStringLiteral("binoculars");
    case GtdList::waitingFor:
        return QStringLiteral("timer");
    case GtdList::delegated:
        return QStringLiteral("person");
    case GtdList::upcoming:
        break;
    }
    return {};
}

const QString boxPrefix = QStringLiteral("box:");
const QString areaPrefix = QStringLiteral("area:");
const QString projectPrefix = QStringLiteral("project:");
const QString headingPrefix = QStringLiteral("heading:");

} // namespace

std::vector<PickerListEntry> QuickEntryDestinations::entries(const WorkspaceStore& store) {
    std::vector<PickerListEntry> result;
    for (const GtdList list : allGtdLists) {
        if (list == GtdList::upcoming)
            continue;
        PickerListEntry entry;
        if (list == GtdList::inbox) {
            entry.value = QStringLiteral("inbox");
        } else {
            const std::optional<GtdStatus> status = statusOf(list);
            const std::optional<CaptureBox> box = status ? captureBoxFromStatus(*status) : std::nullopt;
            if (!box)
                continue;
            entry.value = boxPrefix + toRaw(*box);
        }
        entry.title = GtdListAppearance::title(list);
        entry.symbol = symbolOf(list);
        result.push_back(std::move(entry));
    }
    const std::vector<Area> areas = store.areas();
    bool first = true;
    for (const Area& area : areas) {
        PickerListEntry entry;
        entry.value = areaPrefix + area.id.rawValue;
        entry.title = area.name;
        entry.startsGroup = std::exchange(first, false);
        result.push_back(std::move(entry));
    }
    first = true;
    for (const Project& project : store.projects(std::nullopt)) {
        PickerListEntry entry;
        entry.value = projectPrefix + project.id.rawValue;
        entry.title = project.name;
        entry.startsGroup = std::exchange(first, false);
        result.push_back(std::move(entry));
    }
    for (const Area& area : areas) {
        const std::vector<Project> projects = store.projects(area.id);
        if (projects.empty())
            continue;
        PickerListEntry heading;
        heading.value = headingPrefix + area.id.rawValue;
        heading.title = area.name;
        heading.isHeading = true;
        heading.startsGroup = std::exchange(first, false);
        result.push_back(std::move(heading));
        for (const Project& project : projects) {
            PickerListEntry entry;
            entry.value = projectPrefix + project.id.rawValue;
            entry.title = project.name;
            entry.indent = 1;
            result.push_back(std::move(entry));
        }
    }
    return result;
}

std::optional<CaptureDestination> QuickEntryDestinations::destination(const QString& value,
                                                                      const WorkspaceStore& store) {
    if (value == QStringLiteral("inbox"))
        return CaptureDestination::inbox();
    if (value.startsWith(boxPrefix)) {
        if (const std::optional<CaptureBox> box = captureBoxFromRaw(value.mid(boxPrefix.size())))
            return CaptureDestination{std::nullopt, box};
        return std::nullopt;
    }
    if (value.startsWith(areaPrefix))
        return CaptureDestination{CaptureLocation::area(ID<Area>(value.mid(areaPrefix.size()))),
                                  std::nullopt};
    if (value.startsWith(projectPrefix)) {
        const ID<Project> id(value.mid(projectPrefix.size()));
        const std::optional<Project> project = store.project(id);
        return CaptureDestination{CaptureLocation::project(id, project ? project->areaId : std::nullopt),
                                  std::nullopt};
    }
    return std::nullopt;
}

} // namespace vorlenk
