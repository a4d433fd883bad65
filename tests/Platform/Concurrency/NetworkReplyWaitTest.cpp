/*
 * Drives waitForReply against local TCP servers, one that stays silent and one that answers, to
 * cover a stop during the wait, a stop before it and a normal finish. Servers, timers and replies
 * share the test's thread, so they rely on the event loop turning while runTask waits.
 */
#include "Platform/Concurrency/NetworkReplyWait.h"

#include "Platform/Concurrency/CancellationError.h"
#include "support/RunTask.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// A server that accepts connections and never answers, so a request stays in flight until aborted.
class SilentServer {
public:
    SilentServer() {
        // Port 0 lets the system pick a free port, which url() reads back from the server.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            // Takes every waiting connection until nextPendingConnection gives null; the sockets
            // stay children of the server.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++disconnections; });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/slow").arg(server_.serverPort())); }

    int connections = 0;
    int disconnections = 0;

private:
    QTcpServer server_;
};

TEST(NetworkReplyWaitTest, StoppingTheTokenAbortsTheReplyInFlight) {
    SilentServer server;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(server.url()));
    std::stop_source source;
    // The delay gives the request time to reach the server, which the connection count below
    // relies on.
    QTimer::singleShot(100, [&] { source.request_stop(); });
    EXPECT_THROW(test::runTask(waitForReply(reply, source.get_token())), CancellationError);
    // The reply outlives the exception and still belongs to the test, which reads its state and
    // then frees it with deleteLater.
    EXPECT_TRUE(reply->isFinished());
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_EQ(server.connections, 1);
    reply->deleteLater();
}

TEST(NetworkReplyWaitTest, ATokenStoppedBeforeTheWaitAbortsAtOnce) {
    SilentServer server;
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(server.url()));
    std::stop_source source;
    source.request_stop();
    // No connection count is checked here, since the abort may come before the server has accepted
    // anything.
    EXPECT_THROW(test::runTask(waitForReply(reply, source.get_token())), CancellationError);
    EXPECT_TRUE(reply->isFinished());
    reply->deleteLater();
}

TEST(NetworkReplyWaitTest, AReplyThatFinishesIsWaitedForWithoutError) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket] {
            socket->readAll();
            // The length of 2 matches the body ok, so the reply is complete and ends with NoError.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        });
    });
    QNetworkAccessManager manager;
    QNetworkReply* reply =
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()))));
    std::stop_source source;
    test::runTask(waitForReply(reply, source.get_token()));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError);
    EXPECT_EQ(reply->readAll(), "ok");
    reply->deleteLater();
}

} // namespace
} // namespace vorlenk
