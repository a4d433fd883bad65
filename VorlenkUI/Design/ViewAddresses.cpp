/*
 * Finds the resource address of a view by its name in one table fixed at compile time. The same
 * table is searched by address() and handed out by entries(), so whoever walks the list sees
 * exactly the names a lookup can find. A lookup runs from the first entry to the first match and
 * turns its address into a QString. Nothing here checks that a file exists at an address.
 */
#include "VorlenkUI/Design/ViewAddresses.h"

#include <algorithm>
#include <array>

namespace vorlenk {
namespace {

using Entry = ViewAddresses::Entry;

// The element count is deduced from the entries, so a line can be added or removed with no number
// to keep in step. The names and addresses are views of string literals, which live as long as the
// program. Each name must appear once: the search stops at its first match, so a second entry of
// the same name would not be reached. The text must stay within Latin-1, since address() reads the
// bytes that way.
constexpr std::array table{
    // The window's sidebars, bars and pages beside the task lists.
    Entry{"tagsSidebar", "qrc:/qt/qml/Vorlenk/Tags/TagsSidebar.qml"},
    Entry{"tagsEmptyNote", "qrc:/qt/qml/Vorlenk/Tags/TagsEmptyNote.qml"},
    Entry{"tagColorPicker", "qrc:/qt/qml/Vorlenk/Tags/TagColorPicker.qml"},
    Entry{"reviewSidebar", "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewSidebar.qml"},
    Entry{"reviewBar", "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewBar.qml"},
    Entry{"reviewEmptyNote", "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewEmptyNote.qml"},
    Entry{"logbookSidebar", "qrc:/qt/qml/Vorlenk/LogbookReview/LogbookSidebar.qml"},
    Entry{"logbookPageView", "qrc:/qt/qml/Vorlenk/LogbookReview/LogbookPageView.qml"},
    Entry{"collectionsSidebar", "qrc:/qt/qml/Vorlenk/Collections/CollectionsSidebar.qml"},
    Entry{"collectionsEmptyNote", "qrc:/qt/qml/Vorlenk/Collections/CollectionsEmptyNote.qml"},
    Entry{"collectionEditButton", "qrc:/qt/qml/Vorlenk/Collections/CollectionEditButton.qml"},
    Entry{"collectionEditorSheet", "qrc:/qt/qml/Vorlenk/Collections/CollectionEditorSheet.qml"},
    Entry{"trashSidebar", "qrc:/qt/qml/Vorlenk/Trash/TrashSidebar.qml"},
    Entry{"trashPageView", "qrc:/qt/qml/Vorlenk/Trash/TrashPageView.qml"},
    Entry{"forecastSidebar", "qrc:/qt/qml/Vorlenk/Forecast/ForecastSidebar.qml"},
    Entry{"forecastPageView", "qrc:/qt/qml/Vorlenk/Forecast/ForecastPageView.qml"},
    // The window's panels, menus, sheets and dialogs.
    Entry{"quickFindPanel", "qrc:/qt/qml/Vorlenk/QuickFind/QuickFindPanel.qml"},
    Entry{"moveToPickerPanel", "qrc:/qt/qml/Vorlenk/ListMenus/MoveToPickerPanel.qml"},
    Entry{"editorPopoverLayer", "qrc:/qt/qml/Vorlenk/TaskEditor/EditorPopoverLayer.qml"},
    Entry{"listMenu", "qrc:/qt/qml/Vorlenk/ListMenus/ListMenu.qml"},
    Entry{"planEditorSheet", "qrc:/qt/qml/Vorlenk/ListMenus/PlanEditorSheet.qml"},
    Entry{"planDeleteDialog", "qrc:/qt/qml/Vorlenk/ListMenus/PlanDeleteDialog.qml"},
    Entry{"attachmentTransferSheet", "qrc:/qt/qml/Vorlenk/Attachments/AttachmentTransferSheet.qml"},
    Entry{"shortcutsSheet", "qrc:/qt/qml/Vorlenk/Shell/ShortcutsSheet.qml"},
    Entry{"confirmationDialog", "qrc:/qt/qml/Vorlenk/Shell/ConfirmationDialog.qml"},
    Entry{"errorAlert", "qrc:/qt/qml/Vorlenk/Shell/ErrorAlert.qml"},
    Entry{"titleSlotButton", "qrc:/qt/qml/Vorlenk/Shell/TitleSlotButton.qml"},
    // The account's parts of the window.
    Entry{"sidebarFooter", "qrc:/qt/qml/Vorlenk/Account/SidebarFooter.qml"},
    Entry{"sidebarAccountRow", "qrc:/qt/qml/Vorlenk/Account/SidebarAccountRow.qml"},
    Entry{"syncStatusPopup", "qrc:/qt/qml/Vorlenk/Account/SyncStatusPopup.qml"},
    Entry{"localWorkspacePopup", "qrc:/qt/qml/Vorlenk/Account/LocalWorkspacePopup.qml"},
    Entry{"accountMenuButton", "qrc:/qt/qml/Vorlenk/Account/AccountMenuButton.qml"},
    Entry{"accountMenuPopup", "qrc:/qt/qml/Vorlenk/Account/AccountMenuPopup.qml"},
    Entry{"accountQuestionDialog", "qrc:/qt/qml/Vorlenk/Account/AccountQuestionDialog.qml"},
    Entry{"updateRequiredBanner", "qrc:/qt/qml/Vorlenk/Account/UpdateRequiredBanner.qml"},
    Entry{"welcomeView", "qrc:/qt/qml/Vorlenk/Account/WelcomeView.qml"},
    Entry{"signInSheet", "qrc:/qt/qml/Vorlenk/Account/SignInSheet.qml"},
    // The parts the sidebar, the filters toolbar and a project's list make as they first show.
    Entry{"areaCuePicker", "qrc:/qt/qml/Vorlenk/Sidebar/AreaCuePicker.qml"},
    Entry{"sidebarMenu", "qrc:/qt/qml/Vorlenk/Sidebar/SidebarMenu.qml"},
    Entry{"filterPickerPopup", "qrc:/qt/qml/Vorlenk/ListChrome/FilterPickerPopup.qml"},
    Entry{"filterSummaryLine", "qrc:/qt/qml/Vorlenk/ListChrome/FilterSummaryLine.qml"},
    Entry{"projectDetailsView", "qrc:/qt/qml/Vorlenk/TaskList/ProjectDetailsView.qml"},
};

} // namespace

// The span owns nothing; it refers to the static table and so stays valid for the whole run.
std::span<const Entry> ViewAddresses::entries() {
    return table;
}

QString ViewAddresses::address(const QString& view) {
    // Wrapping the bytes as Latin-1 compares them with the QString without building another one
    // for each entry. The size is passed along because a string_view does not promise a closing
    // zero. The match is exact and minds case: "listMenu" is found, "ListMenu" is not.
    const auto found = std::ranges::find_if(table, [&view](const Entry& entry) {
        return QLatin1String(entry.view.data(), qsizetype(entry.view.size())) == view;
    });
    // The end of the table is no entry, so it is tested before the address is read.
    return found == table.end()
               ? QString()
               : QString::fromLatin1(found->address.data(), qsizetype(found->address.size()));
}

} // namespace vorlenk
