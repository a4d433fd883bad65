/*
 * Calendar files are written to a folder and read through a FolderCalendarSource into a
 * CalendarStore, whose agenda, version and grouped buckets the tests inspect. A fetch starts from
 * setDays, refresh, a scene coming forward or a changed file, and its rows arrive later, so the
 * tests wait for the version to rise before reading them. Events have to be switched on in the
 * shared settings before a fetch starts. CalendarEventsDriver supplies the days and passes on
 * changes in those settings, and its range of days is tested alone at the end.
 */
#include "ForecastFixture.h"
#include "VorlenkUI/Forecast/CalendarEventsDriver.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

class CalendarStoreTest : public ForecastFixture {
public:
    const DayRange window{today.addingDays(-1), today.addingDays(14)};

    // One timed event and one all-day event over two days, which gives three agenda rows in total.
    void writeWork() {
        writeCalendar(QStringLiteral("work.ics"), QStringLiteral("Work"),
                      {timed(QStringLiteral("standup"), QStringLiteral("Standup"),
                             QStringLiteral("20240605T070000Z"), QStringLiteral("20240605T073000Z")),
                       allDay(QStringLiteral("offsite"), QStringLiteral("Offsite"),
                              QStringLiteral("20240607"), QStringLiteral("20240609"))});
    }
    void writeHome() {
        writeCalendar(QStringLiteral("home.ics"), QStringLiteral("Home"),
                      {timed(QStringLiteral("dentist"), QStringLiteral("Dentist"),
                             QStringLiteral("20240606T140000Z"), QStringLiteral("20240606T150000Z"))});
    }
    std::shared_ptr<FolderCalendarSource> source() {
        return std::make_shared<FolderCalendarSource>(calendarFolder, calendar);
    }
    // One entry for each day and event, so an event over several days appears repeatedly.
    static QStringList titles(const CalendarStore& store) {
        QStringList out;
        for (const auto& [day, rows] : store.agenda())
            for (const AgendaRow& row : rows)
                out << day.description() + u' ' + row.event.title;
        return out;
    }
    // Waits for the fetch on its way to be stored.
    static bool fetched(CalendarStore& store, qint64 version) {
        // Both halves are needed: the version shows that something was stored after the one given,
        // and no running fetch shows that a newer one isn't still about to replace it. Pass the
        // version held before the fetch began.
        return waitUntil([&] { return store.version() > version && !store.isFetching(); });
    }
};

// The settings are switched on, so it is the missing source alone that keeps access denied, starts
// no fetch and leaves the version at 0.
TEST_F(CalendarStoreTest, WithoutASourceNothingIsEverShown) {
    calendarSettings.setEnabled(true);
    CalendarStore store(calendarSettings, nullptr, std::chrono::milliseconds(0));
    EXPECT_EQ(store.access(), CalendarAccess::denied);
    EXPECT_FALSE(store.hasSource());
    EXPECT_FALSE(store.showsEvents());
    EXPECT_EQ(store.requestAccess(), CalendarAccess::denied);
    EXPECT_TRUE(store.calendars().empty());
    store.setDays(window, calendar);
    store.refresh();
    EXPECT_FALSE(store.isFetching());
    EXPECT_TRUE(store.agenda().empty());
    EXPECT_EQ(store.version(), 0);
    EXPECT_TRUE(store.buckets(window, today).empty());
}

TEST_F(CalendarStoreTest, FetchesTheDaysOfTheChosenFilesAndEmptiesThemWhenSwitchedOff) {
    writeWork();
    writeHome();
    CalendarStore store(calendarSettings, source(), std::chrono::milliseconds(0));
    EXPECT_EQ(store.access(), CalendarAccess::granted);
    // Switched off: nothing is fetched.
    store.setDays(window, calendar);
    EXPECT_FALSE(store.isFetching());
    calendarSettings.setEnabled(true);
    // The days given while events were off were remembered, so refresh needs no second setDays.
    store.refresh();
    ASSERT_TRUE(fetched(store, 0));
    // Still the first version: the earlier setDays, made while switched off, did not count as one.
    EXPECT_EQ(store.version(), 1);
    EXPECT_EQ(titles(store), (QStringList{"2024-06-05 Standup", "2024-06-06 Dentist", "2024-06-07 Offsite",
                                          "2024-06-08 Offsite"}));
    EXPECT_TRUE(store.hasRows(DayDate{2024, 6, 7}));
    // The end date of an all-day event in a calendar file is exclusive, so an Offsite ending on
    // the 9th covers the 7th and 8th.
    EXPECT_FALSE(store.hasRows(DayDate{2024, 6, 9}));
    EXPECT_EQ(store.rows(today).size(), 1u);
    // The calendars, by title.
    QStringList names;
    for (const CalendarInfo& info : store.calendars())
        names << info.title;
    EXPECT_EQ(names, (QStringList{"Home", "Work"}));
    // The buckets are grouped once per version, range and day.
    const CalendarStore::Buckets buckets = store.buckets(window, today);
    EXPECT_EQ(buckets.value(DateBucket{DateBucket::Day{today}}).size(), 1u);
    // Asking again with the same range and day must answer from the kept grouping and leave the
    // count at 1.
    store.buckets(window, today);
    EXPECT_EQ(store.bucketBuildCount(), 1);
    // Switching off empties the agenda once.
    SignalCount versions(&store, &CalendarStore::versionChanged);
    calendarSettings.setEnabled(false);
    // The first refresh empties the agenda and raises the version to 2; the second finds it empty
    // already and changes neither the version nor the signal count.
    store.refresh();
    store.refresh();
    EXPECT_TRUE(store.agenda().empty());
    EXPECT_EQ(store.version(), 2);
    EXPECT_EQ(versions.count(), 1);
    EXPECT_TRUE(store.buckets(window, today).empty());
    // The new version made the kept buckets stale, so they were built again even for an empty
    // agenda.
    EXPECT_EQ(store.bucketBuildCount(), 2);
    // And on again fetches the current days.
    calendarSettings.setEnabled(true);
    store.refresh();
    ASSERT_TRUE(fetched(store, 2));
    EXPECT_EQ(titles(store).size(), 4);
}

TEST_F(CalendarStoreTest, AHiddenCalendarsEventsAreGoneAfterTheNextFetch) {
    writeWork();
    writeHome();
    calendarSettings.setEnabled(true);
    CalendarStore store(calendarSettings, source(), std::chrono::milliseconds(0));
    ForecastStore windowForecast(defaults);
    // The local store hides the fixture's member of the same name, hence this->store. The test
    // never calls setDays or refresh: the driver has to do both.
    CalendarEventsDriver driver(store, this->store, windowForecast, calendar);
    ASSERT_TRUE(fetched(store, 0));
    EXPECT_EQ(store.days(), window);
    // Hiding the calendar must start a fetch through the driver, and only the Dentist row drops
    // out.
    calendarSettings.setShown(false, QDir(calendarFolder).filePath(QStringLiteral("home.ics")));
    ASSERT_TRUE(fetched(store, 1));
    EXPECT_EQ(titles(store), (QStringList{"2024-06-05 Standup", "2024-06-07 Offsite", "2024-06-08 Offsite"}));
}

TEST_F(CalendarStoreTest, OnlyTheNewestFetchIsStoredAndABackgroundedStoreKeepsWhatItHas) {
    // Both files are there before the source lists the folder, so no later word from the folder's watcher
    // starts a fetch of its own; the two fetches differ by the calendar shown between them.
    writeWork();
    writeHome();
    const QString home = QDir(calendarFolder).filePath(QStringLiteral("home.ics"));
    calendarSettings.setEnabled(true);
    calendarSettings.setShown(false, home);
    CalendarStore store(calendarSettings, source(), std::chrono::milliseconds(0));
    store.setDays(window, calendar);
    // This fetch began with Home hidden and would give three rows, so four rows below can only
    // come from the second one.
    EXPECT_TRUE(store.isFetching());
    calendarSettings.setShown(true, home);
    store.refresh();
    ASSERT_TRUE(fetched(store, 0));
    // The first fetch was superseded: one version, the newer rows.
    EXPECT_EQ(store.version(), 1);
    EXPECT_EQ(titles(store).size(), 4);
    // A fetch whose rows equal the agenda still raises the version, without telling of a new agenda.
    SignalCount agendas(&store, &CalendarStore::agendaChanged);
    store.refresh();
    // Waiting on the version works even when the rows are the same, because an equal result raises
    // it too.
    ASSERT_TRUE(fetched(store, 1));
    EXPECT_EQ(store.version(), 2);
    EXPECT_EQ(agendas.count(), 0);
    // Every window in the background: nothing is fetched, the agenda stays.
    const QUuid one = QUuid::createUuid(), two = QUuid::createUuid();
    // Scenes are reported one by one as in front, in the background or, with no value, closed. The
    // store rests while there are scenes and none is in front.
    store.updateScene(one, false);
    store.updateScene(two, false);
    EXPECT_FALSE(store.isActive());
    store.refresh();
    EXPECT_FALSE(store.isFetching());
    EXPECT_EQ(titles(store).size(), 4);
    // One coming forward fetches again; closing the last leaves the store active.
    store.updateScene(two, true);
    EXPECT_TRUE(store.isFetching());
    ASSERT_TRUE(fetched(store, 2));
    store.updateScene(two, std::nullopt);
    // Closing the front window leaves only the one in the background, so the store rests again.
    EXPECT_FALSE(store.isActive());
    store.updateScene(one, std::nullopt);
    EXPECT_TRUE(store.isActive());
    // With no scene left the store counts as active, and becoming active starts a fetch by itself.
    EXPECT_TRUE(store.isFetching());
}

TEST_F(CalendarStoreTest, SetDaysIgnoresTheSameDaysAndCalendar) {
    writeWork();
    calendarSettings.setEnabled(true);
    CalendarStore store(calendarSettings, source(), std::chrono::milliseconds(0));
    store.setDays(window, calendar);
    ASSERT_TRUE(fetched(store, 0));
    store.setDays(window, calendar);
    EXPECT_FALSE(store.isFetching());
    // Another calendar alone fetches again.
    store.setDays(window, Calendar::gregorian(QTimeZone("America/New_York")));
    EXPECT_TRUE(store.isFetching());
    ASSERT_TRUE(fetched(store, 1));
}

TEST_F(CalendarStoreTest, AChangedFileIsFetchedAgain) {
    writeWork();
    calendarSettings.setEnabled(true);
    CalendarStore store(calendarSettings, source(), std::chrono::milliseconds(0));
    store.setDays(window, calendar);
    ASSERT_TRUE(fetched(store, 0));
    // Written only after the first fetch is stored, so the Dentist row can't have come from that
    // one.
    writeHome();
    // Nothing calls refresh here. The test waits for the row instead of a version, as one change
    // to the folder may start more than one fetch.
    ASSERT_TRUE(waitUntil([&] { return titles(store).contains(QStringLiteral("2024-06-06 Dentist")); }));
}

// The range begins the day before today in each case. A strip of 17 reaches 14 days ahead and one
// of 30 reaches 27, three less than its length. The next thirty days end at 29, past the strip's
// 14, so the window wins. A strip of 3 with a window ending tomorrow still reaches 13 days, and a
// window 400 days ahead is cut to 366.
TEST(CalendarEventsDriverTest, FetchesFromYesterdayThroughTheLaterOfTheStripAndTheWindow) {
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2024, 6, 5};
    const struct {
        const char* name;
        ForecastWindow window;
        qint64 strip;
        DayDate last;
    } cases[] = {
        {"the initial strip and a short window", ForecastWindow::interval(ForecastInterval::thisWeek), 17,
         today.addingDays(14)},
        {"a window 400 days ahead", ForecastWindow::selection(today, today.addingDays(400)), 17,
         today.addingDays(366)},
        {"a narrow strip and a window ending tomorrow", ForecastWindow::day(today.addingDays(1)), 3,
         today.addingDays(13)},
        {"a wide strip", ForecastWindow::interval(ForecastInterval::next14), 30, today.addingDays(27)},
        {"the next thirty days", ForecastWindow::interval(ForecastInterval::next30), 17,
         today.addingDays(29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarEventsDriver::fetchRange(today, c.window, c.strip, calendar),
                  (DayRange{today.addingDays(-1), c.last}));
    }
}

} // namespace
} // namespace vorlenk::test
