#include "VorlenkCore/API/Auth/SessionBroadcast.h"

#include "Platform/Concurrency/CancellationError.h"
#include "support/RunTask.h"

#include <QTimeZone>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::runTask;

AuthSession session(const QString& token) {
    return AuthSession{"a@example.test", std::nullopt, token, std::nullopt,
                       QDateTime(QDate(2024, 5, 1), QTime(10, 0), QTimeZone::utc())};
}

TEST(SessionBroadcastTest, AStreamStartsWithTheCurrentSessionThenFollowsEachPublish) {
    auto broadcast = SessionBroadcast::make();
    std::stop_source stop;
    SessionStream first = broadcast->stream(std::nullopt);
    EXPECT_EQ(runTask(first.next(stop.get_token())), std::nullopt);
    SessionStream second = broadcast->stream(std::nullopt);
    EXPECT_EQ(runTask(second.next(stop.get_token())), std::nullopt);
    broadcast->publish(session("a"));
    EXPECT_EQ(runTask(first.next(stop.get_token())), session("a"));
    EXPECT_EQ(runTask(second.next(stop.get_token())), session("a"));
    QTimer::singleShot(50, [&] { broadcast->publish(std::nullopt); });
    EXPECT_EQ(runTask(first.next(stop.get_token())), std::nullopt);
}

TEST(SessionBroadcastTest, ASlowReaderSeesOnlyTheNewestValue) {
    auto broadcast = SessionBroadcast::make();
    std::stop_source stop;
    SessionStream stream = broadcast->stream(session("initial"));
    broadcast->publish(session("b"));
    broadcast->publish(session("c"));
    EXPECT_EQ(runTask(stream.next(stop.get_token())), session("c"));
    EXPECT_FALSE(stream.hasValue());
}

TEST(SessionBroadcastTest, EndedStreamsAreForgottenAndPublishingWithoutStreamsDoesNothing) {
    auto broadcast = SessionBroadcast::make();
    broadcast->publish(session("nobody"));
    {
        SessionStream stream = broadcast->stream(std::nullopt);
        EXPECT_EQ(broadcast->streamCount(), 1);
    }
    EXPECT_EQ(broadcast->streamCount(), 0);
    broadcast->publish(session("after"));
}

TEST(SessionBroadcastTest, AWaitingReaderStopsWhenAsked) {
    auto broadcast = SessionBroadcast::make();
    std::stop_source stop;
    SessionStream stream = broadcast->stream(std::nullopt);
    runTask(stream.next(stop.get_token()));
    QTimer::singleShot(50, [&] { stop.request_stop(); });
    EXPECT_THROW(runTask(stream.next(stop.get_token())), CancellationError);
}

} // namespace
} // namespace vorlenk
