/*
 * Gives the window's view its texts and rows, and passes the view's commands on to the stores.
 * State flows one way: a command changes navigation or actions, their signals lead to refresh or
 * followStatusToast, and contentChanged then tells the view to read everything again. Only the
 * sidebar, page title and page rows are cached here; the getters for history, toast and selection
 * ask the stores at the time of the call. A status toast is also timed here and cleared when its
 * time is up.
 */
#include "VorlenkUI/Shell/MainWindowModel.h"

#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"

namespace vorlenk {

namespace {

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

MainWindowModel::MainWindowModel(AppStores& stores, QObject* parent) : QObject(parent), stores_(stores) {
    statusTimer_.setSingleShot(true);
    statusTimer_.setInterval(statusToastMilliseconds);
    connect(&statusTimer_, &QTimer::timeout, this, [this] {
        const std::optional<StatusToastMessage>& toast = stores_.actions().statusToast();
        // Clears only the toast the timer was started for; one with another id is left alone.
        if (toast && statusShown_ == toast->id)
            stores_.actions().setStatusToast(std::nullopt);
    });
    ShellNavigation& navigation = stores_.navigation();
    // Changes to the view, selection or workspace alter the cached rows and need refresh().
    // History, error and toast changes touch nothing cached by it, so they only announce new
    // content.
    connect(&navigation, &ShellNavigation::shownViewChanged, this, &MainWindowModel::refresh);
    connect(&navigation, &ShellNavigation::selectionChanged, this, &MainWindowModel::refresh);
    connect(&navigation.history(), &NavigationHistory::backChanged, this, &MainWindowModel::contentChanged);
    connect(&navigation.history(), &NavigationHistory::forwardChanged, this,
            &MainWindowModel::contentChanged);
    connect(&stores_.store(), &WorkspaceStore::snapshotVersionChanged, this, &MainWindowModel::refresh);
    connect(&stores_.actions(), &WorkspaceActions::lastErrorChanged, this, &MainWindowModel::contentChanged);
    connect(&stores_.actions(), &WorkspaceActions::statusToastChanged, this,
            &MainWindowModel::followStatusToast);
    // Fills the caches at once, since no signal may come before the view first reads them.
    refresh();
}

void MainWindowModel::refresh() {
    ShellNavigation& navigation = stores_.navigation();
    // Outside the Lists view the sidebar is emptied, which also makes selectSidebarRow() refuse
    // every row.
    sidebar_ = navigation.shownView() == AppView::lists ? SidebarEntry::listsView(stores_.store())
                                                        : std::vector<SidebarEntry>{};
    // Cleared before the branch because the other views add no rows and would otherwise keep the
    // last list's.
    pageRows_.clear();
    if (navigation.shownView() == AppView::lists) {
        const ListModel model = stores_.actions().listModel();
        pageTitle_ = model.title;
        for (const ListModel::Section& section : model.sections)
            for (const ListRow& row : section.visibleRows())
                pageRows_ << rowTitle(row);
    } else {
        pageTitle_ = AppViewLabels::title(navigation.shownView());
    }
    // Sent without comparing old and new, because the getters also report the current selection,
    // which can change while the cached rows stay the same.
    emit contentChanged();
}

void MainWindowModel::followStatusToast() {
    const std::optional<StatusToastMessage>& toast = stores_.actions().statusToast();
    // The id tells a new toast from a repeated signal about the same one. If B replaces A halfway
    // through, the timer starts again and B gets its full time; a second signal for B does not
    // lengthen it.
    if (toast && statusShown_ != toast->id) {
        statusShown_ = toast->id;
        statusTimer_.start();
    }
    // Forgetting the id lets a toast with the same id be timed afresh if it is set again later.
    if (!toast) {
        statusShown_.reset();
        statusTimer_.stop();
    }
    emit contentChanged();
}

QString MainWindowModel::windowTitle() const {
    // A list with an empty title falls back to the name of its view, so the window is not left
    // with an empty page title.
    return pageTitle_.isEmpty() ? AppViewLabels::title(stores_.navigation().shownView()) : pageTitle_;
}

QString MainWindowModel::switcherLabel() const {
    return uiText("switcher.label", "View");
}

QVariantList MainWindowModel::switcherButtons() const {
    // Not every view need have a button: when this is empty, it equals none of the views below and
    // no button is marked.
    const std::optional<AppView> marked = AppViewLabels::switcherView(stores_.navigation().shownView());
    QVariantList buttons;
    for (AppView view : AppViewLabels::switcherViews()) {
        // The number under "view" is what selectView() takes back, so both must use the same enum
        // values.
        buttons << QVariantMap{
            {QStringLiteral("view"), int(view)},
            {QStringLiteral("title"), AppViewLabels::title(view)},
            {QStringLiteral("glyph"), AppViewLabels::glyph(view)},
            {QStringLiteral("selected"), marked == view},
            {QStringLiteral("identifier"), QStringLiteral("view-switcher-") + toRaw(view)},
        };
    }
    return buttons;
}

QString MainWindowModel::sidebarLabel() const {
    return uiText("sidebar.label", "Lists");
}

QVariantList MainWindowModel::sidebarRows() const {
    const std::optional<SidebarItem> current = stores_.navigation().currentItem();
    QVariantList rows;
    // Rows keep the order of sidebar_, because selectSidebarRow() takes a row's position as its
    // index. A count of 3 is given as "3", while zero gives an empty text instead of "0".
    for (const SidebarEntry& entry : sidebar_) {
        rows << QVariantMap{
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("count"), entry.count > 0 ? QString::number(entry.count) : QString()},
            {QStringLiteral("depth"), entry.depth},
            {QStringLiteral("selected"), current == entry.item},
        };
    }
    return rows;
}

QString MainWindowModel::backTitle() const {
    return uiText("command.goBack", "Back");
}

QString MainWindowModel::forwardTitle() const {
    return uiText("command.goForward", "Forward");
}

bool MainWindowModel::canGoBack() const {
    return stores_.navigation().history().canGoBack();
}

bool MainWindowModel::canGoForward() const {
    return stores_.navigation().history().canGoForward();
}

QString MainWindowModel::statusText() const {
    const std::optional<StatusToastMessage>& toast = stores_.actions().statusToast();
    return toast ? toast->text : QString();
}

QString MainWindowModel::errorTitle() const {
    return uiText("error.title", "Something went wrong");
}

QString MainWindowModel::errorOk() const {
    return uiText("error.ok", "OK");
}

void MainWindowModel::selectView(int view) {
    // The number comes from the view, so one that matches no AppView is ignored rather than cast.
    if (const std::optional<AppView> chosen = AppViewLabels::fromStored(view))
        stores_.navigation().show(*chosen);
}

void MainWindowModel::selectSidebarRow(int row) {
    // The row may be out of date if the sidebar has shrunk since the view read it: with four
    // entries, 0 to 3 are accepted and 4 does nothing.
    if (row < 0 || size_t(row) >= sidebar_.size())
        return;
    stores_.navigation().select(sidebar_[size_t(row)].item);
}

void MainWindowModel::goBack() {
    stores_.navigation().goBack();
}

void MainWindowModel::goForward() {
    stores_.navigation().goForward();
}

void MainWindowModel::dismissError() {
    stores_.actions().setLastError(QString());
}

} // namespace vorlenk
