#pragma once

#include "VorlenkUI/Account/AccountDialogs.h"
#include "VorlenkUI/Account/AccountMenuModel.h"
#include "VorlenkUI/Account/SidebarFooterModel.h"
#include "VorlenkUI/Account/SignInModel.h"
#include "VorlenkUI/Account/SyncStatusPopover.h"
#include "VorlenkUI/Account/UpdateRequiredBannerModel.h"
#include "VorlenkUI/Account/WelcomeViewModel.h"
#include "VorlenkUI/Attachments/AttachmentTransferSheetModel.h"
#include "VorlenkUI/Attachments/AttachmentViews.h"
#include "VorlenkUI/Collections/CollectionEditorSheetModel.h"
#include "VorlenkUI/Collections/CollectionsContentView.h"
#include "VorlenkUI/Collections/CollectionsSidebarModel.h"
#include "VorlenkUI/Drags/AddPlaceDrag.h"
#include "VorlenkUI/Forecast/CalendarEventsDriver.h"
#include "VorlenkUI/Forecast/ForecastPage.h"
#include "VorlenkUI/Forecast/ForecastSidebarModel.h"
#include "VorlenkUI/Interactions/UndoToastModel.h"
#include "VorlenkUI/Interactions/ViewActionsMenu.h"
#include "VorlenkUI/ListMenus/MoveToPicker.h"
#include "VorlenkUI/ListMenus/PlanDialogs.h"
#include "VorlenkUI/ListMenus/RowMenus.h"
#include "VorlenkUI/LogbookReview/LogbookPage.h"
#include "VorlenkUI/LogbookReview/LogbookSidebarModel.h"
#include "VorlenkUI/LogbookReview/ReviewBarModel.h"
#include "VorlenkUI/LogbookReview/ReviewSidebarModel.h"
#include "VorlenkUI/Navigation/Keys/KeyboardShell.h"
#include "VorlenkUI/QuickFind/QuickFindPanelModel.h"
#include "VorlenkUI/RepeatEditor/EditorPopoverHost.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/Dialogs/WorkspaceDialogs.h"
#include "VorlenkUI/Shell/Menus/AppMenuBar.h"
#include "VorlenkUI/Shell/Menus/KeyboardShortcutsSheet.h"
#include "VorlenkUI/Shell/Menus/WindowKeyCommands.h"
#include "VorlenkUI/Shell/Pages/DeckCover.h"
#include "VorlenkUI/Shell/Pages/PageDeck.h"
#include "VorlenkUI/Shell/Pages/PageTitles.h"
#include "VorlenkUI/Shell/Title/WindowTitleBarModel.h"
#include "VorlenkUI/Shell/Window/AddControl.h"
#include "VorlenkUI/Shell/Window/ViewColumns.h"
#include "VorlenkUI/Shell/Window/ViewSwitcherModel.h"
#include "VorlenkUI/Shell/Window/WindowNoticesModel.h"
#include "VorlenkUI/Sidebar/ListsSidebarModel.h"
#include "VorlenkUI/Tags/TagColorPickerModel.h"
#include "VorlenkUI/Tags/TagOutlineDrops.h"
#include "VorlenkUI/Tags/TagShortcutField.h"
#include "VorlenkUI/Tags/TagsContentView.h"
#include "VorlenkUI/Tags/TagsSidebarModel.h"
#include "VorlenkUI/TaskEditor/TaskEditorHost.h"
#include "VorlenkUI/TaskEditor/WindowTagPicker.h"
#include "VorlenkUI/Trash/TrashPage.h"
#include "VorlenkUI/Trash/TrashSidebarModel.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Everything the main window's view shows and every rule behind it: the view switcher's buttons, the
// sidebar rows, the page title and rows of the page on screen, the Back and Forward buttons, the status
// notice and the one error alert (WindowNoticesModel). The view
// only lays these out and calls the actions; every label, enabled state and order is decided here. Key
// presses the view's controls leave unused come here and go through the window's key handlers.
// Main thread only.
class MainWindowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(int minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(int minimumHeight READ minimumHeight CONSTANT)
    Q_PROPERTY(int crossfadeMilliseconds READ crossfadeMilliseconds NOTIFY motionChanged)
    Q_PROPERTY(int densityFadeMilliseconds READ densityFadeMilliseconds NOTIFY motionChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY contentChanged)
    Q_PROPERTY(QString desktopTitle READ desktopTitle NOTIFY contentChanged)
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY contentChanged)
    // The row of view buttons over the sidebar.
    Q_PROPERTY(vorlenk::ViewSwitcherModel* viewSwitcher READ viewSwitcherObject CONSTANT)
    Q_PROPERTY(vorlenk::PageDeck* deck READ deckObject CONSTANT)
    // The toolbar's title bar of the page on screen.
    Q_PROPERTY(vorlenk::WindowTitleBarModel* titleBar READ titleBarObject CONSTANT)
    Q_PROPERTY(vorlenk::ListsSidebarModel* listsSidebar READ listsSidebarObject CONSTANT)
    Q_PROPERTY(bool showsListsSidebar READ showsListsSidebar NOTIFY contentChanged)
    Q_PROPERTY(bool showsSidebarFooter READ showsSidebarFooter NOTIFY contentChanged)
    // The Review and Logbook pages' sidebar columns and the Logbook's content, shown with their view.
    Q_PROPERTY(vorlenk::ReviewSidebarModel* reviewSidebar READ reviewSidebarObject CONSTANT)
    Q_PROPERTY(vorlenk::LogbookSidebarModel* logbookSidebar READ logbookSidebarObject CONSTANT)
    Q_PROPERTY(vorlenk::LogbookPage* logbookPage READ logbookPageObject CONSTANT)
    Q_PROPERTY(vorlenk::ReviewBarModel* reviewBar READ reviewBarObject CONSTANT)
    // The Forecast page's sidebar column and content.
    Q_PROPERTY(vorlenk::ForecastSidebarModel* forecastSidebar READ forecastSidebarObject CONSTANT)
    Q_PROPERTY(vorlenk::ForecastPage* forecastPage READ forecastPageObject CONSTANT)
    Q_PROPERTY(QString shownView READ shownViewName NOTIFY contentChanged)
    // Which view's own columns show.
    Q_PROPERTY(vorlenk::ViewColumns* viewColumns READ viewColumnsObject CONSTANT)
    // The shown view draws its own rows over its page of the deck.
    Q_PROPERTY(bool shownViewCoversDeck READ shownViewCoversDeck NOTIFY contentChanged)
    Q_PROPERTY(vorlenk::TagsSidebarModel* tagsSidebar READ tagsSidebarObject CONSTANT)
    Q_PROPERTY(vorlenk::TagOutlineDrops* tagDrops READ tagDropsObject CONSTANT)
    Q_PROPERTY(vorlenk::AddPlaceDrag* addPlaceDrag READ addPlaceDragObject CONSTANT)
    Q_PROPERTY(bool showsTagsSidebar READ showsTagsSidebar NOTIFY contentChanged)
    Q_PROPERTY(vorlenk::WorkspaceDialogs* dialogs READ dialogsObject CONSTANT)
    Q_PROPERTY(vorlenk::AppMenuBar* menuBar READ menuBarObject CONSTANT)
    Q_PROPERTY(vorlenk::KeyboardShortcutsSheet* shortcutsSheet READ shortcutsSheetObject CONSTANT)
    // The one context menu of the window's rows and the plan editor and delete dialogs its entries open.
    Q_PROPERTY(vorlenk::RowMenus* rowMenus READ rowMenusObject CONSTANT)
    // The maker of the inline editor the task list shows for the expanded task.
    Q_PROPERTY(vorlenk::TaskEditorHost* taskEditor READ taskEditorObject CONSTANT)
    Q_PROPERTY(vorlenk::PlanDialogs* planDialogs READ planDialogsObject CONSTANT)
    // The searchable "Move to" list the row menus and the Task menu open past a menu's worth of places.
    Q_PROPERTY(vorlenk::MoveToPicker* movePicker READ movePickerObject CONSTANT)
    // The "+" button over the page and its menu.
    Q_PROPERTY(vorlenk::AddControl* addControl READ addControlObject CONSTANT)
    // The quick-find panel over the whole window while its store presents it.
    Q_PROPERTY(vorlenk::QuickFindPanelModel* quickFind READ quickFindObject CONSTANT)
    // The account menu; none without an account store.
    Q_PROPERTY(vorlenk::AccountMenuModel* accountMenu READ accountMenu CONSTANT)
    // The account questions and failures; none without an account store.
    Q_PROPERTY(vorlenk::AccountDialogs* accountDialogs READ accountDialogs CONSTANT)
    // The sign-in form while the account store asks for the sign-in sheet; a new one each time.
    Q_PROPERTY(vorlenk::SignInModel* signIn READ signIn NOTIFY signInChanged)
    // The lists sidebar's account footer and the content of its popovers; none without an account store.
    Q_PROPERTY(vorlenk::SidebarFooterModel* sidebarFooter READ sidebarFooter CONSTANT)
    Q_PROPERTY(vorlenk::SyncStatusPopover* syncStatusPopover READ syncStatusPopover CONSTANT)
    // The strip over the content column while the server asks for a newer version; none without an
    // account store.
    Q_PROPERTY(vorlenk::UpdateRequiredBannerModel* updateBanner READ updateBanner CONSTANT)
    // The welcome card the window shows instead of the workspace while the account gate is closed.
    Q_PROPERTY(vorlenk::WelcomeViewModel* welcome READ welcome CONSTANT)
    // The colour popover of the tag the Tags page's store names.
    Q_PROPERTY(vorlenk::TagColorPickerModel* tagColorPicker READ tagColorPickerObject CONSTANT)
    // The shortcut key editor under the colour popover's colours.
    Q_PROPERTY(vorlenk::TagShortcutField* tagShortcutField READ tagShortcutFieldObject CONSTANT)
    // The Tags view's empty states over its content column.
    Q_PROPERTY(vorlenk::TagsContentView* tagsContent READ tagsContentObject CONSTANT)
    // The Collections view's sidebar, the notes over its content column and the collection editor sheet.
    Q_PROPERTY(vorlenk::CollectionsSidebarModel* collectionsSidebar READ collectionsSidebarObject CONSTANT)
    Q_PROPERTY(vorlenk::CollectionsContentView* collectionsContent READ collectionsContentObject CONSTANT)
    Q_PROPERTY(vorlenk::CollectionEditorSheetModel* collectionEditor READ collectionEditorObject CONSTANT)
    // The Trash view's sidebar column and content, shown with their view.
    Q_PROPERTY(vorlenk::TrashSidebarModel* trashSidebar READ trashSidebarObject CONSTANT)
    Q_PROPERTY(vorlenk::TrashPage* trashPage READ trashPageObject CONSTANT)
    // The undo toast over the bottom of the window.
    Q_PROPERTY(vorlenk::UndoToastModel* undoToast READ undoToastObject CONSTANT)
    // The page's View Options menu in the toolbar.
    Q_PROPERTY(vorlenk::ViewActionsMenu* viewActions READ viewActionsObject CONSTANT)
    // The open editor popover's content (date popover, repeat editor).
    Q_PROPERTY(vorlenk::EditorPopoverHost* editorPopovers READ editorPopoversObject CONSTANT)
    // The tag popover of selected rows, shown in the window's own popover layer.
    Q_PROPERTY(vorlenk::WindowTagPicker* windowTagPicker READ windowTagPickerObject CONSTANT)
    // The process's attachments store (none without one) and the sheet of its download runs.
    Q_PROPERTY(vorlenk::AttachmentsStore* attachments READ attachmentsObject CONSTANT)
    Q_PROPERTY(
        vorlenk::AttachmentTransferSheetModel* attachmentTransfer READ attachmentTransferObject CONSTANT)
    Q_PROPERTY(QString backTitle READ backTitle CONSTANT)
    Q_PROPERTY(QString forwardTitle READ forwardTitle CONSTANT)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY contentChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY contentChanged)
    Q_PROPERTY(vorlenk::WindowNoticesModel* notices READ noticesObject CONSTANT)

public:
    // The deck follows the given switches and build queue.
    MainWindowModel(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue,
                    QObject* parent = nullptr);
    // The process's switches and the shared queue.
    explicit MainWindowModel(AppStores& stores, QObject* parent = nullptr);
    ~MainWindowModel() override;

    // The pages worth building ahead, most wanted first: the Lists page of the current list, the other
    // views but Trash, then Today, Inbox, Anytime and Upcoming.
    std::vector<ViewPage> aheadPages() const;
    PageDeck& deck() { return deck_; }
    PageTitles& pageTitles() { return titles_; }
    WindowTitleBarModel& titleBar() { return titleBar_; }
    WindowTitleBarModel* titleBarObject() { return &titleBar_; }
    ViewSwitcherModel& viewSwitcher() { return viewSwitcher_; }
    ViewSwitcherModel* viewSwitcherObject() { return &viewSwitcher_; }
    // The title bar's title of the page on screen: with kept pages, the title that page routed, else its
    // fallback; without, the page's own.
    WindowTitle shownWindowTitle();
    PageDeck* deckObject() { return &deck_; }
    WorkspaceDialogs& dialogs() { return dialogs_; }
    ListsSidebarModel& listsSidebar() { return listsSidebar_; }
    ListsSidebarModel* listsSidebarObject() { return &listsSidebar_; }
    // The Lists and Tags views show their own sidebars; the other views keep the plain rows until theirs
    // arrive.
    bool showsListsSidebar() const { return stores_.navigation().shownView() == AppView::lists; }
    // The account and its sync status under the lists, and under the Trash, whose rows sync too.
    bool showsSidebarFooter() const {
        return showsListsSidebar() || stores_.navigation().shownView() == AppView::trash;
    }
    ReviewSidebarModel& reviewSidebar() { return reviewSidebar_; }
    ReviewSidebarModel* reviewSidebarObject() { return &reviewSidebar_; }
    LogbookSidebarModel& logbookSidebar() { return logbookSidebar_; }
    LogbookSidebarModel* logbookSidebarObject() { return &logbookSidebar_; }
    LogbookPage& logbookPage() { return logbookPage_; }
    LogbookPage* logbookPageObject() { return &logbookPage_; }
    ForecastSidebarModel& forecastSidebar() { return forecastSidebar_; }
    ForecastSidebarModel* forecastSidebarObject() { return &forecastSidebar_; }
    ForecastPage& forecastPage() { return forecastPage_; }
    ForecastPage* forecastPageObject() { return &forecastPage_; }
    // What this window tells the process's calendar store.
    CalendarEventsDriver& calendarDriver() { return calendarDriver_; }
    ReviewBarModel& reviewBar() { return reviewBar_; }
    ReviewBarModel* reviewBarObject() { return &reviewBar_; }
    // The shown view's raw name ("lists", "review", "logbook", …), for the view to choose its columns.
    QString shownViewName() const { return toRaw(stores_.navigation().shownView()); }
    bool shownViewCoversDeck() const { return coversDeck(stores_.navigation().shownView()); }
    ViewColumns* viewColumnsObject() { return &viewColumns_; }
    WorkspaceDialogs* dialogsObject() { return &dialogs_; }
    AppMenuBar& menuBar() { return menuBar_; }
    AppMenuBar* menuBarObject() { return &menuBar_; }
    KeyboardShortcutsSheet& shortcutsSheet() { return shortcutsSheet_; }
    RowMenus& rowMenus() { return rowMenus_; }
    RowMenus* rowMenusObject() { return &rowMenus_; }
    TaskEditorHost& taskEditor() { return taskEditor_; }
    // The attachment strips and drop targets of the editors and project headers.
    AttachmentViews& attachmentViews() { return attachmentViews_; }
    TaskEditorHost* taskEditorObject() { return &taskEditor_; }
    PlanDialogs& planDialogs() { return planDialogs_; }
    PlanDialogs* planDialogsObject() { return &planDialogs_; }
    MoveToPicker& movePicker() { return movePicker_; }
    MoveToPicker* movePickerObject() { return &movePicker_; }
    KeyboardShortcutsSheet* shortcutsSheetObject() { return &shortcutsSheet_; }
    AddControl& addControl() { return addControl_; }
    AddControl* addControlObject() { return &addControl_; }
    QuickFindPanelModel& quickFind() { return quickFind_; }
    QuickFindPanelModel* quickFindObject() { return &quickFind_; }
    AccountMenuModel* accountMenu() { return accountMenu_.get(); }
    AccountDialogs* accountDialogs() { return accountDialogs_.get(); }
    SignInModel* signIn() const { return signIn_; }
    SidebarFooterModel* sidebarFooter() const { return sidebarFooter_.get(); }
    UpdateRequiredBannerModel* updateBanner() const { return updateBanner_.get(); }
    SyncStatusPopover* syncStatusPopover() const { return syncStatusPopover_.get(); }
    WelcomeViewModel* welcome() const { return welcome_.get(); }
    AttachmentsStore* attachmentsObject() const { return stores_.attachments(); }
    AttachmentTransferSheetModel& attachmentTransfer() { return *attachmentTransfer_; }
    AttachmentTransferSheetModel* attachmentTransferObject() const { return attachmentTransfer_.get(); }
    TagColorPickerModel& tagColorPicker() { return tagColorPicker_; }
    TagsSidebarModel& tagsSidebar() { return tagsSidebar_; }
    TagShortcutField& tagShortcutField() { return tagShortcutField_; }
    TagShortcutField* tagShortcutFieldObject() { return &tagShortcutField_; }
    TagsContentView& tagsContent() { return tagsContent_; }
    TagsContentView* tagsContentObject() { return &tagsContent_; }
    TagsSidebarModel* tagsSidebarObject() { return &tagsSidebar_; }
    TagOutlineDrops& tagDrops() { return tagDrops_; }
    TagOutlineDrops* tagDropsObject() { return &tagDrops_; }
    AddPlaceDrag& addPlaceDrag() { return addPlaceDrag_; }
    AddPlaceDrag* addPlaceDragObject() { return &addPlaceDrag_; }
    bool showsTagsSidebar() const { return stores_.navigation().shownView() == AppView::tags; }
    TagColorPickerModel* tagColorPickerObject() { return &tagColorPicker_; }
    CollectionsSidebarModel& collectionsSidebar() { return collectionsSidebar_; }
    CollectionsSidebarModel* collectionsSidebarObject() { return &collectionsSidebar_; }
    CollectionsContentView& collectionsContent() { return collectionsContent_; }
    CollectionsContentView* collectionsContentObject() { return &collectionsContent_; }
    CollectionEditorSheetModel& collectionEditor() { return collectionEditor_; }
    CollectionEditorSheetModel* collectionEditorObject() { return &collectionEditor_; }
    TrashSidebarModel& trashSidebar() { return trashSidebar_; }
    TrashSidebarModel* trashSidebarObject() { return &trashSidebar_; }
    TrashPage& trashPage() { return trashPage_; }
    TrashPage* trashPageObject() { return &trashPage_; }
    UndoToastModel& undoToast() { return undoToast_; }
    UndoToastModel* undoToastObject() { return &undoToast_; }
    ViewActionsMenu& viewActions() { return viewActions_; }
    ViewActionsMenu* viewActionsObject() { return &viewActions_; }
    EditorPopoverHost& editorPopovers() { return *editorPopovers_; }
    EditorPopoverHost* editorPopoversObject() { return editorPopovers_.get(); }
    WindowTagPicker& windowTagPicker() { return windowTagPicker_; }
    WindowTagPicker* windowTagPickerObject() { return &windowTagPicker_; }

    int minimumWidth() const { return 720; }
    int minimumHeight() const { return 440; }
    // How long the window's content fades from the old page to the new one: a shorter fade, never none,
    // while the desktop asks to reduce motion.
    int crossfadeMilliseconds() const;
    // How long both columns fade into their new row density.
    int densityFadeMilliseconds() const;
    QString windowTitle() const;
    // What the desktop's taskbar and window list show: the page's title and the program's name
    // ("Inbox — Vorlenk").
    QString desktopTitle() const;
    // The title and rows of the page on screen.
    QString pageTitle() const;
    QStringList pageRows() const;
    QString backTitle() const;
    QString forwardTitle() const;
    bool canGoBack() const;
    bool canGoForward() const;
    WindowNoticesModel& notices() { return notices_; }
    WindowNoticesModel* noticesObject() { return &notices_; }

    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    // A key-down of the window (no repeats) with the toolkit's key code, modifiers and text, and whether a
    // text field has the keyboard; true when a key handler used it up. Bare keys never act while text is
    // being typed. A chord with Ctrl, Alt or Super goes to the menu bar's shortcuts first; a bare key goes
    // to them only when the window's own keys left it unused. A character typed while an editor's close
    // still plays was meant for the field it closes: no single-key command takes it.
    Q_INVOKABLE bool handleKey(int key, int modifiers, const QString& text, bool textInputFocused);
    // A key-down that reached the window, before any control, while the next subtask's field that a
    // Return asked for has not had the keyboard yet: kept for that field, as the control that still holds
    // the keyboard (the field just left, an ended editor's title) is not where it was meant to go. True
    // when kept.
    bool takeTypedAhead(int key, int modifiers, const QString& text);
    // The height the page's list has on screen: Page Up and Page Down move by the rows that fit in it.
    Q_INVOKABLE void setListHeight(double height);
    // The menu key on the content column: the first selected row's menu; false when there is none.
    bool openSelectionMenu();
    WindowKeyCommands& keyCommands() { return keyCommands_; }

signals:
    void signInChanged();
    // The window's titles, the shown view or the history buttons changed.
    void contentChanged();
    // The window is about to show another view or item: the content crossfades.
    void viewSwitched();
    // The row density changed: both columns fade into the new rows.
    void densitySwitched();
    // The desktop's reduce-motion setting changed the fades' durations.
    void motionChanged();
    // A row of a page asked for its context menu and the row menus now hold it: the view pops it up.
    void rowMenuOpened();
    // The row's menu, asked for by the keyboard: it opens at the row with that id.
    void rowMenuOpenedAt(const QString& rowId);

private:
    void refresh();
    // What the window's bindings on contentChanged read, told only when it changes: every change of the
    // workspace refreshes the window, and most leave its titles as they were.
    struct Shown {
        QString windowTitle;
        QString pageTitle;
        QString view;
        bool coversDeck = false;
        bool canGoBack = false;
        bool canGoForward = false;
        bool operator==(const Shown&) const = default;
    };
    Shown shown() const;
    void announceContent();
    // Hands the window's current display values to the deck's pages.
    void followDisplayValues();
    void showPage();
    const KeptPage* shownPage() const;
    void showTitle();
    // Hands the calendar's events to a list page; none while events are not shown.
    void showCalendarAgenda(TaskListViewModel& list);

    AppStores& stores_;
    bool keepPages_ = true;
    // Before the deck: its pages route their titles here until the deck is gone.
    PageTitles titles_;
    WindowTitleBarModel titleBar_;
    ViewSwitcherModel viewSwitcher_;
    ViewColumns viewColumns_;
    // Before the deck: its pages' lists reach them until the deck is gone.
    RowMenus rowMenus_;
    // Before the deck: the editors its lists show are handed back before the deck goes.
    TaskEditorHost taskEditor_;
    // Before the deck, for the same reason: the editors and headers hand their strips back.
    AttachmentViews attachmentViews_;
    PlanDialogs planDialogs_;
    MoveToPicker movePicker_;
    PageDeck deck_;
    WorkspaceDialogs dialogs_;
    ListsSidebarModel listsSidebar_;
    ReviewSidebarModel reviewSidebar_;
    LogbookSidebarModel logbookSidebar_;
    LogbookPage logbookPage_;
    ReviewBarModel reviewBar_;
    WindowKeyCommands keyCommands_;
    AppMenuBar menuBar_;
    KeyboardShortcutsSheet shortcutsSheet_;
    AddControl addControl_;
    QuickFindPanelModel quickFind_;
    TagColorPickerModel tagColorPicker_;
    TagsSidebarModel tagsSidebar_;
    // Tag drags share the window's drag session with the lists sidebar.
    TagOutlineDrops tagDrops_;
    // The add button dragged onto the list shares the window's drag session too.
    AddPlaceDrag addPlaceDrag_;
    TagShortcutField tagShortcutField_;
    TagsContentView tagsContent_;
    CollectionsSidebarModel collectionsSidebar_;
    CollectionsContentView collectionsContent_;
    CollectionEditorSheetModel collectionEditor_;
    TrashSidebarModel trashSidebar_;
    TrashPage trashPage_;
    UndoToastModel undoToast_;
    ViewActionsMenu viewActions_;
    ForecastSidebarModel forecastSidebar_;
    ForecastPage forecastPage_;
    CalendarEventsDriver calendarDriver_;
    std::unique_ptr<AccountMenuModel> accountMenu_;
    std::unique_ptr<AccountDialogs> accountDialogs_;
    QPointer<SignInModel> signIn_;
    // The form of the sheet last let go: its view is taken down by the window's loader after this turn
    // of the event loop and reads the form until then, so it goes only when the next one comes.
    QPointer<SignInModel> retiredSignIn_;
    std::unique_ptr<SidebarFooterModel> sidebarFooter_;
    std::unique_ptr<UpdateRequiredBannerModel> updateBanner_;
    std::unique_ptr<SyncStatusPopover> syncStatusPopover_;
    std::unique_ptr<WelcomeViewModel> welcome_;
    KeyboardShell keys_;
    WindowNoticesModel notices_{stores_.actions()};
    std::unique_ptr<EditorPopoverHost> editorPopovers_ = std::make_unique<EditorPopoverHost>(
        stores_.actions(), stores_.actions().editing(), stores_.actions().statusGroups(),
        stores_.actions().series(), stores_.actions().completion(),
        [&stores = stores_]() -> std::optional<FollowUpTemplateService> {
            const AccountStore* account = stores.account();
            return account ? account->followUpTemplateService() : std::nullopt;
        });
    WindowTagPicker windowTagPicker_{stores_.actions(), stores_.actions().tags()};
    std::unique_ptr<AttachmentTransferSheetModel> attachmentTransfer_ =
        std::make_unique<AttachmentTransferSheetModel>(stores_.attachments());
    Shown shown_;
};

} // namespace vorlenk
