/*
 * Runs the follow-up templates menu against a local test server that keeps the template list in
 * memory. The menu loads the list, then starts a naming or a confirmation, and commitName or
 * perform sends the change and loads the list again. For a save or a replacement the form is read
 * at that last moment, through a callback into the fixture, so a test can still change it after
 * starting. Two flags make the server answer 500, one for the list and one for changes, to show
 * what the menu keeps when a request fails.
 */
#include "VorlenkUI/Popovers/FollowUpTemplatesMenu.h"

#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <mutex>

namespace vorlenk::test {
namespace {

// The menu over a template list kept by the test server on 127.0.0.1, which answers the four routes;
// the options form is a plain value the menu reads and replaces.
class TemplatesMenu : public ::testing::Test {
protected:
    // The client is built from server.baseUrl(), so server has to stay declared before client. The
    // manual clock starts at 09:00 UTC on 1 June 2024.
    TemplatesMenu()
        : client(std::make_shared<APIClient>(
              server.baseUrl(),
              std::make_shared<ManualClock>(QDateTime(QDate(2024, 6, 1), QTime(9, 0), QTimeZone::utc())),
              ClientIdentity::make("linux", "1.4.2", "debian", "12.0.0", "x86_64"),
              std::chrono::seconds(5))) {
        // The client gets a pointer to token. Members are destroyed in reverse order, so token has
        // to stay declared before client to outlive it.
        client->setTokenProvider(&token);
        server.route("GET", "task-option-templates", [this](const TestServer::Request&) {
            // The handlers take the mutex because they share the list with the test body, which
            // fills it through put.
            std::lock_guard lock(mutex);
            if (failList)
                return TestServer::Reply::json(500, JsonObject{});
            JsonArray list;
            // The action goes out just as it was stored, so put can also serve one that is no
            // valid action, such as a plain string.
            for (const auto& [id, name, action] : stored)
                list.append(JsonObject{{"id", id}, {"name", name}, {"action", action}});
            return TestServer::Reply::json(200, list);
        });
        server.route("POST", "task-option-templates", [this](const TestServer::Request& request) {
            std::lock_guard lock(mutex);
            if (failChanges)
                return TestServer::Reply::json(500, JsonObject{});
            JsonObject created = request.json();
            // The new id comes from the list size: with two templates kept, the next is tpl-3.
            // Tests that save a template give the others letter ids, so the two kinds do not
            // collide.
            created.insert(QStringLiteral("id"), "tpl-" + QString::number(stored.size() + 1));
            stored.push_back({created.value(QStringLiteral("id")).toString(),
                              created.value(QStringLiteral("name")).toString(),
                              created.value(QStringLiteral("action"))});
            return TestServer::Reply::json(201, created);
        });
        server.route("PATCH", "task-option-templates/[^/]+", [this](const TestServer::Request& request) {
            std::lock_guard lock(mutex);
            if (failChanges)
                return TestServer::Reply::json(500, JsonObject{});
            // Section 1 of the path, split at the slashes, is the id: task-option-templates/tpl-a
            // gives tpl-a.
            const QString id = request.path.section(u'/', 1);
            for (auto& [storedId, name, action] : stored)
                if (storedId == id) {
                    const JsonObject patch = request.json();
                    // Only keys present in the body change the entry, so a body with just a name
                    // leaves the action as it was.
                    if (patch.contains(QStringLiteral("name")))
                        name = patch.value(QStringLiteral("name")).toString();
                    if (patch.contains(QStringLiteral("action")))
                        action = patch.value(QStringLiteral("action"));
                    return TestServer::Reply::json(
                        200, JsonObject{{"id", storedId}, {"name", name}, {"action", action}});
                }
            return TestServer::Reply::json(404, JsonObject{});
        });
        server.route("DELETE", "task-option-templates/[^/]+", [this](const TestServer::Request& request) {
            std::lock_guard lock(mutex);
            if (failChanges)
                return TestServer::Reply::json(500, JsonObject{});
            const QString id = request.path.section(u'/', 1);
            // An id that is not in the list removes nothing and is still answered with 204.
            std::erase_if(stored, [&](const auto& entry) { return std::get<0>(entry) == id; });
            return TestServer::Reply{204, {}, {}};
        });
    }

    // The menu gets callbacks for the service and the form instead of values, so it sees the form
    // as it stands when it asks. With withService false the source gives nullopt, which is how the
    // menu learns that there is no account.
    std::unique_ptr<FollowUpTemplatesMenu> make(bool withService = true) {
        FollowUpTemplatesMenu::ServiceSource source;
        if (withService)
            source = [this] { return std::optional(FollowUpTemplateService(client)); };
        else
            source = [] { return std::optional<FollowUpTemplateService>(); };
        return std::make_unique<FollowUpTemplatesMenu>(
            source, [this] { return form; }, [this](const FollowUpForm& f) { form = f; });
    }
    void put(const char* id, const char* name, JsonValue action) {
        std::lock_guard lock(mutex);
        stored.push_back({QString::fromUtf8(id), QString::fromUtf8(name), std::move(action)});
    }
    QStringList names(const FollowUpTemplatesMenu& menu) {
        QStringList result;
        for (const FollowUpTemplate& t : menu.templates())
            result << t.name;
        return result;
    }

    TestServer server;
    FixedBearerToken token{QStringLiteral("token-1"), QStringLiteral("token-2")};
    std::shared_ptr<APIClient> client;
    std::mutex mutex;
    std::vector<std::tuple<QString, QString, JsonValue>> stored;
    bool failList = false;
    bool failChanges = false;
    FollowUpForm form = FollowUpForm::of(std::nullopt);
};

TEST_F(TemplatesMenu, WithoutAnAccountNothingIsDrawnAndNothingSent) {
    const auto menu = make(false);
    runTask(menu->load());
    EXPECT_FALSE(menu->available());
    // Even a complete naming run sends nothing without a service. The request check below covers
    // the load above as well.
    menu->startNew();
    menu->setName(QStringLiteral("Chase"));
    runTask(menu->commitName());
    EXPECT_TRUE(server.requests().empty());
}

// With no templates (none kept, or a list that failed) the menu holds only the note, the separator
// and "Save as new template"; with templates, each by name and the three submenus over them.
TEST_F(TemplatesMenu, TheEntriesFollowWhetherThereAreTemplates) {
    const QStringList empty{"No templates yet (off)", "—", "Save as new template"};
    const struct {
        const char* name;
        std::vector<const char*> kept;
        bool failing;
        QStringList outline;
    } cases[] = {
        {"none kept", {}, false, empty},
        {"the list failed", {"Chase"}, true, empty},
        {"two kept",
         {"Chase", "Call back"},
         false,
         {"Chase", "Call back", "—", "Save as new template", "> Update with this form", "  Chase",
          "  Call back", "> Rename", "  Chase", "  Call back", "> Delete template", "  Chase !",
          "  Call back !"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This block has to end before put is called, because put locks the same mutex and a
            // std::mutex must not be locked twice by one thread.
            std::lock_guard lock(mutex);
            stored.clear();
            failList = c.failing;
        }
        int n = 0;
        for (const char* kept : c.kept)
            put(QByteArray("tpl-").append(QByteArray::number(++n)).constData(), kept,
                JsonValue(JsonObject{}));
        // In the failing case the server does keep a template, so the empty menu there comes from
        // the failed list and not from an empty one.
        const auto menu = make();
        runTask(menu->load());
        EXPECT_EQ(menu->outline(), c.outline);
        // The view is handed the same rows, each named for the window tests and assistive technology.
        const QVariantList rows = menu->entryRows();
        // outline also lists what is inside the submenus, entryRows only the top level: with two
        // templates, 13 lines less three submenus of 2 lines each leave 7 rows. The empty menu has
        // 3 in both.
        ASSERT_EQ(rows.size(), c.outline.size() - (c.kept.empty() || c.failing ? 0 : 6));
        for (const QVariant& row : rows) {
            const QVariantMap entry = row.toMap();
            if (entry.value(QStringLiteral("kind")) != QStringLiteral("separator")) {
                EXPECT_FALSE(entry.value(QStringLiteral("objectName")).toString().isEmpty());
            }
        }
        // The note is only a note; Save as new template asks for a name.
        menu->choose(QStringLiteral("note"), QString());
        EXPECT_FALSE(menu->naming());
        menu->choose(QStringLiteral("saveNew"), QString());
        EXPECT_EQ(menu->namingKind(), QStringLiteral("new"));
    }
}

TEST_F(TemplatesMenu, ListsAppliesAndSavesTemplates) {
    CreateTaskAction chase;
    chase.title = QStringLiteral("Chase {title}");
    chase.gtd = FollowUpGtd::today;
    // Both templates are named Chase: duplicate names are listed side by side, and apply tells
    // them apart by id.
    put("tpl-a", "Chase", chase.json().toJsonValue());
    put("tpl-b", "Chase", JsonValue(QStringLiteral("not an action")));
    const auto menu = make();
    runTask(menu->load());
    EXPECT_TRUE(menu->available());
    EXPECT_EQ(names(*menu), (QStringList{QStringLiteral("Chase"), QStringLiteral("Chase")}));
    menu->apply(QStringLiteral("tpl-a"));
    EXPECT_EQ(form.title, QStringLiteral("Chase {title}"));
    EXPECT_EQ(form.gtd, FollowUpGtd::today);
    // An action that does not read fills the form with the default one.
    menu->apply(QStringLiteral("tpl-b"));
    EXPECT_EQ(form, FollowUpForm::of(std::nullopt));

    // A blank name cannot be saved; a long one is cut and trimmed; the form at Save is what is sent.
    menu->startNew();
    menu->setName(QStringLiteral("   "));
    EXPECT_FALSE(menu->canSaveName());
    // The two leading spaces do not count towards the limit: 120 x come out as 100, where cutting
    // before trimming would leave 98.
    menu->setName(QStringLiteral("  ") + QString(120, u'x') + QStringLiteral("  "));
    form.title = QStringLiteral("Sent at save");
    runTask(menu->commitName());
    EXPECT_FALSE(menu->naming());
    // These are the two templates put above and the new one, which the server added at the end.
    ASSERT_EQ(menu->templates().size(), 3u);
    EXPECT_EQ(menu->templates().back().name, QString(100, u'x'));
    EXPECT_EQ(menu->templates().back().createTaskAction().title, QStringLiteral("Sent at save"));
}

TEST_F(TemplatesMenu, RenameSendsOnlyTheNameAndReplaceOnlyTheAction) {
    CreateTaskAction chase;
    chase.title = QStringLiteral("Chase");
    put("tpl-a", "Chase", chase.json().toJsonValue());
    const auto menu = make();
    runTask(menu->load());
    menu->startRename(QStringLiteral("tpl-a"));
    EXPECT_EQ(menu->name(), QStringLiteral("Chase"));
    EXPECT_EQ(menu->namingTitle(), QStringLiteral("Rename"));
    // The name is left as startRename filled it in, and one PATCH is sent all the same.
    runTask(menu->commitName());
    const std::vector<TestServer::Request> renames =
        server.requests(QStringLiteral("PATCH"), QStringLiteral("task-option-templates/tpl-a"));
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_TRUE(renames[0].json().contains(QStringLiteral("name")));
    EXPECT_FALSE(renames[0].json().contains(QStringLiteral("action")));

    menu->startUpdate(QStringLiteral("tpl-a"));
    EXPECT_EQ(menu->confirmTitle(), QStringLiteral("Replace \u201cChase\u201d with this form?"));
    EXPECT_FALSE(menu->confirmIsDestructive());
    // Changed after startUpdate but before perform, so the title that is stored shows that the
    // form is read in perform.
    form.title = QStringLiteral("Replaced");
    runTask(menu->perform());
    const std::vector<TestServer::Request> updates =
        server.requests(QStringLiteral("PATCH"), QStringLiteral("task-option-templates/tpl-a"));
    // The server's record still holds the rename from above, so the replacement is the second
    // PATCH, at index 1.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_FALSE(updates[1].json().contains(QStringLiteral("name")));
    EXPECT_EQ(menu->templates().front().createTaskAction().title, QStringLiteral("Replaced"));
    EXPECT_EQ(menu->templates().front().name, QStringLiteral("Chase"));

    menu->startDelete(QStringLiteral("tpl-a"));
    EXPECT_TRUE(menu->confirmIsDestructive());
    EXPECT_EQ(menu->confirmTitle(), QStringLiteral("Delete \u201cChase\u201d?"));
    runTask(menu->perform());
    EXPECT_TRUE(menu->templates().empty());
}

TEST_F(TemplatesMenu, FailuresShowTheirFixedTextAndKeepTheList) {
    put("tpl-a", "Chase", JsonObject{{"type", "createTask"}});
    const auto menu = make();
    runTask(menu->load());
    failChanges = true;
    menu->startDelete(QStringLiteral("tpl-a"));
    // The server answers 500, so the template stays both on the server and in the menu, and the
    // failure is kept until dismissFailure clears it.
    runTask(menu->perform());
    EXPECT_EQ(menu->failure(), QStringLiteral("Couldn't delete the template"));
    EXPECT_EQ(menu->templates().size(), 1u);
    menu->dismissFailure();
    EXPECT_FALSE(menu->failure());
    // The change went through but the list that follows failed: still reported.
    failChanges = false;
    failList = true;
    menu->startNew();
    menu->setName(QStringLiteral("Later"));
    // The server now keeps two templates, but the menu could not load them and still shows the one
    // it had.
    runTask(menu->commitName());
    EXPECT_EQ(menu->failure(), QStringLiteral("Couldn't save the template"));
    EXPECT_EQ(menu->templates().size(), 1u);
    // A list that fails on appearing shows the empty menu.
    const auto fresh = make();
    // failList is still set, and this menu has no earlier list to keep, unlike the one above. It
    // counts as available all the same, because it has a service.
    runTask(fresh->load());
    EXPECT_TRUE(fresh->available());
    EXPECT_TRUE(fresh->templates().empty());
}

} // namespace
} // namespace vorlenk::test
