#include "VorlenkWidgets/WidgetHost.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Design/Windows/DesktopWindowHints.h"
#include "VorlenkWidgets/SharedFolder/CompleteFromWidget.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>
#include <limits>

namespace vorlenk {

WidgetHost::WidgetHost(std::optional<QString> container, QString groupIdentifier,
                       std::shared_ptr<const Clock> clock, Calendar calendar,
                       std::unique_ptr<QSettings> settings, Opener opener, QObject* parent)
    : QObject(parent), container_(std::move(container)), groupIdentifier_(std::move(groupIdentifier)),
      clock_(std::move(clock)), calendar_(std::move(calendar)), settings_(std::move(settings)),
      opener_(std::move(opener)), provider_(container_, calendar_) {
    nextEntry_.setSingleShot(true);
    connect(&nextEntry_, &QTimer::timeout, this, &WidgetHost::advance);
}

WidgetHost::~WidgetHost() {
    // The windows go before the engine that made them and the views and menus they bind.
    windows_.clear();
    menus_.clear();
}

QString WidgetHost::standardContainerPath() {
    // The application's data folder is named after the product in the user's data location.
    return AppGroupContainer::pathIn(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QStringLiteral("/Vorlenk"));
}

void WidgetHost::openInApplication(const QUrl& url) {
    if (QDesktopServices::openUrl(url))
        return;
    if (!QProcess::startDetached(QStringLiteral("vorlenk"), {url.toString()}))
        qCWarning(lcWidgets, "Could not open %s", qUtf8Printable(url.toString()));
}

void WidgetHost::start() {
    engine_ = std::make_unique<QQmlEngine>();
    ViewModules::prepare(*engine_);
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect room = primary ? primary->availableGeometry() : QRect(0, 0, 1280, 800);
    for (const WidgetPlacement& placement : WidgetPlacement::load(*settings_, room)) {
        auto view = std::make_unique<WidgetView>(placement, calendar_);
        connect(view.get(), &WidgetView::checkOffRequested, this, [this](const QString& taskId) {
            // The request is the channel of record; re-reading the queue draws the task done at once.
            if (CompleteFromWidget::perform(container_, groupIdentifier_, taskId, *clock_))
                reload();
        });
        connect(view.get(), &WidgetView::openRequested, this,
                [this](const QString& url) { opener_(QUrl(url)); });
        connect(view.get(), &WidgetView::placementEdited, this, &WidgetHost::edited);
        connect(view.get(), &WidgetView::quitRequested, this, &WidgetHost::quitRequested);
        views_.push_back(std::move(view));
    }
    if (container_) {
        reloadSignal_ = std::make_unique<CrossProcessSignal>(
            *container_, WidgetSnapshotFile::reloadSignalName(groupIdentifier_));
        connect(reloadSignal_.get(), &CrossProcessSignal::posted, this, &WidgetHost::reload);
    }
    std::vector<WidgetView*> offered;
    for (const std::unique_ptr<WidgetView>& view : views_)
        offered.push_back(view.get());
    gallery_.setViews(offered);
    connect(&gallery_, &WidgetGallery::added, this, [this](WidgetView* view) {
        if (QQuickWindow* shown = window(view->placement().kind)) {
            shown->raise();
            shown->requestActivate();
        }
    });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &WidgetHost::applicationStateChanged);
    // The widgets in front were seen together: once one settles back on the desktop, all do.
    for (const std::unique_ptr<WidgetView>& view : views_)
        connect(view.get(), &WidgetView::inFrontChanged, this, [this, seen = view.get()] {
            if (seen->inFront())
                return;
            for (const std::unique_ptr<WidgetView>& other : views_)
                other->settleBack();
        });
    // Stacked on the desktop's layer, the first widgets would come up under the windows already open
    // (a maximised main window hides them all): the person would never learn they are there.
    if (settings_->childGroups().isEmpty()) {
        for (const std::unique_ptr<WidgetView>& view : views_) {
            view->bringForward();
            view->placement().save(*settings_);
        }
        settings_->sync();
    }
    reload();
    for (const std::unique_ptr<WidgetView>& view : views_) {
        openWindow(*view);
        // Raised, not activated: each would take the keyboard from the one before and send it back.
        if (QQuickWindow* opened = windows_.back().get(); opened && view->inFront())
            opened->raise();
    }
}

void WidgetHost::reload() {
    timeline_ = provider_.timeline(clock_->now());
    shownEntry_ = 0;
    const std::optional<QString> path = WidgetSnapshotFile::path(container_);
    live_ = path && QFile::exists(*path);
    showEntry(timeline_.entries.front());
    advance();
    emit reloaded();
}

void WidgetHost::advance() {
    const QDateTime now = clock_->now();
    // Step to the last entry whose moment has come; past the last one a fresh timeline is due.
    while (shownEntry_ + 1 < timeline_.entries.size() && timeline_.entries[shownEntry_ + 1].date <= now) {
        ++shownEntry_;
        showEntry(timeline_.entries[shownEntry_]);
    }
    if (now >= timeline_.reloadAfter) {
        reload();
        return;
    }
    nextChange_ = shownEntry_ + 1 < timeline_.entries.size() ? timeline_.entries[shownEntry_ + 1].date
                                                             : timeline_.reloadAfter;
    const qint64 wait = std::clamp<qint64>(now.msecsTo(*nextChange_), 0, std::numeric_limits<int>::max());
    nextEntry_.start(int(wait));
}

void WidgetHost::showEntry(const SnapshotEntry& entry) {
    entry_ = live_ ? entry : provider_.placeholder(entry.date);
    for (const std::unique_ptr<WidgetView>& view : views_)
        view->show(entry_, live_);
}

WidgetView* WidgetHost::view(WidgetKind kind) const {
    for (const std::unique_ptr<WidgetView>& view : views_)
        if (view->placement().kind == kind)
            return view.get();
    return nullptr;
}

WidgetMenu* WidgetHost::menu(WidgetKind kind) const {
    for (size_t i = 0; i < views_.size() && i < menus_.size(); ++i)
        if (views_[i]->placement().kind == kind)
            return menus_[i].get();
    return nullptr;
}

QQuickWindow* WidgetHost::window(WidgetKind kind) const {
    for (size_t i = 0; i < views_.size() && i < windows_.size(); ++i)
        if (views_[i]->placement().kind == kind)
            return windows_[i].get();
    return nullptr;
}

void WidgetHost::openWindow(WidgetView& view) {
    QQmlComponent component(engine_.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Widgets/WidgetWindow.qml")));
    auto& menu = menus_.emplace_back(std::make_unique<WidgetMenu>(view, gallery_));
    QObject* root = component.createWithInitialProperties(
        {{QStringLiteral("widget"), QVariant::fromValue(&view)},
         {QStringLiteral("look"), QVariant::fromValue<QObject*>(&look_)},
         {QStringLiteral("menu"), QVariant::fromValue<QObject*>(menu.get())}});
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!window) {
        qCWarning(lcWidgets, "Could not make the %s widget: %s", qUtf8Printable(view.kind()),
                  qUtf8Printable(component.errorString()));
        delete root;
        windows_.push_back(nullptr);
        return;
    }
    windows_.emplace_back(window);
    const auto followed = [this, &view, window] { follow(view, *window); };
    connect(&view, &WidgetView::placementChanged, window, followed);
    connect(&view, &WidgetView::inFrontChanged, window, followed);
    follow(view, *window);
}

void WidgetHost::follow(WidgetView& view, QQuickWindow& window) {
    // Above the windows while in front: a window manager places a window that does not take the keyboard
    // under the one that has it.
    const Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::Tool |
                                  (view.inFront() ? Qt::WindowStaysOnTopHint : Qt::WindowStaysOnBottomHint);
    // Qt makes a hidden window's X window anew at its next show once its layer changed, and the new one
    // holds none of the states set on the old one (it came up on the taskbar): a hidden window lets go of
    // its X window before it shows or changes layer, so every show makes one with the layer and states.
    if (!window.isVisible() && window.handle() && (view.shown() || window.flags() != flags))
        window.destroy();
    if (window.flags() != flags)
        window.setFlags(flags);
    // A widget lives on the desktop, not among the windows to switch to; kept so at every show.
    DesktopWindowHints::keepOffTaskbar(&window);
    const QPoint place = view.placement().position;
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect frame = view.placement().frameWithin(screen->availableGeometry());
        view.setShownAt(frame.topLeft());
        if (window.geometry() != frame)
            window.setGeometry(frame);
    }
    if (window.isVisible() != view.shown())
        window.setVisible(view.shown());
}

void WidgetHost::applicationStateChanged(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) {
        wasActive_ = true;
        return;
    }
    if (!wasActive_)
        return;
    wasActive_ = false;
    for (const std::unique_ptr<WidgetView>& view : views_)
        view->settleBack();
}

void WidgetHost::edited(const WidgetPlacement& placement) {
    placement.save(*settings_);
    settings_->sync();
}

void WidgetHost::showAll() {
    for (const std::unique_ptr<WidgetView>& view : views_)
        view->showAgain();
}

} // namespace vorlenk

#include "moc_WidgetHost.cpp"
