#pragma once

#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QHash>

namespace vorlenk::test {

// The navigation state of a window without its views: plain fields behind the interface the command
// layer reads, with the page rules of the window (Lists pages pinned, the Inbox when nothing is chosen).
class TestNavigation : public WindowNavigation {
public:
    AppView view = AppView::lists;
    QHash<AppView, SidebarItem> selections{};
    QSet<ID<TaskItem>> selected{};
    std::optional<ID<TaskItem>> expanded{};
    std::optional<ID<TaskItem>> focusedSubtask{};
    ListFilters listFilters{};
    QSet<ID<Project>> foldedProjects{};
    QSet<ID<TaskItem>> foldedTasks{};
    bool statusGrouped = false;
    std::optional<ID<Area>> focusArea{};
    PresentationStore presentationStore;
    RowMotionStore motionStore;
    PageMarks pageMarks;

    void select(const SidebarItem& item) { selections.insert(view, item); }

    AppView shownView() const override { return view; }
    AppView untrackedView() const override { return view; }
    std::optional<SidebarItem> currentItem() const override {
        if (selections.contains(view))
            return selections.value(view);
        if (view == AppView::lists)
            return SidebarItem::list(GtdList::inbox);
        return std::nullopt;
    }
    std::optional<SidebarItem> item(const std::optional<ViewPage>& page) const override {
        if (!page)
            return currentItem();
        if (page->pin)
            return page->pin;
        if (selections.contains(page->view))
            return selections.value(page->view);
        return std::nullopt;
    }
    ViewPage page(AppView pageView, const std::optional<SidebarItem>& pin) const override {
        if (pageView != AppView::lists)
            return {pageView, std::nullopt};
        if (pin)
            return {pageView, pin};
        return {pageView, selections.contains(pageView) ? selections.value(pageView)
                                                        : SidebarItem::list(GtdList::inbox)};
    }
    std::optional<ID<Tag>> selectedTagId() const override {
        const auto found = selections.constFind(AppView::tags);
        if (found == selections.constEnd() || !found->get<ID<Tag>>())
            return std::nullopt;
        return *found->get<ID<Tag>>();
    }
    void showList(GtdList list) override {
        view = AppView::lists;
        select(SidebarItem::list(list));
    }
    QSet<ID<TaskItem>> selectedTaskIds() const override { return selected; }
    void setSelectedTaskIds(QSet<ID<TaskItem>> ids) override { selected = std::move(ids); }
    std::optional<ID<TaskItem>> expandedTaskId() const override { return expanded; }
    void setExpandedTaskId(std::optional<ID<TaskItem>> id) override { expanded = std::move(id); }
    std::optional<ID<TaskItem>> focusedSubtaskId() const override { return focusedSubtask; }
    void setFocusedSubtaskId(std::optional<ID<TaskItem>> id) override { focusedSubtask = std::move(id); }
    ListFilters filters() const override { return listFilters; }
    QSet<ID<Project>> collapsedProjects() const override { return foldedProjects; }
    QSet<ID<TaskItem>> effectiveCollapsedTaskIds() const override { return foldedTasks; }
    QSet<ID<TaskItem>> collapsedTaskIds() const override { return foldedTasks; }
    void toggleTaskCollapsed(const ID<TaskItem>& id) override {
        const bool folding = !foldedTasks.remove(id);
        if (folding)
            foldedTasks.insert(id);
        motionStore.foldTask(id, folding);
    }
    std::optional<ID<Area>> activeFocusAreaId() const override { return focusArea; }
    bool gtdStatusGrouped() const override { return statusGrouped; }
    PresentationStore& presentation() override { return presentationStore; }
    RowMotionStore& motion() override { return motionStore; }
    PageMarks& pages() override { return pageMarks; }
    // What the window does before another page comes forward, and after.
    void show(AppView next, const std::optional<SidebarItem>& item = std::nullopt) {
        const ViewPage page = this->page(next, item);
        pageMarks.announceWillShow(page);
        view = next;
        if (item)
            select(*item);
        pageMarks.untrackedPage = page;
    }
};

} // namespace vorlenk::test
