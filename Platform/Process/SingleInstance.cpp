#include "Platform/Process/SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>

namespace vorlenk {

QString SingleInstance::socketPath(const QString& key) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(key + QStringLiteral(".socket"));
}

// Arguments cannot hold a NUL character, so it separates them.
QByteArray SingleInstance::encode(const QStringList& arguments) {
    QByteArray message;
    for (const QString& argument : arguments)
        message += argument.toUtf8() + '\0';
    return message;
}

QStringList SingleInstance::decode(const QByteArray& message) {
    QStringList arguments;
    qsizetype start = 0;
    while (start < message.size()) {
        qsizetype end = message.indexOf('\0', start);
        if (end < 0)
            end = message.size();
        arguments << QString::fromUtf8(message.mid(start, end - start));
        start = end + 1;
    }
    return arguments;
}

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

SingleInstance::Role SingleInstance::claim(const QStringList& arguments, int timeoutMs) {
    // Two starts at the same moment must not both decide they are the first.
    lock_ = std::make_unique<QLockFile>(socketPath_ + QStringLiteral(".lock"));
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(timeoutMs))
        return handOff(arguments, timeoutMs) ? Role::handedOff : Role::unavailable;
    Role role = Role::unavailable;
    if (handOff(arguments, timeoutMs)) {
        role = Role::handedOff;
    } else {
        // Nobody answers: whatever socket is there was left behind.
        QLocalServer::removeServer(socketPath_);
        if (server_.listen(socketPath_))
            role = Role::primary;
    }
    lock_->unlock();
    return role;
}

bool SingleInstance::handOff(const QStringList& arguments, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray message = encode(arguments);
    if (qint64(message.size()) > messageLimit)
        return false;
    QDataStream frame(&socket);
    frame << quint32(message.size());
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running instance closes the connection once it has read the whole message.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < qint64(sizeof(quint32)))
                return;
            quint32 size = 0;
            {
                const QByteArray header = socket->peek(sizeof(quint32));
                QDataStream in(header);
                in >> size;
            }
            if (qint64(size) > messageLimit) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < qint64(sizeof(quint32)) + qint64(size))
                return;
            socket->read(sizeof(quint32));
            const QByteArray message = socket->read(size);
            socket->disconnectFromServer();
            emit argumentsReceived(decode(message));
        });
    }
}

} // namespace vorlenk
