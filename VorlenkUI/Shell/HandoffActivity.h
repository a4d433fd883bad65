#pragma once

#include "Platform/Handoff/UserActivity.h"
#include "VorlenkCore/DeepLinks/OpenRequest.h"

#include <optional>

namespace vorlenk {

class EditorNavigation;
class NavigationSelection;
class WorkspaceStore;

// The activity a window publishes for the place it shows, and how a received one is read: the type is
// the product's reverse-DNS prefix followed by ".activity.open", and the user information holds the
// place's deep link under "route".
struct HandoffActivity {
    static QString productPrefix() { return QStringLiteral("app.vorlenk"); }
    static QString type() { return productPrefix() + QStringLiteral(".activity.open"); }
    static QString routeKey() { return QStringLiteral("route"); }

    // The request of an activity of this type whose route reads as a deep link; none for another type
    // (nothing logged) or for one without a usable route (logged, category "handoff").
    static std::optional<OpenRequest> request(const UserActivity& activity);
};

// What a window publishes: the place it shows and its title, or none, when the activity goes inactive.
struct HandoffRoute {
    OpenRequest request;
    QString title;

    bool operator==(const HandoffRoute&) const = default;
};

struct HandoffPublishing {
    // The task open in the inline editor; else, on the Lists view, the current list, project or area;
    // on the Logbook view the Logbook. Nothing for a project or area that is gone, tags, collections,
    // plans and the other views.
    static std::optional<HandoffRoute> route(const NavigationSelection& selection,
                                             const EditorNavigation& editor, const WorkspaceStore& store);
    // Writes the title, the route and the eligibility (continued elsewhere, never indexed) of the place.
    static void fill(UserActivity& activity, const HandoffRoute& route);
    // The activity published for the route, or none.
    static std::optional<UserActivity> activity(const std::optional<HandoffRoute>& route);
};

} // namespace vorlenk
