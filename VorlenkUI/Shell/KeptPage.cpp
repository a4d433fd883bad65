/*
 * Holds the title and row titles of one page and brings them up to date only while the page is
 * shown. A workspace change to a hidden page just marks it stale, and setShown does the postponed
 * refresh when it comes back. Both paths end in refresh, which signals only when the text differs.
 */
#include "VorlenkUI/Shell/KeptPage.h"

#include "VorlenkUI/Navigation/AppViewLabels.h"

namespace vorlenk {

namespace {

// A row of no known kind gives an empty title but still takes its place among the rows.
QString rowTitle(const ListRow& row) {
    if (const TaskItem* task = row.taskItem())
        return task->title;
    if (const auto* project = row.get<ListRow::ProjectRow>())
        return project->project.name;
    if (const std::optional<TaskItem> task = row.taskItemValue())
        return task->title;
    return {};
}

} // namespace

KeptPage::KeptPage(ViewPage page, WorkspaceActions& actions, QObject* parent)
    : QObject(parent), page_(std::move(page)), actions_(actions) {
    // Other views leave the list model null, so code must test the view or the pointer before
    // using it.
    if (page_.view == AppView::lists) {
        list_ = new TaskListViewModel(page_, actions_, this);
        list_->setActive(false);
    }
    refresh();
}

void KeptPage::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    if (list_)
        list_->setActive(shown_);
    // Runs after the list is active and before shownChanged, so listeners to that signal find
    // current content. Ten changes while hidden cost one refresh here.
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
    stale_ = false;
    QString title;
    QStringList rows;
    if (page_.view == AppView::lists) {
        list_->refresh();
        const ListModel& model = list_->listModel();
        title = model.title;
        for (const ListModel::Section& section : model.sections)
            for (const ListRow& row : section.visibleRows())
                rows << rowTitle(row);
    } else {
        title = AppViewLabels::title(page_.view);
    }
    // Without this comparison each workspace change would make listeners rebuild unchanged rows.
    if (title == title_ && rows == rows_)
        return;
    title_ = title;
    rows_ = rows;
    emit contentChanged();
}

} // namespace vorlenk
