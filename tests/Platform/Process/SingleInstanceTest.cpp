#include "Platform/Process/SingleInstance.h"

#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLocalSocket>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(SingleInstanceTest, HandOffMessagesReadBackExactly) {
    const QStringList cases[] = {
        {},
        {QStringLiteral("vorlenk")},
        {QStringLiteral("vorlenk"), QString(), QStringLiteral("vorlenk://add?title=Gr%C3%BC%C3%9Fe"),
         QStringLiteral("Grüße, 世界 🙂")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        EXPECT_EQ(SingleInstance::decode(SingleInstance::encode(arguments)), arguments);
    }
}

TEST(SingleInstanceTest, TheSecondStartHandsItsArgumentsToTheFirst) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("vorlenk.socket"));
    SingleInstance first(path);
    ASSERT_EQ(first.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    std::vector<QStringList> received;
    QObject::connect(&first, &SingleInstance::argumentsReceived,
                     [&](const QStringList& arguments) { received.push_back(arguments); });

    // The hand-off waits for the primary to read, so the primary's loop runs on another thread here.
    const QStringList handed{QStringLiteral("vorlenk"), QStringLiteral("vorlenk://open/list/today")};
    std::optional<SingleInstance::Role> role;
    std::thread second([&] {
        SingleInstance instance(path);
        role = instance.claim(handed);
    });
    EXPECT_TRUE(waitUntil([&] { return !received.empty(); }));
    second.join();
    EXPECT_EQ(role, SingleInstance::Role::handedOff);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.front(), handed);
}

TEST(SingleInstanceTest, ASocketLeftBehindIsReplaced) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("vorlenk.socket"));
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance instance(path);
    EXPECT_EQ(instance.claim({QStringLiteral("vorlenk")}, 200), SingleInstance::Role::primary);
}

TEST(SingleInstanceTest, AnOversizedMessageIsDroppedWithoutReadingIt) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("vorlenk.socket"));
    SingleInstance instance(path);
    ASSERT_EQ(instance.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    int received = 0;
    QObject::connect(&instance, &SingleInstance::argumentsReceived, [&] { ++received; });
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(1000));
    QDataStream frame(&socket);
    frame << quint32(SingleInstance::messageLimit + 1);
    socket.write(QByteArray(64, 'x'));
    socket.flush();
    EXPECT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_EQ(received, 0);
}

TEST(SingleInstanceTest, TheSocketIsPrivateToTheUser) {
    TempDir dir;
    const QString path = dir.file(QStringLiteral("vorlenk.socket"));
    SingleInstance instance(path);
    ASSERT_EQ(instance.claim({QStringLiteral("vorlenk")}), SingleInstance::Role::primary);
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                QFileDevice::WriteOther));
}

} // namespace
} // namespace vorlenk::test
