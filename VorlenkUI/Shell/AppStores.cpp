#include "VorlenkUI/Shell/AppStores.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Model/UiText.h"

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
      notifications_(services.notifications), defaults_(std::move(services.defaults)),
      actions_(store_, navigation_, handler_, handler_, services.calendar, services.clock) {
    handler_.setUndoManager(&undoManager_);
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this,
            [this] { navigation_.forgetMissing(store_.snapshot()); });
}

AppStores::~AppStores() {
    if (handler_.undoManager() == &undoManager_)
        handler_.setUndoManager(nullptr);
}

AppStores::URLOutcome AppStores::handleURL(const QUrl& url, const CapturePresenter& presentCapture,
                                           const Activator& activate) {
    const std::optional<URLCaptureRequest> request =
        URLCaptureRequest::parse(url, store_.captureTargets(), store_.today(), actions_.calendar());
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
        const CaptureOutcome outcome = actions_.createTask(request->parse(), destination, actionName);
        if (!outcome.createdId) {
            qCInfo(appLog, "URL created nothing: %s", qUtf8Printable(loggableAddress(url)));
            return {URLOutcome::CreatedNothing{}};
        }
        actions_.showUndoToast(uiText("toast.addedFromLink", "Added from a link"));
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
    std::visit(Overloaded{
                   [&](const OpenRequest::Task& task) { openTask(task.id); },
                   [&](const OpenRequest::ProjectPlace& project) {
                       navigation_.show(AppView::lists);
                       navigation_.select(SidebarItem::project(project.id));
                   },
                   [&](const OpenRequest::AreaPlace& area) {
                       navigation_.show(AppView::lists);
                       navigation_.select(SidebarItem::area(area.id));
                   },
                   [&](const OpenRequest::List& list) { navigation_.showList(list.list); },
                   [&](const OpenRequest::Logbook&) { navigation_.show(AppView::logbook); },
                   [&](const OpenRequest::Forecast&) { navigation_.show(AppView::forecast); },
               },
               request.value);
}

void AppStores::openTask(const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = store_.task(id);
    if (!task) {
        qCInfo(appLog, "Open: task not found %s", qUtf8Printable(id.rawValue));
        return;
    }
    navigation_.show(AppView::lists);
    if (task->projectId) {
        navigation_.select(SidebarItem::project(*task->projectId));
    } else if (task->areaId) {
        navigation_.select(SidebarItem::area(*task->areaId));
    } else {
        GtdList shownIn = GtdList::inbox;
        for (GtdList list : allGtdLists) {
            const SnapshotTasks members = store_.tasksIn(list);
            if (std::ranges::any_of(members.items(),
                                    [&](const TaskItem* member) { return member->id == id; })) {
                shownIn = list;
                break;
            }
        }
        navigation_.select(SidebarItem::list(shownIn));
    }
    navigation_.setSelectedTaskIds({id});
}

} // namespace vorlenk
