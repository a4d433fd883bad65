/*
 * Turns what is done in the sidebar into mutations performed through the shared CommandContext,
 * and keeps the window's navigation state (selection, rename field, pending row, folds) in step
 * with them. Projects are made through createProject, whether they come from newProject or from a
 * pending row that is committed. Ending a pending row or an inline rename clears its navigation
 * state first and writes afterwards, so an early return cannot leave a field open. Names for tags
 * and collections are handed on to TagCommands and CollectionCommands.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QUuid>
#include <algorithm>

namespace vorlenk {

namespace {

// A random UUID as 36 characters, lower-case hex digits and hyphens without braces. It is made
// before the write, so createProject can select and return the project by it afterwards.
QString freshId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

// The name of the action, given to the creation and to the group around it. The fallback name of a
// project itself is looked up under project.untitled.
QString newProjectName() {
    return uiText("command.newProject", "New Project");
}

} // namespace

// A project answers with the area the store has for it now, an area with itself. Other items, a
// project the store no longer holds and a project outside any area all give none.
std::optional<ID<Area>> SidebarItemCommands::areaOfCurrentItem() const {
    const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
    if (!item)
        return std::nullopt;
    if (const ID<Project>* project = item->get<ID<Project>>()) {
        const std::optional<Project> found = context_.store().project(*project);
        return found ? found->areaId : std::nullopt;
    }
    if (const ID<Area>* area = item->get<ID<Area>>())
        return *area;
    return std::nullopt;
}

// Passing none does not ask for a project without an area: the focused area is tried first, then
// the current item's, and only if both are none does the project stand alone.
void SidebarItemCommands::newProject(const std::optional<ID<Area>>& areaId) {
    std::optional<ID<Area>> area = areaId;
    if (!area)
        area = context_.navigationFolds().focusAreaId() ? context_.navigationFolds().focusAreaId()
                                                        : areaOfCurrentItem();
    // The project is stored with an empty name at first. Ending the rename with nothing typed
    // makes renameSidebarItem write the untitled name.
    if (const std::optional<ID<Project>> created = createProject(QString(), area))
        context_.navigationSelection().setRenamingItem(SidebarItem::project(*created));
}

std::optional<ID<Project>> SidebarItemCommands::createProject(const QString& name,
                                                              const std::optional<ID<Area>>& areaId) {
    Project project;
    project.id = ID<Project>(freshId());
    project.name = name;
    project.areaId = areaId;
    project.createdAt = context_.now();
    project.updatedAt = context_.now();
    // Only a failed outcome stops here, before the folds and the selection are touched.
    if (context_.perform(Mutation::CreateProject{project}, newProjectName()) == PerformOutcome::failed)
        return std::nullopt;
    // The area is unfolded before the project is selected, so the selected row is not hidden
    // inside a folded area.
    if (areaId)
        context_.navigationFolds().expandArea(*areaId);
    context_.navigationSelection().select(SidebarItem::project(project.id));
    return project.id;
}

void SidebarItemCommands::commitPendingNewItem(const QString& name) {
    const std::optional<PendingNewItem> pending = context_.navigationSelection().pendingNewItem();
    if (!pending)
        return;
    // Cleared before anything is written, so a second commit of the same row finds nothing pending
    // and makes no second item. The local copy keeps the values needed below.
    context_.navigationSelection().setPendingNewItem(std::nullopt);
    const QString trimmed = name.trimmed();
    if (const auto* project = std::get_if<PendingNewItem::NewProject>(&pending->value)) {
        const QString projectName = trimmed.isEmpty() ? uiText("project.untitled", "New Project") : trimmed;
        // Without a position the project stays where its creation puts it, and no reorder is
        // needed.
        if (!project->position) {
            createProject(projectName, project->areaId);
            return;
        }
        // Creation and placing are two mutations, grouped under one action name. The reorder needs
        // the id of the created project, so it is skipped when the creation failed.
        context_.inUndoGroup(newProjectName(), [&] {
            if (const std::optional<ID<Project>> created = createProject(projectName, project->areaId))
                context_.perform(Mutation::ReorderProjects{{*created}, project->areaId, *project->position},
                                 newProjectName());
        });
    } else if (std::holds_alternative<PendingNewItem::NewArea>(pending->value)) {
        Area area;
        area.id = ID<Area>(freshId());
        area.name = trimmed.isEmpty() ? uiText("area.untitled", "New Area") : trimmed;
        area.createdAt = context_.now();
        area.updatedAt = context_.now();
        context_.perform(Mutation::CreateArea{area}, uiText("command.newArea", "New Area"));
    } else if (const auto* tag = std::get_if<PendingNewItem::NewTag>(&pending->value)) {
        // The name may be empty here; newTag then picks a numbered one.
        tags_.newTag(trimmed, tag->parentId);
    }
}

void SidebarItemCommands::cancelPendingNewItem() {
    context_.navigationSelection().setPendingNewItem(std::nullopt);
}

void SidebarItemCommands::renameSidebarItem(const SidebarItem& item, const QString& name) {
    // Ends the rename before the checks below, which return early for a missing item or an
    // unchanged name.
    context_.navigationSelection().setRenamingItem(std::nullopt);
    const QString trimmed = name.trimmed();
    if (const ID<Project>* id = item.get<ID<Project>>()) {
        const std::optional<Project> project = context_.store().project(*id);
        if (!project)
            return;
        // Typing only spaces on a project called "Garden" gives "Garden" again, and nothing is
        // written. On a project stored with an empty name it gives "New Project", which differs
        // from the stored name and is written.
        const QString renamed = !trimmed.isEmpty()         ? trimmed
                                : !project->name.isEmpty() ? project->name
                                                           : uiText("project.untitled", "New Project");
        if (renamed == project->name)
            return;
        ProjectPatch patch;
        patch.name = renamed;
        context_.perform(Mutation::UpdateProject{*id, patch}, uiText("action.rename", "Rename"));
    } else if (const ID<Area>* id = item.get<ID<Area>>()) {
        const std::optional<Area> area = context_.store().area(*id);
        if (!area)
            return;
        const QString renamed = !trimmed.isEmpty()      ? trimmed
                                : !area->name.isEmpty() ? area->name
                                                        : uiText("area.untitled", "New Area");
        if (renamed == area->name)
            return;
        context_.perform(Mutation::RenameArea{*id, renamed}, uiText("action.rename", "Rename"));
    } else if (const ID<Tag>* id = item.get<ID<Tag>>()) {
        // Tags need no untitled fallback: they get a name when they are made, and renameTag leaves
        // a blank one alone.
        tags_.renameTag(*id, trimmed);
    } else if (const ID<TaskCollection>* id = item.get<ID<TaskCollection>>()) {
        collections_.renameCollection(*id, trimmed);
    }
}

// None stands for no cue colour. Choosing the colour the area already has performs nothing.
void SidebarItemCommands::setAreaCue(const ID<Area>& areaId, const std::optional<QString>& color) {
    const std::optional<Area> area = context_.store().area(areaId);
    const std::optional<QString> current = area ? area->cueColor : std::nullopt;
    if (current == color)
        return;
    context_.perform(Mutation::SetAreaCue{areaId, color}, uiText("area.cue.actionName", "Cue Colour"));
}

void SidebarItemCommands::toggleAreaDetails(const ID<Area>& areaId) {
    context_.navigationFolds().toggleAreaDetails(areaId);
}

void SidebarItemCommands::reorderProjects(const std::vector<ID<Project>>& ids, const Project& target,
                                          bool topEdge) {
    // A project cannot be ranked before or after itself, so a drop onto one of the dragged
    // projects is ignored.
    if (ids.empty() || std::find(ids.begin(), ids.end(), target.id) != ids.end())
        return;
    const RankPosition<ID<Project>> position =
        topEdge ? RankPosition<ID<Project>>::before(target.id) : RankPosition<ID<Project>>::after(target.id);
    context_.perform(Mutation::ReorderProjects{ids, target.areaId, position},
                     uiText("action.reorderProjects", "Reorder Projects"));
}

// The destination counts the shown rows with the moved ones still in place. With A, B, C, D shown,
// moving A to 3 lands before D and gives B, C, A, D; moving it to 4 gives the end; moving C to 0
// gives the start; moving B to 1 points at B itself and gives none.
std::optional<RankPosition<ID<Area>>>
SidebarItemCommands::areaMovePosition(const std::vector<ID<Area>>& all, const std::vector<ID<Area>>& moving,
                                      qsizetype destination) {
    if (destination >= qsizetype(all.size()))
        return RankPosition<ID<Area>>::end();
    // A negative destination is read as 0. The list must hold an area at this point; moveAreas
    // sees to that by returning when nothing moves.
    const ID<Area>& there = all[size_t(std::max<qsizetype>(destination, 0))];
    if (std::find(moving.begin(), moving.end(), there) != moving.end())
        return std::nullopt;
    if (destination <= 0)
        return RankPosition<ID<Area>>::start();
    return RankPosition<ID<Area>>::before(there);
}

// Offsets index the shown list; those outside it are skipped. The areas are passed on in the order
// of the offsets.
void SidebarItemCommands::moveAreas(const QList<qsizetype>& offsets, const std::vector<Area>& shown,
                                    qsizetype destination) {
    std::vector<ID<Area>> all;
    for (const Area& area : shown)
        all.push_back(area.id);
    std::vector<ID<Area>> moving;
    for (const qsizetype offset : offsets)
        if (offset >= 0 && offset < qsizetype(all.size()))
            moving.push_back(all[size_t(offset)]);
    if (moving.empty())
        return;
    const std::optional<RankPosition<ID<Area>>> position = areaMovePosition(all, moving, destination);
    if (!position)
        return;
    context_.perform(Mutation::ReorderAreas{moving, *position},
                     uiText("action.reorderAreas", "Reorder Areas"));
}

void SidebarItemCommands::endInlineRename() {
    // Held by value, because renameSidebarItem clears the renaming state before it uses the item.
    if (const std::optional<SidebarItem> renaming = context_.navigationSelection().renamingItem())
        renameSidebarItem(*renaming, QString());
}

void SidebarItemCommands::show(AppView view) {
    context_.navigationSelection().showView(view);
}

} // namespace vorlenk
