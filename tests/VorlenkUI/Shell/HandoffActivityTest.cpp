/*
 * Checks both directions of Handoff. Going out, the navigation's state is turned into a route and
 * the route into an activity; coming in, an activity is turned back into a request to open a
 * place. The first test joins the two by reading back each activity it made, and the second feeds
 * in activities that are foreign or malformed and checks what is logged.
 */
#include "VorlenkUI/Shell/HandoffActivity.h"

#include "ShellFixture.h"
#include "support/LogCapture.h"

namespace vorlenk::test {
namespace {

class HandoffActivityTest : public ShellFixture {};

TEST_F(HandoffActivityTest, AWindowAdvertisesTheTaskListProjectAreaOrLogbookItShows) {
    const ID<Project> gone("6b0f4c1e-0000-4000-8000-0000000000ff");
    const struct {
        const char* name;
        AppView view;
        std::optional<SidebarItem> item;
        // An open task goes before the list around it as long as the store has it. With dig open
        // in the garden project the route is the task; with an id the store does not know, it
        // falls back to Today.
        std::optional<ID<TaskItem>> expanded;
        // Empty where nothing is advertised: for a project that is gone, and for views other than
        // the lists and the Logbook.
        std::optional<HandoffRoute> route;
    } cases[] = {
        {"Inbox",
         AppView::lists,
         SidebarItem::list(GtdList::inbox),
         {},
         HandoffRoute{OpenRequest::list(GtdList::inbox), "Inbox"}},
        {"Today",
         AppView::lists,
         SidebarItem::list(GtdList::today),
         {},
         HandoffRoute{OpenRequest::list(GtdList::today), "Today"}},
        {"a project",
         AppView::lists,
         SidebarItem::project(garden),
         {},
         HandoffRoute{OpenRequest::project(garden), "Garden"}},
        {"an area",
         AppView::lists,
         SidebarItem::area(home),
         {},
         HandoffRoute{OpenRequest::area(home), "Home"}},
        {"a project that is gone", AppView::lists, SidebarItem::project(gone), {}, std::nullopt},
        {"an open task", AppView::lists, SidebarItem::project(garden), dig,
         HandoffRoute{OpenRequest::task(dig), "Dig the beds"}},
        {"an open task that is gone", AppView::lists, SidebarItem::list(GtdList::today),
         ID<TaskItem>("6b0f4c1e-0000-4000-8000-0000000000fe"),
         HandoffRoute{OpenRequest::list(GtdList::today), "Today"}},
        {"Logbook", AppView::logbook, {}, {}, HandoffRoute{OpenRequest::logbook(), "Logbook"}},
        {"Forecast, though it has a link", AppView::forecast, {}, {}, std::nullopt},
        {"Tags", AppView::tags, {}, {}, std::nullopt},
        {"Review", AppView::review, {}, {}, std::nullopt},
        {"Collections", AppView::collections, {}, {}, std::nullopt},
        {"Trash", AppView::trash, {}, {}, std::nullopt},
    };
    NavigationStore& navigation = stores->navigation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.show(c.view);
        if (c.item)
            navigation.select(*c.item);
        // Set in every case, also to nothing, because the cases share one navigation: a task left
        // open by an earlier case could otherwise take the place of the list expected here.
        navigation.setExpandedTaskId(c.expanded);
        const std::optional<HandoffRoute> route = HandoffPublishing::route(navigation, navigation, store);
        EXPECT_EQ(route, c.route);
        const std::optional<UserActivity> activity = HandoffPublishing::activity(route);
        // Route and activity are there together or not at all. The assertion also guards the lines
        // below, which read the expected route once there is an activity.
        ASSERT_EQ(activity.has_value(), c.route.has_value());
        if (!activity)
            continue;
        EXPECT_EQ(activity->type, QStringLiteral("app.vorlenk.activity.open"));
        EXPECT_EQ(activity->title, c.route->title);
        // The whole map is compared, so the route's text must be the only entry. It is the part
        // that the receiving side reads.
        EXPECT_EQ(activity->userInfo, (QVariantMap{{"route", c.route->request.text()}}));
        EXPECT_TRUE(activity->eligibleForHandoff);
        // The activity is meant for Handoff alone and must stay out of search and public indexing.
        EXPECT_FALSE(activity->eligibleForSearch);
        EXPECT_FALSE(activity->eligibleForPublicIndexing);
        // What a window advertises opens the same place where it is continued.
        EXPECT_EQ(HandoffActivity::request(*activity), c.route->request);
    }
}

TEST_F(HandoffActivityTest, OnlyAnActivityOfOurTypeWithADeepLinkOpensAPlace) {
    const QString type = HandoffActivity::type();
    // The rows with another type or another key carry this same valid link, so only the type or
    // the key can be the reason they are refused.
    const QString project = OpenRequest::project(garden).text();
    const struct {
        const char* name;
        UserActivity activity;
        // A link to add a task has the app's own scheme but names no place to open, so it gives no
        // request, just like a web address.
        std::optional<OpenRequest> request;
        // An activity of another type is passed over in silence. One of our type that holds no
        // usable route leaves a message.
        bool logged;
    } cases[] = {
        {"a project's route", {type, "Garden", {{"route", project}}}, OpenRequest::project(garden), false},
        {"the Logbook", {type, "", {{"route", "vorlenk://open/logbook"}}}, OpenRequest::logbook(), false},
        {"another type", {"org.example.browse", "", {{"route", project}}}, std::nullopt, false},
        {"no user information", {type}, std::nullopt, true},
        {"no route", {type, "", {{"place", project}}}, std::nullopt, true},
        {"a route that is no text", {type, "", {{"route", 42}}}, std::nullopt, true},
        {"a route that is no deep link", {type, "", {{"route", "https://example.com/"}}}, std::nullopt, true},
        {"a deep link of another host", {type, "", {{"route", "vorlenk://add?title=x"}}}, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the counts below cover one activity only.
        LogCapture log;
        EXPECT_EQ(HandoffActivity::request(c.activity), c.request);
        EXPECT_EQ(log.containing(QStringLiteral("Ignored Handoff activity without a route: ")).size(),
                  c.logged ? 1 : 0);
        if (c.logged) {
            // The message must also carry its logging category, and nothing else may be logged
            // under that category for the same activity.
            EXPECT_TRUE(log.containing(QStringLiteral("vorlenk.handoff: ")).size() == 1);
        }
    }
}

} // namespace
} // namespace vorlenk::test
