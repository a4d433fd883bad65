#include "Platform/Notifications/DesktopNotifications.h"

#include "support/EventLoop.h"
#include "support/FakeNotificationService.h"
#include "support/PrivateSessionBus.h"

#include <QDBusArgument>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::test;

// Builds the message without sending it, so this test needs no bus. The arguments go by position,
// in the order the Notify method of the desktop notification interface sets.
TEST(DesktopNotificationsTest, TheNotifyCallCarriesOurNameAndTheClickAction) {
    const QDBusMessage message = DesktopNotifications::notifyMessage(
        QStringLiteral("Due today"), QStringLiteral("A, B"), DesktopNotifications::Body::markup);
    EXPECT_EQ(message.service(), QStringLiteral("org.freedesktop.Notifications"));
    EXPECT_EQ(message.path(), QStringLiteral("/org/freedesktop/Notifications"));
    EXPECT_EQ(message.member(), QStringLiteral("Notify"));
    const QList<QVariant> arguments = message.arguments();
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_EQ(arguments[0].toString(), QStringLiteral("Vorlenk"));
    // Zero means a new notification rather than the replacement of an earlier one.
    EXPECT_EQ(arguments[1].toUInt(), 0u);
    // The name the package installs the icon under.
    EXPECT_EQ(arguments[2].toString(), QStringLiteral("app.vorlenk.Vorlenk"));
    EXPECT_EQ(arguments[3].toString(), QStringLiteral("Due today"));
    EXPECT_EQ(arguments[4].toString(), QStringLiteral("A, B"));
    // Actions alternate key and label; "default" is the key for a click on the notification
    // itself.
    EXPECT_EQ(arguments[5].toStringList(), (QStringList{"default", "Open"}));
    // -1 leaves it to the service how long the notification stays.
    EXPECT_EQ(arguments[7].toInt(), -1);
}

class DesktopNotificationsBusTest : public ::testing::Test {
protected:
    // A skip or a fatal failure here keeps the test body from running, so each body can count on a
    // registered service.
    void SetUp() override {
        if (!bus.isAvailable())
            GTEST_SKIP() << "no dbus-daemon to run a private session bus";
        ASSERT_TRUE(service.registerOn(bus.connect(QStringLiteral("service"))));
    }

    // Declared before the service and therefore destroyed after it.
    PrivateSessionBus bus;
    FakeNotificationService service;
};

TEST_F(DesktopNotificationsBusTest, HandsOverAndHearsClicks) {
    DesktopNotifications desktop(bus.connect(QStringLiteral("client")));
    std::optional<DesktopNotifications::Outcome> outcome;
    desktop.show(QStringLiteral("Call Ann"), QStringLiteral("Reminder"),
                 QStringLiteral("vorlenk://open/task/x"),
                 [&](const DesktopNotifications::Outcome& o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(outcome->shown);
    ASSERT_EQ(service.shown.size(), 1u);
    EXPECT_EQ(service.shown[0].summary, QStringLiteral("Call Ann"));
    // The desktop file's id, which the launcher is installed under.
    EXPECT_EQ(service.shown[0].hints.value(QStringLiteral("desktop-entry")).toString(),
              QStringLiteral("app.vorlenk.Vorlenk"));

    QString opened;
    QObject::connect(&desktop, &DesktopNotifications::activated, [&](const QString& link) { opened = link; });
    // Only one notification was shown, so 99 belongs to none; the click on 1 is the one that must
    // bring its link back.
    service.click(99);
    service.click(1);
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_EQ(opened, QStringLiteral("vorlenk://open/task/x"));
}

// The service shows what the person wrote: a body it reads as markup is escaped, one it reads as text
// goes as it is, and the summary is text either way.
TEST_F(DesktopNotificationsBusTest, TheBodyShowsAsWrittenWhetherOrNotTheServiceReadsMarkup) {
    struct Case {
        QString summary;
        QString body;
        QString escaped;
    };
    // The last row already holds &amp; as the person typed it. Escaping must turn it into
    // &amp;amp; so that it shows as typed, while the quotes stay as they are.
    const std::vector<Case> cases{
        {QStringLiteral("Reminder <b>1</b>"), QStringLiteral("Roses <b>now</b> & then"),
         QStringLiteral("Roses &lt;b&gt;now&lt;/b&gt; &amp; then")},
        {QStringLiteral("Due today"), QStringLiteral("Submit timesheet <today> & go"),
         QStringLiteral("Submit timesheet &lt;today&gt; &amp; go")},
        {QStringLiteral("Pulled & <i>kept</i>"),
         QStringLiteral("<img src=\"http://127.0.0.1:9/p.png\"/> &amp; \"quoted\""),
         QStringLiteral("&lt;img src=\"http://127.0.0.1:9/p.png\"/&gt; &amp;amp; \"quoted\"")},
    };
    for (const bool markup : {true, false}) {
        service.capabilities = markup ? QStringList{QStringLiteral("actions"), QStringLiteral("body-markup")}
                                      : QStringList{QStringLiteral("actions"), QStringLiteral("body")};
        // Both rounds use the same service, and the checks below go by index from zero.
        service.shown.clear();
        // A new object on its own connection for each round, as the service's capabilities have
        // just changed.
        DesktopNotifications desktop(
            bus.connect(markup ? QStringLiteral("markup") : QStringLiteral("plain")));
        int answered = 0;
        // All are requested without waiting in between, so they must also reach the service in the
        // order they were asked for.
        for (const Case& c : cases)
            desktop.show(c.summary, c.body, QString(), [&](const DesktopNotifications::Outcome& o) {
                EXPECT_TRUE(o.shown) << o.error.toStdString();
                ++answered;
            });
        ASSERT_TRUE(waitUntil([&] { return answered == int(cases.size()); }));
        ASSERT_EQ(service.shown.size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].body.toStdString() + (markup ? " (markup)" : " (plain)"));
            // Compared with the unescaped summary in both rounds, tags and all.
            EXPECT_EQ(service.shown[i].summary.toStdString(), cases[i].summary.toStdString());
            EXPECT_EQ(service.shown[i].body.toStdString(),
                      (markup ? cases[i].escaped : cases[i].body).toStdString());
        }
    }
}

TEST_F(DesktopNotificationsBusTest, ARefusalIsNoHandOver) {
    service.refuse = true;
    DesktopNotifications desktop(bus.connect(QStringLiteral("client")));
    std::optional<DesktopNotifications::Outcome> outcome;
    desktop.show(QStringLiteral("T"), QStringLiteral("B"), QString(),
                 [&](const DesktopNotifications::Outcome& o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->shown);
    // The reason given by the service reaches the caller.
    EXPECT_EQ(outcome->error, QStringLiteral("notifications are off"));
}

// Stays outside the fixture, which would register a service. With nobody to answer, the callback
// must still be called, or the wait below fails.
TEST(DesktopNotificationsNoServiceTest, NoServiceIsNoHandOver) {
    PrivateSessionBus bus;
    if (!bus.isAvailable())
        GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    DesktopNotifications desktop(bus.connect(QStringLiteral("lonely")));
    std::optional<DesktopNotifications::Outcome> outcome;
    desktop.show(QStringLiteral("T"), QStringLiteral("B"), QString(),
                 [&](const DesktopNotifications::Outcome& o) { outcome = o; });
    ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->shown);
}
