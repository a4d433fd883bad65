/*
 * Translates between places in the app and Handoff activities, in both directions. For publishing,
 * route picks the place from the navigation state and looks up its current title in the store, and
 * activity wraps the result through fill. For receiving, request checks the type and parses the
 * deep link stored under the same key that fill writes. None of it keeps state, so each call
 * answers from its arguments alone.
 */
#include "VorlenkUI/Shell/HandoffActivity.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QDebug>
#include <QLoggingCategory>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(handoffLog, "vorlenk.handoff")

QString describe(const QVariantMap& userInfo) {
    QString text;
    // The temporary QDebug writes out its buffer when it is destroyed at the end of this
    // statement, so the text is complete on return.
    QDebug(&text).nospace() << userInfo;
    return text;
}

} // namespace

std::optional<OpenRequest> HandoffActivity::request(const UserActivity& activity) {
    if (activity.type != type())
        return std::nullopt;
    // A missing key gives an invalid variant, which fails the type test and ends in the log line,
    // just as a string that does not parse does.
    const QVariant route = activity.userInfo.value(routeKey());
    if (route.typeId() == QMetaType::QString)
        if (std::optional<OpenRequest> request = OpenRequest::parse(route.toString()))
            return request;
    qCInfo(handoffLog, "Ignored Handoff activity without a route: %s",
           qUtf8Printable(describe(activity.userInfo)));
    return std::nullopt;
}

std::optional<HandoffRoute> HandoffPublishing::route(const NavigationSelection& selection,
                                                     const EditorNavigation& editor,
                                                     const WorkspaceStore& store) {
    // Looked at before the view, so an open task wins whichever view is shown. If the store no
    // longer has the task, the choice falls through to the view.
    if (const std::optional<ID<TaskItem>> expanded = editor.expandedTaskId())
        if (const std::optional<TaskItem> task = store.task(*expanded))
            return HandoffRoute{OpenRequest::task(task->id), task->title};
    // Views that publish nothing are named rather than caught by a default, so a compiler can warn
    // when AppView gains a value.
    switch (selection.shownView()) {
    case AppView::lists: {
        const std::optional<SidebarItem> item = selection.currentItem();
        if (!item)
            return std::nullopt;
        // The item holds one kind at a time, so at most one of these matches. Ids are looked up
        // again in the store to get the present name.
        if (const GtdList* list = item->get<GtdList>())
            return HandoffRoute{OpenRequest::list(*list), GtdListAppearance::title(*list)};
        if (const ID<Project>* id = item->get<ID<Project>>())
            if (const std::optional<Project> project = store.project(*id))
                return HandoffRoute{OpenRequest::project(project->id), project->name};
        if (const ID<Area>* id = item->get<ID<Area>>())
            if (const std::optional<Area> area = store.area(*id))
                return HandoffRoute{OpenRequest::area(area->id), area->name};
        return std::nullopt;
    }
    case AppView::logbook:
        return HandoffRoute{OpenRequest::logbook(), AppViewLabels::title(AppView::logbook)};
    case AppView::tags:
    case AppView::forecast:
    case AppView::review:
    case AppView::collections:
    case AppView::trash:
        break;
    }
    return std::nullopt;
}

// Replaces the whole user information, dropping entries already there, and leaves the type alone:
// activity() sets that when it makes the object.
void HandoffPublishing::fill(UserActivity& activity, const HandoffRoute& route) {
    activity.title = route.title;
    // Fully encoded, the link is plain ASCII with spaces and other special characters
    // percent-escaped.
    activity.userInfo = {{HandoffActivity::routeKey(), route.request.url().toString(QUrl::FullyEncoded)}};
    activity.eligibleForHandoff = true;
    activity.eligibleForSearch = false;
    activity.eligibleForPublicIndexing = false;
}

std::optional<UserActivity> HandoffPublishing::activity(const std::optional<HandoffRoute>& route) {
    if (!route)
        return std::nullopt;
    UserActivity activity{HandoffActivity::type()};
    fill(activity, *route);
    return activity;
}

} // namespace vorlenk
