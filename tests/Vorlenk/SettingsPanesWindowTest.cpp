/*
 * Drives the Settings window by mouse and keyboard and checks both what it draws and what reaches
 * the stores behind it. The stores sit on one defaults file and live as long as the fixture;
 * make() builds the rest over a given account store, from the workspace up to the window, and has
 * to run before a test touches the window. From there a click or key goes through a pane's model
 * to its store, and the pane shows the store's answer. Much of that arrives through the event
 * loop, so the tests wait for a state before they act on it.
 */
#include "Vorlenk/DesktopGrabber.h"
#include "Vorlenk/ReminderImportBridge.h"
#include "Vorlenk/SettingsWindow.h"
#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkSystem/FolderReminderSource.h"
#include "VorlenkUI/Account/AccountFixture.h"
#include "support/Eventually.h"
#include "support/FrameFit.h"
#include "support/WindowDriver.h"

#include <QDir>
#include <QScreen>
#include <QTest>

namespace vorlenk::test {
namespace {

// The real Settings window on the offscreen platform with every pane: the preference stores in a
// defaults file, the account store of a "dev" workspace file against the test server, the due-alert
// store, and the reminders import over a folder of to-do lists.
class SettingsPanesWindowTest : public AccountFixture {
public:
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    DesktopGrabber::State desktop;
    Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    KeyboardSchemeStore keyboard{defaults};
    RowDensityStore density{defaults};
    ReadingFontStore readingFont{defaults};
    AppearanceStore appearance{defaults};
    NotificationSettingsStore notifications{defaults};
    RemindersImportSettingsStore reminders{defaults};
    // These are declared in the order in which make() fills them. Destruction runs backwards, so
    // the window goes before the models and stores it was built from; a new member belongs after
    // whatever it uses.
    std::unique_ptr<WorkspaceStore> workspace;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<TagShortcutStore> shortcuts;
    std::unique_ptr<ReminderImportCoordinator> coordinator;
    std::unique_ptr<ReminderImportBridge> bridge;
    std::unique_ptr<GlobalHotKey> hotKey;
    std::unique_ptr<SettingsWindow> settings;
    // Counts the account pane's requests to bring up the main window. A second make() doesn't set
    // it back.
    int mainWindowShown = 0;

    // Call this first in each test: window(), item() and the other helpers reach through
    // `settings`, which is null until then.
    void make(AccountStore& account) {
        // A second window over a new account store drops everything of the first, newest first.
        settings.reset();
        hotKey.reset();
        bridge.reset();
        coordinator.reset();
        shortcuts.reset();
        handler.reset();
        workspace.reset();
        // The workspace reads and the handler writes the same database, which belongs to the base
        // fixture and stays when a second window is made.
        workspace = std::make_unique<WorkspaceStore>(database, berlin, clock);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        shortcuts = std::make_unique<TagShortcutStore>(
            *workspace, std::make_shared<UnavailableProfileAPI>(), defaults, APIEnvironment::dev,
            [] { return false; }, std::vector<BuiltInKey>{});
        const QString root = dir.file(QStringLiteral("reminders"));
        // mkpath() creates the missing parents too and accepts a folder that exists, so a second
        // make() can run it again. The folder stands for one to-do list.
        QDir().mkpath(root + QStringLiteral("/errands"));
        coordinator = std::make_unique<ReminderImportCoordinator>(
            std::make_shared<FolderReminderSource>(root, berlin, clock), reminders,
            [this](const CaptureRequest& request, const CaptureImportExtras& extras) {
                return handler->importCapture(request, extras, *workspace);
            },
            clock, berlin, std::chrono::milliseconds(30));
        bridge = std::make_unique<ReminderImportBridge>(*coordinator);
        hotKey = std::make_unique<GlobalHotKey>(defaults, std::make_unique<DesktopGrabber>(desktop));
        // The pane models are moved into the window, which owns them from then on, while they keep
        // hold of stores that it doesn't own. Quick Entry has no model here; its tab is offered
        // all the same, and the window is given the hot key directly.
        SettingsWindow::Panes panes;
        panes.general = std::make_unique<GeneralSettingsPaneModel>(
            APIEnvironment::dev, keyboard, &density, &readingFont, &appearance, shortcuts.get());
        panes.account = std::make_unique<AccountSettingsPaneModel>(account, [this] { ++mainWindowShown; });
        // Permission is denied and both callbacks are empty. The pane test relies on this: it
        // expects the status "Not allowed", the hint, and no button for the system's settings.
        panes.notifications = std::make_unique<NotificationSettingsPaneModel>(
            notifications, NotificationAuthorization::denied, NotificationSettingsPaneModel::Refresh{},
            std::function<void()>{});
        panes.remindersImport =
            std::make_unique<RemindersImportPaneModel>(reminders, *bridge, std::function<void()>{});
        settings = std::make_unique<SettingsWindow>(*hotKey, defaults, std::move(panes));
    }
    // The window goes first, and the event loop runs for a moment before the hot key it used is
    // dropped. Density and font are then set back, so a choice made in one test isn't left for the
    // next.
    void TearDown() override {
        settings.reset();
        settle(50);
        hotKey.reset();
        density.setDensity(RowDensity::normal);
        readingFont.setFont(ReadingFont::system);
    }

    QQuickWindow* window() const { return settings->window(); }
    // Waits for the item to turn up, so it can be called right after a tab change. text() reads
    // the result without a check and suits only items that are sure to be there.
    QQuickItem* item(const char* name) { return WindowDriver::waitFor(window(), QString::fromLatin1(name)); }
    // Waits until the item has stopped moving, since a click aimed at a moving item could land
    // beside it. If the item is missing, the ASSERT leaves only this helper and the test carries
    // on with its next line.
    void click(const char* name) {
        QQuickItem* target = WindowDriver::waitAtRest(window(), QString::fromLatin1(name));
        ASSERT_NE(target, nullptr) << name;
        WindowDriver::click(window(), target);
    }
    // Gives the window a moment to finish drawing, then saves it under the given name. As in
    // click(), a failed ASSERT ends the helper and not the test.
    void screen(const char* name) {
        settle(100);
        bool saved = false;
        const QImage image = WindowDriver::save(window(), QStringLiteral(VORLENK_SCREENS_DIR),
                                                QString::fromLatin1(name), &saved);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(saved);
        // At least the panes' width, wider when the tabs' titles need it.
        EXPECT_GE(image.width(), settings->width());
    }
    QString text(const char* name) { return item(name)->property("text").toString(); }
    // Keys typed into the focused field, one at a time.
    void type(const char* keys) {
        // Each char is sent as a key of its own, so this suits plain ASCII text only. The field
        // must already have the focus.
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(window(), *key);
        settle(20);
    }
};

TEST_F(SettingsPanesWindowTest, TheTabsOfferEveryPaneInOrderWithQuickEntryThird) {
    make(makeStore());
    // Comparing whole lists pins the order and the number of tabs as well as their names.
    EXPECT_EQ(settings->offeredTabs(),
              (QStringList{QStringLiteral("general"), QStringLiteral("account"), QStringLiteral("quickEntry"),
                           QStringLiteral("notifications"), QStringLiteral("remindersImport")}));
    // Nothing stored opens General.
    EXPECT_EQ(settings->selectedTabValue(), QStringLiteral("general"));

    // Every tab shows its whole title, and the tabs fit the window side by side.
    settings->show();
    // Sizes and positions are read only once the window is exposed, when its layout has been
    // through a real show.
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    qreal right = 0;
    for (const QString& tab : settings->offeredTabs()) {
        // The byte array is a temporary that lives to the end of this statement; item() has made
        // its own QString by then, so the pointer must not be kept for later.
        QQuickItem* button = item(QStringLiteral("settings-tab-%1").arg(tab).toLatin1().constData());
        ASSERT_NE(button, nullptr) << tab.toStdString();
        // The implicit width is what the title needs. Half a pixel is allowed for fractional
        // layout: a button 80 wide passes with a title needing 80.3, but not with one needing 81.
        EXPECT_GE(button->width() + 0.5, button->implicitWidth()) << tab.toStdString();
        right = std::max(right, button->mapToScene(QPointF(button->width(), 0)).x());
    }
    // `right` holds the furthest right edge of any tab, so this one check covers the whole row.
    EXPECT_LE(right, window()->width() + 0.5);
    screen("settings-tabs");
}

// The window keeps one height whatever the tab, and every pane at the standard text size fits it whole,
// nothing it shows reaching past the window's edges in the face the run draws with; it opens the first
// time centred over the main window, clear of the desktop's panels.
TEST_F(SettingsPanesWindowTest, EveryTabKeepsOneHeightAndTheWindowOpensOverTheMainWindow) {
    make(makeStore());
    const QRect mainFrame(40, 30, 700, 500);
    // The frame has to be known before the first show, because that is when the window picks its
    // place.
    settings->setMainWindowFrame([&] { return std::optional(mainFrame); });
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    const QRect available = window()->screen()->availableGeometry();
    // The expected corner is worked out from the size the window really has, so the check holds
    // for whatever font the run draws with.
    EXPECT_EQ(window()->position(),
              SettingsWindowPlacement::firstTopLeft(window()->size(), mainFrame, available));
    EXPECT_TRUE(available.contains(window()->geometry())) << "partly off the screen";
    // Taken before any tab is clicked, this is the height that all of them are held to.
    const int height = window()->height();
    QQuickItem* scroller = item("settings-pane-scroller");
    ASSERT_NE(scroller, nullptr);
    for (const QString& tab : settings->offeredTabs()) {
        SCOPED_TRACE(tab.toStdString());
        click(QStringLiteral("settings-tab-%1").arg(tab).toLatin1().constData());
        ASSERT_TRUE(waitUntil([&] { return settings->selectedTabValue() == tab; }));
        // The selection changes before the new pane is laid out, so a frame has to pass before
        // heights mean anything.
        ASSERT_TRUE(WindowDriver::nextFrame(window()));
        EXPECT_EQ(window()->height(), height);
        // The pane is whole, with nothing to scroll to.
        EXPECT_LE(scroller->property("contentHeight").toDouble(), scroller->height() + 0.5)
            << FrameFit::drawnFamily().toStdString();
        // pastFrame() describes what sticks out, so an empty answer means that nothing does. The
        // font family goes into the message because text widths depend on it.
        EXPECT_EQ(FrameFit::pastFrame(window()->contentItem()), "") << FrameFit::drawnFamily().toStdString();
        WindowDriver::screens(window(), QStringLiteral("46-settings-height-") + tab);
    }
    // Moved and shown again, it stays where it was left.
    settings->window()->hide();
    // The window is moved while hidden. The main window's frame is still set, so a show that
    // placed it afresh would be able to move it off (120, 90).
    settings->window()->setPosition(120, 90);
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    EXPECT_EQ(window()->position(), QPoint(120, 90));
}

// Escape and the desktop's Close shortcut close the window wherever the keyboard is, except that Escape
// while a shortcut is being recorded only ends the recording.
TEST_F(SettingsPanesWindowTest, EscapeAndCtrlWCloseTheWindowButEscapeFirstEndsARecording) {
    make(makeStore());
    // Keys need an active window, not merely an exposed one. The helper is called again for each
    // case because the one before has closed the window.
    const auto showActive = [&] {
        settings->show();
        return waitUntil([&] { return window()->isExposed() && window()->isActive(); });
    };
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& press :
         {Case{"Escape", Qt::Key_Escape, Qt::NoModifier}, Case{"Ctrl+W", Qt::Key_W, Qt::ControlModifier}}) {
        SCOPED_TRACE(press.name);
        ASSERT_TRUE(showActive());
        // The keyboard on a tab closes it too.
        click("settings-tab-account");
        ASSERT_TRUE(waitUntil([&] { return settings->selectedTabValue() == QLatin1String("account"); }));
        QTest::keyClick(window(), press.key, press.modifiers);
        EXPECT_TRUE(waitUntil([&] { return !window()->isVisible(); }));
    }
    // Keys that close nothing leave the window up.
    ASSERT_TRUE(showActive());
    // Each is half of a closing shortcut: W without Ctrl, and Ctrl with another letter.
    QTest::keyClick(window(), Qt::Key_W);
    QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
    // The window is visible already, so waiting for that would prove nothing. Running the posted
    // events first gives a wrongly triggered close the time to happen.
    ASSERT_TRUE(postedEventsRun());
    EXPECT_TRUE(window()->isVisible());

    click("settings-tab-quickEntry");
    ASSERT_TRUE(waitUntil([&] { return settings->selectedTabValue() == QLatin1String("quickEntry"); }));
    click("settings-hotkey-recorder");
    ASSERT_TRUE(waitUntil([&] { return settings->recording(); }));
    // The end of the recording is awaited before the window is checked, so the first Escape has
    // been dealt with in full. Only the second one, with no recording left to end, closes the
    // window.
    QTest::keyClick(window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !settings->recording(); }));
    EXPECT_TRUE(window()->isVisible());
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !window()->isVisible(); }));
}

TEST_F(SettingsPanesWindowTest, GeneralNotificationsAndRemindersWriteTheirStoresFromTheWindow) {
    make(makeStore());
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));

    EXPECT_EQ(text("settings-environment"), QStringLiteral("dev"));
    QQuickItem* densityPicker = item("settings-row-density");
    ASSERT_NE(densityPicker, nullptr);
    // The picker's signal is raised directly with index 1, the compact entry, so no popup has to
    // be opened.
    QMetaObject::invokeMethod(densityPicker, "activated", Q_ARG(int, 1));
    EXPECT_EQ(density.density(), RowDensity::compact);
    // The picker shows the store's choice.
    EXPECT_TRUE(waitUntil([&] {
        // The picker is looked up anew at each try, so the one now in the window is read even if
        // the pane has been rebuilt.
        QQuickItem* picker =
            WindowDriver::find(window()->contentItem(), QStringLiteral("settings-row-density"));
        return picker && picker->property("currentIndex").toInt() == 1;
    }));
    EXPECT_NE(item("settings-tag-shortcut-leader"), nullptr);
    screen("40-settings-general");

    click("settings-tab-notifications");
    EXPECT_EQ(settings->selectedTabValue(), QStringLiteral("notifications"));
    // The chosen tab is stored at once, not when the window closes.
    EXPECT_EQ(defaults->stringValue(SettingsWindow::tabKey), QStringLiteral("notifications"));
    // Taken beforehand so that the test asks for a change and doesn't depend on the default.
    const bool before = notifications.dueAlertsEnabled();
    click("settings-notifications-due-alerts");
    EXPECT_EQ(notifications.dueAlertsEnabled(), !before);
    EXPECT_EQ(text("settings-notifications-status"), QStringLiteral("Not allowed"));
    EXPECT_TRUE(item("settings-notifications-denied-hint")->isVisible());
    // No way into the desktop's settings was given, so no button offers one.
    EXPECT_FALSE(item("settings-notifications-system-settings")->isVisible());
    QQuickItem* hour = item("settings-notifications-alert-hour");
    // Setting the value from code doesn't raise valueModified, which a spin box keeps for changes
    // by the user, so the signal is raised by hand.
    hour->setProperty("value", 7);
    QMetaObject::invokeMethod(hour, "valueModified");
    // The minutes are taken from the result itself, so this pins the hour: 450 passes as 7 * 60 +
    // 30, while 570 (half past nine) would be held against 450 and fail.
    EXPECT_EQ(notifications.dueAlertMinutes(), 7 * 60 + notifications.dueAlertMinutes() % 60);
    screen("41-settings-notifications");

    click("settings-tab-remindersImport");
    EXPECT_FALSE(item("settings-reminders-import-list")->isVisible());
    click("settings-reminders-import-toggle");
    ASSERT_TRUE(waitUntil([&] { return reminders.isEnabled(); }));
    ASSERT_TRUE(waitUntil([&] { return item("settings-reminders-import-list")->isVisible(); }));
    // The list view appears first and is filled afterwards, so the count has a wait of its own.
    EXPECT_TRUE(
        waitUntil([&] { return item("settings-reminders-import-list")->property("count").toInt() == 2; }));
    EXPECT_TRUE(item("settings-reminders-import-create-list")->isVisible());
    // Creating the list also chooses it, under the application's name; with that list chosen, the
    // offer to create one disappears.
    click("settings-reminders-import-create-list");
    ASSERT_TRUE(waitUntil([&] { return reminders.list().has_value(); }));
    EXPECT_EQ(reminders.list()->title, QStringLiteral("Vorlenk"));
    EXPECT_TRUE(waitUntil([&] { return !item("settings-reminders-import-create-list")->isVisible(); }));
    screen("42-settings-reminders-import");
}

// The alert time's hour field takes only hours: a key that begins no hour is refused, and a field left
// with no hour in it shows the stored hour again, which stays stored.
TEST_F(SettingsPanesWindowTest, TheAlertHourFieldTakesOnlyHoursAndKeepsTheStoredOne) {
    make(makeStore());
    // Half past nine, so the minutes differ from 0 and a case that loses them shows up.
    notifications.setDueAlertMinutes(9 * 60 + 30);
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    click("settings-tab-notifications");
    QQuickItem* hour = item("settings-notifications-alert-hour");
    // The hour control wraps a text field; focus and typed text belong to that inner item, not to
    // the control.
    auto* field = hour->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(field, nullptr);
    // The texts come from the pane's own formatter, so the test doesn't fix how an hour is
    // written.
    const QString stored = NotificationSettingsPaneModel::hourText(9);
    const QString afternoon = NotificationSettingsPaneModel::hourText(15);
    // The cases share one field and one store. The first three expect the stored 9:30 untouched,
    // so the one that changes it has to come last: "15" gives 15 * 60 + 30 = 930, with the half
    // hour kept.
    const struct {
        QString typed;
        QString shown;
        qint64 minutes;
    } cases[] = {
        {QStringLiteral("xyz"), stored, 9 * 60 + 30},
        {QStringLiteral("xy 99"), stored, 9 * 60 + 30},
        // Half of an hour's text, then left: the stored hour again.
        {QStringLiteral("3 P"), stored, 9 * 60 + 30},
        {QStringLiteral("15"), afternoon, 15 * 60 + 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        WindowDriver::click(window(), field);
        ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
        // Emptying the field first means that only the keys of this case are in it.
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window(), Qt::Key_Backspace);
        for (const QChar key : c.typed)
            QTest::keyClick(window(), key.toLatin1());
        // Leaving the field settles it: a full hour is stored, anything else gives way to the
        // stored hour. The text is checked only after the focus has gone.
        QTest::keyClick(window(), Qt::Key_Tab);
        EXPECT_TRUE(waitUntil([&] { return !field->hasActiveFocus(); }));
        EXPECT_TRUE(waitUntil([&] { return field->property("text").toString() == c.shown; }))
            << field->property("text").toString().toStdString();
        EXPECT_EQ(notifications.dueAlertMinutes(), c.minutes);
    }
}

// A picker of the General pane changed with the arrow keys keeps the keyboard: the next key changes it
// again, and its ring stays.
TEST_F(SettingsPanesWindowTest, AGeneralPickerChangedByKeyKeepsTheKeyboard) {
    make(makeStore());
    settings->show();
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    QQuickItem* picker = item("settings-row-density");
    ASSERT_NE(picker, nullptr);
    // The Tab reason makes this count as keyboard focus, for which Qt Quick controls show their
    // ring.
    picker->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return picker->hasActiveFocus(); }));
    // The steps go from normal to compact, back, and to compact again. The focus is given only
    // once, so the later keys arrive only if the picker kept it through the change before.
    const struct {
        Qt::Key key;
        RowDensity density;
    } steps[] = {{Qt::Key_Down, RowDensity::compact},
                 {Qt::Key_Up, RowDensity::normal},
                 {Qt::Key_Down, RowDensity::compact}};
    for (const auto& step : steps) {
        QTest::keyClick(window(), step.key);
        EXPECT_TRUE(waitUntil([&] { return density.density() == step.density; })) << int(step.key);
        // The same pointer means that the change didn't rebuild the picker; a new one would come
        // without the focus.
        EXPECT_EQ(WindowDriver::find(window()->contentItem(), QStringLiteral("settings-row-density")),
                  picker);
        EXPECT_TRUE(picker->hasActiveFocus());
    }
}

TEST_F(SettingsPanesWindowTest, SignInBringsTheMainWindowUpAndDeletingTheAccountEndsSignedOut) {
    // The reference is kept because the store itself is asked later whether it presents the
    // sign-in.
    AccountStore& local = makeStore();
    make(local);
    settings->show(QStringLiteral("account"));
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    EXPECT_FALSE(item("settings-delete-account")->isVisible());
    click("settings-sign-in");
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_TRUE(local.isSignInPresented());
    // The window is dropped before another account store is made, so no pane is left looking at
    // the first one.
    settings.reset();
    settle(50);

    // Session and workspace have to be in place before the store starts, since start() is what
    // finds them and comes up signed in.
    storeSession(email);
    bindWorkspace(email);
    AccountStore& account = makeStore();
    account.start();
    idle();
    make(account);
    settings->show(QStringLiteral("account"));
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    EXPECT_TRUE(item("settings-sign-out")->isVisible());
    screen("43-settings-account");

    click("settings-delete-account");
    QQuickItem* submit = item("delete-account-submit");
    ASSERT_NE(submit, nullptr);
    EXPECT_FALSE(submit->isEnabled());
    EXPECT_NE(FrameFit::popupOf(submit), nullptr);
    // The sheet is measured against its own popup, which has edges apart from the window's.
    EXPECT_EQ(FrameFit::pastFrame(FrameFit::popupOf(submit)), "") << FrameFit::drawnFamily().toStdString();
    QQuickItem* confirm = item("delete-account-confirm-text");
    confirm->forceActiveFocus();
    // The word has to match in case: "delete" leaves the button disabled, "DELETE" enables it.
    type("delete");
    EXPECT_FALSE(submit->isEnabled());
    // Text set from code raises no textEdited, so the signal is raised by hand; otherwise the pane
    // would not hear that the field is empty again.
    confirm->setProperty("text", QString());
    QMetaObject::invokeMethod(confirm, "textEdited");
    type("DELETE");
    ASSERT_TRUE(waitUntil([&] { return submit->isEnabled(); }));
    screen("44-settings-delete-account");

    // The route has to stand before the click that sends the request.
    server.route(QStringLiteral("POST"), QStringLiteral("account/cancel"), [](const TestServer::Request&) {
        return TestServer::Reply::json(200, JsonObject{{"message", "Your data goes today."}});
    });
    click("delete-account-submit");
    ASSERT_TRUE(waitUntil([&] { return item("delete-account-outcome")->isVisible(); }));
    EXPECT_FALSE(account.isSignedIn());
    screen("45-settings-delete-account-outcome");
    // The account is signed out already, but the sheet stays up with its outcome until it is
    // dismissed; only then does the pane let go of it.
    click("delete-account-done");
    ASSERT_TRUE(waitUntil([&] { return settings->accountPane()->deleteSheet() == nullptr; }));
    // The pane follows the store: the workspace is local again.
    EXPECT_TRUE(waitUntil([&] {
        // find() answers at once, null included, so the waiting is left to waitUntil().
        return WindowDriver::find(window()->contentItem(), QStringLiteral("settings-sign-in")) != nullptr;
    }));
}

TEST_F(SettingsPanesWindowTest, TheLeaderFieldShowsALeaderSetElsewhereOnceItIsNoLongerTypedIn) {
    make(makeStore());
    settings->show(QStringLiteral("general"));
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    QQuickItem* field = item("settings-tag-shortcut-leader");
    ASSERT_NE(field, nullptr);
    click("settings-tag-shortcut-leader");
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    // A capital is shown in lower case while it is typed, so the leader stored below is "q".
    type("Q");
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("q"));
    // Return stores the leader but leaves the focus in the field, which the next step depends on.
    QTest::keyClick(window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shortcuts->leader() == QStringLiteral("q"); }));
    // While typed in, a leader from elsewhere waits.
    runTask(shortcuts->setLeader(QStringLiteral("'")));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("q"));
    // Once the field lets go, the next leader from elsewhere (the account's, after a sync) shows in it.
    field->setFocus(false);
    ASSERT_TRUE(waitUntil([&] { return !field->hasActiveFocus(); }));
    // The leader set here differs from both earlier ones, so seeing it in the field proves that
    // this very change came through.
    runTask(shortcuts->setLeader(QStringLiteral(";")));
    EXPECT_TRUE(waitUntil([&] { return field->property("text").toString() == QStringLiteral(";"); }));
}

// A leader the store refuses is said in red under the field, and the section's footnote stays under
// the section; typing again takes the reason away.
TEST_F(SettingsPanesWindowTest, ARefusedLeaderIsSaidUnderTheFieldAndTheFootnoteStays) {
    make(makeStore());
    settings->show(QStringLiteral("general"));
    ASSERT_TRUE(waitUntil([&] { return window()->isExposed(); }));
    QQuickItem* field = item("settings-tag-shortcut-leader");
    QQuickItem* message = item("settings-tag-shortcut-leader-message");
    QQuickItem* hint = item("settings-tag-shortcut-leader-hint");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(hint, nullptr);
    // Kept to compare with later: the refusal must leave the footnote's wording alone, not only
    // its place.
    const QString footnote = hint->property("text").toString();
    EXPECT_TRUE(footnote.startsWith(QStringLiteral("Give a tag a shortcut key in its colour popover")))
        << footnote.toStdString();
    EXPECT_FALSE(message->isVisible());

    click("settings-tag-shortcut-leader");
    ASSERT_TRUE(waitUntil([&] { return field->hasActiveFocus(); }));
    // Two characters are one too many for a leader. The refusal comes with Return, and as this
    // store never had a leader, it still has none afterwards.
    type("ab");
    QTest::keyClick(window(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return message->isVisible(); }));
    EXPECT_EQ(message->property("text").toString(), QStringLiteral("Use one letter, digit, or ; ' ."));
    EXPECT_EQ(shortcuts->leader(), std::nullopt) << "nothing is saved";
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->property("text").toString(), footnote);
    // Red, under the field, above the footnote.
    const QColor ink = message->property("color").value<QColor>();
    // Red is judged by proportion, not by one shade: (200, 60, 50) passes because 200 is more than
    // 120, while an orange (200, 120, 50) fails against 240.
    EXPECT_GT(ink.red(), 2 * std::max(ink.green(), ink.blue()));
    // The three items may sit in different parents, so their tops are compared in the scene.
    const auto top = [](const QQuickItem* it) { return it->mapToScene(QPointF(0, 0)).y(); };
    // Once the section has laid the message out.
    EXPECT_TRUE(waitUntil([&] {
        // The height must be above 0 first: a message not yet laid out takes no room, and the
        // check on the footnote would then say nothing about space being made for it.
        return message->height() > 0 && top(message) >= top(field) + field->height() &&
               top(hint) >= top(message) + message->height();
    })) << top(field)
        << "+" << field->height() << ", " << top(message) << "+" << message->height() << ", " << top(hint);
    screen("40-settings-leader-refused");

    // One Backspace leaves "a" in the field, uncommitted; the edit itself clears the message, with
    // no need for another Return.
    QTest::keyClick(window(), Qt::Key_Backspace);
    EXPECT_TRUE(waitUntil([&] { return !message->isVisible(); }));
    EXPECT_TRUE(hint->isVisible());
}

} // namespace
} // namespace vorlenk::test
