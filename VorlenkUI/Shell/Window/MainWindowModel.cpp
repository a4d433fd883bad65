#include "VorlenkUI/Shell/Window/MainWindowModel.h"

#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Type/RowRhythm.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"
#include "VorlenkUI/Shell/Pages/PageEnvironment.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

MainWindowModel::MainWindowModel(AppStores& stores, QObject* parent)
    : MainWindowModel(stores, PageKeeping::current(), PageBuildQueue::shared(), parent) {}

MainWindowModel::MainWindowModel(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue,
                                 QObject* parent)
    : QObject(parent), stores_(stores), keepPages_(keeping.keepPages), viewSwitcher_(stores.navigation()),
      rowMenus_(stores.actions(), stores.actions().selection(), stores.actions().flags(),
                stores.actions().trashing(), stores.actions().moves(), stores.actions().plans(),
                stores.actions().conversion(), stores.actions().subtasks(), stores.actions().editing(),
                stores.actions().projects()),
      taskEditor_(stores.actions(), stores.actions().editing(), stores.actions().completion(),
                  stores.actions().flags(), stores.actions().tags(), stores.actions().series(),
                  stores.actions().subtasks(), stores.actions().creation(), stores.actions().moves(),
                  stores.actions().reminders(), &stores.notifications()),
      attachmentViews_(stores.attachments(), [clock = stores.clock()] { return clock->now(); }),
      planDialogs_(stores.actions(), stores.actions().plans()),
      movePicker_(stores.actions(), stores.actions().moves()),
      deck_(PageDeck::Hooks{
                [this](const ViewPage& page) {
                    // A kept page reads its own mirror of the workspace, which follows the live store only
                    // while the page is on screen; it is made before the page reads anything.
                    WorkspaceStore* mirror = keepPages_ ? &PageEnvironment::apply(stores_, page) : nullptr;
                    auto kept = std::make_unique<KeptPage>(page, stores_.actions(), &titles_);
                    if (mirror)
                        for (const auto signal :
                             {&WorkspaceStore::snapshotVersionChanged, &WorkspaceStore::todayChanged,
                              &WorkspaceStore::dueSoonDaysChanged})
                            connect(mirror, signal, kept.get(), &KeptPage::workspaceChanged);
                    if (TaskListViewModel* list = kept->list())
                        showCalendarAgenda(*list);
                    connect(kept.get(), &KeptPage::contentChanged, this, &MainWindowModel::announceContent);
                    if (TaskListViewModel* list = kept->list()) {
                        connect(list, &TaskListViewModel::contextMenuRequested, this,
                                [this, list](const QString& rowId) {
                                    if (list->buildContextMenu(rowId, rowMenus_))
                                        emit rowMenuOpened();
                                });
                        connect(list, &TaskListViewModel::selectionMenuRequested, this,
                                [this, list](const QString& rowId) {
                                    if (list->buildContextMenu(rowId, rowMenus_))
                                        emit rowMenuOpenedAt(rowId);
                                });
                    }
                    return kept;
                },
                [this] { return aheadPages(); },
                [this](const ViewPage& page) {
                    titles_.forget(page);
                    stores_.actions().pages().forgetPage(page);
                },
            },
            keeping, queue),
      dialogs_(stores.actions()), listsSidebar_(stores.store(), stores.navigation(), stores.navigation(),
                                                stores.navigation(), stores.actions()),
      reviewSidebar_(stores.review()), logbookSidebar_(stores.logbook()),
      logbookPage_(stores.logbook(), stores.actions(), stores.actions().trashing(),
                   stores.navigation().shownView() == AppView::logbook),
      reviewBar_(stores.review()), keyCommands_(stores), menuBar_(stores),
      shortcutsSheet_(stores.navigation().presentation(), &stores.keyboardScheme()),
      addControl_(stores.store(), stores.navigation(), stores.actions().addControl(),
                  stores.actions().creation()),
      quickFind_(stores.quickFind()), tagColorPicker_(stores.actions().tags(), stores.tags()),
      tagsSidebar_(stores.actions().tags(), stores.tags(), &stores.tagShortcuts()),
      tagDrops_(stores.actions(), stores.actions().tags(), listsSidebar_.drag()),
      addPlaceDrag_(stores.actions(), stores.actions().addControl(), stores.actions().drafts(),
                    stores.actions().creation(), stores.actions().placement(), stores.actions().editing(),
                    listsSidebar_.drag()),
      tagShortcutField_(stores.actions(), stores.actions().tags(), stores.tagShortcuts(), stores.tags()),
      tagsContent_(stores.actions(), stores.tags()),
      collectionsSidebar_(stores.actions(), stores.actions().collections(), stores.navigation(),
                          stores.navigation()),
      collectionsContent_(stores.actions(), stores.actions().collections(), stores.navigation(),
                          stores.navigation()),
      collectionEditor_(stores.actions(), stores.actions().collections()),
      trashSidebar_(stores.store(), stores.navigation(), stores.navigation()),
      trashPage_(stores.actions(), stores.actions().trashView(), stores.navigation(), stores.navigation()),
      undoToast_(stores.actions(), stores.actions().series()),
      viewActions_(stores.actions(), stores.actions().logbook(), stores.actions().trashView(),
                   stores.actions().projects(), stores.navigation()),
      forecastSidebar_(stores.forecast(), stores.calendar(), stores.actions()),
      forecastPage_(stores.forecast(), stores.calendar(), stores.actions()),
      calendarDriver_(stores.calendar(), stores.store(), stores.forecast(), stores.actions().calendar()),
      keys_(stores.keyboardScheme(), stores.navigation(), stores.navigation(), stores.navigation(),
            keyCommands_, stores.clock()) {
    taskEditor_.setPopovers(editorPopovers_.get());
    // The title's slot menu is the Today row's own.
    titleBar_.setSlotMenu(
        [this] { return listsSidebar_.menu(QStringLiteral("list:today")); },
        [this](const QString& command) { listsSidebar_.runMenu(QStringLiteral("list:today"), command); });
    if (AccountStore* account = stores_.account()) {
        // Settings opens through the application's hook, known only once the menu bar has its hooks.
        accountMenu_ = std::make_unique<AccountMenuModel>(
            *account, stores_.actions(), stores_.actions().logbook(), [this] {
                if (const std::function<void()>& open = menuBar_.commands().hooks().openSettings)
                    open();
            });
        accountDialogs_ = std::make_unique<AccountDialogs>(*account);
        sidebarFooter_ = std::make_unique<SidebarFooterModel>(*account);
        updateBanner_ = std::make_unique<UpdateRequiredBannerModel>(*account);
        syncStatusPopover_ = std::make_unique<SyncStatusPopover>(
            *account, stores_.actions(), [clock = stores_.clock()] { return clock->now(); });
        welcome_ = std::make_unique<WelcomeViewModel>(*account);
        // A restore or edit of a row deleted for good on another computer removed it instead: say so.
        connect(account, &AccountStore::lastPushChanged, this, [this, account] {
            if (const std::optional<PushComplete>& push = account->lastPush();
                push && push->deletedElsewhere > 0)
                stores_.actions().showStatus(deletedElsewhereNotice(push->deletedElsewhere));
        });
        // A fresh form for every showing of the sheet; it goes once the store no longer asks for it.
        connect(account, &AccountStore::isSignInPresentedChanged, this, [this, account] {
            if (account->isSignInPresented() && !signIn_) {
                if (retiredSignIn_)
                    retiredSignIn_->deleteLater();
                signIn_ = new SignInModel(*account, this);
                // From the welcome card the sheet opens in the step of the button pressed.
                if (welcome_ && welcome_->isShown())
                    signIn_->go(welcome_->startStep());
                emit signInChanged();
            } else if (!account->isSignInPresented() && signIn_) {
                signIn_->retire();
                retiredSignIn_ = signIn_;
                signIn_ = nullptr;
                emit signInChanged();
            }
        });
    }
    // The list pages show the calendar's events as each fetch, permission or switch changes them.
    const auto followAgenda = [this] {
        for (QObject* page : deck_.pageObjects())
            if (TaskListViewModel* list = static_cast<KeptPage*>(page)->list())
                showCalendarAgenda(*list);
    };
    connect(&stores_.calendar(), &CalendarStore::versionChanged, this, followAgenda);
    connect(&stores_.calendar(), &CalendarStore::accessChanged, this, followAgenda);
    connect(&stores_.calendar().settings(), &CalendarSettingsStore::isEnabledChanged, this, followAgenda);
    // The Forecast page names itself after its window of days.
    connect(&forecastPage_, &ForecastPage::changed, this, [this] {
        if (stores_.navigation().shownView() != AppView::forecast)
            return;
        showTitle();
        announceContent();
    });
    connect(&forecastPage_.list(), &TaskListViewModel::contextMenuRequested, this,
            [this](const QString& rowId) {
                if (forecastPage_.list().buildContextMenu(rowId, rowMenus_))
                    emit rowMenuOpened();
            });
    connect(&forecastPage_.list(), &TaskListViewModel::selectionMenuRequested, this,
            [this](const QString& rowId) {
                if (forecastPage_.list().buildContextMenu(rowId, rowMenus_))
                    emit rowMenuOpenedAt(rowId);
            });
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &MainWindowModel::densitySwitched);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::displayChanged, this,
            &MainWindowModel::motionChanged);
    // The kept pages read the window's display values from the deck, so every change goes there.
    for (const auto signal : {&InterfaceSettings::densityChanged, &InterfaceSettings::readingFontChanged,
                              &InterfaceSettings::displayChanged})
        connect(&InterfaceSettings::instance(), signal, this, &MainWindowModel::followDisplayValues);
    followDisplayValues();
    NavigationStore& navigation = stores_.navigation();
    // Told only before a real change of view or item, never for choosing what is shown already.
    navigation.observeViewSwitchWillBegin(this, [this] { emit viewSwitched(); });
    connect(&navigation.selectionChanges(), &SelectionChanges::shownViewChanged, this,
            &MainWindowModel::refresh);
    connect(&navigation.selectionChanges(), &SelectionChanges::selectionsChanged, this,
            &MainWindowModel::refresh);
    connect(&stores_.history(), &NavigationHistory::backChanged, this, &MainWindowModel::announceContent);
    connect(&stores_.history(), &NavigationHistory::forwardChanged, this, &MainWindowModel::announceContent);
    connect(&stores_.store(), &WorkspaceStore::snapshotVersionChanged, this, [this] {
        // Kept pages read their mirrors and follow them (the mirror of the page on screen takes each
        // snapshot just after this): told here too, the page on screen built its list twice for every
        // change, the first time from the snapshot before.
        if (!keepPages_)
            for (QObject* page : deck_.pageObjects())
                static_cast<KeptPage*>(page)->workspaceChanged();
        refresh();
    });
    // A routed title that changes the window's title text changes what the window shows.
    connect(&titles_, &PageTitles::titlesChanged, this, [this] {
        showTitle();
        announceContent();
    });
    refresh();
}

MainWindowModel::~MainWindowModel() {
    stores_.navigation().stopObservingViewSwitch(this);
}

void MainWindowModel::showCalendarAgenda(TaskListViewModel& list) {
    const CalendarStore& calendar = stores_.calendar();
    if (calendar.showsEvents())
        list.setCalendarAgenda(calendar.agenda(), calendar.days());
    else
        list.setCalendarAgenda({}, std::nullopt);
}

void MainWindowModel::refresh() {
    const NavigationStore& navigation = stores_.navigation();
    forecastPage_.setShown(navigation.shownView() == AppView::forecast);
    logbookPage_.setShown(navigation.shownView() == AppView::logbook);
    viewColumns_.show(navigation.shownView());
    showPage();
    showTitle();
    announceContent();
}

MainWindowModel::Shown MainWindowModel::shown() const {
    return {windowTitle(), pageTitle(), shownViewName(), shownViewCoversDeck(), canGoBack(), canGoForward()};
}

void MainWindowModel::announceContent() {
    Shown now = shown();
    if (now == shown_)
        return;
    shown_ = std::move(now);
    emit contentChanged();
}

WindowTitle MainWindowModel::shownWindowTitle() {
    const NavigationStore& navigation = stores_.navigation();
    if (navigation.shownView() == AppView::forecast) {
        WindowTitle title;
        title.title = forecastPage_.title();
        title.glyph = forecastPage_.glyph();
        return title;
    }
    const ViewPage current = navigation.page(navigation.shownView(), std::nullopt);
    if (!keepPages_) {
        if (const KeptPage* page = deck_.page(current))
            return page->windowTitle();
    } else if (const WindowTitle* routed = titles_.title(current)) {
        return *routed;
    }
    if (current.pin) {
        const std::shared_ptr<const ListModel> modelShared =
            stores_.actions().pages().sharedListModel(current);
        const ListModel& model = *modelShared;
        return WindowTitle::fallback(current, &model);
    }
    return WindowTitle::fallback(current, nullptr);
}

void MainWindowModel::showTitle() {
    const NavigationStore& navigation = stores_.navigation();
    titleBar_.show(shownWindowTitle(), navigation.page(navigation.shownView(), std::nullopt));
}

void MainWindowModel::showPage() {
    const NavigationStore& navigation = stores_.navigation();
    deck_.show(navigation.page(navigation.shownView(), std::nullopt));
}

const KeptPage* MainWindowModel::shownPage() const {
    return deck_.showing() ? deck_.page(*deck_.showing()) : nullptr;
}

QString MainWindowModel::pageTitle() const {
    const KeptPage* page = shownPage();
    return page ? page->title() : QString();
}

QStringList MainWindowModel::pageRows() const {
    const KeptPage* page = shownPage();
    return page ? page->rows() : QStringList();
}

std::vector<ViewPage> MainWindowModel::aheadPages() const {
    const NavigationStore& navigation = stores_.navigation();
    // Built one page at a time: a list initialiser of pages without a pin moves their empty pins, which
    // GCC's optimiser takes for reads of an unset value.
    std::vector<ViewPage> pages;
    pages.reserve(10);
    pages.emplace_back().pin =
        navigation.selections().value(AppView::lists, SidebarItem::list(GtdList::inbox));
    for (AppView view :
         {AppView::forecast, AppView::tags, AppView::review, AppView::logbook, AppView::collections})
        pages.emplace_back().view = view;
    for (GtdList list : {GtdList::today, GtdList::inbox, GtdList::anytime, GtdList::upcoming})
        pages.emplace_back().pin = SidebarItem::list(list);
    return pages;
}

QString MainWindowModel::windowTitle() const {
    const QString title = titleBar_.title().isEmpty() ? pageTitle() : titleBar_.title();
    return title.isEmpty() ? AppViewLabels::title(stores_.navigation().shownView()) : title;
}

QString MainWindowModel::desktopTitle() const {
    return uiText("window.desktopTitle", "%@ \u2014 Vorlenk").replace(QStringLiteral("%@"), windowTitle());
}

QString MainWindowModel::backTitle() const {
    return uiText("command.goBack", "Back");
}

QString MainWindowModel::forwardTitle() const {
    return uiText("command.goForward", "Forward");
}

bool MainWindowModel::canGoBack() const {
    return stores_.history().canGoBack();
}

bool MainWindowModel::canGoForward() const {
    return stores_.history().canGoForward();
}

int MainWindowModel::crossfadeMilliseconds() const {
    return DisplayAccessibility::current().reduceMotion ? 80 : 100;
}

int MainWindowModel::densityFadeMilliseconds() const {
    return DisplayAccessibility::current().reduceMotion ? 150 : 180;
}

void MainWindowModel::goBack() {
    stores_.goBack();
}

void MainWindowModel::goForward() {
    stores_.goForward();
}

bool MainWindowModel::takeTypedAhead(int key, int modifiers, const QString& text) {
    const bool chord =
        (Qt::KeyboardModifiers(modifiers) & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    return !chord && taskEditor_.nextFieldTypeAhead(key, text);
}

bool MainWindowModel::handleKey(int key, int modifiers, const QString& text, bool textInputFocused) {
    keyCommands_.setTextInputFocused(textInputFocused);
    const bool chord =
        (Qt::KeyboardModifiers(modifiers) & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    RowMotionStore& motion = stores_.navigation().motion();
    // Letters typed on after the Return or Escape that closed an editor were meant for its field: while
    // its close plays they are no filter, tag or Vim key, and they leave the close to play on. Return,
    // Space, the arrows and the rest still act.
    const bool character = text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace();
    if (!chord && character && motion.closingEditorId() && !textInputFocused)
        return true;
    // A key pressed while a closed editor's motion still plays acts on the row the close selects again: a
    // quick typist's Return and next key otherwise met no selection and went to the page's first row or end.
    motion.settlePendingEditorClose();
    if (chord && menuBar_.handleShortcut(key, modifiers))
        return true;
    if (!chord && !textInputFocused &&
        (taskEditor_.typeAhead(key, text) || listsSidebar_.typeAhead(key, text)))
        return true;
    if (keys_.handleKeyDown(KeyPress::fromQt(key, Qt::KeyboardModifiers(modifiers), text)))
        return true;
    // The menu key, or Shift+F10, opens the selected row's menu, as a secondary click on it does.
    const Qt::KeyboardModifiers held = Qt::KeyboardModifiers(modifiers) & ~Qt::KeypadModifier;
    if (!textInputFocused && ((key == Qt::Key_Menu && held == Qt::NoModifier) ||
                              (key == Qt::Key_F10 && held == Qt::ShiftModifier)))
        return openSelectionMenu();
    return !chord && !textInputFocused && menuBar_.handleShortcut(key, modifiers);
}

bool MainWindowModel::openSelectionMenu() {
    const NavigationStore& navigation = stores_.navigation();
    if (navigation.focusedColumn().value_or(KeyboardColumn::content) != KeyboardColumn::content ||
        navigation.expandedTaskId())
        return false;
    if (navigation.shownView() == AppView::forecast)
        return forecastPage_.list().openSelectionMenu();
    const KeptPage* page = shownPage();
    TaskListViewModel* list = page ? page->list() : nullptr;
    return list && list->openSelectionMenu();
}

void MainWindowModel::setListHeight(double height) {
    // A page keeps its last row in sight: it is the first of the next page.
    const double rows = std::floor(height / RowRhythm::rowHeight(currentRowDensity()));
    keyCommands_.setPageRowCount(std::max<qsizetype>(1, qsizetype(rows) - 1));
}

void MainWindowModel::followDisplayValues() {
    // A desktop window is always of the regular size class with the full form available.
    deck_.values().update({currentRowDensity(), currentReadingFont(),
                           resolveCapabilityTier(SizeClass::regular, true),
                           keyCommands_.hardwareKeyboardAttached()});
}

} // namespace vorlenk

#include "moc_MainWindowModel.cpp"
