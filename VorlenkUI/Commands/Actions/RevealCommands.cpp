/*
 * Turns a quick find hit or an outside open request into navigation state: which view shows, what
 * is unfolded and what is selected. Requests for a task, project or area are looked up in the
 * store and wrapped as hits, so both entrances share one path from there on. A task that is not
 * logged goes on through revealTask, which works out its page and drops filters that would hide
 * it. Only navigation state is written here; the store is just read.
 */
#include "VorlenkUI/Commands/Actions/RevealCommands.h"

#include "Platform/Log/LogCategories.h"
#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Lists/Find/QuickFindReveal.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateContext.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <algorithm>

namespace vorlenk {

namespace {

// The Trash row that shows the item, on its own.
template <class Row> void selectInTrash(WindowNavigation& navigation, const Row& row) {
    // The selection is replaced by this one row here, so the Trash hits have no row id to hand
    // back, unlike a Logbook hit.
    navigation.showView(AppView::trash);
    navigation.setSelectedTrashRowIds({row.id()});
}

} // namespace

// One arm runs for the kind of hit held. A hit that carries its record by pointer does nothing
// when that pointer is null: the view, folds and selection stay as they were.
std::optional<QString> RevealCommands::openQuickFindHit(const QuickFindHit& hit) {
    return std::visit(Overloaded{
                          [&](const QuickFindHit::View& view) -> std::optional<QString> {
                              // The entry's id is the view's enum value as decimal text, so a view
                              // of value 3 is matched by "3". An id that matches no view leaves
                              // the window where it is.
                              for (const AppView candidate : allAppViews) {
                                  if (QString::number(int(candidate)) == view.entry.id) {
                                      context_.navigationSelection().showView(candidate);
                                      break;
                                  }
                              }
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::List& list) -> std::optional<QString> {
                              context_.navigationSelection().showList(list.entry.list);
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::Task& found) -> std::optional<QString> {
                              if (found.task)
                                  revealTask(*found.task);
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::ProjectHit& found) -> std::optional<QString> {
                              if (!found.project)
                                  return std::nullopt;
                              // The view comes first, then the fold, then the selection. A project
                              // in an area is listed under it, so without unfolding the area the
                              // selected row could stay out of sight. A project without an area
                              // skips that step.
                              context_.navigationSelection().showView(AppView::lists);
                              if (found.project->areaId)
                                  context_.navigationFolds().expandArea(*found.project->areaId);
                              context_.navigationSelection().select(SidebarItem::project(found.project->id));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::AreaHit& found) -> std::optional<QString> {
                              if (!found.area)
                                  return std::nullopt;
                              context_.navigationSelection().showView(AppView::lists);
                              context_.navigationSelection().select(SidebarItem::area(found.area->id));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::TagHit& found) -> std::optional<QString> {
                              if (!found.tag)
                                  return std::nullopt;
                              context_.navigationSelection().showView(AppView::tags);
                              // Each ancestor is unfolded, as one folded level is enough to hide a
                              // nested tag. The tag's own fold is left alone.
                              for (const ID<Tag>& ancestor : found.ancestorIds)
                                  context_.navigationFolds().expandTag(ancestor);
                              context_.navigationSelection().selectTag(found.tag->id);
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::CollectionHit& found) -> std::optional<QString> {
                              if (!found.collection)
                                  return std::nullopt;
                              context_.navigationSelection().showView(AppView::collections);
                              context_.navigationSelection().select(
                                  SidebarItem::collection(found.collection->id));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::LoggedTask& found) -> std::optional<QString> {
                              if (!found.task)
                                  return std::nullopt;
                              // The one arm that answers a row: revealInLogbook shows the page but
                              // selects nothing itself.
                              return revealInLogbook(*found.task);
                          },
                          [&](const QuickFindHit::TrashedTask& found) -> std::optional<QString> {
                              // The row of a trashed task is its own, whatever subtasks went with it.
                              if (found.task)
                                  selectInTrash(context_.navigation(), TrashRow::task(*found.task));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::TrashedProject& found) -> std::optional<QString> {
                              if (found.project)
                                  selectInTrash(context_.navigation(), TrashRow::project(*found.project));
                              return std::nullopt;
                          },
                      },
                      hit.value);
}

// The destination is worked out from the task and the snapshot's projects, then decides which
// sidebar item is selected along with the task.
void RevealCommands::revealTask(const TaskItem& task) {
    const RevealDestination destination =
        QuickFindReveal::destination(task, context_.store().snapshot().projects);
    // Handled before the filters are looked at, so going to the Logbook leaves the list filters as
    // they are. It is also why the Logbook arm of the visit below is empty: it is there because
    // the visit must cover each alternative. The row id is dropped, as this method answers
    // nothing.
    if (std::holds_alternative<RevealDestination::Logbook>(destination.value)) {
        revealInLogbook(task);
        return;
    }
    clearFiltersHiding(task);
    std::visit(Overloaded{
                   [&](const RevealDestination::InProject& project) {
                       // Only a project can bring an area along; the area and list destinations
                       // pass none.
                       context_.navigationSelection().reveal(task.id, SidebarItem::project(project.projectId),
                                                             project.areaId);
                   },
                   [&](const RevealDestination::InArea& area) {
                       context_.navigationSelection().reveal(task.id, SidebarItem::area(area.areaId),
                                                             std::nullopt);
                   },
                   [&](const RevealDestination::InList&) {
                       // The parent is passed because a subtask's list is worked out with it. It
                       // is null for a top-level task, and also when the indexes do not hold the
                       // parent.
                       const WorkspaceIndexes& indexes = context_.store().indexes();
                       const TaskItem* parent = task.parentId ? indexes.task(*task.parentId) : nullptr;
                       // Today's date and the due-soon span go into the choice, so the list is
                       // worked out at the moment of the reveal rather than stored with the task.
                       const GtdList list = QuickFindReveal::shownList(task, parent, context_.store().today(),
                                                                       context_.store().dueSoonDays());
                       context_.navigationSelection().reveal(task.id, SidebarItem::list(list), std::nullopt);
                   },
                   [](const RevealDestination::Logbook&) {},
               },
               destination.value);
}

QString RevealCommands::revealInLogbook(const TaskItem& task) {
    context_.navigationSelection().showView(AppView::logbook);
    // A task without a completion time has nothing to compare with the period, so the date filter
    // stays as it is.
    if (task.completedAt) {
        const LogbookDateContext context(context_.now(), context_.calendar());
        // The period is widened only when it leaves the task out. A completion from 40 days ago
        // under a filter reaching back 7 days switches to all; one from 3 days ago keeps the
        // filter.
        if (!LogbookQuery::matches(*task.completedAt, context_.navigationFolds().logbookDateFilter(), context,
                                   context_.calendar()))
            context_.navigationFolds().setLogbookDateFilter(LogbookDateFilter::all);
    }
    // The id is made from the task alone, by the same row type the Logbook uses, without looking
    // for the row in the page.
    return LogbookRow::task(task).id();
}

void RevealCommands::clearFiltersHiding(const TaskItem& task) {
    const ListFilters filters = context_.navigationFolds().filters();
    // Inactive filters hide nothing, so the project areas need not be gathered for the test.
    if (!filters.isActive())
        return;
    if (filters.matches(task, context_.store().today(), ProjectAreas(context_.store().snapshot().projects)))
        return;
    // The whole set goes, not just the filter at fault: if two are on and one of them hides the
    // task, both are cleared.
    context_.navigationFolds().setFilters(ListFilters::none());
}

std::optional<QString> RevealCommands::open(const OpenRequest& request) {
    return std::visit(
        Overloaded{
            [&](const OpenRequest::Task& wanted) -> std::optional<QString> {
                // The store's own lookup is tried first, and the logged tasks are searched one by
                // one only when it finds nothing. Which of the two finds the task decides the kind
                // of hit, and so whether a Logbook row is answered.
                if (const std::optional<TaskItem> task = context_.store().task(wanted.id)) {
                    // The hit holds its record through a shared pointer to const, so the task is
                    // copied into one rather than pointed at in the store.
                    auto shared = std::make_shared<const TaskItem>(*task);
                    return openQuickFindHit(QuickFindHit{QuickFindHit::Task{std::move(shared), {}}});
                }
                const TaskRows& logged = context_.store().snapshot().loggedTasks;
                const auto found =
                    std::ranges::find_if(logged, [&](const TaskItem& task) { return task.id == wanted.id; });
                if (found != logged.end()) {
                    auto shared = std::make_shared<const TaskItem>(*found);
                    return openQuickFindHit(QuickFindHit{QuickFindHit::LoggedTask{std::move(shared), {}}});
                }
                // Reached when neither lookup knows the id; the window keeps its page and
                // selection.
                qCInfo(lcActions).noquote()
                    << QStringLiteral("Open: task not found %1").arg(wanted.id.rawValue);
                return std::nullopt;
            },
            [&](const OpenRequest::ProjectPlace& wanted) -> std::optional<QString> {
                if (const std::optional<Project> project = context_.store().project(wanted.id)) {
                    auto shared = std::make_shared<const Project>(*project);
                    // The answer can be ignored: a project hit never gives a row.
                    openQuickFindHit(QuickFindHit{QuickFindHit::ProjectHit{std::move(shared), {}}});
                } else {
                    qCInfo(lcActions).noquote()
                        << QStringLiteral("Open: project not found %1").arg(wanted.id.rawValue);
                }
                return std::nullopt;
            },
            [&](const OpenRequest::AreaPlace& wanted) -> std::optional<QString> {
                if (const std::optional<Area> area = context_.store().area(wanted.id)) {
                    auto shared = std::make_shared<const Area>(*area);
                    openQuickFindHit(QuickFindHit{QuickFindHit::AreaHit{std::move(shared)}});
                } else {
                    qCInfo(lcActions).noquote()
                        << QStringLiteral("Open: area not found %1").arg(wanted.id.rawValue);
                }
                return std::nullopt;
            },
            [&](const OpenRequest::List& list) -> std::optional<QString> {
                context_.navigationSelection().showList(list.list);
                return std::nullopt;
            },
            [&](const OpenRequest::Logbook&) -> std::optional<QString> {
                // Only the page is asked for, so the Logbook's date filter stays, unlike in
                // revealInLogbook, which has a task to make visible.
                context_.navigationSelection().showView(AppView::logbook);
                return std::nullopt;
            },
            [&](const OpenRequest::Forecast&) -> std::optional<QString> {
                context_.navigationSelection().showView(AppView::forecast);
                return std::nullopt;
            },
        },
        request.value);
}

} // namespace vorlenk
