#include "VorlenkCore/DeepLinks/OpenRequest.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QString uuid = QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301");

} // namespace

TEST(OpenRequestTest, WritesLinksThatReadBack) {
    struct Case {
        OpenRequest request;
        QString text;
    };
    // The words in a link can differ from the enumerator names: waitingFor is written as
    // "waiting". Logbook and forecast are requests of their own and have no list part.
    const std::vector<Case> cases = {
        {OpenRequest::task(ID<TaskItem>(uuid)), "vorlenk://open/task/" + uuid},
        {OpenRequest::project(ID<Project>(uuid)), "vorlenk://open/project/" + uuid},
        {OpenRequest::area(ID<Area>(uuid)), "vorlenk://open/area/" + uuid},
        {OpenRequest::list(GtdList::inbox), "vorlenk://open/list/inbox"},
        {OpenRequest::list(GtdList::today), "vorlenk://open/list/today"},
        {OpenRequest::list(GtdList::upcoming), "vorlenk://open/list/upcoming"},
        {OpenRequest::list(GtdList::anytime), "vorlenk://open/list/anytime"},
        {OpenRequest::list(GtdList::someday), "vorlenk://open/list/someday"},
        {OpenRequest::list(GtdList::waitingFor), "vorlenk://open/list/waiting"},
        {OpenRequest::list(GtdList::delegated), "vorlenk://open/list/delegated"},
        {OpenRequest::logbook(), "vorlenk://open/logbook"},
        {OpenRequest::forecast(), "vorlenk://open/forecast"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request.text(), c.text);
        EXPECT_EQ(c.request.url().toString(), c.text);
        // Both forms of parse, from a URL and from text, must return the request that was written.
        EXPECT_EQ(OpenRequest::parse(c.request.url()), c.request) << c.text.toStdString();
        EXPECT_EQ(OpenRequest::parse(c.text), c.request) << c.text.toStdString();
        EXPECT_EQ(qHash(*OpenRequest::parse(c.text)), qHash(c.request));
    }
}

TEST(OpenRequestTest, ReadsVariantsOfTheSameLink) {
    const OpenRequest task = OpenRequest::task(ID<TaskItem>(uuid));
    struct Case {
        QString text;
        std::optional<OpenRequest> request;
    };
    // Scheme, host and path words match in any case, and an upper-case UUID equals the lower-case
    // one. Empty path parts are skipped, and query and fragment are ignored. Logbook is also read
    // as a list name, although it is written with the shorter path.
    const std::vector<Case> cases = {
        {"VORLENK://OPEN/TASK/" + uuid.toUpper(), task},
        {"vorlenk://open/task/" + uuid + "/", task},
        {"vorlenk://open//task//" + uuid, task},
        {"vorlenk://open/task/" + uuid + "?x=1#frag", task},
        {"vorlenk://open/list/logbook", OpenRequest::logbook()},
        {"vorlenk://open/list/ToDay", OpenRequest::list(GtdList::today)},
        {"vorlenk://open/Forecast", OpenRequest::forecast()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenRequest::parse(c.text), c.request) << c.text.toStdString();
    }
}

TEST(OpenRequestTest, RefusesEverythingElse) {
    const QStringList refused = {
        "vorlenk://open/logbook/extra",
        "vorlenk://open/task",
        "vorlenk://open/",
        "vorlenk://open",
        "vorlenk://open/list/scheduled",
        "vorlenk://open/list/someday_maybe",
        "vorlenk://open/list/waiting_for",
        "vorlenk://open/list/trash",
        "vorlenk://open/task/not-a-uuid",
        "vorlenk://open/task/{" + uuid + "}",
        "vorlenk://open/task/" + QString(uuid).remove('-'),
        "vorlenk://open/tag/" + uuid,
        "vorlenk://open/task/" + uuid + "/more",
        "other://open/task/" + uuid,
        "vorlenk://add/task/" + uuid,
        "vorlenk://add?title=Milk",
        "vorlenk:open/task/" + uuid,
        "vorlenk:///task/" + uuid,
        "",
        "not a url at all",
        "vorlenk://open/list/%00",
    };
    for (const QString& text : refused) {
        EXPECT_EQ(OpenRequest::parse(text), std::nullopt) << text.toStdString();
    }
    // An identifier that is no UUID can be written but does not read back.
    EXPECT_EQ(OpenRequest::parse(OpenRequest::task(ID<TaskItem>("abc")).url()), std::nullopt);
}

TEST(OpenRequestTest, SpotlightItemsOpenTasksAndProjectsOnly) {
    struct Case {
        QString identifier;
        std::optional<OpenRequest> request;
    };
    // The text up to the first colon is the kind, in exact case, and all after it is the
    // identifier, so task:a:b gives a:b. An empty identifier or a missing colon gives nothing, and
    // areas are refused here although links can open them.
    const std::vector<Case> cases = {
        {"task:ABC", OpenRequest::task(ID<TaskItem>("ABC"))},
        {"project:" + uuid, OpenRequest::project(ID<Project>(uuid))},
        {"task:a:b", OpenRequest::task(ID<TaskItem>("a:b"))},
        {"area:" + uuid, std::nullopt},
        {"logged:" + uuid, std::nullopt},
        {"trashed-project:" + uuid, std::nullopt},
        {"task:", std::nullopt},
        {"task", std::nullopt},
        {"Task:abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OpenRequest::fromSpotlightItem(c.identifier), c.request) << c.identifier.toStdString();
    }
}
