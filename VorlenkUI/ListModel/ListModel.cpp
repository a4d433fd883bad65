/*
 * Builds a list page through ListModelBuilder and answers questions about the finished value. The
 * queries on the model and its sections derive their results from the stored rows and kinds on
 * each call and cache nothing. The context lookup works from the sidebar item alone, so it must
 * stay in step with what a full build puts into the same fields. The hash functions at the end
 * nest, from model to section to row, and must agree with the defaulted equality.
 */
#include "VorlenkUI/ListModel/ListModel.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"

#include <QHashFunctions>

namespace vorlenk {

ListModel ListModel::make(const std::optional<SidebarItem>& page, const ViewState& state,
                          const WorkspaceStore& store) {
    // As a named local it lives until the return is complete, so the interval spans the whole
    // build; an unnamed temporary would end at once.
    const SignpostInterval interval(QStringLiteral("listModel.make"));
    return ListModelBuilder::build(state, page, store);
}

// Tasks are copied in row order without removing duplicates, so a task that stands on two rows is
// returned twice.
std::vector<TaskItem> ListModel::tasks() const {
    std::vector<TaskItem> result;
    for (const Section& section : sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem())
                result.push_back(*task);
    return result;
}

bool ListModel::isEmpty() const {
    // A model without sections is empty as well, since all_of is true for an empty range.
    return std::ranges::all_of(sections, [](const Section& section) { return section.rows.empty(); });
}

bool ListModel::supportsStatusGrouping(const std::optional<SidebarItem>& page) {
    return page && (page->get<ID<Project>>() || page->get<ID<Area>>() || page->get<ID<Tag>>() ||
                    page->get<ID<TaskCollection>>());
}

std::vector<TaskItem> ListModel::Section::tasks() const {
    std::vector<TaskItem> result;
    for (const ListRow& row : rows)
        if (const TaskItem* task = row.taskItem())
            result.push_back(*task);
    return result;
}

ListModel::Context ListModel::context(const std::optional<SidebarItem>& page, const WorkspaceStore& store) {
    if (!page)
        return {{GtdList::inbox, std::nullopt, std::nullopt}};
    if (const GtdList* list = page->get<GtdList>())
        return {{*list, std::nullopt, std::nullopt}};
    if (const auto* id = page->get<ID<Project>>()) {
        const std::optional<Project> project = store.project(*id);
        // A project the store does not have still gives its id as the context; only the area is
        // missing then.
        const std::optional<ID<Area>> areaId = project ? project->areaId : std::nullopt;
        return {{std::nullopt, *id, areaId}, *id, areaId};
    }
    if (const auto* id = page->get<ID<Area>>())
        return {{std::nullopt, std::nullopt, *id}, std::nullopt, *id};
    // Every other kind of page, such as a tag or a collection, names no list, project or area.
    return {};
}

std::vector<ListRow> ListModel::Section::visibleRows() const {
    return isCollapsed ? std::vector<ListRow>{} : rows;
}

std::optional<Project> ListModel::Section::project() const {
    if (const auto* group = kind.get<SectionKind::ProjectGroup>())
        return group->project;
    return std::nullopt;
}

// With three rows the header is first, rows 0 and 1 are mid and row 2 is last. Without rows the
// header stands alone as only, and a collapsed group has no shading.
std::optional<GroupShade::Position> ListModel::Section::headerShadePosition() const {
    if (!kind.is<SectionKind::ProjectGroup>() || isCollapsed)
        return std::nullopt;
    return rows.empty() ? GroupShade::Position::only : GroupShade::Position::first;
}

std::optional<GroupShade::Position> ListModel::Section::shadePosition(qsizetype index) const {
    if (!kind.is<SectionKind::ProjectGroup>() || isCollapsed)
        return std::nullopt;
    return index == qsizetype(rows.size()) - 1 ? GroupShade::Position::last : GroupShade::Position::mid;
}

size_t qHash(const ListModel::SectionKind& kind, size_t seed) {
    using Kind = ListModel::SectionKind;
    // The variant index goes in first, so a project group and the logged tasks of the same project
    // get different seeds. Projects and areas then add only their id: a renamed project keeps its
    // hash, and equality tells the two apart.
    seed = qHashMulti(seed, kind.value.index());
    if (const auto* group = kind.get<Kind::ProjectGroup>())
        return qHash(group->project.id, seed);
    if (const auto* group = kind.get<Kind::AreaGroup>())
        return qHash(group->area.id, seed);
    if (const auto* group = kind.get<Kind::DateGroup>())
        return qHash(group->bucket, seed);
    if (const auto* group = kind.get<Kind::StatusGroup>())
        return qHash(group->group, seed);
    if (const auto* group = kind.get<Kind::LoggedTasks>())
        return qHash(group->projectId, seed);
    return seed;
}

size_t qHash(const ListModel::Section& section, size_t seed) {
    seed = qHashMulti(seed, section.id, section.kind, section.containerKey, section.rows.size());
    for (const ListRow& row : section.rows)
        seed = qHash(row, seed);
    // Absent values are hashed as -1; a clash with a real value would cost only a collision, not a
    // wrong match.
    return qHashMulti(seed, section.isCollapsed, section.showsRowContext,
                      section.viewList ? int(*section.viewList) : -1,
                      section.statusGroup ? int(*section.statusGroup) : -1, section.acceptsGroupDrops,
                      section.matchingCount.value_or(-1));
}

size_t qHash(const ListModel::ViewState& state, size_t seed) {
    // QSet hashes do not depend on order, so the same projects collapsed in another order give the
    // same hash. Anything hashed here must also be compared by ViewState's equality, or equal
    // states could hash apart.
    return qHashMulti(seed, state.collapsedProjects, state.filters, state.collapsedTasks, state.statusGrouped,
                      state.loggedTasksShown);
}

size_t qHash(const ListModel& model, size_t seed) {
    seed = qHashMulti(seed, model.title, model.glyph);
    for (const ListModel::Section& section : model.sections)
        seed = qHash(section, seed);
    return qHashMulti(seed, model.createContext, model.projectId ? model.projectId->rawValue : IdText(),
                      model.areaId ? model.areaId->rawValue : IdText());
}

} // namespace vorlenk
