#include "VorlenkUI/Shell/Pages/KeptPage.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QPointer>

namespace vorlenk {

namespace {

QString rowTitle(const ListRow& row) {
    if (const TaskItem* task = row.taskItem())
        return task->title;
    if (const auto* project = row.get<ListRow::ProjectRow>())
        return project->project().name;
    if (const std::optional<TaskItem> task = row.taskItemValue())
        return task->title;
    return {};
}

} // namespace

KeptPage::KeptPage(ViewPage page, WorkspaceActions& actions, QObject* parent)
    : KeptPage(std::move(page), actions, nullptr, parent) {}

KeptPage::KeptPage(ViewPage page, WorkspaceActions& actions, PageTitles* titles, QObject* parent)
    : QObject(parent), page_(std::move(page)), actions_(actions), route_(page_, titles) {
    // The Review page lists the project chosen in its queue, a collection page its collection's tasks,
    // the Tags page the tasks of the tag chosen in its sidebar.
    if (page_.view == AppView::lists || page_.view == AppView::review || page_.view == AppView::collections ||
        page_.view == AppView::tags) {
        // A tag's list gathers what carries the tag from wherever it lives: no place in it stands for
        // a project, a heading or a parent a dropped task could move to, so its rows take none.
        TaskListViewModel::PageSource source;
        source.rowsAcceptDrops = page_.view != AppView::tags;
        list_ = new TaskListViewModel(page_, actions_, std::move(source), this);
        list_->setActive(false);
        filterBar_ = new FiltersToolbarModel(page_, actions_, actions_.navigation(), this);
        areaDetails_ =
            new AreaDetailsHeader(page_, actions_, actions_.sidebarItems(), actions_.navigation(), this);
    }
    // The Collections, Tags and Review pages follow their view's selection: another collection, tag or
    // project is another list and another title. Queued, since the page's selection is read from marks
    // the store brings up to date after telling.
    if (page_.view == AppView::collections || page_.view == AppView::tags || page_.view == AppView::review)
        connect(&actions_.navigationSelection().selectionChanges(), &SelectionChanges::selectionsChanged,
                this, &KeptPage::workspaceChanged, Qt::QueuedConnection);
    // The list built itself as it was made.
    describe();
}

QString KeptPage::listIdentifier() const {
    return page_.view == AppView::tags ? QStringLiteral("tag-task-list") : QString();
}

void KeptPage::followFilterBar() {
    // The Review, Collections and Tags pages list nothing until something is chosen in their sidebar:
    // nothing to filter.
    const bool choosing =
        page_.view == AppView::review || page_.view == AppView::collections || page_.view == AppView::tags;
    const bool shows = filterBar_ && (!choosing || actions_.navigationSelection().item(page_).has_value());
    if (shows == showsFilterBar_)
        return;
    showsFilterBar_ = shows;
    emit showsFilterBarChanged();
}

void KeptPage::setValues(PageValues* values) {
    if (values_ == values)
        return;
    values_ = values;
    emit valuesChanged();
}

void KeptPage::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    if (list_)
        list_->setActive(shown_);
    if (shown_ && stale_)
        refresh();
    emit shownChanged();
}

void KeptPage::workspaceChanged() {
    if (!shown_) {
        stale_ = true;
        return;
    }
    refresh();
}

void KeptPage::refresh() {
    if (list_)
        list_->refresh();
    describe();
}

QStringList KeptPage::rows() const {
    QStringList rows;
    if (!list_)
        return rows;
    for (const ListModel::Section& section : list_->listModel().sections)
        if (!section.isCollapsed)
            for (const ListRow& row : section.rows)
                rows << rowTitle(row);
    return rows;
}

void KeptPage::describe() {
    stale_ = false;
    QString title;
    if (list_) {
        // The bar's names and what its filters hide follow the workspace.
        if (filterBar_)
            filterBar_->refresh();
        if (areaDetails_)
            areaDetails_->refresh();
        // A list page's rows are its list's, which tells its view of them itself: only the title is the
        // page's to tell.
        title = page_.view == AppView::review && !showsReviewProject() ? AppViewLabels::title(page_.view)
                                                                       : list_->listModel().title;
    } else {
        title = AppViewLabels::title(page_.view);
    }
    followFilterBar();
    windowTitle_ = makeWindowTitle();
    route_.evaluate(windowTitle_);
    if (title == title_)
        return;
    title_ = title;
    emit contentChanged();
}

bool KeptPage::showsReviewProject() const {
    const std::optional<SidebarItem> item = actions_.navigationSelection().item(page_);
    const ID<Project>* id = item ? item->get<ID<Project>>() : nullptr;
    return id && actions_.store().project(*id).has_value();
}

WindowTitle KeptPage::makeWindowTitle() const {
    if (!list_ || (page_.view == AppView::review && !showsReviewProject()))
        return WindowTitle::fallback(ViewPage{page_.view, std::nullopt}, nullptr);
    const ListModel& model = list_->listModel();
    WindowTitle title;
    if (page_.view == AppView::collections) {
        // The shown collection's name and icon, renamed in place; nothing selected (or gone) has no title.
        const std::optional<SidebarItem> item = actions_.navigationSelection().item(page_);
        const ID<TaskCollection>* id = item ? item->get<ID<TaskCollection>>() : nullptr;
        if (!id || !actions_.store().collection(*id))
            return WindowTitle::fallback(ViewPage{page_.view, std::nullopt}, nullptr);
        title.title = model.title;
        title.glyph = model.glyph;
        WorkspaceActions* actions = &actions_;
        title.rename = [actions, collection = *id](const QString& name) {
            actions->collections().renameCollection(collection, name);
        };
        return title;
    }
    // With no tag chosen (or the chosen one gone) the Tags page keeps the view's own title.
    if (page_.view == AppView::tags) {
        const std::optional<SidebarItem> item = actions_.navigationSelection().item(page_);
        const ID<Tag>* id = item ? item->get<ID<Tag>>() : nullptr;
        if (!id || !actions_.store().tag(*id))
            return WindowTitle::fallback(ViewPage{page_.view, std::nullopt}, nullptr);
    }
    title.title = model.title;
    title.glyph = model.glyph;
    // Today and every plan offer the Today slot menu from their title.
    if (const std::optional<SidebarItem> item = actions_.navigationSelection().item(page_))
        title.slotMenu = *item == SidebarItem::list(GtdList::today) || item->get<ID<Plan>>() != nullptr;
    const WorkspaceStore& store = actions_.store();
    if (model.projectId) {
        if (const std::optional<Project> project = store.project(*model.projectId)) {
            title.project = ProjectTitleRing{store.projectCompletion(project->id), project->isCompleted};
            // The title can outlive an evicted page in the window's tables; a rename then does nothing.
            const QPointer<TaskListViewModel> list = list_;
            title.rename = [list](const QString& name) {
                if (list)
                    list->gestures()->renameProject(name);
            };
        }
    }
    // Project and area pages show their area's cue; GTD lists keep the secondary ink the bar draws
    // without a tint; tag, collection and plan pages have none.
    title.tint = list_->areaCueColor();
    return title;
}

} // namespace vorlenk

#include "moc_KeptPage.cpp"
