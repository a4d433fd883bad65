#include "VorlenkUI/Shell/Window/MainWindow.h"

#include "Platform/Memory/HeapTuning.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Attachments/AttachmentImageProvider.h"
#include "VorlenkUI/Attachments/AttachmentViews.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/PageStores.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceHost.h"
#include "VorlenkUI/Shell/FirstFrame/FirstFrameFonts.h"
#include "VorlenkUI/Shell/FirstFrame/FirstFramePictures.h"
#include "VorlenkUI/Shell/QuickEntry/QuickEntryPlacement.h"
#include "VorlenkUI/Shell/Window/TypeAheadKeys.h"

#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <algorithm>
#include <future>
#include <optional>
#include <stdexcept>

namespace vorlenk {

MainWindow::MainWindow(AppStores& stores, std::unique_ptr<WindowEngine> windowEngine, QObject* parent)
    : MainWindow(stores, PageKeeping::current(), PageBuildQueue::shared(), std::move(windowEngine), parent) {}

MainWindow::MainWindow(AppStores& stores, const PageKeeping& keeping, PageBuildQueue& queue,
                       std::unique_ptr<WindowEngine> windowEngine, QObject* parent)
    : QObject(parent), defaults_(stores.defaults()), model_(stores, keeping, queue),
      windowEngine_(windowEngine ? std::move(windowEngine) : std::make_unique<WindowEngine>()),
      engine_(windowEngine_->engine()) {
    // The editors and project headers reach this window's attachment strips through the engine.
    engine_.setProperty(AttachmentViews::engineProperty,
                        QVariant::fromValue<QObject*>(&model_.attachmentViews()));
    // Attachment tiles draw the store's thumbnails; the engine owns the provider.
    if (AttachmentsStore* attachments = stores.attachments())
        engine_.addImageProvider(AttachmentsStore::imageProviderName,
                                 new AttachmentImageProvider(attachments->thumbnailImages()));
    // The icons the last start's first frame drew are drawn on a thread of their own while this one makes
    // the window, and kept here before its first frame asks for them.
    std::future<std::vector<FirstFramePictures::Drawn>> pictures;
    if (defaults_)
        if (const std::optional<QStringList> kept = defaults_->stringListValue(FirstFramePictures::key))
            pictures =
                std::async(std::launch::async, [texts = *kept] { return FirstFramePictures::draw(texts); });
    // Until the engine's thread has read the window's view this thread would only wait for it; it makes
    // the first frame's font engines meanwhile instead of while it draws that frame.
    if (windowEngine_->isReading())
        FirstFrameFonts::load();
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
    if (pictures.valid())
        FirstFramePictures::keep(pictures.get());
    AppliedAppearance::adopt(window_);
    idleCollector_ = std::make_unique<IdleGarbageCollector>(engine_, *window_);
    idleCollector_->atEveryRest([&store = stores.store()] { store.handBack(); });
    // A large workspace's blocks replaced at each change stay in the heaps until the window rests.
    auto fitHeaps = [&store = stores.store(), kept = std::optional<bool>()]() mutable {
        const bool keep = HeapTuning::keepsLargeBlocksFor(store.snapshot().tasks.size());
        if (kept != keep && HeapTuning::keepLargeBlocks(keep))
            kept = keep;
    };
    fitHeaps();
    connect(&stores.store(), &WorkspaceStore::snapshotChanged, this, std::move(fitHeaps));
    new TypeAheadKeys(
        *window_,
        [this](int key, int modifiers, const QString& text) {
            return model_.takeTypedAhead(key, modifiers, text);
        },
        this);
    // Picker surfaces raise the window's picker flag, which keeps bare keys out of the pages.
    window_->setProperty(PickerSurfaceHost::presentationProperty,
                         QVariant::fromValue<QObject*>(&stores.navigation().presentation()));
    // Back at the size and place it had; a change is written once the window has come to rest.
    if (defaults_) {
        std::optional<QRect> remembered;
        if (const std::optional<QString> text = defaults_->stringValue(frameKey))
            remembered = QuickEntryPlacement::frameFromText(*text);
        std::vector<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens.push_back(screen->availableGeometry());
        if (const std::optional<QRect> frame =
                restoredFrame(remembered, QSize(model_.minimumWidth(), model_.minimumHeight()), screens)) {
            window_->setGeometry(*frame);
            // The title bar and borders the desktop draws round the window are known once it is up.
            decorationFit_ = connect(
                window_.data(), &QQuickWindow::frameSwapped, this,
                [this] {
                    disconnect(decorationFit_);
                    fitDecoration();
                },
                Qt::QueuedConnection);
        }
        frameWrite_.setSingleShot(true);
        frameWrite_.setInterval(400);
        connect(&frameWrite_, &QTimer::timeout, this, &MainWindow::rememberFrame);
        for (const auto signal :
             {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            connect(window_.data(), signal, &frameWrite_, qOverload<>(&QTimer::start));
        connect(window_.data(), &QWindow::visibilityChanged, &frameWrite_, qOverload<>(&QTimer::start));
    }
    // The icons of the first frame that shows the workspace are kept for the next start: read on this
    // thread once that frame is laid out, before the pages built ahead while idle add icons of their own,
    // and written once it is out.
    if (defaults_) {
        const WorkspaceStore& store = stores.store();
        firstPictures_ = connect(window_.data(), &QQuickWindow::afterAnimating, this, [this, &store] {
            if (store.snapshotVersion() < 1)
                return;
            disconnect(firstPictures_);
            QQuickItem* content = window_->contentItem();
            const std::vector<PaintedIconPicture> pictures =
                FirstFramePictures::shownUnder(content->parentItem() ? *content->parentItem() : *content);
            QMetaObject::invokeMethod(
                this, [this, pictures] { keepFirstPictures(pictures); }, Qt::QueuedConnection);
        });
    }
    // The menu bar's menus follow the first frame that shows the workspace, or its failure to open.
    {
        const WorkspaceStore& store = stores.store();
        menusAfterFirstFrame_ = connect(
            window_.data(), &QQuickWindow::frameSwapped, this,
            [this, &store] {
                if (store.snapshotVersion() < 1 && store.observationFailure().isEmpty())
                    return;
                disconnect(menusAfterFirstFrame_);
                model_.menuBar().make();
            },
            Qt::QueuedConnection);
    }
    // A hidden or minimised window is in the background: calendar events are not fetched for it, and its
    // page, its menus and its add control follow the workspace only once it is back (a start by the
    // session bus never shows it).
    const QPointer<PageStores> pages(&stores.actions().pages().ensurePageStores());
    const bool onScreen = window_->isVisible() && window_->visibility() != QWindow::Minimized;
    pages->setOnScreen(onScreen);
    model_.menuBar().setOnScreen(onScreen);
    model_.addControl().setOnScreen(onScreen);
    connect(window_.data(), &QWindow::visibilityChanged, this, [this, pages](QWindow::Visibility visibility) {
        const bool inBackground = visibility == QWindow::Hidden || visibility == QWindow::Minimized;
        model_.calendarDriver().setInBackground(inBackground);
        if (pages)
            pages->setOnScreen(!inBackground);
        model_.menuBar().setOnScreen(!inBackground);
        model_.addControl().setOnScreen(!inBackground);
    });
}

MainWindow::~MainWindow() {
    if (frameWrite_.isActive())
        rememberFrame();
    delete window_.data();
}

std::optional<QRect> MainWindow::restoredFrame(const std::optional<QRect>& remembered, QSize minimum,
                                               const std::vector<QRect>& screens) {
    if (!remembered || remembered->isEmpty())
        return std::nullopt;
    QRect frame(remembered->topLeft(), remembered->size().expandedTo(minimum));
    if (screens.empty())
        return frame;
    // The screen that holds most of it; none holds any: the first, from its corner.
    const auto overlap = [&](const QRect& screen) {
        const QRect shared = screen.intersected(frame);
        return qint64(shared.width()) * shared.height();
    };
    const auto room = std::ranges::max_element(
        screens, [&](const QRect& a, const QRect& b) { return overlap(a) < overlap(b); });
    if (overlap(*room) == 0) {
        frame.moveTopLeft(screens.front().topLeft());
        return frame;
    }
    // A frame kept at another scale or on a larger screen is brought within the screen's room; where it
    // fits, it keeps its place.
    frame.setSize(frame.size().boundedTo(room->size()).expandedTo(minimum));
    frame.moveLeft(std::max(room->left(), std::min(frame.left(), room->right() + 1 - frame.width())));
    frame.moveTop(std::max(room->top(), std::min(frame.top(), room->bottom() + 1 - frame.height())));
    return frame;
}

void MainWindow::fitDecoration() {
    if (!window_ || window_->visibility() != QWindow::Windowed)
        return;
    const QMargins margins = window_->frameMargins();
    if (margins.isNull())
        return;
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    // The window was placed by its own area: a place at the room's edge left its title bar or a border
    // past it, out of a hand's reach. The frame as a person sees it is brought within the room instead.
    const QRect outer = window_->geometry().marginsAdded(margins);
    const std::optional<QRect> fitted =
        restoredFrame(outer, QSize(model_.minimumWidth(), model_.minimumHeight()).grownBy(margins), screens);
    if (fitted && *fitted != outer)
        window_->setGeometry(fitted->marginsRemoved(margins));
}

void MainWindow::rememberFrame() {
    frameWrite_.stop();
    if (!defaults_ || !window_)
        return;
    switch (window_->visibility()) {
    case QWindow::Maximized:
        // The frame stays the one it had before: restored, the window goes back to it.
        defaults_->set(maximizedKey, true);
        return;
    case QWindow::Windowed:
        defaults_->set(maximizedKey, false);
        defaults_->set(frameKey, QuickEntryPlacement::frameText(window_->geometry()));
        return;
    default:
        return;
    }
}

void MainWindow::keepFirstPictures(const std::vector<PaintedIconPicture>& pictures) {
    const QStringList texts = FirstFramePictures::texts(pictures);
    if (defaults_->stringListValue(FirstFramePictures::key) == texts)
        return;
    defaults_->set(FirstFramePictures::key, texts);
}

void MainWindow::show() {
    if (window_->isVisible()) {
        // Already up, it comes forward in the state it has: showing it again would make a maximised
        // window normal, and each start hands the running program its arguments with a show.
        if (window_->windowStates() & Qt::WindowMinimized)
            window_->setWindowStates(window_->windowStates() & ~Qt::WindowMinimized);
    } else if (defaults_ && defaults_->boolValue(maximizedKey).value_or(false)) {
        window_->showMaximized();
    } else {
        window_->show();
    }
    window_->raise();
    window_->requestActivate();
}

} // namespace vorlenk

#include "moc_MainWindow.cpp"
