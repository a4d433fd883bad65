#include "VorlenkUI/Shell/AppStores.h"

#include "Platform/Desktop/DesktopMemoryMonitor.h"
#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"
#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkCore/Dates/DateFormatterCache.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/RevealCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RepeatEditor/RepeatSummary.h"
#include "VorlenkUI/RowParts/SeriesSummaryMemo.h"

#include <QLoggingCategory>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(appLog, "vorlenk.app")

// The part of a link that may be logged: never the query, which can hold the user's text.
QString loggableAddress(const QUrl& url) {
    return url.host(QUrl::FullyEncoded) + url.path(QUrl::FullyEncoded);
}

} // namespace

AppStores::AppStores(Services services, QObject* parent)
    : QObject(parent), store_(services.store), handler_(services.handler),
      notifications_(services.notifications), defaults_(std::move(services.defaults)), clock_(services.clock),
      navigation_(defaults_), keyboardScheme_(defaults_),
      actions_(store_, navigation_, handler_, handler_, services.calendar, services.clock),
      // A found logged task opens the Logbook at its row, selected.
      quickFind_(store_, actions_.reveal(), [this](const QSet<QString>& rows) { logbook_.revealRows(rows); }),
      logbook_(store_, navigation_, navigation_, navigation_),
      review_(store_, navigation_, navigation_, navigation_, actions_.selection()),
      tags_(store_, navigation_, navigation_, navigation_),
      tagShortcuts_(store_,
                    services.profileAPI ? services.profileAPI : std::make_shared<UnavailableProfileAPI>(),
                    defaults_, services.environment,
                    services.isSignedIn ? services.isSignedIn : std::function<bool()>([] { return false; })),
      forecast_(defaults_) {
    CalendarSettingsStore* calendarSettings = services.calendarSettings;
    if (!calendarSettings) {
        ownCalendarSettings_ = std::make_unique<CalendarSettingsStore>(defaults_);
        calendarSettings = ownCalendarSettings_.get();
    }
    calendar_ = std::make_unique<CalendarStore>(*calendarSettings, std::move(services.calendarSource),
                                                std::chrono::seconds(1));
    handler_.setUndoManager(&undoManager_);
    actions_.followUndoSteps(undoManager_);
    // Chips, badges and the editor's Repeat button say what the repeat editor's own sentence says.
    SeriesSummaryMemo::setMaker([](const TaskItem&, const RecurrenceRule& rule, const DayDate& today,
                                   const Calendar& calendar, const QLocale& locale) {
        return RepeatSummary::summary(RepeatPaneModel(rule, std::nullopt, today).summaryInputs(), calendar,
                                      locale);
    });
    // Folds follow the desktop's reduce motion setting as it is at each fold.
    navigation_.motion().setReducesMotion([] { return DisplayAccessibility::current().reduceMotion; });
    keyboardScheme_.applyLaunchArguments(LaunchArguments{services.arguments});
    actions_.setShowsDropDiagnostics(
        LaunchArguments{services.arguments}.contains(QStringLiteral("--drop-spike")));
    connect(&navigation_, &NavigationStore::visitDue, this, &AppStores::recordVisit);
    connect(&navigation_, &NavigationStore::placesForgotten, this, [this](const SidebarItem& item) {
        history_.remove([&](const NavigationPlace& place) { return place.item == item; });
    });
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, &AppStores::forgetMissing);
    if (services.database && !services.attachmentsFolder.isEmpty())
        makeAttachments(services);
    if (services.database && services.syncEngine) {
        const std::shared_ptr<const Clock> clock = clock_;
        account_ = std::make_unique<AccountStore>(services.database, services.syncEngine, services.auth,
                                                  [clock] { return clock->now(); });
        connect(&networkPath_, &NetworkPathStore::isSatisfiedChanged, account_.get(),
                [this] { account_->setOnline(networkPath_.isSatisfied()); });
        // The server's leader arrives whenever the account store asks: at its start, on becoming an account
        // workspace and each time the application comes to the front.
        account_->setTagShortcutRefresh([this] { tagShortcuts_.refresh(); });
        account_->setAttachments(attachments_.get());
    }
    // The restored place is where Back first returns to.
    recordVisit();
}

void AppStores::makeAttachments(Services& services) {
    // Without a usable folder the server's routes stay unused too: no download may write anywhere.
    std::shared_ptr<RemoteAttachmentAPI> api = services.attachmentAPI && !services.attachmentsFolderError
                                                   ? services.attachmentAPI
                                                   : std::make_shared<UnavailableAttachmentAPI>();
    const AttachmentByteStore bytes(services.attachmentsFolder);
    std::shared_ptr<AttachmentService> service =
        AttachmentService::make(services.database, bytes, std::move(api), clock_);
    auto cache = std::make_shared<AttachmentCache>(services.database, bytes);
    AttachmentCacheSettingsStore* settings = services.attachmentSettings;
    if (!settings) {
        ownAttachmentSettings_ = std::make_unique<AttachmentCacheSettingsStore>(defaults_);
        settings = ownAttachmentSettings_.get();
    }
    std::optional<QString> unavailable;
    if (services.attachmentsFolderError)
        unavailable = uiText("attachment.folderUnavailable",
                             "Attachments cannot be added: the folder “%1” could not be made.")
                          .arg(*services.attachmentsFolderError);
    attachments_ = std::make_unique<AttachmentsStore>(store_, std::move(service), std::move(cache), settings,
                                                      &networkPath_, std::move(services.preview),
                                                      std::move(unavailable));
    // A file that could not be attached where no strip shows its banner is told in the window's alert.
    QObject::connect(attachments_.get(), &AttachmentsStore::attachFailed, &actions_,
                     [this](const QString& message) { actions_.setLastError(message); });
}

AppStores::~AppStores() {
    if (attachments_)
        attachments_->service()->stop();
    if (handler_.undoManager() == &undoManager_)
        handler_.setUndoManager(nullptr);
}

AppStores::URLOutcome AppStores::handleURL(const QUrl& url, const CapturePresenter& presentCapture,
                                           const Activator& activate) {
    return handleURL(url.toString(QUrl::FullyEncoded), presentCapture, activate);
}

AppStores::URLOutcome AppStores::handleURL(const QString& text, const CapturePresenter& presentCapture,
                                           const Activator& activate) {
    const QUrl url(text);
    const std::optional<URLCaptureRequest> request =
        URLCaptureRequest::parse(text, store_.captureTargets(), store_.today(), actions_.calendar());
    if (request) {
        if (request->show || request->title.isEmpty()) {
            if (presentCapture)
                presentCapture(*request);
            return {URLOutcome::ShowedCapture{}};
        }
        const QString actionName = uiText("action.addToVorlenk", "Add to Vorlenk");
        CaptureDestination destination{request->location, request->box};
        if (!destination.location && !destination.box)
            destination.location = CaptureLocation::inbox();
        const quint64 before = actions_.newestUndoStep();
        const CaptureOutcome outcome =
            actions_.creation().createTask(request->parse(), destination, actionName);
        if (!outcome.createdId) {
            qCInfo(appLog, "URL created nothing: %s", qUtf8Printable(loggableAddress(url)));
            return {URLOutcome::CreatedNothing{}};
        }
        actions_.showUndoToast(uiText("toast.addedFromLink", "Added from a link"), before);
        return {URLOutcome::Created{*outcome.createdId}};
    }
    const std::optional<OpenRequest> link = OpenRequest::parse(url);
    if (!link) {
        qCInfo(appLog, "Ignored URL %s", qUtf8Printable(loggableAddress(url)));
        return {URLOutcome::Ignored{}};
    }
    if (activate)
        activate();
    open(*link);
    return {URLOutcome::Opened{*link}};
}

void AppStores::open(const OpenRequest& request) {
    // The command layer's opening by identifier: a task since logged opens in the Logbook, a missing
    // item is only logged.
    actions_.reveal().open(request);
}

void AppStores::purgeCaches() {
    actions_.pages().purgeListCaches();
    logbook_.forgetMemos();
    DateFormatterCache::clear();
}

void AppStores::observeMemoryWarnings(DesktopMemoryMonitor& monitor) {
    disconnect(memoryWarnings_);
    memoryWarnings_ = connect(&monitor, &DesktopMemoryMonitor::lowMemory, this, &AppStores::purgeCaches);
}

void AppStores::recordVisit() {
    history_.visit(navigation_.currentPlace());
}

void AppStores::goBack() {
    step(&NavigationHistory::goBack);
}

void AppStores::goForward() {
    step(&NavigationHistory::goForward);
}

void AppStores::step(std::optional<NavigationPlace> (NavigationHistory::*direction)()) {
    // Visiting the current place records nothing, so this only catches up with a pending visit.
    recordVisit();
    const std::optional<NavigationPlace> place = (history_.*direction)();
    if (!place)
        return;
    navigation_.show(place->view);
    if (navigation_.currentItem() != place->item)
        navigation_.select(place->item);
}

void AppStores::forgetMissing() {
    const WorkspaceSnapshot& snapshot = store_.snapshot();
    QSet<QString> present;
    for (const Project& project : snapshot.projects)
        present.insert(project.id.rawValue);
    for (const Tag& tag : snapshot.tags)
        present.insert(tag.id.rawValue);
    for (const TaskCollection& collection : snapshot.collections)
        present.insert(collection.id.rawValue);
    QSet<SidebarItem> named;
    for (const SidebarItem& item : navigation_.selections())
        named.insert(item);
    const auto nameAll = [&](const std::vector<NavigationPlace>& places) {
        for (const NavigationPlace& place : places)
            if (place.item)
                named.insert(*place.item);
    };
    nameAll(history_.back());
    nameAll(history_.forward());
    if (history_.current() && history_.current()->item)
        named.insert(*history_.current()->item);

    QSet<SidebarItem> missing;
    for (const SidebarItem& item : std::as_const(named)) {
        if (const auto* project = item.get<ID<Project>>(); project && !present.contains(project->rawValue))
            missing.insert(item);
        else if (const auto* tag = item.get<ID<Tag>>(); tag && !present.contains(tag->rawValue))
            missing.insert(item);
        else if (const auto* collection = item.get<ID<TaskCollection>>();
                 collection && !present.contains(collection->rawValue))
            missing.insert(item);
    }
    // An item forgotten before and still missing stays forgotten; one that came back (an undone
    // deletion) is forgotten again when it goes again.
    const QSet<SidebarItem> fresh = missing - forgotten_;
    forgotten_ = missing;
    const std::optional<SidebarItem> shown = navigation_.currentItem();
    for (const SidebarItem& item : fresh) {
        if (const auto* project = item.get<ID<Project>>())
            navigation_.forgetProject(*project);
        else if (const auto* tag = item.get<ID<Tag>>())
            navigation_.forgetTag(*tag);
        else if (const auto* collection = item.get<ID<TaskCollection>>())
            navigation_.forgetCollection(*collection);
    }
    // The page whose subject went goes back to where the user came from: the history's current place
    // is that page, or, while its visit still waits to be recorded, the place before it.
    if (!shown || !fresh.contains(*shown))
        return;
    const SidebarItem gone = *shown;
    const auto isGone = [&](const NavigationPlace& place) { return place.item == gone; };
    std::optional<NavigationPlace> place = history_.current();
    if (!place || isGone(*place))
        place = history_.goBack();
    if (!place || isGone(*place))
        place = NavigationPlace{AppView::lists, SidebarItem::list(GtdList::inbox)};
    navigation_.show(place->view);
    if (navigation_.currentItem() != place->item)
        navigation_.select(place->item);
    // Recorded now, so that the gone place, wherever the visit puts it, is dropped with the rest.
    recordVisit();
    history_.remove(isGone);
}

} // namespace vorlenk

#include "moc_AppStores.cpp"
