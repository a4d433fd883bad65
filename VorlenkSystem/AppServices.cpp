#include "VorlenkSystem/AppServices.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OwnFolder.h"
#include "Platform/Keychain/SystemKeychain.h"
#include "Platform/Log/LogCategories.h"
#include "Platform/SearchIndex/SearchIndex.h"
#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"
#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"
#include "VorlenkCore/API/Requests/APIAddress.h"
#include "VorlenkCore/API/Requests/ClientIdentity.h"
#include "VorlenkCore/Database/CleanShutdownMark.h"
#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Dates/FirstWeekday.h"
#include "VorlenkCore/Integration/CaptureQueue.h"
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"
#include "VorlenkCore/Integration/Widgets/WidgetCompletionRequest.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"
#include "VorlenkCore/Lists/Agenda/FolderCalendarSource.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/Mutations/WorkspaceFailure.h"
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUuid>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(appLog, "vorlenk.app")

// The keyring services of the sessions are named after the product.
constexpr auto credentialServicePrefix = "app.vorlenk";

QHash<QString, QString> processEnvironment() {
    QHash<QString, QString> result;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& key : environment.keys())
        result.insert(key, environment.value(key));
    return result;
}

} // namespace

AppServices::Options AppServices::Options::parse(const QStringList& arguments) {
    Options options;
    options.ephemeral = arguments.contains(QStringLiteral("--ephemeral"));
    if (options.ephemeral) {
        options.fakeAPI = arguments.contains(QStringLiteral("--fake-api"));
        options.fakeCalendar = arguments.contains(QStringLiteral("--fake-calendar"));
    }
    return options;
}

AppServices::Locations AppServices::Locations::standard() {
    const QString config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorlenk");
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            config + QStringLiteral("/defaults.json"), config + QStringLiteral("/defaults.ephemeral.json")};
}

AppServices::Opening AppServices::openAhead(const QStringList& arguments, const Locations& locations) {
    if (Options::parse(arguments).ephemeral)
        return {};
    return std::async(std::launch::async, [environment = resolveAPIEnvironmentFromProcess(),
                                           folders = WorkspaceFolders(locations.dataRoot)] {
        // The check reads the whole file, and so does the first snapshot: both at once, the snapshot
        // thrown away when the file is refused. Nothing is written before the check has passed.
        std::shared_ptr<AheadSnapshot> snapshot;
        try {
            snapshot = AheadSnapshot::start(folders.databasePath(environment), AppDatabase::configuration());
        } catch (const WorkspaceFolderError&) {
            // The open below reports it.
        }
        try {
            return Opened{AppDatabase::open(environment, folders), std::move(snapshot)};
        } catch (...) {
            if (snapshot)
                snapshot->abandon();
            throw;
        }
    });
}

std::unique_ptr<AppServices> AppServices::make(const QStringList& arguments, const Locations& locations,
                                               Opening opening) {
    const Options options = Options::parse(arguments);
    const APIEnvironment environment = resolveAPIEnvironmentFromProcess();
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<AppDatabase> database;
    std::optional<AppServices::OpenFailure> openFailure;
    std::shared_ptr<AheadSnapshot> aheadSnapshot;
    if (options.ephemeral) {
        // Every ephemeral launch starts from empty preferences.
        QFile::remove(locations.ephemeralDefaultsPath);
        QDir().mkpath(QFileInfo(locations.ephemeralDefaultsPath).path());
        defaults = UserDefaults::atPath(locations.ephemeralDefaultsPath);
    } else {
        QDir().mkpath(QFileInfo(locations.defaultsPath).path());
        defaults = UserDefaults::atPath(locations.defaultsPath);
    }
    try {
        if (opening.valid()) {
            Opened opened = opening.get();
            database = std::move(opened.database);
            aheadSnapshot = std::move(opened.snapshot);
        } else
            database = options.ephemeral
                           ? AppDatabase::inMemory(environment)
                           : AppDatabase::open(environment, WorkspaceFolders(locations.dataRoot));
    } catch (const std::exception& error) {
        qCCritical(appLog, "Could not open the %s database: %s", qUtf8Printable(toRaw(environment)),
                   error.what());
        openFailure = OpenFailure{QString::fromUtf8(error.what()), WorkspaceFailure::reason(error)};
        database = AppDatabase::inMemory(environment);
    }
    std::unique_ptr<AppServices> services(new AppServices(std::move(database), std::move(defaults), options,
                                                          arguments, std::move(openFailure), locations));
    services->store().readFirstFrom(std::move(aheadSnapshot));
    return services;
}

AppServices::AppServices(std::shared_ptr<AppDatabase> database, std::shared_ptr<UserDefaults> defaults,
                         Options options, QStringList arguments, std::optional<OpenFailure> openFailure,
                         const Locations& locations)
    : database_(std::move(database)), defaults_(std::move(defaults)), options_(options),
      arguments_(std::move(arguments)),
      openError_(openFailure ? std::optional(openFailure->error) : std::nullopt),
      openFailureReason_(openFailure ? std::optional(openFailure->reason) : std::nullopt),
      // The week starts where the user's locale starts it.
      clock_(std::make_shared<SystemClock>()),
      calendar_(Calendar::gregorian(clock_->timeZone(), FirstWeekday::of(QLocale()))) {
    dayChanges_ = std::make_unique<DayChangeNotifier>(clock_);
    apiClient_ = std::make_shared<APIClient>(
        apiBaseURL(database_->environment(), processEnvironment(), builtInAPIEnvironmentInfo()), clock_,
        ClientIdentity::current());
    if (options_.ephemeral)
        credentials_ = std::make_shared<InMemoryCredentialStore>();
    else
        // A workspace without an account has no session to look for: the keyring is asked only once a
        // sign-in has written to it (or the workspace belongs to an account), so a local workspace's
        // start neither starts the keyring's daemon nor asks it anything.
        credentials_ = std::make_shared<KeychainCredentialStore>(
            locations.keyring ? locations.keyring : std::make_shared<SystemKeychain>(),
            QString::fromLatin1(credentialServicePrefix), defaults_,
            [database = std::weak_ptr<AppDatabase>(database_)] {
                const std::shared_ptr<AppDatabase> open = database.lock();
                if (!open)
                    return true;
                try {
                    return open->workspace().mode != WorkspaceMode::local;
                } catch (const std::exception&) {
                    // Unread, the workspace may well belong to an account.
                    return true;
                }
            });
    // The account engine even before anyone is known to be signed in: its cycles ask the stored session
    // first, and a workspace without one is never sent anywhere. The configuration's defaults are the
    // application's timings.
    session_ = std::make_shared<StoredSessionProvider>();
    syncEngine_ = SyncEngine::make(database_, std::make_shared<ClientSyncAPI>(apiClient_), session_,
                                   SyncEngine::Configuration{}, clock_);
    syncSignal_ = syncEngine_;
    handler_ = std::make_unique<MutationHandler>(database_, syncSignal_, clock_);
    store_ = std::make_unique<WorkspaceStore>(database_, calendar_, clock_, dayChanges_.get());
    std::weak_ptr<AppDatabase> weakDatabase = database_;
    store_->setSeriesMaterialiser([weakDatabase](const QDateTime& now, const Calendar& calendar) {
        if (const std::shared_ptr<AppDatabase> database = weakDatabase.lock())
            SeriesMaterialisation::materialiseSeries(*database, now, calendar);
    });
    notifications_ = std::make_unique<NotificationSettingsStore>(defaults_);
    remindersImportSettings_ = std::make_unique<RemindersImportSettingsStore>(defaults_);
    calendarSettings_ = std::make_unique<CalendarSettingsStore>(defaults_);
    makeIntegrations(locations);
}

void AppServices::makeAttachmentsFolder(const Locations& locations) {
    if (options_.ephemeral || openError_) {
        // A unique folder only this user can enter, never a fixed name in the shared temporary folder.
        privateAttachments_ = std::make_unique<QTemporaryDir>();
        attachmentsFolder_ = privateAttachments_->path();
        if (!privateAttachments_->isValid())
            attachmentsFolderError_ = attachmentsFolder_.isEmpty() ? QDir::tempPath() : attachmentsFolder_;
        return;
    }
    const WorkspaceFolders folders(locations.dataRoot);
    try {
        attachmentsFolder_ = folders.attachmentsPath(database_->environment());
    } catch (const WorkspaceFolderError& error) {
        qCCritical(appLog, "Could not make the attachments folder %s", qUtf8Printable(error.path()));
        attachmentsFolder_ = error.path();
        attachmentsFolderError_ = error.path();
    }
}

std::optional<QString> AppServices::openGroupContainer(const Locations& locations) {
    const QString productFolder =
        QDir(locations.dataRoot).filePath(QString::fromLatin1(WorkspaceFolders::productFolderName));
    return AppGroupContainer::open(AppGroupContainer::pathIn(productFolder));
}

void AppServices::makeIntegrations(const Locations& locations) {
    const QString environment = toRaw(database_->environment());
    groupIdentifier_ = WidgetSnapshotFile::groupIdentifier(std::nullopt);
    const QString productFolder =
        QDir(locations.dataRoot).filePath(QString::fromLatin1(WorkspaceFolders::productFolderName));
    makeAttachmentsFolder(locations);
    reminderSource_ = std::make_shared<FolderReminderSource>(
        QDir(productFolder).filePath(QStringLiteral("reminders")), calendar_, clock_);
    reminderImport_ = std::make_unique<ReminderImportCoordinator>(
        reminderSource_, *remindersImportSettings_,
        [this](const CaptureRequest& request, const CaptureImportExtras& extras) {
            // A reminder imported into the stand-in workspace would leave its list and be gone at quit:
            // the run stops as on a workspace that takes no writes, and every reminder waits in its list.
            if (openFailureReason_)
                throw MutationError(MutationError::ReadOnly{});
            return handler_->importCapture(request, extras, *store_);
        },
        clock_, calendar_);
    if (!options_.ephemeral) {
        const QString calendars = QDir(productFolder).filePath(QStringLiteral("calendars"));
        // Made at once, so calendar files put there later are seen.
        QDir().mkpath(calendars);
        calendarSource_ = std::make_shared<FolderCalendarSource>(calendars, calendar_);
    }
    // While the workspace is not open, the shared folder is left alone: its queued captures and
    // check-offs wait for a run that can keep them, and the widgets keep the last snapshot of the real
    // workspace instead of one of the empty stand-in. Nor is the notification schedule beside the
    // workspace reconciled against a workspace without reminders.
    if (!options_.ephemeral && !openFailureReason_) {
        groupContainer_ = openGroupContainer(locations);
        removeLeftovers(QDir(productFolder).filePath(environment));
        if (const std::optional<CaptureQueue> queue = CaptureQueue::inContainer(groupContainer_))
            captureImport_ =
                std::make_unique<CaptureQueueImport>(*queue, [this](const CaptureRequest& request) {
                    return handler_->importCapture(request, CaptureImportExtras::none(), *store_);
                });
        // The schedule lives with the environment's workspace: identifiers name the environment anyway.
        const QString schedulePath =
            QDir(QDir(productFolder).filePath(environment))
                .filePath(QString::fromLatin1(WorkspaceFolders::notificationScheduleFileName));
        notificationCenter_ = std::make_unique<SystemNotificationCenter>(
            schedulePath, clock_, std::make_unique<DesktopNotifications>(QDBusConnection::sessionBus()));
        notificationScheduler_ = std::make_unique<NotificationScheduler>(
            *store_, *notifications_, *notificationCenter_, environment, clock_, calendar_,
            [this](const ID<Reminder>& id) { markReminderSent(id); });
    }
    std::optional<WidgetEventFeed> events;
    if (calendarSource_)
        events.emplace(calendarSource_, *calendarSettings_);
    widgetSnapshotWriter_ = std::make_unique<WidgetSnapshotWriter>(*store_, environment, clock_, calendar_,
                                                                   WidgetSnapshotFile::path(groupContainer_),
                                                                   groupIdentifier_, std::move(events));
}

void AppServices::removeLeftovers(const QString& workspaceFolder) const {
    // A write cut short by a kill leaves its temporary file; one a minute old is no write still going.
    // Only those of the files the program writes, where it writes them: a name of the same form beside
    // them may be the user's own.
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    int removed = 0;
    if (groupContainer_) {
        const QDir group(*groupContainer_);
        const QStringList signalNames{WidgetSnapshotFile::reloadSignalName(groupIdentifier_),
                                      WidgetActionQueue::signalName(groupIdentifier_)};
        const QString snapshot = *WidgetSnapshotFile::path(groupContainer_);
        const std::vector<AppGroupContainer::WrittenFiles> written{
            {QString(), [&](const QString& name) { return signalNames.contains(name); }},
            {group.relativeFilePath(QFileInfo(snapshot).path()),
             [&](const QString& name) { return name == QFileInfo(snapshot).fileName(); }},
            {group.relativeFilePath(WidgetActionQueue::inContainer(groupContainer_)->queueDirectory()),
             WidgetCompletionRequest::isFileName},
            {group.relativeFilePath(CaptureQueue::inContainer(groupContainer_)->queueDirectory()),
             CaptureQueue::isEntryName},
        };
        removed += AppGroupContainer::removeLeftovers(*groupContainer_, stale, written);
    }
    const QStringList beside{
        QFileInfo(CleanShutdownMark::notePath(QString::fromLatin1(WorkspaceFolders::databaseFileName)))
            .fileName(),
        QString::fromLatin1(WorkspaceFolders::notificationScheduleFileName),
        QString::fromLatin1(WorkspaceFolders::automationAnswersFileName)};
    try {
        if (const std::optional<OwnFolder> folder = OwnFolder::open(workspaceFolder))
            removed += AtomicFile::removeLeftovers(
                *folder, stale, [&](const QString& name) { return beside.contains(name); });
    } catch (const SharedFileError& error) {
        qCWarning(appLog, "Left the temporary files beside the workspace: %s", error.what());
    }
    if (removed > 0)
        qCInfo(appLog, "Removed %d temporary files of writes cut short", removed);
}

void AppServices::markReminderSent(const ID<Reminder>& id) {
    // Delivery is no edit of the user's: it leaves no undo step.
    UndoManager* undo = handler_->undoManager();
    handler_->setUndoManager(nullptr);
    try {
        handler_->apply(Mutation::MarkReminderSent{id});
    } catch (const std::exception& error) {
        qCWarning(lcNotifications, "Could not mark reminder %s sent: %s", qUtf8Printable(id.rawValue),
                  error.what());
    }
    handler_->setUndoManager(undo);
}

AppServices::~AppServices() {
    if (store_)
        store_->stop();
}

void AppServices::start() {
    store_->start();
    dayChanges_->start();
    // The snapshot the read model just loaded is what the notifications and the widget file start from.
    if (notificationScheduler_)
        notificationScheduler_->start();
    widgetSnapshotWriter_->start();
    if (!options_.ephemeral) {
        // Timers count time awake only: after a resume the day and the waiting notifications look again.
        wake_ = std::make_unique<SystemWake>(QDBusConnection::systemBus());
        if (!wake_->isAvailable())
            qCInfo(lcNotifications, "Wake from sleep not followed: %s",
                   qUtf8Printable(wake_->unavailableReason()));
        connect(wake_.get(), &SystemWake::woke, dayChanges_.get(), &DayChangeNotifier::notifyDayChanged);
        if (notificationCenter_)
            connect(wake_.get(), &SystemWake::woke, notificationCenter_.get(),
                    &SystemNotificationCenter::deliverDue);
        const SearchIndex searchIndex;
        if (!searchIndex.isAvailable())
            qCDebug(lcSearchProvider, "Search index unavailable: %s",
                    qUtf8Printable(searchIndex.unavailableReason()));
    }
}

QCoro::Task<> AppServices::stopAndWait() {
    // A copy: the services may be gone by the time the engine has stopped.
    const std::shared_ptr<SyncEngine> engine = syncEngine_;
    co_await engine->stopAndWait();
}

void AppServices::connectTokenProvider(std::function<void()> completion) {
    loadSession(std::move(completion));
}

QCoro::Task<> AppServices::loadSession(std::function<void()> completion) {
    const QPointer<AppServices> self(this);
    std::shared_ptr<AuthService> auth =
        co_await AuthService::make(apiClient_, credentials_, database_->environment(), clock_);
    if (!self)
        co_return;
    apiClient_->setTokenProvider(auth.get());
    session_->setAuth(auth);
    // Sync may begin only now, so its first request already carries the stored session's token.
    if (completion)
        completion();
}

} // namespace vorlenk

#include "moc_AppServices.cpp"
