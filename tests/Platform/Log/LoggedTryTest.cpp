/*
 * Checks what loggedTry makes of a body that returns, one that fails because a file is missing,
 * and one that fails with a database error. A result comes back wrapped in an optional, and both
 * failures come back as nullopt. Only the database error may leave a critical line in the log,
 * which a message handler installed for the test collects.
 */
#include "Platform/Log/LoggedTry.h"

#include "Platform/Database/DatabaseError.h"
#include "Platform/Log/LogCategories.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace vorlenk;

namespace {

// The messages written to "vorlenk.store" while alive.
class StoreLog {
public:
    // Starts from an empty list, because the lines are static and outlive each StoreLog.
    StoreLog() {
        lines().clear();
        previous_ = qInstallMessageHandler(&StoreLog::handle);
    }
    // Puts back the handler found at construction. Until then nothing is passed on to it, so other
    // messages are dropped.
    ~StoreLog() { qInstallMessageHandler(previous_); }
    // Static because Qt takes a plain function as handler, which has no object to reach.
    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (QByteArrayView(context.category) == "vorlenk.store" && type == QtCriticalMsg)
            lines().append(message);
    }
    QtMessageHandler previous_;
};

} // namespace

TEST(LoggedTryTest, ValuesPassFailuresBecomeNothingAndOnlyRealFailuresAreLogged) {
    StoreLog log;
    EXPECT_EQ(loggedTry("cache usage", lcStore(), [] { return 42; }), 42);
    // An absent optional is a value, not a failure.
    const auto absent = loggedTry("workspace read", lcStore(), [] { return std::optional<int>(); });
    // The outer optional says that the body returned, the inner one is what it returned.
    ASSERT_TRUE(absent.has_value());
    EXPECT_EQ(*absent, std::nullopt);
    EXPECT_TRUE(StoreLog::lines().isEmpty());

    // file_size throws for a path that does not exist; that gives nullopt but no critical line.
    const auto missing = loggedTry("thumbnail read", lcStore(), [] {
        return std::filesystem::file_size("/nonexistent/vorlenk/thumbnail.png");
    });
    EXPECT_EQ(missing, std::nullopt);
    EXPECT_TRUE(StoreLog::lines().isEmpty());

    // The return type is spelled out because a body that only throws would be deduced as void.
    const auto failed = loggedTry("dirty row count", lcStore(), []() -> int {
        throw DatabaseError(SQLITE_CORRUPT, SQLITE_CORRUPT,
                            QStringLiteral("database disk image is malformed"));
    });
    EXPECT_EQ(failed, std::nullopt);
    ASSERT_EQ(StoreLog::lines().size(), 1);
    // The line names the error's type and its code, 11 for SQLITE_CORRUPT, and leaves out the
    // message text.
    EXPECT_EQ(StoreLog::lines().first(),
              QStringLiteral("dirty row count failed: vorlenk::DatabaseError sqlite 11"));
}
