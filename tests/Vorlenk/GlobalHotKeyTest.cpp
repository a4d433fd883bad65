#include "Vorlenk/HotKeys/GlobalHotKey.h"

#include "Vorlenk/DesktopGrabber.h"
#include "Vorlenk/HotKeys/HotKeyRecording.h"
#include "Vorlenk/HotKeys/PortalHotKeyGrabber.h"
#include "Vorlenk/HotKeys/X11HotKeyGrabber.h"
#include "support/EventLoop.h"
#include "support/FakeGlobalShortcutsPortal.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

namespace vorlenk::test {
namespace {

// A portal that takes every call and answers none until told, as one that is slow to start or stuck does.
// It runs on a thread of its own, as the real portal is a process of its own.
class UnansweringPortal : public QDBusVirtualObject {
public:
    ~UnansweringPortal() override {
        thread_.quit();
        thread_.wait();
    }

    bool registerOn(QDBusConnection bus) {
        bus_ = bus;
        thread_.start();
        moveToThread(&thread_);
        return bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
               bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this);
    }
    // The members called so far, in order.
    QStringList calls() const {
        const std::lock_guard lock(mutex_);
        QStringList names;
        for (const QDBusMessage& call : held_)
            names << call.member();
        return names;
    }
    // Answers the version queries held so far: version 1.
    void answerVersion() {
        const std::lock_guard lock(mutex_);
        for (const QDBusMessage& call : held_)
            if (call.member() == QStringLiteral("Get"))
                bus_.send(call.createReply(QVariant::fromValue(QDBusVariant(QVariant(1u)))));
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const std::lock_guard lock(mutex_);
        held_.push_back(message);
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    QDBusConnection bus_{QString()};
    QThread thread_;
    mutable std::mutex mutex_;
    std::vector<QDBusMessage> held_;
};

class GlobalHotKeyTest : public ::testing::Test {
public:
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    DesktopGrabber::State desktop;

    std::unique_ptr<GlobalHotKey> make() {
        return std::make_unique<GlobalHotKey>(defaults, std::make_unique<DesktopGrabber>(desktop));
    }
};

TEST_F(GlobalHotKeyTest, TheStoredTextDecidesTheShortcutAtStart) {
    const std::vector<std::pair<std::optional<QString>, std::optional<HotKeySpec>>> cases{
        {std::nullopt, HotKeySpec{49, 4096}},
        {QStringLiteral("40:768"), HotKeySpec{40, 768}},
        {QStringLiteral("40::768"), HotKeySpec{40, 768}},
        {QStringLiteral("none"), std::nullopt},
        {QStringLiteral("40:768:1"), std::nullopt},
        {QStringLiteral("garbage"), std::nullopt},
    };
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored.value_or(QStringLiteral("(absent)")).toStdString());
        if (stored)
            defaults->set(GlobalHotKey::defaultsKey, *stored);
        else
            defaults->remove(GlobalHotKey::defaultsKey);
        const auto hotKey = make();
        EXPECT_EQ(hotKey->spec(), expected);
        hotKey->registerHotKey();
        EXPECT_EQ(desktop.grabbed, expected);
        EXPECT_EQ(hotKey->registrationError(), std::nullopt);
        hotKey->unregister();
        EXPECT_EQ(desktop.grabbed, std::nullopt);
    }
}

TEST_F(GlobalHotKeyTest, ATakenShortcutBecomesAUserTextAndRegisteringAgainReleasesFirst) {
    desktop.heldElsewhere = {HotKeySpec{49, 4096}};
    const auto hotKey = make();
    hotKey->registerHotKey();
    EXPECT_FALSE(hotKey->isRegistered());
    EXPECT_EQ(hotKey->registrationError(),
              QStringLiteral("Super+Space is already used by another app. Choose a different key."));

    hotKey->setSpec(HotKeySpec{40, 256});
    hotKey->registerHotKey();
    EXPECT_EQ(hotKey->registrationError(), std::nullopt);
    hotKey->registerHotKey();
    EXPECT_EQ(desktop.grabbed, (HotKeySpec{40, 256}));
    EXPECT_EQ(desktop.grabs, 3);
}

// A refusal of the window system's carries its code into the text, so a person can look it up; one with
// no code says only that it failed.
TEST_F(GlobalHotKeyTest, ARefusedShortcutSaysTheWindowSystemsCode) {
    const struct {
        HotKeySpec spec;
        int code;
        const char* text;
    } cases[] = {
        {HotKeySpec{40, 256}, 2, "The shortcut could not be registered (error 2)."},
        {HotKeySpec{41, 256}, 0, "The shortcut could not be registered."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        desktop.refused = {{c.spec, c.code}};
        const auto hotKey = make();
        hotKey->setSpec(c.spec);
        hotKey->registerHotKey();
        EXPECT_FALSE(hotKey->isRegistered());
        EXPECT_EQ(hotKey->registrationError(), QString::fromUtf8(c.text));
    }
}

TEST_F(GlobalHotKeyTest, AnUnavailableSessionRegistersNothingAndSaysNoError) {
    desktop.available = false;
    const auto hotKey = make();
    EXPECT_FALSE(hotKey->isAvailable());
    hotKey->registerHotKey();
    EXPECT_EQ(desktop.grabs, 0);
    EXPECT_EQ(hotKey->registrationError(), std::nullopt);
    // This suite runs on the offscreen platform, which has no X11 connection.
    EXPECT_FALSE(X11HotKeyGrabber().isAvailable());
}

struct RecordCase {
    const char* name;
    HotKeyRecording::Press press;
    HotKeyRecording::Outcome outcome;
    std::optional<HotKeySpec> spec; // after the press
    std::optional<QString> stored;  // none: nothing written
    bool stillRecording;
};

TEST_F(GlobalHotKeyTest, TheRecorderTakesOnlyCombinationsWithAMainModifier) {
    using O = HotKeyRecording::Outcome;
    const std::vector<RecordCase> cases{
        {"ctrl+alt+k",
         {40, 256 | 2048, true},
         O::recorded,
         HotKeySpec{40, 2304},
         QStringLiteral("40:2304"),
         false},
        {"super+alt+k",
         {40, 6144, true},
         O::recorded,
         HotKeySpec{40, 6144},
         QStringLiteral("40:6144"),
         false},
        {"k alone", {40, 0, true}, O::refused, HotKeySpec{49, 4096}, std::nullopt, true},
        {"shift+k", {40, 512, true}, O::refused, HotKeySpec{49, 4096}, std::nullopt, true},
        {"ctrl and a key without characters",
         {96, 256, false},
         O::refused,
         HotKeySpec{49, 4096},
         std::nullopt,
         true},
        {"ctrl and an unknown key",
         {std::nullopt, 256, true},
         O::refused,
         HotKeySpec{49, 4096},
         std::nullopt,
         true},
        {"backspace", {51, 0, true}, O::cleared, std::nullopt, QStringLiteral("none"), false},
        {"delete", {117, 512, true}, O::cleared, std::nullopt, QStringLiteral("none"), false},
        {"ctrl+backspace",
         {51, 256, true},
         O::recorded,
         HotKeySpec{51, 256},
         QStringLiteral("51:256"),
         false},
        {"escape", {53, 0, true}, O::cancelled, HotKeySpec{49, 4096}, std::nullopt, false},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        defaults->remove(GlobalHotKey::defaultsKey);
        const auto hotKey = make();
        hotKey->registerHotKey();
        HotKeyRecording recording(*hotKey);
        recording.start();
        EXPECT_EQ(recording.label(), QStringLiteral("Press keys\u2026"));
        EXPECT_FALSE(recording.offersClear());
        EXPECT_EQ(recording.handle(c.press), c.outcome);
        EXPECT_EQ(hotKey->spec(), c.spec);
        EXPECT_EQ(defaults->stringValue(GlobalHotKey::defaultsKey), c.stored);
        EXPECT_EQ(recording.isRecording(), c.stillRecording);
        // What was recorded or cleared is what the desktop holds now.
        EXPECT_EQ(desktop.grabbed, c.spec);
        hotKey->unregister();
    }
}

TEST_F(GlobalHotKeyTest, TheRecorderLabelAndClearButtonFollowTheShortcut) {
    const auto hotKey = make();
    HotKeyRecording recording(*hotKey);
    EXPECT_EQ(recording.label(), QStringLiteral("Super+Space"));
    EXPECT_TRUE(recording.offersClear());
    recording.clear();
    EXPECT_EQ(recording.label(), QStringLiteral("None"));
    EXPECT_FALSE(recording.offersClear());
    EXPECT_EQ(defaults->stringValue(GlobalHotKey::defaultsKey), QStringLiteral("none"));
    // Starting and stopping stores nothing.
    defaults->remove(GlobalHotKey::defaultsKey);
    recording.start();
    recording.stop();
    EXPECT_FALSE(defaults->contains(GlobalHotKey::defaultsKey));
    EXPECT_EQ(recording.handle({40, 256, true}), HotKeyRecording::Outcome::ignored);
}

// Where the desktop's portal offers global shortcuts, the hot key is bound there, with the stored keys as
// the preferred trigger, and the desktop's press toggles what the hot key toggles.
TEST(PortalHotKeyGrabberTest, BindsTheShortcutOnThePortalAndHearsItsPresses) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isAvailable());
    {
        PortalHotKeyGrabber none(bus.connect(QStringLiteral("without-portal")));
        EXPECT_FALSE(none.isAvailable());
    }
    FakeGlobalShortcutsPortal portal;
    ASSERT_TRUE(portal.registerOn(bus.connect(QStringLiteral("portal"))));
    TempDir dir;
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    GlobalHotKey hotKey(defaults, std::make_unique<PortalHotKeyGrabber>(bus.connect(QStringLiteral("app"))));
    int presses = 0;
    hotKey.onPress = [&] { ++presses; };
    hotKey.registerHotKey();
    ASSERT_TRUE(waitUntil([&] { return hotKey.isRegistered(); }));
    EXPECT_TRUE(hotKey.isAvailable());
    ASSERT_TRUE(waitUntil([&] { return !portal.bound().empty(); }));
    EXPECT_EQ(portal.bound().back().id, QStringLiteral("quick-entry"));
    EXPECT_EQ(portal.bound().back().trigger, QStringLiteral("LOGO+space"));
    EXPECT_FALSE(portal.bound().back().description.isEmpty());
    portal.press();
    EXPECT_TRUE(waitUntil([&] { return presses == 1; }));

    // A new shortcut ends the old session and binds in a new one.
    hotKey.setSpec(HotKeySpec{40, 256 | 2048});
    hotKey.registerHotKey();
    ASSERT_TRUE(waitUntil([&] { return portal.bound().size() == 2; }));
    EXPECT_EQ(portal.closed(), std::vector<QString>{portal.bound().front().session});
    EXPECT_EQ(portal.bound().back().trigger, QStringLiteral("CTRL+ALT+k"));
    EXPECT_NE(portal.bound().back().session, portal.bound().front().session);
}

// A flood of presses from the portal is one press a turn of the event loop, not one each.
TEST(PortalHotKeyGrabberTest, PressesThatArriveBeforeTheLoopTurnsAreOne) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isAvailable());
    FakeGlobalShortcutsPortal portal;
    ASSERT_TRUE(portal.registerOn(bus.connect(QStringLiteral("portal"))));
    TempDir dir;
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    const QDBusConnection app = bus.connect(QStringLiteral("app"));
    GlobalHotKey hotKey(defaults, std::make_unique<PortalHotKeyGrabber>(app));
    int presses = 0;
    hotKey.onPress = [&] { ++presses; };
    hotKey.registerHotKey();
    ASSERT_TRUE(waitUntil([&] { return !portal.bound().empty(); }));

    portal.press(2000);
    // The portal's answer to a call made after the presses comes after them: once it is here, every
    // press has arrived and waits for the loop to turn.
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.portal.GlobalShortcuts") << QStringLiteral("version");
    ASSERT_EQ(app.call(get).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(presses, 0);
    ASSERT_TRUE(waitUntil([&] { return presses > 0; }));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(presses, 1);

    // A press in a later turn is one of its own.
    portal.press();
    EXPECT_TRUE(waitUntil([&] { return presses == 2; }));
}

// A portal that is slow to start or never answers holds up no start: registering returns while the
// portal still holds the question, and the shortcut is bound once it says it offers global shortcuts.
TEST(PortalHotKeyGrabberTest, AStartDoesNotWaitForThePortalAndBindsOnceItAnswers) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isAvailable());
    UnansweringPortal portal;
    ASSERT_TRUE(portal.registerOn(bus.connect(QStringLiteral("portal"))));
    TempDir dir;
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    GlobalHotKey hotKey(defaults, std::make_unique<PortalHotKeyGrabber>(bus.connect(QStringLiteral("app"))));
    int availabilityChanges = 0;
    QObject::connect(&hotKey, &GlobalHotKey::availabilityChanged, [&] { ++availabilityChanges; });

    hotKey.registerHotKey();
    ASSERT_TRUE(waitUntil([&] { return portal.calls() == QStringList{QStringLiteral("Get")}; }));
    EXPECT_FALSE(hotKey.isAvailable());
    EXPECT_FALSE(hotKey.isRegistered());
    EXPECT_EQ(hotKey.registrationError(), std::nullopt);

    portal.answerVersion();
    ASSERT_TRUE(waitUntil([&] { return hotKey.isRegistered(); }));
    EXPECT_TRUE(hotKey.isAvailable());
    EXPECT_EQ(availabilityChanges, 1);
    EXPECT_TRUE(waitUntil([&] { return portal.calls().contains(QStringLiteral("CreateSession")); }));
}

TEST(PortalHotKeyGrabberTest, TriggersNameTheKeysAsThePortalDoes) {
    EXPECT_EQ(PortalHotKeyGrabber::trigger(49, 4096), QStringLiteral("LOGO+space"));
    EXPECT_EQ(PortalHotKeyGrabber::trigger(40, 256 | 512), QStringLiteral("CTRL+SHIFT+k"));
    EXPECT_EQ(PortalHotKeyGrabber::trigger(40, 0), QStringLiteral("k"));
    EXPECT_EQ(PortalHotKeyGrabber::trigger(0xFFFF, 256), std::nullopt);
}

} // namespace
} // namespace vorlenk::test
