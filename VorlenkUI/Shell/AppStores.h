#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Network/NetworkPathStore.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Capture/URLCaptureRequest.h"
#include "VorlenkCore/DeepLinks/OpenRequest.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkUI/Commands/WorkspaceActions.h"
#include "VorlenkUI/Shell/ShellNavigation.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <variant>

namespace vorlenk {

// The interface stores of the process, made once from the services and shared by every main window: the
// window's navigation, the command layer over it, the network-path store and the window's undo manager.
// It is also where every opened link and every request to show a place enters the interface. Stores not
// made yet (account, forecast, tags, review, logbook, quick find, appearance, attachments) join here as
// they arrive. Main thread only.
class AppStores : public QObject {
    Q_OBJECT

public:
    // What the services hand over; the store, handler and settings outlive this object.
    struct Services {
        WorkspaceStore& store;
        MutationHandler& handler;
        NotificationSettingsStore& notifications;
        std::shared_ptr<UserDefaults> defaults;
        QStringList arguments;
        Calendar calendar;
        std::shared_ptr<const Clock> clock;
    };

    // What an opened link did.
    struct URLOutcome {
        struct Created {
            ID<TaskItem> id;
            bool operator==(const Created&) const = default;
        };
        struct Opened {
            OpenRequest request;
            bool operator==(const Opened&) const = default;
        };
        struct ShowedCapture {
            bool operator==(const ShowedCapture&) const = default;
        };
        struct CreatedNothing {
            bool operator==(const CreatedNothing&) const = default;
        };
        struct Ignored {
            bool operator==(const Ignored&) const = default;
        };
        std::variant<Created, Opened, ShowedCapture, CreatedNothing, Ignored> value;
        bool operator==(const URLOutcome&) const = default;
    };

    using CapturePresenter = std::function<void(const URLCaptureRequest&)>;
    using Activator = std::function<void()>;

    explicit AppStores(Services services, QObject* parent = nullptr);
    ~AppStores() override;

    WorkspaceStore& store() const { return store_; }
    MutationHandler& handler() const { return handler_; }
    NotificationSettingsStore& notifications() const { return notifications_; }
    const std::shared_ptr<UserDefaults>& defaults() const { return defaults_; }
    ShellNavigation& navigation() { return navigation_; }
    WorkspaceActions& actions() { return actions_; }
    NetworkPathStore& networkPath() { return networkPath_; }
    UndoManager& undoManager() { return undoManager_; }

    // An add-task link creates its task (or goes to the capture presenter when it asks to be shown or
    // has no title); a deep link activates the application and opens its place; anything else is
    // ignored. Logs only the link's host and path, never its query.
    URLOutcome handleURL(const QUrl& url, const CapturePresenter& presentCapture, const Activator& activate);
    // Shows the place; does not activate the application.
    void open(const OpenRequest& request);

private:
    void openTask(const ID<TaskItem>& id);

    WorkspaceStore& store_;
    MutationHandler& handler_;
    NotificationSettingsStore& notifications_;
    std::shared_ptr<UserDefaults> defaults_;
    ShellNavigation navigation_;
    UndoManager undoManager_;
    WorkspaceActions actions_;
    NetworkPathStore networkPath_;
};

} // namespace vorlenk
