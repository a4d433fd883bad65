/*
 * Checks which requests share a cached date formatter, which get their own, and what empties the
 * cache. The cache is reached through static calls and outlives a test, so the fixture clears it
 * before and after each one; the exact entry counts depend on that. Shared entries are recognised
 * by comparing pointers. The last tests cover locale changes sent or posted to the application,
 * and requests from several threads at once.
 */
#include "VorlenkCore/Dates/DateFormatterCache.h"

#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <thread>

using namespace vorlenk;

namespace {

const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

class DateFormatterCacheTest : public ::testing::Test {
protected:
    void SetUp() override { DateFormatterCache::clear(); }
    void TearDown() override { DateFormatterCache::clear(); }
};

DateFormatterCache::Pattern pattern(const char* text) {
    return {QString::fromUtf8(text)};
}

} // namespace

TEST_F(DateFormatterCacheTest, SameRequestSharesOneFormatterUntilCleared) {
    const auto first = DateFormatterCache::formatter(pattern("EEEE"), berlin, enUS);
    const auto second = DateFormatterCache::formatter(pattern("EEEE"), berlin, enUS);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(DateFormatterCache::count(), 1);

    DateFormatterCache::clear();
    EXPECT_EQ(DateFormatterCache::count(), 0);
    const auto third = DateFormatterCache::formatter(pattern("EEEE"), berlin, enUS);
    // The first formatter is still held here, so its address cannot have been reused and different
    // pointers do mean different objects.
    EXPECT_NE(third.get(), first.get());
    // The one handed out before the clear still works for its holder.
    EXPECT_EQ(first->string(QDateTime(QDate(2027, 3, 5), QTime(12, 0), QTimeZone::utc())), u"Friday");
}

TEST_F(DateFormatterCacheTest, EachPartOfTheKeyMakesItsOwnEntry) {
    // The first request is the base. The next three each change one part: template instead of
    // pattern, time zone, locale. That makes four entries, even though the text is MMM throughout.
    DateFormatterCache::formatter(pattern("MMM"), berlin, enUS);
    DateFormatterCache::formatter(DateFormatterCache::Template{QStringLiteral("MMM")}, berlin, enUS);
    DateFormatterCache::formatter(pattern("MMM"), Calendar::utc(), enUS);
    DateFormatterCache::formatter(pattern("MMM"), berlin, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DateFormatterCache::count(), 4);
}

// The C locale and en_US share their BCP 47 name but not their forms: a 24-hour time made for one is never
// handed to the other.
TEST_F(DateFormatterCacheTest, TheCLocaleIsNotTakenForAmericanEnglish) {
    const DateFormatterCache::Template time{QStringLiteral("jmm")};
    const QDateTime afternoon(QDate(2027, 1, 2), QTime(15, 46), berlin.timeZone);
    EXPECT_EQ(DateFormatterCache::formatter(time, berlin, QLocale::c())->string(afternoon), u"15:46");
    // The American form puts a narrow no-break space, U+202F, before PM, so an ordinary space
    // would not match.
    EXPECT_EQ(DateFormatterCache::formatter(time, berlin, enUS)->string(afternoon), u"3:46\u202FPM");
    EXPECT_EQ(DateFormatterCache::count(), 2);
}

TEST_F(DateFormatterCacheTest, FirstWeekdayIsNotPartOfTheKey) {
    const auto sundayFirst = DateFormatterCache::formatter(pattern("d"), berlin, enUS);
    // The calendars differ in their first weekday alone, which has no bearing on the text of a
    // date, so they must share an entry.
    const auto mondayFirst =
        DateFormatterCache::formatter(pattern("d"), Calendar::gregorian(QTimeZone("Europe/Berlin"), 2), enUS);
    EXPECT_EQ(sundayFirst.get(), mondayFirst.get());
}

TEST_F(DateFormatterCacheTest, FormatsInTheCalendarsZone) {
    // Berlin is an hour ahead of UTC in early March, so 23:30 on the 4th is 00:30 on the 5th
    // there.
    const QDateTime lateUtc(QDate(2027, 3, 4), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(DateFormatterCache::formatter(pattern("d"), berlin, enUS)->string(lateUtc), u"5");
    EXPECT_EQ(DateFormatterCache::formatter(pattern("d"), Calendar::utc(), enUS)->string(lateUtc), u"4");
}

TEST_F(DateFormatterCacheTest, LocaleChangeEmptiesTheCacheAlsoWhenPostedFromAnotherThread) {
    DateFormatterCache::formatter(pattern("EEEE"), berlin, enUS);
    test::settle(20); // the observer is installed on the application's thread
    QEvent change(QEvent::LocaleChange);
    // A sent event is handled before the call returns, so the count can be checked at once.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(DateFormatterCache::count(), 0);

    // Filled again so that the zero awaited below can only come from the second event. That one is
    // posted and waits in the queue, which is why the test has to wait for its delivery.
    DateFormatterCache::formatter(pattern("EEEE"), berlin, enUS);
    std::thread poster(
        [] { QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LocaleChange)); });
    poster.join();
    EXPECT_TRUE(test::waitUntil([] { return DateFormatterCache::count() == 0; }));
}

TEST_F(DateFormatterCacheTest, ManyThreadsShareTheCache) {
    std::vector<std::thread> threads;
    // The slots exist before any thread starts, so each thread writes to its own element and the
    // vector never reallocates. Joining before the comparison makes the results visible here.
    std::vector<std::shared_ptr<const DateFormatter>> seen(8);
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back(
            [&seen, i] { seen[i] = DateFormatterCache::formatter(pattern("MMMM"), berlin, enUS); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto& formatter : seen) {
        EXPECT_EQ(formatter.get(), seen.front().get());
    }
    EXPECT_EQ(DateFormatterCache::count(), 1);
}
