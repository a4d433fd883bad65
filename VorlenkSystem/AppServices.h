#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Clock/DayChangeNotifier.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/SecretStore.h"
#include "Platform/Power/SystemWake.h"
#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkCore/API/Auth/CredentialStoring.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Agenda/CalendarEventSource.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/AheadSnapshot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/CalendarSettingsStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkCore/Settings/RemindersImportSettingsStore.h"
#include "VorlenkCore/Sync/Engine/SyncEngine.h"
#include "VorlenkSystem/BackgroundCoordinator/BackgroundCoordinator.h"
#include "VorlenkSystem/CaptureQueueImport.h"
#include "VorlenkSystem/FolderReminderSource.h"
#include "VorlenkSystem/NotificationScheduler.h"
#include "VorlenkSystem/ReminderImportCoordinator.h"
#include "VorlenkSystem/StoredSessionProvider.h"
#include "VorlenkSystem/SystemNotificationCenter.h"
#include "VorlenkSystem/WidgetSnapshotWriter.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace vorlenk {

// Everything below the interface, made once per process before any window exists: the launch options,
// the preferences, the workspace of the chosen server environment (an in-memory one, with the error
// kept, when its file cannot be opened), the server client, the credential store, the sync engine, the
// mutation handler, the read model and the settings stores, built in that order and started only by
// start(); stopAndWait() ends sync before the process quits. Nothing else is torn down before the
// process ends. Main thread only.
//
// The sync engine is always the account one, over the server client and the stored session. The
// container never starts it: the interface's account store does, once connectTokenProvider() has loaded
// the stored session, and only for an account workspace. Without a session it makes no request at all,
// so a workspace nobody signed in to stays local.
class AppServices : public QObject {
    Q_OBJECT

public:
    // The launch options; every flag matches a whole argument only.
    struct Options {
        // In-memory workspace, in-memory secrets and preferences emptied at every launch; the services
        // that touch the rest of the system stay off.
        bool ephemeral = false;
        // Recognised only together with ephemeral.
        bool fakeAPI = false;
        bool fakeCalendar = false;

        static Options parse(const QStringList& arguments);
        bool operator==(const Options&) const = default;
    };

    // Where the process keeps what lasts between runs.
    struct Locations {
        // The folder holding each environment's workspace folder.
        QString dataRoot;
        // The preferences file.
        QString defaultsPath;
        // The preferences of ephemeral runs, emptied at every launch.
        QString ephemeralDefaultsPath;
        // Where the account sessions are kept between runs; none means the user's keyring. An ephemeral
        // run keeps them in memory whatever this is.
        std::shared_ptr<SecretStore> keyring{};

        // The user's folders: the XDG data home and ~/.config/Vorlenk.
        static Locations standard();
    };

    // The workspace file opened (checked, migrated) on a thread of its own, and its first snapshot, read
    // beside the check on threads of their own (none when it could not be).
    struct Opened {
        std::shared_ptr<AppDatabase> database;
        std::shared_ptr<AheadSnapshot> snapshot;
    };
    // The workspace file being opened; none for a throw-away workspace, which lives in memory.
    using Opening = std::future<Opened>;
    // Starts opening the workspace the arguments and the process name, for make() to take. Only the
    // process that runs the workspace may call it: a start that hands over must not touch the file.
    static Opening openAhead(const QStringList& arguments,
                             const Locations& locations = Locations::standard());

    // Reads the options and the server environment from the arguments and the process, and opens the
    // workspace, or takes the one `opening` opened. Never fails: an unopenable workspace is logged,
    // replaced by an in-memory one and kept as openError() and openFailureReason().
    static std::unique_ptr<AppServices> make(const QStringList& arguments,
                                             const Locations& locations = Locations::standard(),
                                             Opening opening = {});
    ~AppServices() override;

    const std::shared_ptr<AppDatabase>& database() const { return database_; }
    const std::shared_ptr<UserDefaults>& defaults() const { return defaults_; }
    const Options& options() const { return options_; }
    const QStringList& arguments() const { return arguments_; }
    APIEnvironment environment() const { return database_->environment(); }
    const std::shared_ptr<const Clock>& clock() const { return clock_; }
    const Calendar& calendar() const { return calendar_; }
    const std::shared_ptr<APIClient>& apiClient() const { return apiClient_; }
    const std::shared_ptr<CredentialStoring>& credentials() const { return credentials_; }
    // None until connectTokenProvider() has loaded the stored session.
    const std::shared_ptr<AuthService>& auth() const { return session_->auth(); }
    // Where the write path tells sync about changes: the sync engine. Without a signed-in account it only
    // counts the changes and makes no request.
    const std::shared_ptr<SyncSignal>& syncSignal() const { return syncSignal_; }
    const std::shared_ptr<SyncEngine>& syncEngine() const { return syncEngine_; }
    MutationHandler& handler() { return *handler_; }
    WorkspaceStore& store() { return *store_; }
    NotificationSettingsStore& notifications() { return *notifications_; }
    RemindersImportSettingsStore& remindersImportSettings() { return *remindersImportSettings_; }
    // The to-do lists the reminders import reads: "reminders" in the product's data folder, one
    // sub-folder per list, as a calendar sync tool keeps them.
    const std::shared_ptr<FolderReminderSource>& reminderSource() const { return reminderSource_; }
    ReminderImportCoordinator& reminderImport() { return *reminderImport_; }
    CalendarSettingsStore& calendarSettings() { return *calendarSettings_; }
    // The calendar events: the iCalendar files in "calendars" of the product's data folder; none for an
    // ephemeral run.
    const std::shared_ptr<CalendarEventSource>& calendarSource() const { return calendarSource_; }
    // The private folder shared with the widget process; none for an ephemeral run, a workspace that could
    // not be opened, or when it cannot be made private.
    const std::optional<QString>& groupContainer() const { return groupContainer_; }
    const QString& groupIdentifier() const { return groupIdentifier_; }
    // The shared folder of these locations, made private; none when it cannot be. For processes that
    // only queue work for the application.
    static std::optional<QString> openGroupContainer(const Locations& locations);
    // Imports the captures queued in the shared folder; none without the folder.
    // Nobody starts it here: the application opens it after launch and a background run calls it.
    CaptureQueueImport* captureImport() { return captureImport_.get(); }
    // The desktop notifications and their scheduler; none for an ephemeral run or a workspace that could
    // not be opened.
    SystemNotificationCenter* notificationCenter() { return notificationCenter_.get(); }
    NotificationScheduler* notificationScheduler() { return notificationScheduler_.get(); }
    WidgetSnapshotWriter& widgetSnapshotWriter() { return *widgetSnapshotWriter_; }
    // Where attachment bytes go: the environment's "Attachments" folder beside the workspace file, or a
    // private folder of this run (removed at quit) for an ephemeral or in-memory workspace, so a workspace
    // that knows none of the stored attachments never sweeps them away. attachmentsFolderError() holds
    // the folder's path when it could not be made; nothing can be attached then.
    const QString& attachmentsFolder() const { return attachmentsFolder_; }
    const std::optional<QString>& attachmentsFolderError() const { return attachmentsFolderError_; }
    // Why the workspace file could not be opened; none when it opened.
    const std::optional<QString>& openError() const { return openError_; }
    // The same in a few words that end a sentence ("the disk is full"); none when it opened, and for an
    // ephemeral run, whose throw-away workspace is the one asked for. While there is one, the run works
    // on an in-memory stand-in that nothing outside the window may trust: it opens no shared folder (no
    // capture import, no widget check-offs, no widget snapshot), keeps no notification schedule and
    // imports no reminders.
    const std::optional<QString>& openFailureReason() const { return openFailureReason_; }

    // Background runs over these services: sync through the engine, the store reloaded, the queued
    // captures and reminders imported, notifications reconciled without asking for permission, the
    // widget snapshot written; an ephemeral run, or one whose workspace could not be opened, only reloads
    // the store.
    std::unique_ptr<BackgroundCoordinator>
    makeBackgroundCoordinator(std::shared_ptr<BackgroundTaskScheduling> scheduler);

    // Starts the read model's observation of the workspace and the day-change timer.
    void start();
    // Stops the sync engine and returns once a running cycle has been through its end; at quit.
    QCoro::Task<> stopAndWait();
    // Loads the stored session into the authentication service, makes it the server client's token
    // provider and the sync engine's session, then runs `completion`, which is where sync may begin: no
    // sync request can be made before. Returns at once.
    void connectTokenProvider(std::function<void()> completion);

private:
    struct OpenFailure {
        QString error;
        QString reason;
    };

    AppServices(std::shared_ptr<AppDatabase> database, std::shared_ptr<UserDefaults> defaults,
                Options options, QStringList arguments, std::optional<OpenFailure> openFailure,
                const Locations& locations);
    void makeIntegrations(const Locations& locations);
    // Deletes what writes cut short by a kill left in the shared folder and beside the workspace.
    void removeLeftovers(const QString& workspaceFolder) const;
    void makeAttachmentsFolder(const Locations& locations);
    void markReminderSent(const ID<Reminder>& id);
    QCoro::Task<> loadSession(std::function<void()> completion);

    std::shared_ptr<AppDatabase> database_;
    std::shared_ptr<UserDefaults> defaults_;
    Options options_;
    QStringList arguments_;
    std::optional<QString> openError_;
    std::optional<QString> openFailureReason_;
    std::shared_ptr<const Clock> clock_;
    Calendar calendar_;
    std::unique_ptr<DayChangeNotifier> dayChanges_;
    // The machine's resume from sleep; none for an ephemeral run.
    std::unique_ptr<SystemWake> wake_;
    std::shared_ptr<APIClient> apiClient_;
    std::shared_ptr<CredentialStoring> credentials_;
    std::shared_ptr<StoredSessionProvider> session_;
    std::shared_ptr<SyncEngine> syncEngine_;
    std::shared_ptr<SyncSignal> syncSignal_;
    std::unique_ptr<MutationHandler> handler_;
    std::unique_ptr<WorkspaceStore> store_;
    std::unique_ptr<NotificationSettingsStore> notifications_;
    std::unique_ptr<RemindersImportSettingsStore> remindersImportSettings_;
    std::shared_ptr<FolderReminderSource> reminderSource_;
    std::unique_ptr<ReminderImportCoordinator> reminderImport_;
    std::unique_ptr<CalendarSettingsStore> calendarSettings_;
    std::shared_ptr<CalendarEventSource> calendarSource_;
    std::optional<QString> groupContainer_;
    QString groupIdentifier_;
    std::unique_ptr<SystemNotificationCenter> notificationCenter_;
    std::unique_ptr<NotificationScheduler> notificationScheduler_;
    std::unique_ptr<WidgetSnapshotWriter> widgetSnapshotWriter_;
    std::unique_ptr<CaptureQueueImport> captureImport_;
    std::unique_ptr<QTemporaryDir> privateAttachments_;
    QString attachmentsFolder_;
    std::optional<QString> attachmentsFolderError_;
};

} // namespace vorlenk
