/*
 * Checks what the templates menu offers for an empty and for a filled template list, from the
 * server's reply to a click in a real window. The names a case puts in the fixture become the JSON
 * reply of a local route, which the menu reads through a service built on the shared client. A QML
 * button bound to that menu then opens it, and the test compares the popup's entries with the
 * case. The names must be set before the menu is made, and the list must have arrived before the
 * button is clicked.
 */
#include "PartWindow.h"
#include "VorlenkUI/Popovers/FollowUpTemplatesMenu.h"
#include "support/EventLoop.h"
#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TestServer.h"

#include <QTimeZone>
#include <mutex>

namespace vorlenk::test {
namespace {

// The templates button of the task options over a template list kept by the test server on 127.0.0.1,
// opened as a person opens it.
class FollowUpTemplatesWindow : public ::testing::Test {
protected:
    FollowUpTemplatesWindow()
        : client(std::make_shared<APIClient>(
              server.baseUrl(),
              std::make_shared<ManualClock>(QDateTime(QDate(2024, 6, 1), QTime(9, 0), QTimeZone::utc())),
              ClientIdentity::make("linux", "1.4.2", "debian", "12.0.0", "x86_64"),
              std::chrono::seconds(5))) {
        client->setTokenProvider(&token);
        // The handler reads the names at each request, so a case changes the reply just by
        // assigning them. The shared mutex lets a request see the old list or the new one, but no
        // half-written one.
        server.route("GET", "task-option-templates", [this](const TestServer::Request&) {
            std::lock_guard lock(mutex);
            JsonArray list;
            // "Chase" gets the id "tpl-chase", which the test later finds as
            // "options-template-tpl-chase".
            for (const QString& name : names)
                list.append(
                    JsonObject{{"id", "tpl-" + name.toLower()}, {"name", name}, {"action", JsonObject{}}});
            return TestServer::Reply::json(200, list);
        });
    }

    // Declared before the client, whose initializer already asks the server for its base URL;
    // members are built in declaration order.
    TestServer server;
    FixedBearerToken token{QStringLiteral("token-1"), QStringLiteral("token-2")};
    std::shared_ptr<APIClient> client;
    std::mutex mutex;
    QStringList names;
    FollowUpForm form = FollowUpForm::of(std::nullopt);
};

// With no templates the opened menu holds the note, the separator and Save as new template, and
// nothing else; with templates, each by name, then the separator, Save as new template and the three
// submenus. Save as new template asks for a name.
TEST_F(FollowUpTemplatesWindow, TheMenuHoldsOnlyWhatItsTemplatesAllow) {
    const struct {
        const char* name;
        QStringList kept;
        // With two templates: 2 names + 1 separator + 1 save entry + 3 submenus = 7.
        int entries;
        bool submenus;
    } cases[] = {
        {"no templates", {}, 3, false},
        {"two templates", {"Chase", "Call"}, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(mutex);
            names = c.kept;
        }
        // Declared before the window, so it is destroyed after it: the QML side holds only a plain
        // pointer to the menu.
        FollowUpTemplatesMenu menu([this] { return std::optional(FollowUpTemplateService(client)); },
                                   [this] { return form; }, [this](const FollowUpForm& f) { form = f; });
        PartWindow part(QStringLiteral(R"(
            required property QtObject templates
            FollowUpTemplatesButton { x: 20; y: 20; menu: window.templates }
            )"),
                        {{QStringLiteral("templates"), QVariant::fromValue<QObject*>(&menu)}}, false,
                        QSize(520, 360));
        ASSERT_TRUE(part.ok());
        // The list arrives over HTTP; opening sooner could count the entries before the template
        // rows exist.
        ASSERT_TRUE(
            waitUntil([&] { return menu.available() && menu.templates().size() == size_t(c.kept.size()); }));
        part.click(QStringLiteral("options-templates"));
        // A Qt Quick menu is a popup and not an item, hence the lookup as an object here and for
        // the submenus.
        QObject* opened = part.object(QStringLiteral("options-templates-menu"));
        ASSERT_NE(opened, nullptr);
        ASSERT_TRUE(waitUntil([&] { return opened->property("opened").toBool(); }));
        EXPECT_EQ(opened->property("count").toInt(), c.entries);
        EXPECT_EQ(opened->property("count").toInt(), menu.entryRows().size());
        QQuickItem* saveNew = part.item(QStringLiteral("options-template-save-new"));
        ASSERT_NE(saveNew, nullptr);
        EXPECT_TRUE(saveNew->isEnabled());
        if (c.submenus) {
            for (const char* submenu :
                 {"options-template-update", "options-template-rename", "options-template-delete"})
                EXPECT_NE(part.object(QString::fromLatin1(submenu)), nullptr) << submenu;
            EXPECT_NE(part.item(QStringLiteral("options-template-tpl-chase")), nullptr);
        } else {
            QQuickItem* note = part.item(QStringLiteral("options-template-empty"));
            ASSERT_NE(note, nullptr);
            EXPECT_FALSE(note->isEnabled());
            EXPECT_EQ(note->property("text").toString(), QStringLiteral("No templates yet"));
            // The submenus must not exist at all; a disabled one would fail here.
            for (const char* submenu :
                 {"options-template-update", "options-template-rename", "options-template-delete"})
                EXPECT_EQ(part.object(QString::fromLatin1(submenu)), nullptr) << submenu;
            part.screen(QStringLiteral("follow-up-templates-empty-light"));
        }
        part.click(saveNew);
        EXPECT_TRUE(waitUntil([&] { return menu.namingKind() == QStringLiteral("new"); }));
        menu.cancelNaming();
    }
}

} // namespace
} // namespace vorlenk::test
