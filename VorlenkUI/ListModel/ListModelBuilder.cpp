/*
 * Lays out the tasks of a page as sections of rows and sets the title, glyph and other page
 * details that go with them. build picks one page builder by the kind of page and then changes
 * that builder's model in place, step by step, in an order that matters. rankedPage calls the same
 * list, project and area builders but stops before those steps, while listOf groups a given subset
 * of members and shares finishList with list. No state is kept between calls: what a model shows
 * comes from the store and the view state passed in.
 */
#include "VorlenkUI/ListModel/ListModelBuilder.h"

#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkCore/Lists/Grouping/PlacedGroups.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/CollectionIcon.h"
#include "VorlenkUI/Model/GtdListAppearance.h"

namespace vorlenk {
namespace {

using Section = ListModel::Section;
using SectionKind = ListModel::SectionKind;

// No page means the Inbox, which is not a plan, so build still prunes it under active filters.
bool isPlanPage(const std::optional<SidebarItem>& page) {
    return page && page->get<ID<Plan>>();
}

// The filters are handed to the builders here, and build runs none of its row passes on what they
// return.
ListModel statusGroupedPage(const SidebarItem& page, const ListModel::ViewState& state,
                            const WorkspaceStore& store) {
    if (const auto* id = page.get<ID<Project>>())
        return ListModelBuilder::statusGroupedProject(*id, state.filters, state.collapsedTasks, store);
    if (const auto* id = page.get<ID<Area>>())
        return ListModelBuilder::statusGroupedArea(*id, state.filters, state.collapsedTasks, store,
                                                   state.collapsedProjects);
    if (const auto* id = page.get<ID<Tag>>())
        return ListModelBuilder::statusGroupedTag(*id, state.filters, store, state.collapsedProjects);
    // The last kind is not tested: std::get throws for anything but a collection. The
    // supportsStatusGrouping check in build has to keep other pages out, and a newly supported
    // kind needs its own branch above.
    return ListModelBuilder::statusGroupedCollection(std::get<ID<TaskCollection>>(page.value), state.filters,
                                                     store, state.collapsedProjects);
}

// The filter pass: task rows that fail the filters go, in collapsed sections too; nothing else does.
void removeFailingTasks(ListModel& model, const ListFilters& filters, const WorkspaceStore& store) {
    // Built once for the whole pass, since every task row is tested against it.
    const ProjectAreas projects(store.snapshot().projects);
    const DayDate& today = store.today();
    for (Section& section : model.sections)
        std::erase_if(section.rows, [&](const ListRow& row) {
            // Null for a row of another kind, such as a project row on Upcoming, which therefore
            // stays. A section that loses all its rows stays in the model too, empty.
            const auto* task = row.get<ListRow::Task>();
            return task && !filters.matches(task->task(), today, projects);
        });
}

// The rows of a group the page owns, moved over rather than shared again.
void appendRows(std::vector<ListRow>& rows, TaskRows tasks) {
    std::vector<TaskRows::Row> shared = std::move(tasks).takeRows();
    rows.reserve(rows.size() + shared.size());
    // Each row reads its task's kind, which waits on memory: the tasks a few steps on are asked for first.
    constexpr size_t ahead = 8;
    // With 20 rows, step 0 asks for row 8 and step 11 for row 19; from step 12 on the bound check
    // stops the lookahead from reading past the end. The row asked for is always ahead of the one
    // being moved out, so its pointer is still intact.
    for (size_t at = 0; at < shared.size(); ++at) {
        if (at + ahead < shared.size())
            __builtin_prefetch(&shared[at + ahead]->type);
        rows.push_back(ListModelBuilder::row(SharedTask(std::move(shared[at]))));
    }
}

// A date group's container key is its position among all sections, so inserting a section makes
// the later keys stale. Keys 0, 1, 2 with a new section after the first leave the old ones at 0,
// 2, 3 by position, and this pass writes those numbers back. Section ids are left alone.
void renumberDateGroups(ListModel& model) {
    for (size_t index = 0; index < model.sections.size(); ++index)
        if (model.sections[index].kind.is<SectionKind::DateGroup>())
            model.sections[index].containerKey = ContainerKey::dateGroup(qint64(index));
}

} // namespace

ListModel ListModelBuilder::build(const ListModel::ViewState& state, const std::optional<SidebarItem>& page,
                                  const WorkspaceStore& store) {
    ListModel model;
    // The flag alone is not enough: a page that cannot be grouped by status falls through to its
    // plain layout.
    if (state.statusGrouped && ListModel::supportsStatusGrouping(page)) {
        model = statusGroupedPage(*page, state, store);
    } else {
        // Cleared for tag and collection pages, whose builders already pass the filters to the
        // store. The other pages, plans included, are built unfiltered and rely on the passes
        // below.
        bool rowPasses = true;
        if (!page)
            model = list(GtdList::inbox, store, state.collapsedProjects);
        else if (const auto* gtdList = page->get<GtdList>())
            model = list(*gtdList, store, state.collapsedProjects);
        else if (const auto* id = page->get<ID<Project>>())
            model = project(*id, store);
        else if (const auto* id = page->get<ID<Area>>())
            model = area(*id, store, state.collapsedProjects);
        else if (const auto* id = page->get<ID<Tag>>())
            model = tag(*id, state.filters, store, state.collapsedProjects), rowPasses = false;
        else if (const auto* id = page->get<ID<TaskCollection>>())
            model = collection(*id, state.filters, store, state.collapsedProjects), rowPasses = false;
        else
            model = plan(std::get<ID<Plan>>(page->value), store, state.collapsedProjects);

        if (rowPasses) {
            if (state.filters.isActive()) {
                // Comes before the removal, while parents that fail the filters themselves are
                // still in their sections.
                if (state.filters.matchesSubtaskAttributes())
                    model.insertFilteredSubtasks(store);
                removeFailingTasks(model, state.filters, store);
            }
            // Absent parents and expanded subtasks are added after the removal, so the rows these
            // two calls add are not tested by removeFailingTasks.
            model.insertAbsentParents(store);
            model.expandSubtasks(state.collapsedTasks, store);
            if (page && page->get<GtdList>() && *page->get<GtdList>() == GtdList::upcoming) {
                // Ghosts also arrive after the removal, so the filters have to be applied in the
                // store query instead.
                const std::vector<SeriesGhost> ghosts =
                    store.upcomingGhosts(store.ghostFilter(state.filters));
                if (!ghosts.empty()) {
                    ListModel::insertUpcomingGhosts(ghosts, model.sections, ForecastPlacement::startOrDue,
                                                    store.today(), store.bucketCalendar());
                    renumberDateGroups(model);
                }
            }
        }
    }

    // Outside the branch above, so status-grouped, tag and collection pages are pruned as well. A
    // plan page skips this step only; its failing tasks were already removed.
    if (state.filters.isActive() && !isPlanPage(page))
        model.pruneAndCountMatches();
    // Appended after the pruning and fetched without the filters, so logged tasks stay out of the
    // match count. Status-grouped project pages get the section too.
    if (const auto* id = page ? page->get<ID<Project>>() : nullptr)
        model.appendLoggedSection(store.loggedTasksInProject(*id), *id, state.loggedTasksShown);
    return model;
}

bool ListModelBuilder::isRanked(const std::optional<SidebarItem>& page, const ListModel::ViewState& state) {
    // Uses the same grouping condition as build, so a set flag on a page that cannot be grouped
    // does not rule the page out.
    if (state.filters.isActive() || (state.statusGrouped && ListModel::supportsStatusGrouping(page)))
        return false;
    if (!page)
        return true;
    // Today is laid out like a plan and Upcoming by date.
    if (const auto* gtdList = page->get<GtdList>())
        return *gtdList != GtdList::today && *gtdList != GtdList::upcoming;
    // Tag, collection and plan pages end up here and give false.
    return page->get<ID<Project>>() || page->get<ID<Area>>();
}

std::optional<ListModel> ListModelBuilder::rankedPage(const std::optional<SidebarItem>& page,
                                                      const ListModel::ViewState& state,
                                                      const WorkspaceStore& store) {
    if (!isRanked(page, state))
        return std::nullopt;
    // These branches have to choose the same builders as build does, or the two would disagree
    // about a page's sections.
    if (!page)
        return list(GtdList::inbox, store, state.collapsedProjects);
    if (const auto* gtdList = page->get<GtdList>())
        return list(*gtdList, store, state.collapsedProjects);
    if (const auto* id = page->get<ID<Project>>())
        return project(*id, store);
    // isRanked has let through only no page, a GTD list, a project or an area, so an area is all
    // that is left. Accepting another kind there without a branch here would make std::get throw.
    return area(std::get<ID<Area>>(page->value), store, state.collapsedProjects);
}

ListModel ListModelBuilder::listOf(GtdList list, TaskRows members, const std::vector<TaskPlace>& places,
                                   const WorkspaceStore& store, const CollapsedProjects& collapsedProjects) {
    ListModel model;
    // The Inbox ignores places. Every other list takes the grouping branch, even Today and
    // Upcoming, so keeping those two out is up to the caller.
    if (list == GtdList::inbox) {
        model.sections.push_back(mainSection(members, ContainerKey::uncategorized()));
    } else {
        const WorkspaceSnapshot& snapshot = store.snapshot();
        model.sections = groupedSections(
            PlacedGroups::list(list, std::move(members), places, snapshot.projects, snapshot.areas),
            ContainerKey::uncategorized(), collapsedProjects);
    }
    finishList(model, list);
    return model;
}

// Has to run once the sections are in place: one added later would miss its view list.
void ListModelBuilder::finishList(ListModel& model, GtdList list) {
    const bool showsContext = list == GtdList::inbox || list == GtdList::upcoming;
    for (Section& section : model.sections) {
        section.viewList = list;
        // Only ever set, not cleared, so on the other lists a section keeps the value its maker
        // gave it.
        if (showsContext)
            section.showsRowContext = true;
    }
    model.title = GtdListAppearance::title(list);
    model.glyph = GtdListAppearance::glyph(list);
    model.createContext = {list, std::nullopt, std::nullopt};
}

ListModel ListModelBuilder::list(GtdList list, const WorkspaceStore& store,
                                 const CollapsedProjects& collapsedProjects) {
    ListModel model;
    switch (list) {
    case GtdList::inbox:
        // The section is added even when the Inbox has no tasks, unlike on a project page.
        model.sections.push_back(
            mainSection(store.tasksIn(GtdList::inbox).toRows(), ContainerKey::uncategorized()));
        break;
    case GtdList::today: {
        model.sections = planSections(store.todayGroups(), store, collapsedProjects);
        // Gives the loose and due sections fixed ids; the check below finds the loose one by its
        // id.
        for (Section& section : model.sections) {
            if (section.containerKey == ContainerKey::uncategorized())
                section.id = QStringLiteral("main");
            else if (section.containerKey == ContainerKey::todayDue())
                section.id = QStringLiteral("due");
        }
        // Today has to open with a main section. Sections due and a project become an empty main,
        // due and the project. The empty test goes first because front() needs an element.
        if (model.sections.empty() || model.sections.front().id != QLatin1String("main"))
            model.sections.insert(model.sections.begin(), mainSection({}, ContainerKey::uncategorized()));
        break;
    }
    case GtdList::upcoming: {
        std::vector<DateGroup> groups = store.upcomingGroups();
        // The position becomes the container key, which is why build renumbers after inserting
        // ghosts.
        for (size_t index = 0; index < groups.size(); ++index)
            model.sections.push_back(dateSection(qint64(index), std::move(groups[index])));
        break;
    }
    case GtdList::anytime:
    case GtdList::someday:
    case GtdList::waitingFor:
    case GtdList::delegated:
        model.sections =
            groupedSections(store.groupedTasksIn(list), ContainerKey::uncategorized(), collapsedProjects);
        break;
    }
    finishList(model, list);
    return model;
}

ListModel ListModelBuilder::project(const ID<Project>& projectId, const WorkspaceStore& store) {
    // An unknown project still gives a model: no title and no area, but with its project id set.
    const std::optional<Project> project = store.project(projectId);
    const SnapshotTasks tasks = store.tasksInProject(projectId);
    ListModel model;
    // A project without tasks gets no section at all, not an empty main one.
    if (!tasks.empty())
        model.sections.push_back(mainSection(tasks.toRows(), ContainerKey::project(projectId)));
    model.title = project ? project->name : QString();
    model.glyph = Glyph::system(QStringLiteral("circle.circle"));
    const std::optional<ID<Area>> areaId = project ? project->areaId : std::nullopt;
    model.createContext = {std::nullopt, projectId, areaId};
    model.projectId = projectId;
    model.areaId = areaId;
    return model;
}

ListModel ListModelBuilder::area(const ID<Area>& areaId, const WorkspaceStore& store,
                                 const CollapsedProjects& collapsedProjects) {
    ListModel model;
    // The loose section is keyed by the area itself here, where the GTD lists use the
    // uncategorized key.
    model.sections =
        groupedSections(store.groupedTasksInArea(areaId), ContainerKey::area(areaId), collapsedProjects);
    const std::optional<Area> area = store.area(areaId);
    model.title = area ? area->name : QString();
    model.glyph = Glyph::lucide(LucideIcon::package);
    model.createContext = {std::nullopt, std::nullopt, areaId};
    model.areaId = areaId;
    return model;
}

ListModel ListModelBuilder::tag(const ID<Tag>& tagId, const ListFilters& filters, const WorkspaceStore& store,
                                const CollapsedProjects& collapsedProjects) {
    ListModel model;
    // The filters go into the store query because build skips its row passes for tags.
    model.sections = displaySections(store.groupedTasksTaggedWith(tagId, filters), collapsedProjects);
    const std::optional<Tag> tag = store.tag(tagId);
    model.title = tag ? tag->name : QString();
    model.glyph = Glyph::system(QStringLiteral("tag"));
    return model;
}

ListModel ListModelBuilder::collection(const ID<TaskCollection>& collectionId, const ListFilters& filters,
                                       const WorkspaceStore& store,
                                       const CollapsedProjects& collapsedProjects) {
    ListModel model;
    const std::optional<TaskCollection> collection = store.collection(collectionId);
    if (collection) {
        model.title = collection->name;
        const FilterRuleSet rules = FilterRuleSet::read(collection->filterRulesJSON);
        // Without rules the store is not asked, and the page shows its title and glyph over no
        // sections.
        if (rules.rules() && !rules.rules()->empty())
            model.sections = sharedDisplaySections(store.groupedRowsInCollection(collectionId, filters),
                                                   collapsedProjects);
    }
    model.glyph = CollectionIcon::glyph(collection ? collection->icon : std::nullopt);
    return model;
}

ListRow ListModelBuilder::row(SharedTask task) {
    // The condition is evaluated before either branch, so the type is read before the task is
    // moved away.
    return task->type == TaskType::header ? ListRow::header(std::move(task)) : ListRow::task(std::move(task));
}

// Reads the tasks through a const reference and leaves them usable, whereas appendRows empties a
// group that is given up.
ListModel::Section ListModelBuilder::mainSection(const TaskRows& tasks, const ContainerKey& containerKey) {
    Section section{QStringLiteral("main"), SectionKind::flat(), containerKey};
    section.rows.reserve(tasks.size());
    for (const TaskRows::Row& task : tasks.rows())
        section.rows.push_back(row(SharedTask(task)));
    return section;
}

ListModel::Section ListModelBuilder::projectSection(ProjectGroup group,
                                                    const CollapsedProjects& collapsedProjects) {
    const ContainerKey key = ContainerKey::project(group.project.id);
    Section section{key.description(), SectionKind::projectGroup(group.project), key};
    appendRows(section.rows, std::move(group.tasks));
    // Only group.tasks was moved from, so group.project can still be read. A collapsed section
    // keeps its rows; the flag merely marks it.
    section.isCollapsed = collapsedProjects.contains(group.project.id);
    return section;
}

std::vector<ListModel::Section>
ListModelBuilder::groupedSections(GroupedTasks grouped, const ContainerKey& looseKey,
                                  const CollapsedProjects& collapsedProjects) {
    std::vector<Section> sections;
    // The loose section always comes first, even without rows.
    Section loose{QStringLiteral("main"), SectionKind::flat(), looseKey};
    appendRows(loose.rows, std::move(grouped.loose));
    sections.push_back(std::move(loose));
    for (ProjectGroup& group : grouped.looseProjects)
        sections.push_back(projectSection(std::move(group), collapsedProjects));
    // The result is flat: an area is followed directly by its projects. Loose tasks, a loose
    // project P and an area A holding project Q give main, P, A, Q.
    for (AreaGroup& group : grouped.areas) {
        const ContainerKey key = ContainerKey::area(group.area.id);
        Section section{key.description(), SectionKind::areaGroup(group.area), key};
        appendRows(section.rows, std::move(group.tasks));
        sections.push_back(std::move(section));
        for (ProjectGroup& project : group.projects)
            sections.push_back(projectSection(std::move(project), collapsedProjects));
    }
    return sections;
}

ListModel::Section ListModelBuilder::dateSection(qint64 index, DateGroup group) {
    // The id comes from the bucket and the key from the position, so renumbering changes the key
    // and leaves the id stable.
    Section section{QStringLiteral("date-") + group.bucket.id(), SectionKind::dateGroup(group.bucket),
                    ContainerKey::dateGroup(index)};
    section.rows.reserve(group.tasks.size() + group.projects.size());
    // Header tasks too are placed by date here, so they stay task rows.
    for (const TaskRows::Row& row : group.tasks.rows())
        section.rows.push_back(ListRow::task(SharedTask(row)));
    // Projects follow all the tasks of the date: three tasks and two projects make five rows, the
    // projects last.
    for (Project& project : group.projects)
        section.rows.push_back(ListRow::project(std::move(project)));
    return section;
}

} // namespace vorlenk
