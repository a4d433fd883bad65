#include "Platform/Process/SingleInstance.h"

#include "Platform/Text/Utf8Text.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(lcApp, "vorlenk.app")

// The running instance's answer once it has acted on a message, or that it is quitting and leaves the
// run to the start that sent it.
constexpr char applied = 1;
constexpr char notApplied = 0;
constexpr char quitting = 2;

// The process at the other end of a connected local socket.
pid_t peerProcess(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return 0;
    return credentials.pid;
}

// Whether a process is stopped by a signal or a debugger: it takes nothing until it is continued,
// however long one waits. A busy process is running and is waited for.
bool isStopped(pid_t process) {
    if (process <= 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // "pid (name) state …", where the name may hold spaces and parentheses of its own.
    const QByteArray line = stat.read(4096);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size())
        return false;
    const char state = line[close + 2];
    return state == 'T' || state == 't';
}

// Whether the other end has closed, even when Qt has not read that far yet.
bool peerGone(const QLocalSocket& socket) {
    pollfd entry{int(socket.socketDescriptor()), POLLRDHUP, 0};
    return entry.fd >= 0 && ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

// What holds the socket's name when it is not a socket of this user's: a folder or file someone made
// there, which no running instance can listen behind. None when the name is free or holds such a socket.
std::optional<QString> inTheWay(const QString& path) {
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return std::nullopt;
    if (S_ISSOCK(entry.st_mode))
        return entry.st_uid == ::geteuid() ? std::nullopt
                                           : std::optional(QStringLiteral("another user's socket"));
    if (S_ISDIR(entry.st_mode))
        return QStringLiteral("a folder");
    if (S_ISREG(entry.st_mode))
        return QStringLiteral("a file");
    if (S_ISLNK(entry.st_mode))
        return QStringLiteral("a symbolic link");
    if (S_ISFIFO(entry.st_mode))
        return QStringLiteral("a named pipe");
    return QStringLiteral("a device");
}

} // namespace

QString SingleInstance::privateFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt checks that the folder is this user's and private, and gives nothing when it is not.
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("Vorlenk");
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + u'/' + name;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QString SingleInstance::socketPath(const QString& key) {
    return QDir(privateFolder()).filePath(key + QStringLiteral(".socket"));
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
        arguments << utf8Text(QByteArrayView(message).sliced(start, end - start));
        start = end + 1;
    }
    return arguments;
}

SingleInstance::SingleInstance(QString socketPath, QString lockPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), lockPath_(std::move(lockPath)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() {
    if (quitting_ && server_.isListening())
        answerLateStarts();
    server_.close();
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

SingleInstance::LockState SingleInstance::takeLock() {
    if (lockDescriptor_ < 0) {
        const QByteArray path = QFile::encodeName(lockPath_);
        // A folder or a file of another's making is locked as it is; only a missing lock file is made.
        lockDescriptor_ = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (lockDescriptor_ < 0 && errno == ENOENT)
            lockDescriptor_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockDescriptor_ < 0) {
            qCWarning(lcApp, "Could not open the instance lock %s: %s", path.constData(),
                      std::strerror(errno));
            return LockState::failed;
        }
    }
    // The system drops the lock when the process ends, however it ends, so none is ever left stale.
    if (::flock(lockDescriptor_, LOCK_EX | LOCK_NB) == 0)
        return LockState::held;
    if (errno == EWOULDBLOCK)
        return LockState::busy;
    qCWarning(lcApp, "Could not lock %s: %s", qUtf8Printable(lockPath_), std::strerror(errno));
    return LockState::failed;
}

SingleInstance::Role SingleInstance::claim(const QStringList& arguments, int connectTimeoutMs,
                                           int replyTimeoutMs, int stoppedTimeoutMs) {
    failure_.clear();
    switch (takeLock()) {
    case LockState::held:
        listen();
        return Role::primary;
    case LockState::busy:
        return handOff(arguments, connectTimeoutMs, replyTimeoutMs, stoppedTimeoutMs);
    case LockState::failed:
        break;
    }
    // No lock can be had here (a folder that cannot be made): a running instance that answers still
    // takes the arguments, otherwise this one runs.
    if (const Role role =
            handOff(arguments, std::min(connectTimeoutMs, 1000), replyTimeoutMs, stoppedTimeoutMs);
        role == Role::handedOff || role == Role::refused)
        return role;
    failure_.clear();
    listen();
    return Role::primary;
}

void SingleInstance::listen() {
    if (QFile::exists(socketPath_)) {
        QLocalSocket probe;
        probe.connectToServer(socketPath_);
        if (probe.waitForConnected(200)) {
            // Something else listens there; taking its socket away would cut it off.
            qCWarning(lcApp, "Another program listens on %s; later starts cannot hand over",
                      qUtf8Printable(socketPath_));
            return;
        }
        // Whoever made it has gone: the lock would still be theirs otherwise.
        QLocalServer::removeServer(socketPath_);
    }
    if (server_.listen(socketPath_))
        return;
    if (const std::optional<QString> other = inTheWay(socketPath_))
        qCWarning(lcApp, "Later starts cannot hand over: %s is %s, not a socket", qUtf8Printable(socketPath_),
                  qUtf8Printable(*other));
    else
        qCWarning(lcApp, "Later starts cannot hand over: %s", qUtf8Printable(server_.errorString()));
}

SingleInstance::Role SingleInstance::handOff(const QStringList& arguments, int connectTimeoutMs,
                                             int replyTimeoutMs, int stoppedTimeoutMs) {
    const QByteArray message = encode(arguments);
    if (qint64(message.size()) > messageLimit) {
        failure_ = QStringLiteral("the arguments are too long to hand over");
        return Role::handOffFailed;
    }
    // A running instance that ends before it answers (killed, crashed) closes the connection and lets go
    // of the lock only as the system closes its files, which may come well after its bus name has gone:
    // this start then runs once the lock is free, or hands over to whoever took it first.
    const QDeadlineTimer endedDeadline(replyTimeoutMs);
    for (;;) {
        const std::optional<Role> role =
            handOffOnce(message, connectTimeoutMs, replyTimeoutMs, stoppedTimeoutMs);
        if (role)
            return *role;
        if (endedDeadline.hasExpired())
            return Role::handOffFailed;
        QThread::msleep(20);
    }
}

std::optional<SingleInstance::Role> SingleInstance::handOffOnce(const QByteArray& message,
                                                                int connectTimeoutMs, int replyTimeoutMs,
                                                                int stoppedTimeoutMs) {
    // The running instance may have taken the lock a moment ago and not be listening yet.
    QLocalSocket socket;
    const QDeadlineTimer connectDeadline(connectTimeoutMs);
    for (;;) {
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(int(std::max<qint64>(connectDeadline.remainingTime(), 0))))
            break;
        // The running instance may have quit meanwhile: then this start runs.
        if (takeLock() == LockState::held) {
            listen();
            return Role::primary;
        }
        // No instance will ever answer behind a folder or file in the socket's place: waiting is no use.
        if (const std::optional<QString> other = inTheWay(socketPath_)) {
            failure_ = QStringLiteral("%1 is %2, not the socket it listens on").arg(socketPath_, *other);
            return Role::handOffFailed;
        }
        if (connectDeadline.hasExpired()) {
            failure_ = QStringLiteral("it does not answer on %1 (%2)").arg(socketPath_, socket.errorString());
            return Role::handOffFailed;
        }
        QThread::msleep(50);
    }
    QDataStream frame(&socket);
    frame << quint32(message.size());
    socket.write(message);
    const QDeadlineTimer replyDeadline(replyTimeoutMs);
    const pid_t running = peerProcess(socket);
    // A stopped instance takes the message into its socket's buffer and never reads it: the wait gives up
    // once it has stayed stopped for `stoppedTimeoutMs`, while one that merely works is waited for.
    QDeadlineTimer stoppedSince = QDeadlineTimer::Forever;
    auto stalled = [&] {
        if (!isStopped(running)) {
            stoppedSince = QDeadlineTimer::Forever;
            return false;
        }
        if (stoppedSince.isForever())
            stoppedSince = QDeadlineTimer(stoppedTimeoutMs);
        if (!stoppedSince.hasExpired())
            return false;
        failure_ = QStringLiteral("process %1 is stopped").arg(running);
        return true;
    };
    // Waits in short steps, so a stop is seen while the deadline is still far.
    auto step = [&] { return int(std::clamp<qint64>(replyDeadline.remainingTime(), 0, 100)); };
    while (socket.bytesToWrite() > 0) {
        if (socket.waitForBytesWritten(step()))
            continue;
        if (stalled())
            return Role::notResponding;
        if (socket.state() != QLocalSocket::ConnectedState) {
            failure_ = QStringLiteral("it ended before it took the request (%1)").arg(socket.errorString());
            return std::nullopt;
        }
        if (replyDeadline.hasExpired()) {
            failure_ = QStringLiteral("it did not take the request (%1)").arg(socket.errorString());
            return Role::handOffFailed;
        }
    }
    // It answers once it has acted on the message; a close without an answer means it did not.
    while (socket.bytesAvailable() < 1) {
        if (socket.waitForReadyRead(step()))
            continue;
        if (stalled())
            return Role::notResponding;
        if (replyDeadline.hasExpired()) {
            failure_ = QStringLiteral("it did not confirm the request in time");
            return Role::handOffFailed;
        }
        // A running instance answers every request it read, even at quit: one that closes unanswered
        // has ended.
        if (socket.state() != QLocalSocket::ConnectedState) {
            failure_ = QStringLiteral("it ended without confirming the request");
            return std::nullopt;
        }
    }
    char answer = notApplied;
    socket.getChar(&answer);
    if (answer == quitting) {
        socket.abort();
        return takeOverFromQuitting(replyDeadline);
    }
    if (answer != applied) {
        // A refusal's reason follows its answer, and the connection closes after it.
        QByteArray reason = socket.readAll();
        while (socket.state() == QLocalSocket::ConnectedState && reason.size() <= refusalLimit &&
               !replyDeadline.hasExpired()) {
            socket.waitForReadyRead(step());
            reason += socket.readAll();
        }
        reason += socket.readAll();
        if (!reason.isEmpty() && reason.size() <= refusalLimit) {
            failure_ = QString::fromUtf8(reason);
            return Role::refused;
        }
        failure_ = QStringLiteral("it could not carry out the request");
        return Role::handOffFailed;
    }
    return Role::handedOff;
}

SingleInstance::Role SingleInstance::takeOverFromQuitting(const QDeadlineTimer& deadline) {
    // The quitting instance lets go of its lock once it has closed the workspace; the system tells
    // nobody when, so the lock is tried again until then.
    for (;;) {
        switch (takeLock()) {
        case LockState::held:
            listen();
            return Role::primary;
        case LockState::failed:
            failure_ = QStringLiteral("the running Vorlenk quit, and its lock could not be taken");
            return Role::handOffFailed;
        case LockState::busy:
            break;
        }
        if (deadline.hasExpired()) {
            failure_ = QStringLiteral("it is quitting and did not finish in time");
            return Role::handOffFailed;
        }
        QThread::msleep(20);
    }
}

void SingleInstance::handOverRun() {
    quitting_ = true;
    std::vector<std::pair<QPointer<QLocalSocket>, QStringList>> waiting;
    waiting.swap(waiting_);
    for (auto& [socket, arguments] : waiting)
        if (socket)
            apply(socket, arguments);
}

void SingleInstance::answerLateStarts() {
    // A start that reached this instance after its loop last turned would see its connection closed
    // unanswered and give up, though it only came late to a quit. It hears the quit as an earlier start
    // did. The socket's name goes first, so none can arrive after the last is answered: a later start
    // finds no socket, waits for the lock and runs.
    QFile::remove(server_.fullServerName());
    auto tell = [](QLocalSocket* socket) {
        socket->putChar(quitting);
        socket->flush();
        socket->disconnectFromServer();
    };
    for (;;) {
        while (QLocalSocket* socket = server_.nextPendingConnection())
            tell(socket);
        if (!server_.waitForNewConnection(0))
            break;
    }
    // Accepted before but not yet read; an answered connection is already closing.
    for (QLocalSocket* socket : server_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly))
        if (socket->state() == QLocalSocket::ConnectedState)
            tell(socket);
}

void SingleInstance::setHandler(Handler handler) {
    handler_ = std::move(handler);
    if (!handler_)
        return;
    std::vector<std::pair<QPointer<QLocalSocket>, QStringList>> waiting;
    waiting.swap(waiting_);
    for (auto& [socket, arguments] : waiting)
        if (socket)
            apply(socket, arguments);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        if (socket->bytesAvailable() > 0)
            read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket) {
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
    const QStringList arguments = decode(socket->read(size));
    // One message a connection: whatever follows is not read.
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    if (!handler_ && !quitting_) {
        waiting_.emplace_back(socket, arguments);
        return;
    }
    apply(socket, arguments);
}

void SingleInstance::apply(QLocalSocket* socket, const QStringList& arguments) {
    // A start that stopped waiting has already reported a failure; acting now would contradict it.
    if (socket->state() != QLocalSocket::ConnectedState || peerGone(*socket)) {
        socket->abort();
        return;
    }
    if (quitting_) {
        socket->putChar(quitting);
        socket->flush();
        socket->disconnectFromServer();
        return;
    }
    const QPointer<QLocalSocket> guarded(socket);
    const Outcome outcome = handler_(arguments);
    if (!guarded)
        return;
    socket->putChar(quitting_ ? quitting : outcome.applied ? applied : notApplied);
    if (!quitting_ && !outcome.applied)
        socket->write(outcome.refusal.toUtf8().left(refusalLimit));
    socket->flush();
    socket->disconnectFromServer();
}

} // namespace vorlenk

#include "moc_SingleInstance.cpp"
