/*
 * Checks the notifications pane: the alert time, its hour as text, the switch for due alerts and
 * the row for the system's permission. Time and switch are written to the settings store at once
 * and read back from it, so the pane follows changes made there. The permission is different: it
 * is handed to the pane as a number and renewed through a callback each time the pane appears.
 */
#include "VorlenkUI/Settings/NotificationSettingsPaneModel.h"

#include "Platform/Text/ProgramLocale.h"
#include "support/RunTask.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The Notifications pane over the real due-alert store, kept in a defaults file.
class NotificationSettingsPaneModelTest : public ::testing::Test {
public:
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NotificationSettingsStore settings{defaults};
};

TEST_F(NotificationSettingsPaneModelTest, AChosenTimeIsStoredAsMinutesOfTheDay) {
    // The two empty arguments are the callbacks for reading the permission again and for opening
    // the system's settings, neither of which this test needs.
    NotificationSettingsPaneModel pane(settings, NotificationAuthorization::authorized, {}, {});
    // The stored value is hour * 60 + minute, so 7:30 gives 450. A part of -1 is filled from the
    // default 9:00 and not from the time stored before: after 0:00, {-1, 15} gives 9 * 60 + 15 =
    // 555, and {18, -1} then gives 1080 and not 1095.
    const struct {
        int hour;
        int minute;
        qint64 stored;
    } cases[] = {{7, 30, 450}, {23, 59, 1439}, {0, 0, 0}, {-1, 15, 555}, {18, -1, 1080}, {-1, -1, 540}};
    for (const auto& c : cases) {
        pane.setAlertTime(c.hour, c.minute);
        EXPECT_EQ(settings.dueAlertMinutes(), c.stored) << c.hour << ":" << c.minute;
        EXPECT_EQ(defaults->integerValue(NotificationSettingsStore::dueAlertTimeKey), c.stored);
        // Taking the stored minutes apart has to give the same time again: 450 is hour 7 and
        // minute 30.
        EXPECT_EQ(pane.alertHour() * 60 + pane.alertMinute(), c.stored);
    }
    settings.setDueAlertMinutes(540);
    EXPECT_EQ(pane.alertHour(), 9);
    EXPECT_EQ(pane.alertMinute(), 0);
}

// The alert time's hour is shown on the region's clock, as every other time, and typed back either way.
TEST_F(NotificationSettingsPaneModelTest, TheHourFollowsTheRegionsClock) {
    struct Case {
        const char* system;
        QString morning;
        QString afternoon;
    };
    // The US texts have a narrow no-break space, U+202F, before AM and PM. Britain and Germany pad
    // the hour to two digits, while Japan shows a bare "9".
    const Case cases[] = {
        {"en_US", QStringLiteral("9\u202FAM"), QStringLiteral("3\u202FPM")},
        {"en_GB", QStringLiteral("09"), QStringLiteral("15")},
        {"de_DE", QStringLiteral("09"), QStringLiteral("15")},
        {"ja_JP", QStringLiteral("9"), QStringLiteral("15")},
    };
    const QLocale pinned;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // hourText() takes nothing but the hour and follows the default locale, so the default is
        // changed for each row and put back after the loop.
        QLocale::setDefault(ProgramLocale::forSystem(QLocale(QString::fromLatin1(c.system))));
        EXPECT_EQ(NotificationSettingsPaneModel::hourText(9), c.morning);
        EXPECT_EQ(NotificationSettingsPaneModel::hourText(15), c.afternoon);
        // All 24 hours go through, because midnight and noon are both 12 on a 12-hour clock and
        // differ only by AM and PM.
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(
                NotificationSettingsPaneModel::hourFromText(NotificationSettingsPaneModel::hourText(hour)),
                hour);
        // A 24-hour number is understood in each of the regions, the US included. 24 is one past
        // the last hour, and text that is no hour gives -1, the value setAlertTime() replaces with
        // the default hour.
        EXPECT_EQ(NotificationSettingsPaneModel::hourFromText(QStringLiteral("15")), 15);
        EXPECT_EQ(NotificationSettingsPaneModel::hourFromText(QStringLiteral("24")), -1);
        EXPECT_EQ(NotificationSettingsPaneModel::hourFromText(QStringLiteral("noon")), -1);
    }
    QLocale::setDefault(pinned);
    // A plain space and small letters are accepted too, although hourText() writes neither: 3 pm
    // is 3 + 12 = 15.
    EXPECT_EQ(NotificationSettingsPaneModel::hourFromText(QStringLiteral("3 pm")), 15);
}

TEST_F(NotificationSettingsPaneModelTest, TheSwitchWritesTheStoreAtOnceAndFollowsIt) {
    NotificationSettingsPaneModel pane(settings, NotificationAuthorization::authorized, {}, {});
    // Switched on first, so that switching off is a real change whatever the default is.
    settings.setDueAlertsEnabled(true);
    EXPECT_TRUE(pane.dueAlerts());
    pane.setDueAlerts(false);
    EXPECT_FALSE(settings.dueAlertsEnabled());
    EXPECT_EQ(defaults->boolValue(NotificationSettingsStore::dueAlertsKey), false);
    // The time stays editable while alerts are off.
    pane.setAlertTime(6, 5);
    // 6 * 60 + 5 = 365, stored although the switch is off.
    EXPECT_EQ(settings.dueAlertMinutes(), 365);
}

TEST_F(NotificationSettingsPaneModelTest, ThePermissionRowNamesEachStatusAndOnlyARefusalExplainsItself) {
    // The status is a plain number, so one without a meaning of its own needs a text too: 5 reads
    // "Unknown".
    const struct {
        int status;
        const char* text;
        bool denied;
    } cases[] = {{0, "Not asked yet", false},
                 {1, "Not allowed", true},
                 {2, "Allowed", false},
                 {3, "Delivered quietly", false},
                 {4, "Temporary", false},
                 {5, "Unknown", false},
                 {NotificationAuthorization::unknown, "Unknown", false}};
    bool opened = false;
    // The two panes differ only in the last callback, so any difference between them comes from
    // having a way into the settings.
    NotificationSettingsPaneModel withSettings(settings, 0, {}, [&] { opened = true; });
    NotificationSettingsPaneModel withoutSettings(settings, 0, {}, {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        withSettings.setAuthorization(c.status);
        withoutSettings.setAuthorization(c.status);
        EXPECT_EQ(withSettings.statusText(), QString::fromUtf8(c.text));
        EXPECT_EQ(withSettings.showsDeniedHint(), c.denied);
        EXPECT_EQ(withSettings.showsOpenSettings(), c.denied);
        // Without a way into the desktop's settings there is no button, only the hint.
        EXPECT_EQ(withoutSettings.showsDeniedHint(), c.denied);
        EXPECT_FALSE(withoutSettings.showsOpenSettings());
    }
    // The last status in the table is not a refusal, so the call works whether or not the button
    // is showing.
    withSettings.openSystemSettings();
    EXPECT_TRUE(opened);
    // The call itself is the check: with no callback given, it has to return without doing
    // anything.
    withoutSettings.openSystemSettings();
}

TEST_F(NotificationSettingsPaneModelTest, EachShowingReadsThePermissionAgain) {
    int refreshes = 0;
    // The callback is written before the pane exists, so it reaches the pane through this pointer,
    // which has to be set before the first appeared().
    NotificationSettingsPaneModel* seen = nullptr;
    NotificationSettingsPaneModel pane(settings, NotificationAuthorization::notDetermined,
                                       [&]() -> QCoro::Task<> {
                                           ++refreshes;
                                           seen->setAuthorization(NotificationAuthorization::denied);
                                           co_return;
                                       },
                                       {});
    seen = &pane;
    runTask(pane.appeared());
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(pane.statusText(), QStringLiteral("Not allowed"));
    // The second showing asks again although a status is already known, so a permission changed in
    // the meantime would be noticed.
    runTask(pane.appeared());
    EXPECT_EQ(refreshes, 2);
}

} // namespace
} // namespace vorlenk::test
