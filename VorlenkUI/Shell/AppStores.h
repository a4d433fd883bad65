#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Network/NetworkPathStore.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Capture/Requests/URLCaptureRequest.h"
#include "VorlenkCore/DeepLinks/OpenRequest.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkUI/Account/AccountStore.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Forecast/CalendarStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/LogbookReview/LogbookStore.h"
#include "VorlenkUI/LogbookReview/ReviewStore.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "VorlenkUI/Navigation/NavigationHistory.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "VorlenkUI/QuickFind/QuickFindStore.h"
#include "VorlenkUI/Tags/TagShortcutStore.h"
#include "VorlenkUI/Tags/TagsStore.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <variant>

namespace vorlenk {

class DesktopMemoryMonitor;

// The interface stores of the process, made once from the services; the desktop gives them to its one
// main window, and a further window takes a navigation of its own beside them (WindowStores). Here are:
// - the navigation, restored from the saved state, and its Back and Forward history, which records one
//   visit per burst of navigation changes and drops the places of projects, tags and collections once the
//   workspace no longer holds them (a page whose subject went returns to where the user came from);
// - the command layer over the navigation, with the undo manager the mutation handler records into;
// - the keyboard scheme, quick find, and the Logbook, Review, Tags and Forecast pages' stores;
// - the network path, the calendar store, the tag shortcut store and, when the services bring what they
//   need, the attachments store and the account store, which is told each change of reachability.
// Every opened link and every request to show a place enters the interface here. The appearance and the
// other preferences are not here: the application environment keeps them. Main thread only.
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
        // The account store's services; without a database and an engine there is no account store.
        std::shared_ptr<AppDatabase> database = {};
        std::shared_ptr<SyncEngine> syncEngine = {};
        std::shared_ptr<AccountAuthenticating> auth = {};
        // The server profile's tag shortcut leader; none: no server to ask, every call fails.
        std::shared_ptr<RemoteProfileAPI> profileAPI = {};
        APIEnvironment environment = APIEnvironment::prod;
        // Whether the workspace is an account workspace, so the leader is kept on the server too; none:
        // never.
        std::function<bool()> isSignedIn = {};
        // The calendar display settings (none: a store of its own over the defaults) and where calendar
        // events come from (none: no events).
        CalendarSettingsStore* calendarSettings = nullptr;
        std::shared_ptr<CalendarEventSource> calendarSource = {};
        // Where attachment bytes go, and that folder's path when it could not be made (nothing can be
        // attached then). With a database and a folder the attachments store is made, over the server's
        // attachment routes (none: transfers fail as unavailable) and the attachment cache settings
        // (none: a store of its own over the defaults).
        QString attachmentsFolder = {};
        std::optional<QString> attachmentsFolderError = {};
        std::shared_ptr<RemoteAttachmentAPI> attachmentAPI = {};
        AttachmentCacheSettingsStore* attachmentSettings = nullptr;
        // Shows opened attachments; none: the desktop's viewer.
        std::shared_ptr<FilePreview> preview = {};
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
    NavigationStore& navigation() { return navigation_; }
    NavigationHistory& history() { return history_; }
    KeyboardSchemeStore& keyboardScheme() { return keyboardScheme_; }
    const std::shared_ptr<const Clock>& clock() const { return clock_; }
    WorkspaceActions& actions() { return actions_; }
    QuickFindStore& quickFind() { return quickFind_; }
    LogbookStore& logbook() { return logbook_; }
    ReviewStore& review() { return review_; }
    NetworkPathStore& networkPath() { return networkPath_; }
    UndoManager& undoManager() { return undoManager_; }
    // The process's attachments store; none when the services brought no database or attachments folder.
    AttachmentsStore* attachments() const { return attachments_.get(); }
    // The process's account store; none when the services brought no sync engine.
    AccountStore* account() const { return account_.get(); }
    TagsStore& tags() { return tags_; }
    TagShortcutStore& tagShortcuts() { return tagShortcuts_; }
    // The window's Forecast page state, kept under the application's own defaults.
    ForecastStore& forecast() { return forecast_; }
    // The process's calendar events, debounced by a second.
    CalendarStore& calendar() { return *calendar_; }

    // An add-task link creates its task (or goes to the capture presenter when it asks to be shown or
    // has no title); a deep link activates the application and opens its place; anything else is
    // ignored. Logs only the link's host and path, never its query.
    URLOutcome handleURL(const QUrl& url, const CapturePresenter& presentCapture, const Activator& activate);
    // The same for a link as written, whose query is read byte for byte.
    URLOutcome handleURL(const QString& link, const CapturePresenter& presentCapture,
                         const Activator& activate);
    // Shows the place; does not activate the application.
    void open(const OpenRequest& request);

    // Lets go of what can be rebuilt: the command layer's page models, the Logbook's remembered sections,
    // manifests and counts, and the process's date formatters. The next read builds each afresh.
    void purgeCaches();
    // Purges on each of the monitor's warnings from now on, for as long as both exist; a second call
    // follows the new monitor instead. The desktop start-up leaves this unregistered.
    void observeMemoryWarnings(DesktopMemoryMonitor& monitor);
    bool observesMemoryWarnings() const { return bool(memoryWarnings_); }

    // Records the current place now.
    void recordVisit();
    // Back and Forward: a change still waiting for its visit is recorded first.
    void goBack();
    void goForward();

private:
    void step(std::optional<NavigationPlace> (NavigationHistory::*direction)());
    // Tells the navigation about every project, tag and collection it or the history still names that the
    // workspace no longer holds; each once until it comes back.
    void forgetMissing();
    void makeAttachments(Services& services);

    WorkspaceStore& store_;
    MutationHandler& handler_;
    NotificationSettingsStore& notifications_;
    std::shared_ptr<UserDefaults> defaults_;
    std::shared_ptr<const Clock> clock_;
    NavigationStore navigation_;
    NavigationHistory history_;
    KeyboardSchemeStore keyboardScheme_;
    QSet<SidebarItem> forgotten_;
    UndoManager undoManager_;
    WorkspaceActions actions_;
    QuickFindStore quickFind_;
    LogbookStore logbook_;
    ReviewStore review_;
    NetworkPathStore networkPath_;
    std::unique_ptr<AttachmentCacheSettingsStore> ownAttachmentSettings_;
    std::unique_ptr<AttachmentsStore> attachments_;
    std::unique_ptr<AccountStore> account_;
    TagsStore tags_;
    TagShortcutStore tagShortcuts_;
    std::unique_ptr<CalendarSettingsStore> ownCalendarSettings_;
    ForecastStore forecast_;
    std::unique_ptr<CalendarStore> calendar_;
    QMetaObject::Connection memoryWarnings_;
};

} // namespace vorlenk
