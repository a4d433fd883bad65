#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/CrossProcessSignal/CrossProcessSignal.h"
#include "VorlenkWidgets/SharedFolder/SnapshotProvider.h"
#include "VorlenkWidgets/WidgetGallery.h"
#include "VorlenkWidgets/WidgetLook.h"
#include "VorlenkWidgets/WidgetMenu.h"
#include "VorlenkWidgets/WidgetView.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace vorlenk {

// The widget process: one small frameless window per widget (hidden when the user removed it), where they
// left it and in the size they chose. Every widget draws from the shared folder alone (the snapshot file and
// the action queue). They redraw when the application signals a new snapshot, when an event of the rest of
// today ends, at the start of the next day, and at once after a check-off. Before the application has written
// a snapshot they show the sample, whose rings and links do nothing; a snapshot file that cannot be read
// shows the placeholder. Main thread only.
class WidgetHost : public QObject {
    Q_OBJECT

public:
    using Opener = std::function<void(const QUrl&)>;

    WidgetHost(std::optional<QString> container, QString groupIdentifier, std::shared_ptr<const Clock> clock,
               Calendar calendar, std::unique_ptr<QSettings> settings, Opener opener,
               QObject* parent = nullptr);
    ~WidgetHost() override;

    // Opens the windows of the shown widgets and starts following the shared folder. At the first start
    // (no widget placed yet) every widget comes up in front of the windows, once.
    void start();
    // Reads the shared folder again and redraws every widget.
    void reload();
    // Shows again every widget the user removed.
    void showAll();

    const std::vector<std::unique_ptr<WidgetView>>& views() const { return views_; }
    WidgetView* view(WidgetKind kind) const;
    QQuickWindow* window(WidgetKind kind) const;
    WidgetMenu* menu(WidgetKind kind) const;
    const SnapshotEntry& entry() const { return entry_; }
    // How every widget window is drawn; rounded over a compositor until told otherwise.
    WidgetLook& look() { return look_; }
    WidgetGallery& gallery() { return gallery_; }
    bool isLive() const { return live_; }
    // When the widgets redraw next without being told: the next event end or the next day.
    std::optional<QDateTime> nextChange() const { return nextChange_; }

    // Opens a link in the application: through the desktop's handler of "vorlenk:" links, else by
    // starting the program with the link.
    static void openInApplication(const QUrl& url);
    // The shared folder of the standard data location: "Vorlenk/group" in the user's data folder.
    static QString standardContainerPath();

    // The widgets had the keyboard and the person turned to another program: the widgets in front were
    // seen, and settle back on the desktop. (A window manager hands the keyboard from one new widget to
    // the next, so one widget losing it says nothing.)
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void reloaded();
    void quitRequested();

private:
    void advance();
    void showEntry(const SnapshotEntry& entry);
    void openWindow(WidgetView& view);
    // The window as the widget is now: its layer, its frame within the screen and whether it shows. The
    // layer is set before the window first shows, so the window manager reads the states it is mapped
    // with, the same for a widget shown at the start and one added back later.
    void follow(WidgetView& view, QQuickWindow& window);
    void edited(const WidgetPlacement& placement);

    std::optional<QString> container_;
    QString groupIdentifier_;
    std::shared_ptr<const Clock> clock_;
    Calendar calendar_;
    std::unique_ptr<QSettings> settings_;
    Opener opener_;
    SnapshotProvider provider_;
    WidgetLook look_{true};
    WidgetGallery gallery_;
    std::unique_ptr<QQmlEngine> engine_;
    std::vector<std::unique_ptr<WidgetView>> views_;
    std::vector<std::unique_ptr<WidgetMenu>> menus_;
    std::vector<std::unique_ptr<QQuickWindow>> windows_;
    std::unique_ptr<CrossProcessSignal> reloadSignal_;
    SnapshotProvider::Timeline timeline_;
    size_t shownEntry_ = 0;
    // Whether the application has written a snapshot file; the sample is shown until it has.
    bool live_ = false;
    SnapshotEntry entry_;
    std::optional<QDateTime> nextChange_;
    QTimer nextEntry_;
    bool wasActive_ = false;
};

} // namespace vorlenk
