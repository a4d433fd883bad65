/*
 * Takes the user to something that was found or asked for by id. open looks the id up in the
 * store, wraps the result as a hit and passes it to openQuickFindHit, which switches the view,
 * unfolds what surrounds the item and selects it. Tasks go on through revealTask, which works out
 * the page that holds them and drops filters that would hide them. For a logged task the result is
 * the id of its Logbook row, left to the caller to use; other kinds of hit return nullopt.
 */
#include "Platform/Log/LogCategories.h"
#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Lists/Find/QuickFindReveal.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateContext.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"
#include "VorlenkCore/ReadModel/TrashRow.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

#include <algorithm>

namespace vorlenk {

namespace {

// The Trash row that shows the item, on its own.
template <class Row> void selectInTrash(WindowNavigation& navigation, const Row& row) {
    // The view is switched first, then the whole Trash selection is replaced by this one row.
    navigation.showView(AppView::trash);
    navigation.setSelectedTrashRowIds({row.id()});
}

} // namespace

// Runs the handler for the kind of hit. Where the hit carries no object, its handler returns
// nullopt and leaves the window as it is.
std::optional<QString> WorkspaceActions::openQuickFindHit(const QuickFindHit& hit) {
    return std::visit(Overloaded{
                          [&](const QuickFindHit::View& view) -> std::optional<QString> {
                              for (const AppView candidate : allAppViews) {
                                  // A view hit names its view by the enum's number written as
                                  // text, so the view with value 2 is matched by "2". An id that
                                  // matches no view changes nothing.
                                  if (QString::number(int(candidate)) == view.entry.id) {
                                      navigation().showView(candidate);
                                      break;
                                  }
                              }
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::List& list) -> std::optional<QString> {
                              navigation().showList(list.entry.list);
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
                              navigation().showView(AppView::lists);
                              // The area is unfolded before the project is selected, so that the
                              // selected row is not hidden inside a folded area.
                              if (found.project->areaId)
                                  navigation().expandArea(*found.project->areaId);
                              navigation().select(SidebarItem::project(found.project->id));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::AreaHit& found) -> std::optional<QString> {
                              if (!found.area)
                                  return std::nullopt;
                              navigation().showView(AppView::lists);
                              navigation().select(SidebarItem::area(found.area->id));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::TagHit& found) -> std::optional<QString> {
                              if (!found.tag)
                                  return std::nullopt;
                              navigation().showView(AppView::tags);
                              // Every ancestor is unfolded first; a nested tag would otherwise be
                              // selected inside a closed branch.
                              for (const ID<Tag>& ancestor : found.ancestorIds)
                                  navigation().expandTag(ancestor);
                              navigation().selectTag(found.tag->id);
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::CollectionHit& found) -> std::optional<QString> {
                              if (!found.collection)
                                  return std::nullopt;
                              navigation().showView(AppView::collections);
                              navigation().select(SidebarItem::collection(found.collection->id));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::LoggedTask& found) -> std::optional<QString> {
                              if (!found.task)
                                  return std::nullopt;
                              // The one handler that hands back a row id. The others place the
                              // selection themselves.
                              return revealInLogbook(*found.task);
                          },
                          [&](const QuickFindHit::TrashedTask& found) -> std::optional<QString> {
                              // The row of a trashed task is its own, whatever subtasks went with it.
                              if (found.task)
                                  selectInTrash(navigation(), TrashRow::task(*found.task));
                              return std::nullopt;
                          },
                          [&](const QuickFindHit::TrashedProject& found) -> std::optional<QString> {
                              if (found.project)
                                  selectInTrash(navigation(), TrashRow::project(*found.project));
                              return std::nullopt;
                          },
                      },
                      hit.value);
}

// Shows a task in the project, area or list where it belongs. The page is worked out from the task
// and the current projects, not from what is on screen.
void WorkspaceActions::revealTask(const TaskItem& task) {
    const RevealDestination destination = QuickFindReveal::destination(task, store().snapshot().projects);
    // Logbook tasks leave before the list filters are looked at. The Logbook has a date filter of
    // its own, which revealInLogbook takes care of.
    if (std::holds_alternative<RevealDestination::Logbook>(destination.value)) {
        revealInLogbook(task);
        return;
    }
    // Filters are dealt with before the reveal, so the row is in the list by the time navigation
    // aims at it.
    clearFiltersHiding(task);
    // Only a project passes an area along with it. The Logbook case has already returned above,
    // but std::visit still needs a handler for it, hence the empty one.
    std::visit(Overloaded{
                   [&](const RevealDestination::InProject& project) {
                       navigation().reveal(task.id, SidebarItem::project(project.projectId), project.areaId);
                   },
                   [&](const RevealDestination::InArea& area) {
                       navigation().reveal(task.id, SidebarItem::area(area.areaId), std::nullopt);
                   },
                   [&](const RevealDestination::InList& list) {
                       navigation().reveal(task.id, SidebarItem::list(list.list), std::nullopt);
                   },
                   [](const RevealDestination::Logbook&) {},
               },
               destination.value);
}

// Opens the Logbook and returns the id of the task's row there. The id is built from the task
// itself, so no row has to be looked up on screen.
QString WorkspaceActions::revealInLogbook(const TaskItem& task) {
    navigation().showView(AppView::logbook);
    if (task.completedAt) {
        const LogbookDateContext context(now(), calendar());
        // The date filter is widened to all only when it would hide the task. If the filter
        // already covers the completion date, it stays as the user set it. A task without a
        // completion date never changes it.
        if (!LogbookQuery::matches(*task.completedAt, navigation().logbookDateFilter(), context, calendar()))
            navigation().setLogbookDateFilter(LogbookDateFilter::all);
    }
    return LogbookRow::task(task).id();
}

void WorkspaceActions::clearFiltersHiding(const TaskItem& task) {
    const ListFilters filters = navigation().filters();
    if (!filters.isActive())
        return;
    // Filters that let the task through are left alone, so revealing a visible task does not
    // disturb the user's view.
    if (filters.matches(task, store().today(), ProjectAreas(store().snapshot().projects)))
        return;
    // All filters are reset together, not just the one that hides the task.
    navigation().setFilters(ListFilters::none());
}

// Tasks, projects and areas are looked up by id first, because the request carries nothing else
// about them. An id that is not found is written to the log and the window stays where it is.
std::optional<QString> WorkspaceActions::open(const OpenRequest& request) {
    return std::visit(
        Overloaded{
            [&](const OpenRequest::Task& wanted) -> std::optional<QString> {
                // The logged tasks are searched only when this lookup finds nothing. A task found
                // here is shown through revealTask, which can still decide on the Logbook.
                if (const std::optional<TaskItem> task = store().task(wanted.id)) {
                    // The hit shares ownership of its task, so the value found is copied into an
                    // object that lives as long as the hit does.
                    auto shared = std::make_shared<const TaskItem>(*task);
                    return openQuickFindHit(QuickFindHit{QuickFindHit::Task{std::move(shared), {}}});
                }
                const TaskRows& logged = store().snapshot().loggedTasks;
                // This is a linear search through the logged rows, matching by id alone.
                const auto found =
                    std::ranges::find_if(logged, [&](const TaskItem& task) { return task.id == wanted.id; });
                if (found != logged.end()) {
                    auto shared = std::make_shared<const TaskItem>(*found);
                    // As a LoggedTask hit this returns the Logbook row id, which is passed
                    // straight on to the caller.
                    return openQuickFindHit(QuickFindHit{QuickFindHit::LoggedTask{std::move(shared), {}}});
                }
                qCInfo(lcActions).noquote()
                    << QStringLiteral("Open: task not found %1").arg(wanted.id.rawValue);
                return std::nullopt;
            },
            [&](const OpenRequest::ProjectPlace& wanted) -> std::optional<QString> {
                // Going through a hit gives the same steps as Quick Find, including the unfolding
                // of the project's area.
                if (const std::optional<Project> project = store().project(wanted.id)) {
                    auto shared = std::make_shared<const Project>(*project);
                    openQuickFindHit(QuickFindHit{QuickFindHit::ProjectHit{std::move(shared), {}}});
                } else {
                    qCInfo(lcActions).noquote()
                        << QStringLiteral("Open: project not found %1").arg(wanted.id.rawValue);
                }
                return std::nullopt;
            },
            [&](const OpenRequest::AreaPlace& wanted) -> std::optional<QString> {
                if (const std::optional<Area> area = store().area(wanted.id)) {
                    auto shared = std::make_shared<const Area>(*area);
                    openQuickFindHit(QuickFindHit{QuickFindHit::AreaHit{std::move(shared)}});
                } else {
                    qCInfo(lcActions).noquote()
                        << QStringLiteral("Open: area not found %1").arg(wanted.id.rawValue);
                }
                return std::nullopt;
            },
            [&](const OpenRequest::List& list) -> std::optional<QString> {
                // Lists, the Logbook and the Forecast need no lookup, so these requests go
                // directly to navigation.
                navigation().showList(list.list);
                return std::nullopt;
            },
            [&](const OpenRequest::Logbook&) -> std::optional<QString> {
                navigation().showView(AppView::logbook);
                return std::nullopt;
            },
            [&](const OpenRequest::Forecast&) -> std::optional<QString> {
                navigation().showView(AppView::forecast);
                return std::nullopt;
            },
        },
        request.value);
}

} // namespace vorlenk
