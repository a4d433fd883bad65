/*
 * Drives a real settings window with synthetic mouse and key events and checks what it shows
 * against what lands in the defaults. Each test adjusts the simulated desktop if it needs to, then
 * calls make(), which registers the hot key and builds the window on it. The helpers find QML
 * items by object name and send events straight to the window. Window, hot key and test share one
 * defaults object, so a stored choice can be read back directly.
 */
#include "Vorlenk/SettingsWindow.h"

#include "Vorlenk/DesktopGrabber.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>

namespace vorlenk::test {
namespace {

// The real Settings window on the offscreen platform, over a hot key whose desktop is the test's.
class SettingsWindowTest : public ::testing::Test {
public:
    TempDir dir;
    // Members are initialised in declaration order, so dir must stay above this line, which
    // already asks it for a path.
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    DesktopGrabber::State desktop;
    std::unique_ptr<GlobalHotKey> hotKey;
    std::unique_ptr<SettingsWindow> settings;

    // Call it after changing desktop: the grabber is built from that state here, and registration
    // follows at once, before the window exists.
    void make() {
        hotKey = std::make_unique<GlobalHotKey>(defaults, std::make_unique<DesktopGrabber>(desktop));
        hotKey->registerHotKey();
        settings = std::make_unique<SettingsWindow>(*hotKey, defaults);
    }
    void TearDown() override {
        // The window was built on *hotKey, so it goes first.
        settings.reset();
        hotKey.reset();
    }

    // Searches depth first through the visual children, testing an item before its descendants.
    // With duplicate names the first match wins; null means no match.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* item(const char* name) {
        return find(settings->window()->contentItem(), QString::fromLatin1(name));
    }
    void click(const char* name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        // The events carry window coordinates, so the item's centre is mapped to the scene first.
        const QPointF point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QGuiApplication::sendEvent(settings->window(), &press);
        // The button being released no longer counts as held, hence NoButton for the held buttons.
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QGuiApplication::sendEvent(settings->window(), &release);
        settle(50);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QGuiApplication::sendEvent(settings->window(), &down);
        settle(20);
    }
    void screen(const QString& name) {
        settle(100);
        const QImage image = settings->window()->grabWindow();
        ASSERT_FALSE(image.isNull());
        // The grab is in device pixels: at a pixel ratio of 2 it is twice the window's width, so
        // only a lower bound holds.
        EXPECT_GE(image.width(), settings->width());
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        // Saving an image does not create directories.
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + u'/' + name + QStringLiteral(".png")));
    }
};

TEST_F(SettingsWindowTest, OnlyOfferedTabsOpenAndTheChoiceIsKept) {
    const std::vector<std::pair<std::optional<QString>, int>> cases{{std::nullopt, 0},
                                                                    {QStringLiteral("general"), 0},
                                                                    {QStringLiteral("quickEntry"), 0},
                                                                    {QStringLiteral("nonsense"), 0}};
    make();
    // One window serves all the cases, so selectedTab() has to follow the defaults as they change.
    // An absent, unknown or unoffered tab gives 0 just as the offered one does.
    for (const auto& [stored, index] : cases) {
        if (stored)
            defaults->set(SettingsWindow::tabKey, *stored);
        else
            defaults->remove(SettingsWindow::tabKey);
        EXPECT_EQ(settings->selectedTab(), index);
    }
    EXPECT_EQ(settings->offeredTabs(), QStringList{QStringLiteral("quickEntry")});
    EXPECT_TRUE(settings->showMenuBarExtra());
}

TEST_F(SettingsWindowTest, TheRecorderTakesACombinationAndShowsWhyItCouldNotBeRegistered) {
    // The same combination the test records later: 256 | 2048 is 2304, stored below as "40:2304".
    desktop.heldElsewhere = {HotKeySpec{40, 256 | 2048}};
    make();
    settings->show(QStringLiteral("quickEntry"));
    ASSERT_TRUE(waitUntil([&] { return settings->window()->isExposed(); }));
    QQuickItem* recorder = item("settings-hotkey-recorder");
    ASSERT_NE(recorder, nullptr);
    // Nothing has been stored yet, so this is the standard shortcut.
    EXPECT_EQ(recorder->property("text").toString(), QStringLiteral("Super+Space"));
    EXPECT_TRUE(item("settings-hotkey-clear")->isVisible());
    EXPECT_FALSE(item("settings-hotkey-error")->isVisible());

    click("settings-hotkey-recorder");
    EXPECT_TRUE(settings->recording());
    EXPECT_EQ(recorder->property("text").toString(), QStringLiteral("Press keys\u2026"));
    // The window passes key events to the item with active focus.
    recorder->forceActiveFocus();
    // A modifier alone and a plain key are not a shortcut; recording goes on.
    press(Qt::Key_Control, Qt::ControlModifier, {});
    press(Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    EXPECT_TRUE(settings->recording());
    press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("k"));
    EXPECT_FALSE(settings->recording());
    // The choice is stored even though the desktop refuses it; the refusal shows only in the error
    // text.
    EXPECT_EQ(defaults->stringValue(GlobalHotKey::defaultsKey), QStringLiteral("40:2304"));
    EXPECT_EQ(recorder->property("text").toString(), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_TRUE(waitUntil([&] { return item("settings-hotkey-error")->isVisible(); }));
    EXPECT_EQ(item("settings-hotkey-error")->property("text").toString(),
              QStringLiteral("Ctrl+Alt+K is already used by another app. Choose a different key."));
    screen(QStringLiteral("30-settings-quick-entry"));

    click("settings-hotkey-clear");
    // Clearing stores "none" instead of removing the key, since an absent value means the standard
    // shortcut.
    EXPECT_EQ(defaults->stringValue(GlobalHotKey::defaultsKey), QStringLiteral("none"));
    EXPECT_EQ(recorder->property("text").toString(), QStringLiteral("None"));
    EXPECT_TRUE(waitUntil([&] { return !item("settings-hotkey-error")->isVisible(); }));
    EXPECT_FALSE(item("settings-hotkey-clear")->isVisible());

    click("settings-menubar-toggle");
    EXPECT_EQ(defaults->boolValue(SettingsWindow::menuBarExtraKey), false);
}

TEST_F(SettingsWindowTest, WithoutGlobalShortcutsThePaneSaysSoAndDoesNotRecord) {
    desktop.available = false;
    make();
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return settings->window()->isExposed(); }));
    EXPECT_FALSE(item("settings-hotkey-recorder")->isEnabled());
    EXPECT_FALSE(item("settings-hotkey-clear")->isVisible());
    EXPECT_EQ(item("settings-hotkey-note")->property("text").toString(),
              QStringLiteral("This desktop does not let applications take a shortcut for the whole desktop: "
                             "bind one to the command “vorlenk quick-entry” in your desktop's keyboard "
                             "settings."));
    // Called directly, because the disabled recorder takes no click: the refusal must come from
    // the window object too.
    settings->toggleRecording();
    EXPECT_FALSE(settings->recording());
    screen(QStringLiteral("31-settings-unavailable"));
}

} // namespace
} // namespace vorlenk::test
