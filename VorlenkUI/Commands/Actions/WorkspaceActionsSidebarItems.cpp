/*
 * Creates headers, projects, areas and tags, renames sidebar items and sets area colours. New
 * items take one of two paths: newProject stores an unnamed project and then opens it for
 * renaming, while commitPendingNewItem stores nothing until a name is confirmed. Both reach
 * createProject, and renameSidebarItem supplies the default name for a project or area that was
 * left blank. Pending and renaming states live in navigation and are cleared before the change is
 * made.
 */
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkUI/Commands/Actions/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/PlacementCommands.h"
#include "VorlenkUI/Commands/Actions/TagCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <QUuid>

namespace vorlenk {

namespace {

QString freshId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

QString newProjectName() {
    return uiText("command.newProject", "New Project");
}

} // namespace

// Must agree with the check at the top of newHeader, or the command would be enabled where it does
// nothing.
bool WorkspaceActions::canAddHeader() {
    const ListModel::Context model = pages().listContext();
    return model.projectId || model.areaId;
}

void WorkspaceActions::newHeader() {
    // The shared pointer keeps this model alive for the whole method, since the reference below
    // points into it.
    const std::shared_ptr<const ListModel> modelShared = pages().sharedListModel();
    const ListModel& model = *modelShared;
    if (!model.projectId && !model.areaId)
        return;
    const std::vector<TaskItem> tasks = model.tasks();
    const QSet<ID<TaskItem>> selected = navigation().selectedTaskIds();
    // The header goes after the lowest selected row. With five rows and rows 1 and 3 selected, the
    // last index is 3 and the header goes before row 4. If row 4 is selected, or nothing is, there
    // is no following row and the index stays empty.
    std::optional<qsizetype> lastSelected;
    for (qsizetype index = 0; index < qsizetype(tasks.size()); ++index)
        if (selected.contains(tasks[size_t(index)].id))
            lastSelected = index;
    std::optional<qsizetype> beforeIndex;
    if (lastSelected && *lastSelected + 1 < qsizetype(tasks.size()))
        beforeIndex = *lastSelected + 1;
    TaskItem header = TaskItem::makeNew(QString(), GtdTransitions::statusForView(model.createContext),
                                        model.projectId, model.areaId, {}, std::nullopt, now());
    header.type = TaskType::header;
    // The header is stored with an empty title, so its editor opens at once, but only when the
    // task was really created.
    if (perform(Mutation::CreateTask{header, PlacementCommands::rankSlot(beforeIndex, tasks)},
                uiText("command.newHeader", "New Header")) == PerformOutcome::applied)
        editing_->openEditor(header.id);
}

// A project answers with the area it belongs to, if any, and an area with itself. Other sidebar
// items have no area to pass on.
std::optional<ID<Area>> WorkspaceActions::areaOfCurrentItem() const {
    const std::optional<SidebarItem> item = navigation().currentItem();
    if (!item)
        return std::nullopt;
    if (const ID<Project>* project = item->get<ID<Project>>()) {
        const std::optional<Project> found = store().project(*project);
        return found ? found->areaId : std::nullopt;
    }
    if (const ID<Area>* area = item->get<ID<Area>>())
        return *area;
    return std::nullopt;
}

void WorkspaceActions::newProject(const std::optional<ID<Area>>& areaId) {
    // An explicit area wins, then the focused area, then the area of the current sidebar item. If
    // none applies, the project is created outside any area.
    std::optional<ID<Area>> area = areaId;
    if (!area)
        area = navigation().focusAreaId() ? navigation().focusAreaId() : areaOfCurrentItem();
    if (const std::optional<ID<Project>> created = createProject(QString(), area))
        navigation().setRenamingItem(SidebarItem::project(*created));
}

// The id is made here, so the caller can rename or reorder the project without looking it up.
// After a successful create the area is expanded, so that the newly selected project is visible
// inside it. An empty name is accepted and stored as it is.
std::optional<ID<Project>> WorkspaceActions::createProject(const QString& name,
                                                           const std::optional<ID<Area>>& areaId) {
    Project project;
    project.id = ID<Project>(freshId());
    project.name = name;
    project.areaId = areaId;
    project.createdAt = now();
    project.updatedAt = now();
    if (perform(Mutation::CreateProject{project}, newProjectName()) == PerformOutcome::failed)
        return std::nullopt;
    if (areaId)
        navigation().expandArea(*areaId);
    navigation().select(SidebarItem::project(project.id));
    return project.id;
}

void WorkspaceActions::commitPendingNewItem(const QString& name) {
    const std::optional<PendingNewItem> pending = navigation().pendingNewItem();
    if (!pending)
        return;
    // Cleared before anything is created, so a second commit of the same entry finds nothing
    // pending and cannot make a duplicate.
    navigation().setPendingNewItem(std::nullopt);
    const QString trimmed = name.trimmed();
    if (const auto* project = std::get_if<PendingNewItem::NewProject>(&pending->value)) {
        const QString projectName = trimmed.isEmpty() ? uiText("project.untitled", "New Project") : trimmed;
        if (!project->position) {
            createProject(projectName, project->areaId);
            return;
        }
        // Creating a project says nothing about its place, so a second mutation moves it to the
        // requested position. The group ties the two together for undo, and if the create fails
        // there is no id to move.
        inUndoGroup(newProjectName(), [&] {
            if (const std::optional<ID<Project>> created = createProject(projectName, project->areaId))
                perform(Mutation::ReorderProjects{{*created}, project->areaId, *project->position},
                        newProjectName());
        });
    } else if (std::holds_alternative<PendingNewItem::NewArea>(pending->value)) {
        Area area;
        area.id = ID<Area>(freshId());
        area.name = trimmed.isEmpty() ? uiText("area.untitled", "New Area") : trimmed;
        area.createdAt = now();
        area.updatedAt = now();
        perform(Mutation::CreateArea{area}, uiText("command.newArea", "New Area"));
    } else if (const auto* tag = std::get_if<PendingNewItem::NewTag>(&pending->value)) {
        tags_->newTag(trimmed, tag->parentId);
    }
}

void WorkspaceActions::cancelPendingNewItem() {
    navigation().setPendingNewItem(std::nullopt);
}

// Takes the typed name, else the current one, else a default. Blank input on a project called
// "Garden" gives "Garden" again and changes nothing, while on an unnamed project it stores the
// default. Tags and collections get the trimmed text even when it is empty, so their own commands
// must deal with that.
void WorkspaceActions::renameSidebarItem(const SidebarItem& item, const QString& name) {
    navigation().setRenamingItem(std::nullopt);
    const QString trimmed = name.trimmed();
    if (const ID<Project>* id = item.get<ID<Project>>()) {
        const std::optional<Project> project = store().project(*id);
        if (!project)
            return;
        const QString renamed = !trimmed.isEmpty()         ? trimmed
                                : !project->name.isEmpty() ? project->name
                                                           : uiText("project.untitled", "New Project");
        if (renamed == project->name)
            return;
        ProjectPatch patch;
        patch.name = renamed;
        perform(Mutation::UpdateProject{*id, patch}, uiText("action.rename", "Rename"));
    } else if (const ID<Area>* id = item.get<ID<Area>>()) {
        const std::optional<Area> area = store().area(*id);
        if (!area)
            return;
        const QString renamed = !trimmed.isEmpty()      ? trimmed
                                : !area->name.isEmpty() ? area->name
                                                        : uiText("area.untitled", "New Area");
        if (renamed == area->name)
            return;
        perform(Mutation::RenameArea{*id, renamed}, uiText("action.rename", "Rename"));
    } else if (const ID<Tag>* id = item.get<ID<Tag>>()) {
        tags_->renameTag(*id, trimmed);
    } else if (const ID<TaskCollection>* id = item.get<ID<TaskCollection>>()) {
        collections_->renameCollection(*id, trimmed);
    }
}

void WorkspaceActions::setAreaCue(const ID<Area>& areaId, const std::optional<QString>& color) {
    const std::optional<Area> area = store().area(areaId);
    const std::optional<QString> current = area ? area->cueColor : std::nullopt;
    // A missing area counts as having no colour. Setting the same colour again, or clearing one
    // that is not there, sends no mutation and so adds nothing to undo.
    if (current == color)
        return;
    perform(Mutation::SetAreaCue{areaId, color}, uiText("area.cue.actionName", "Cue Colour"));
}

void WorkspaceActions::toggleAreaDetails(const ID<Area>& areaId) {
    navigation().toggleAreaDetails(areaId);
}

} // namespace vorlenk
