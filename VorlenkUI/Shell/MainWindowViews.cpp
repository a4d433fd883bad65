#include "VorlenkUI/Shell/MainWindowViews.h"

#include <array>

namespace vorlenk {
namespace {

// In the order of MainWindowViews::File.
constexpr std::array files{
    "qrc:/qt/qml/Vorlenk/Tags/TagsSidebar.qml",
    "qrc:/qt/qml/Vorlenk/Tags/TagsEmptyNote.qml",
    "qrc:/qt/qml/Vorlenk/Tags/TagColorPicker.qml",
    "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewSidebar.qml",
    "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewBar.qml",
    "qrc:/qt/qml/Vorlenk/LogbookReview/ReviewEmptyNote.qml",
    "qrc:/qt/qml/Vorlenk/LogbookReview/LogbookSidebar.qml",
    "qrc:/qt/qml/Vorlenk/LogbookReview/LogbookPageView.qml",
    "qrc:/qt/qml/Vorlenk/Collections/CollectionsSidebar.qml",
    "qrc:/qt/qml/Vorlenk/Collections/CollectionsEmptyNote.qml",
    "qrc:/qt/qml/Vorlenk/Collections/CollectionEditButton.qml",
    "qrc:/qt/qml/Vorlenk/Collections/CollectionEditorSheet.qml",
    "qrc:/qt/qml/Vorlenk/Trash/TrashSidebar.qml",
    "qrc:/qt/qml/Vorlenk/Trash/TrashPageView.qml",
    "qrc:/qt/qml/Vorlenk/Forecast/ForecastSidebar.qml",
    "qrc:/qt/qml/Vorlenk/Forecast/ForecastPageView.qml",
    "qrc:/qt/qml/Vorlenk/QuickFind/QuickFindPanel.qml",
    "qrc:/qt/qml/Vorlenk/ListMenus/MoveToPickerPanel.qml",
    "qrc:/qt/qml/Vorlenk/TaskEditor/EditorPopoverLayer.qml",
    "qrc:/qt/qml/Vorlenk/ListMenus/ListMenu.qml",
    "qrc:/qt/qml/Vorlenk/ListMenus/PlanEditorSheet.qml",
    "qrc:/qt/qml/Vorlenk/ListMenus/PlanDeleteDialog.qml",
    "qrc:/qt/qml/Vorlenk/Attachments/AttachmentTransferSheet.qml",
    "qrc:/qt/qml/Vorlenk/Shell/ShortcutsSheet.qml",
    "qrc:/qt/qml/Vorlenk/Shell/ConfirmationDialog.qml",
    "qrc:/qt/qml/Vorlenk/Shell/ErrorAlert.qml",
    "qrc:/qt/qml/Vorlenk/Account/SidebarFooter.qml",
    "qrc:/qt/qml/Vorlenk/Account/AccountMenuButton.qml",
    "qrc:/qt/qml/Vorlenk/Account/AccountQuestionDialog.qml",
    "qrc:/qt/qml/Vorlenk/Account/UpdateRequiredBanner.qml",
    "qrc:/qt/qml/Vorlenk/Account/WelcomeView.qml",
    "qrc:/qt/qml/Vorlenk/Account/SignInSheet.qml",
};
static_assert(files.size() == static_cast<size_t>(MainWindowViews::File::signIn) + 1);

} // namespace

MainWindowViews::MainWindowViews(QObject* parent) : QObject(parent) {}

std::span<const char* const> MainWindowViews::addresses() {
    return files;
}

QString MainWindowViews::address(File file) {
    return QString::fromLatin1(files[static_cast<size_t>(file)]);
}

void MainWindowViews::show(AppView view) {
    if (shown_ == view)
        return;
    shown_ = view;
    emit shownChanged();
}

} // namespace vorlenk

#include "moc_MainWindowViews.cpp"
