/*
 * Checks the settings stores that sit on top of a UserDefaults file. Each test writes through a
 * store or straight into the defaults, then reads back through a new store or a reopened file to
 * see what really persisted. Shared themes are defaults for absent keys, clamping of numbers, and
 * signals that fire on a change. The reminders store gets extra care, because its after-import
 * choice can delete reminders and its chosen list has to be found again after a rename or a move.
 * The last test covers the JSON form of the notification settings.
 */
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Settings/AttachmentCacheSettingsStore.h"
#include "VorlenkCore/Settings/CalendarSettingsStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkCore/Settings/RemindersImportSettingsStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// The members depend on their order: path is built from dir, and defaults from path, so they must
// stay declared in this sequence. Each test gets its own fixture and thus its own directory and
// file.
class SettingsStoresTest : public ::testing::Test {
protected:
    test::TempDir dir;
    QString path = dir.file(QStringLiteral("defaults.json"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(path);

    // What another run of the program reads.
    std::shared_ptr<UserDefaults> reopened() const { return UserDefaults::atPath(path); }
};

// Counts the emissions of one signal.
template <class Object, class Signal> std::shared_ptr<int> countEmissions(Object* object, Signal signal) {
    // The lambda holds its own reference to the counter, so counting stays valid after this
    // function returns and for as long as the connection lives. Taking no parameters, it fits
    // signals with any arguments.
    auto count = std::make_shared<int>(0);
    QObject::connect(object, signal, [count] { ++*count; });
    return count;
}

} // namespace

TEST_F(SettingsStoresTest, NothingStoredGivesTheDefaults) {
    const AttachmentCacheSettingsStore cache(defaults);
    // 500 MiB, that is 500 times 1,048,576 bytes.
    EXPECT_EQ(cache.budgetBytes(), 524'288'000);
    EXPECT_TRUE(cache.prefetchEnabled());
    EXPECT_FALSE(cache.wifiOnly());
    const CalendarSettingsStore calendar(defaults);
    EXPECT_FALSE(calendar.isEnabled());
    EXPECT_TRUE(calendar.hiddenCalendarIds().isEmpty());
    const NotificationSettingsStore notifications(defaults);
    EXPECT_EQ(notifications.settings(), (NotificationSettings{true, 540}));
    const RemindersImportSettingsStore reminders(defaults);
    EXPECT_FALSE(reminders.isEnabled());
    EXPECT_EQ(reminders.list(), std::nullopt);
    EXPECT_EQ(reminders.afterImport(), ReminderAfterAction::remove);
    EXPECT_FALSE(QFile::exists(path)); // loading writes nothing
}

// Values are put straight into the defaults, past the setters, to show that loading does not trust
// what it finds. A number out of range moves to the nearest limit, while a value of the wrong type
// gives the default.
TEST_F(SettingsStoresTest, StoredNumbersAreClampedAndWrongTypesReadAsDefaults) {
    // An empty budget stands for storing a text instead of a number. The limits are 50 MiB and 50
    // GiB, so 0 loads as 52,428,800 and a value in between is left as it is.
    const struct {
        std::optional<qint64> budget;
        qint64 loaded;
    } budgets[]{{0, 52'428'800},
                {1'000'000'000'000, 53'687'091'200},
                {100'000'000, 100'000'000},
                {std::nullopt, 524'288'000}};
    for (const auto& c : budgets) {
        if (c.budget)
            defaults->set(AttachmentCacheSettingsStore::budgetKey, *c.budget);
        else
            defaults->set(AttachmentCacheSettingsStore::budgetKey, QStringLiteral("lots"));
        EXPECT_EQ(AttachmentCacheSettingsStore(defaults).budgetBytes(), c.loaded);
    }
    // The range is 0 to 1439, the minutes of one day counted from zero.
    const struct {
        qint64 stored;
        qint64 loaded;
    } minutes[]{{-5, 0}, {2000, 1439}, {600, 600}};
    for (const auto& c : minutes) {
        defaults->set(NotificationSettingsStore::dueAlertTimeKey, c.stored);
        EXPECT_EQ(NotificationSettingsStore(defaults).dueAlertMinutes(), c.loaded);
    }
    defaults->set(NotificationSettingsStore::dueAlertsKey, QStringLiteral("yes"));
    EXPECT_TRUE(NotificationSettingsStore(defaults).dueAlertsEnabled());
}

TEST_F(SettingsStoresTest, AssignmentsWriteThroughAndNotifyOnlyOnChange) {
    AttachmentCacheSettingsStore cache(defaults);
    const auto budgetSpy = countEmissions(&cache, &AttachmentCacheSettingsStore::budgetBytesChanged);
    // One byte is below the minimum, so both the property and the file must hold the raised value,
    // not the 1 that was passed.
    cache.setBudgetBytes(1);
    EXPECT_EQ(cache.budgetBytes(), 52'428'800);
    EXPECT_EQ(reopened()->integerValue(AttachmentCacheSettingsStore::budgetKey), 52'428'800);
    // Equal to the current value after clamping, so it adds no signal and the count stays at one.
    cache.setBudgetBytes(52'428'800);
    EXPECT_EQ(*budgetSpy, 1);

    const auto prefetchSpy = countEmissions(&cache, &AttachmentCacheSettingsStore::prefetchEnabledChanged);
    cache.setPrefetchEnabled(true); // unchanged: written, not announced
    EXPECT_EQ(*prefetchSpy, 0);
    // The key was absent before and true was only the default; the assignment has now made it a
    // stored value.
    EXPECT_EQ(reopened()->boolValue(AttachmentCacheSettingsStore::prefetchKey), true);

    NotificationSettingsStore notifications(defaults);
    const auto settingsSpy = countEmissions(&notifications, &NotificationSettingsStore::settingsChanged);
    notifications.setDueAlertMinutes(1500);
    EXPECT_EQ(notifications.dueAlertMinutes(), 1439);
    // Assigning the whole settings object does compare first, so the count still stands at the one
    // signal from the minutes.
    notifications.setSettings(notifications.settings());
    EXPECT_EQ(*settingsSpy, 1);
    notifications.setDueAlertsEnabled(true); // the field setters always announce
    EXPECT_EQ(*settingsSpy, 2);
    EXPECT_EQ(reopened()->integerValue(NotificationSettingsStore::dueAlertTimeKey), 1439);
    EXPECT_EQ(reopened()->boolValue(NotificationSettingsStore::dueAlertsKey), true);
    // make() clamps -3 to 0, while the braces on the right fill the fields directly.
    EXPECT_EQ(NotificationSettings::make(false, -3), (NotificationSettings{false, 0}));
}

TEST_F(SettingsStoresTest, HiddenCalendarsAreWrittenWholeOnEveryChange) {
    CalendarSettingsStore calendar(defaults);
    // Removing an id that is not in the set still stores the list, so the key now exists with an
    // empty list instead of being absent.
    calendar.setShown(true, QStringLiteral("work")); // not hidden: still written
    EXPECT_EQ(reopened()->stringListValue(CalendarSettingsStore::hiddenKey), QStringList());
    calendar.setShown(false, QStringLiteral("work"));
    calendar.setShown(false, QStringLiteral("home"));
    calendar.setShown(true, QStringLiteral("home"));
    EXPECT_FALSE(calendar.isShown(QStringLiteral("work")));
    EXPECT_TRUE(calendar.isShown(QStringLiteral("home")));
    // Hiding both and then showing "home" leaves "work" alone, read here from a reopened file to
    // prove that the last change replaced the list.
    EXPECT_EQ(CalendarSettingsStore(reopened()).hiddenCalendarIds(), QSet<QString>{QStringLiteral("work")});
}

TEST_F(SettingsStoresTest, AfterImportChoicesReadByExactTextAndAnUnknownOneNeverDeletes) {
    // The stored word for remove is "delete". Matching is exact, so "Delete" and the unknown
    // "purge" both load as leave, the choice that keeps the reminders.
    const struct {
        QString stored;
        ReminderAfterAction loaded;
    } cases[]{
        {QStringLiteral("delete"), ReminderAfterAction::remove},
        {QStringLiteral("complete"), ReminderAfterAction::complete},
        {QStringLiteral("leave"), ReminderAfterAction::leave},
        {QStringLiteral("Delete"), ReminderAfterAction::leave},
        {QStringLiteral("purge"), ReminderAfterAction::leave},
    };
    for (const auto& c : cases) {
        defaults->set(RemindersImportSettingsStore::afterImportKey, c.stored);
        EXPECT_EQ(RemindersImportSettingsStore(defaults).afterImport(), c.loaded) << c.stored.toStdString();
    }
    // A value of another type under the key is damaged too, and never reads as deleting.
    defaults->set(RemindersImportSettingsStore::afterImportKey, qint64(0));
    EXPECT_EQ(RemindersImportSettingsStore(defaults).afterImport(), ReminderAfterAction::leave);
    defaults->set(RemindersImportSettingsStore::afterImportKey, true);
    EXPECT_EQ(RemindersImportSettingsStore(defaults).afterImport(), ReminderAfterAction::leave);
    // A list is not unwrapped, even when its single entry is the very word that would mean
    // deleting.
    defaults->set(RemindersImportSettingsStore::afterImportKey, QStringList{QStringLiteral("delete")});
    EXPECT_EQ(RemindersImportSettingsStore(defaults).afterImport(), ReminderAfterAction::leave);
    // An absent key differs from a damaged one: with nothing stored the default is remove.
    defaults->remove(RemindersImportSettingsStore::afterImportKey);
    EXPECT_EQ(RemindersImportSettingsStore(defaults).afterImport(), ReminderAfterAction::remove);
    RemindersImportSettingsStore reminders(defaults);
    reminders.setAfterImport(ReminderAfterAction::leave);
    EXPECT_EQ(reopened()->stringValue(RemindersImportSettingsStore::afterImportKey), QStringLiteral("leave"));
}

TEST_F(SettingsStoresTest, TheChosenListIsFoundByIdentifierThenByTitle) {
    const ReminderList errands{QStringLiteral("L1"), QStringLiteral("Errands"), QStringLiteral("iCloud")};
    {
        // The scope ends this store before the next one is made, so what follows can only come
        // from stored values.
        RemindersImportSettingsStore reminders(defaults);
        reminders.select(errands);
    }
    RemindersImportSettingsStore reminders(reopened());
    // Only the identifier and the title are stored, so the third field comes back empty.
    EXPECT_EQ(reminders.list(), (ReminderList{QStringLiteral("L1"), QStringLiteral("Errands"), QString()}));

    const ReminderList renamed{QStringLiteral("L1"), QStringLiteral("Chores"), QStringLiteral("Local")};
    // The identifier wins although the title differs. The stored title is not refreshed, so a
    // later search by title still looks for "Errands".
    EXPECT_EQ(reminders.resolveList({renamed}), renamed);
    EXPECT_EQ(reopened()->stringValue(RemindersImportSettingsStore::listTitleKey), QStringLiteral("Errands"));

    const ReminderList moved{QStringLiteral("L9"), QStringLiteral("Errands"), QStringLiteral("Local")};
    // L1 is gone, so the title decides. The match is adopted: L9 replaces the stored identifier,
    // and the next search finds it directly.
    EXPECT_EQ(reminders.resolveList({ReminderList{QStringLiteral("L2"), QStringLiteral("Other"), {}}, moved}),
              moved);
    EXPECT_EQ(reopened()->stringValue(RemindersImportSettingsStore::listIDKey), QStringLiteral("L9"));

    // Finding nothing does not clear the choice, so a list that is missing for a while can be
    // found again later.
    EXPECT_EQ(reminders.resolveList({ReminderList{QStringLiteral("L2"), QStringLiteral("Other"), {}}}),
              std::nullopt);
    EXPECT_EQ(reminders.list()->id, QStringLiteral("L9"));

    // Deselecting removes both keys rather than storing empty texts.
    reminders.select(std::nullopt);
    EXPECT_EQ(reopened()->stringValue(RemindersImportSettingsStore::listIDKey), std::nullopt);
    EXPECT_EQ(reopened()->stringValue(RemindersImportSettingsStore::listTitleKey), std::nullopt);

    // An identifier without a title is found only by identifier.
    defaults->set(RemindersImportSettingsStore::listIDKey, QStringLiteral("L7"));
    RemindersImportSettingsStore untitled(defaults);
    EXPECT_EQ(untitled.list(), (ReminderList{QStringLiteral("L7"), QString(), QString()}));
    // Both titles are empty here, and that must not count as a match, or any untitled list could
    // be taken for the chosen one.
    EXPECT_EQ(untitled.resolveList({ReminderList{QStringLiteral("L8"), QString(), {}}}), std::nullopt);
}

// Unlike the store, the coded form does no clamping: 2000 minutes decode as 2000, where the store
// would load 1439.
TEST(NotificationSettingsTest, CodedFormNeedsBothKeysAndKeepsTheMinutesAsStored) {
    EXPECT_EQ(CanonicalJson::write(JsonCodec<NotificationSettings>::encode({true, 540})),
              QByteArray(R"({"dueAlertMinutes":540,"dueAlertsEnabled":true})"));
    EXPECT_EQ(
        JsonCodec<NotificationSettings>::decode(
            CanonicalJson::parse(QByteArrayView(R"({"dueAlertsEnabled":false,"dueAlertMinutes":2000})")), {}),
        (NotificationSettings{false, 2000}));
    // A missing key is an error here and does not fall back to the default, again unlike the
    // store.
    EXPECT_THROW(JsonCodec<NotificationSettings>::decode(
                     CanonicalJson::parse(QByteArrayView(R"({"dueAlertsEnabled":false})")), {}),
                 JsonError);
}
