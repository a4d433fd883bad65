/*
 * Tracks the shown view, the sidebar item chosen in each view, and the selected and collapsed
 * tasks. A change of view or item is announced while the old state still stands, then stored,
 * signalled and scheduled as a history visit. Visits wait for the event loop, so several changes
 * in one turn are recorded as the one place they end at. Going back or forward replays a place
 * through the same show and select.
 */
#include "VorlenkUI/Shell/ShellNavigation.h"

#include <QPointer>
#include <QTimer>

namespace vorlenk {

ShellNavigation::ShellNavigation(QObject* parent) : QObject(parent) {
    pages_.untrackedPage = page(view_, std::nullopt);
    history_.visit(currentPlace());
}

void ShellNavigation::show(AppView view) {
    if (view == view_)
        return;
    // Has to run before the page is replaced below, because announce compares the coming page with
    // the one still held.
    announce(view, std::nullopt);
    view_ = view;
    pages_.untrackedPage = page(view_, std::nullopt);
    emit shownViewChanged();
    scheduleVisit();
}

void ShellNavigation::select(const std::optional<SidebarItem>& item) {
    if (selection(view_) == item)
        return;
    if (item && currentItem() == item) {
        // Choosing what the view shows already (the Inbox by default) only records the choice.
        selections_.insert(view_, *item);
        return;
    }
    announce(view_, item);
    if (item)
        selections_.insert(view_, *item);
    else
        selections_.remove(view_);
    pages_.untrackedPage = page(view_, std::nullopt);
    // Selected tasks do not carry over to another sidebar item.
    setSelectedTaskIds({});
    emit selectionChanged();
    scheduleVisit();
}

// Gives only an explicit choice; the Inbox default is added by currentItem and page.
std::optional<SidebarItem> ShellNavigation::selection(AppView view) const {
    const auto found = selections_.constFind(view);
    if (found == selections_.constEnd())
        return std::nullopt;
    return *found;
}

void ShellNavigation::announce(AppView view, const std::optional<SidebarItem>& item) {
    const ViewPage next = page(view, item ? item : selection(view));
    if (!(next == pages_.untrackedPage))
        pages_.announceWillShow(next);
}

void ShellNavigation::scheduleVisit() {
    if (history_.visitScheduled)
        return;
    history_.visitScheduled = true;
    // The zero timer fires once control is back in the event loop. Having this object as its
    // context, it is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, [this] { recordVisit(); });
}

void ShellNavigation::recordVisit() {
    history_.visitScheduled = false;
    history_.visit(currentPlace());
}

void ShellNavigation::forgetMissing(const WorkspaceSnapshot& snapshot) {
    QSet<QString> projects;
    for (const Project& project : snapshot.projects)
        projects.insert(project.id.rawValue);
    QSet<QString> tags;
    for (const Tag& tag : snapshot.tags)
        tags.insert(tag.id.rawValue);
    QSet<QString> collections;
    for (const TaskCollection& collection : snapshot.collections)
        collections.insert(collection.id.rawValue);
    // Places without an item, or with an item that is not a project, tag or collection, are kept.
    history_.remove([&](const NavigationPlace& place) {
        if (!place.item)
            return false;
        if (const auto* project = place.item->get<ID<Project>>())
            return !projects.contains(project->rawValue);
        if (const auto* tag = place.item->get<ID<Tag>>())
            return !tags.contains(tag->rawValue);
        if (const auto* collection = place.item->get<ID<TaskCollection>>())
            return !collections.contains(collection->rawValue);
        return false;
    });
}

void ShellNavigation::goBack() {
    step(&NavigationHistory::goBack);
}

void ShellNavigation::goForward() {
    step(&NavigationHistory::goForward);
}

void ShellNavigation::step(std::optional<NavigationPlace> (NavigationHistory::*direction)()) {
    // Records a move still waiting for its timer, so that the step starts from the place shown
    // now.
    recordVisit();
    const std::optional<NavigationPlace> place = (history_.*direction)();
    if (!place)
        return;
    // The view goes first, since select stores its item under the current view.
    show(place->view);
    // Compared with currentItem, so a place at the Inbox needs no select when the lists view shows
    // it by default.
    if (currentItem() != place->item)
        select(place->item);
}

std::optional<SidebarItem> ShellNavigation::currentItem() const {
    if (const std::optional<SidebarItem> chosen = selection(view_))
        return chosen;
    if (view_ == AppView::lists)
        return SidebarItem::list(GtdList::inbox);
    return std::nullopt;
}

std::optional<SidebarItem> ShellNavigation::item(const std::optional<ViewPage>& page) const {
    if (!page)
        return currentItem();
    if (page->pin)
        return page->pin;
    // A page without a pin follows its own view's choice, which may be none.
    return selection(page->view);
}

ViewPage ShellNavigation::page(AppView view, const std::optional<SidebarItem>& item) const {
    // Outside the lists view a page carries no item, so choosing another item there leaves the
    // page equal.
    if (view != AppView::lists)
        return {view, std::nullopt};
    if (item)
        return {view, item};
    return {view, selection(view).value_or(SidebarItem::list(GtdList::inbox))};
}

std::optional<ID<Tag>> ShellNavigation::selectedTagId() const {
    // Reads the tags view's choice whichever view is shown.
    const std::optional<SidebarItem> chosen = selection(AppView::tags);
    if (!chosen || !chosen->get<ID<Tag>>())
        return std::nullopt;
    return *chosen->get<ID<Tag>>();
}

void ShellNavigation::showList(GtdList list) {
    show(AppView::lists);
    select(SidebarItem::list(list));
}

void ShellNavigation::setSelectedTaskIds(QSet<ID<TaskItem>> ids) {
    if (ids == selectedTasks_)
        return;
    selectedTasks_ = std::move(ids);
    emit selectedTaskIdsChanged();
}

void ShellNavigation::toggleTaskCollapsed(const ID<TaskItem>& id) {
    // The remove call returns false when the task was not collapsed, so the first toggle folds it
    // and the second unfolds it.
    const bool folding = !collapsedTasks_.remove(id);
    if (folding)
        collapsedTasks_.insert(id);
    motion_.foldTask(id, folding);
}

} // namespace vorlenk
