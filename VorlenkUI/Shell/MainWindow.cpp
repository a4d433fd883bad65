#include "VorlenkUI/Shell/MainWindow.h"

#include "VorlenkUI/Attachments/AttachmentImageProvider.h"
#include "VorlenkUI/Attachments/AttachmentViews.h"
#include "VorlenkUI/RowParts/PickerSurfaceHost.h"
#include "VorlenkUI/RowParts/SymbolIconItem.h"
#include "VorlenkUI/Shell/BrandMarkItem.h"
#include "VorlenkUI/Shell/Title/WindowTitleMarkItem.h"
#include "VorlenkUI/Sidebar/SidebarIconItem.h"
#include "VorlenkUI/TaskEditor/ListRowsTable.h"
#include "VorlenkUI/TaskEditor/RowsBelowAnchor.h"
#include "VorlenkUI/TaskList/AreaCueWashItem.h"
#include "VorlenkUI/TaskRow/CompletionRingItem.h"
#include "VorlenkUI/TaskRow/ProjectRingItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <stdexcept>

namespace vorlenk {

namespace {

// The painted parts of the task list, registered once for every window's views.
void registerViewTypes() {
    static const bool registered = [] {
        qmlRegisterType<CompletionRingItem>("Vorlenk.TaskRow", 1, 0, "CompletionRing");
        qmlRegisterType<ProjectRingItem>("Vorlenk.TaskRow", 1, 0, "ProjectRing");
        qmlRegisterType<AreaCueWashItem>("Vorlenk.TaskList", 1, 0, "AreaCueWash");
        qmlRegisterType<ListRowsTable>("Vorlenk.TaskEditor", 1, 0, "ListRowsTable");
        qmlRegisterType<RowsBelowAnchor>("Vorlenk.TaskEditor", 1, 0, "RowsBelowAnchor");
        return true;
    }();
    (void)registered;
}

} // namespace

MainWindow::MainWindow(AppStores& stores, QObject* parent)
    : MainWindow(stores, PageKeeping::current(), PageBuildQueue::shared(), parent) {}

MainWindow::MainWindow(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue, QObject* parent)
    : QObject(parent), model_(stores, keeping, queue) {
    registerViewTypes();
    SymbolIconItem::registerTypes();
    SidebarIconItem::registerType();
    WindowTitleMarkItem::registerType();
    // The welcome card draws the brand mark.
    BrandMarkItem::registerType();
    // The editors and project headers reach this window's attachment strips through the engine.
    AttachmentViews::registerTypes();
    engine_.setProperty(AttachmentViews::engineProperty,
                        QVariant::fromValue<QObject*>(&model_.attachmentViews()));
    // Attachment tiles draw the store's thumbnails; the engine owns the provider.
    if (AttachmentsStore* attachments = stores.attachments())
        engine_.addImageProvider(AttachmentsStore::imageProviderName,
                                 new AttachmentImageProvider(attachments->thumbnailImages()));
    QQmlComponent component(&engine_, source());
    // A view that does not load must fail as documented, not crash inside the engine.
    if (!component.isReady())
        throw std::runtime_error("The main window could not be made: " +
                                 component.errorString().toStdString());
    QObject* root =
        component.createWithInitialProperties({{QStringLiteral("shell"), QVariant::fromValue(&model_)}});
    window_ = qobject_cast<QQuickWindow*>(root);
    if (!window_) {
        delete root;
        throw std::runtime_error("The main window could not be made: " +
                                 component.errorString().toStdString());
    }
    // Picker surfaces raise the window's picker flag, which keeps bare keys out of the pages.
    window_->setProperty(PickerSurfaceHost::presentationProperty,
                         QVariant::fromValue<QObject*>(&stores.navigation().presentation()));
    // A hidden or minimised window is in the background: calendar events are not fetched for it.
    connect(window_.data(), &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        model_.calendarDriver().setInBackground(visibility == QWindow::Hidden ||
                                                visibility == QWindow::Minimized);
    });
}

MainWindow::~MainWindow() {
    delete window_.data();
}

void MainWindow::show() {
    window_->show();
    window_->raise();
    window_->requestActivate();
}

} // namespace vorlenk
