#pragma once

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QLocalSocket;

namespace vorlenk {

// Keeps one running instance of the program per workspace. An exclusive lock on a path beside the
// workspace, held for the life of the process and released by the system when it ends, decides who runs;
// the one that holds it listens on a socket only this user can reach, and a later start hands its
// arguments over that socket and waits until the running instance has applied them. A socket is removed
// only by the lock's holder and only when nothing answers on it. Messages are bounded and anything
// unreadable is dropped. Main thread only.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This process holds the lock and listens; the handler applies later starts.
        primary,
        // A running instance took the arguments and confirmed it applied them.
        handedOff,
        // Another instance holds the lock but did not confirm it applied the arguments; failure() says
        // why. The caller must not run on its own.
        handOffFailed,
        // The instance holding the lock is stopped (a debugger, SIGSTOP) and would take nothing; failure()
        // says so. The caller must not run on its own.
        notResponding,
        // The running instance took the arguments and refused them; failure() is its reason, a sentence
        // the caller prints as it stands.
        refused,
    };

    // The largest message accepted, in bytes.
    static constexpr qint64 messageLimit = 1 << 20;

    // The longest reason of a refusal passed back to a later start, in bytes.
    static constexpr qint64 refusalLimit = 4096;

    // What a handler made of a later start's arguments: applied once they took effect (a task added is
    // committed), else refused, with the reason the later start says when there is one.
    struct Outcome {
        bool applied = true;
        QString refusal;
        Outcome(bool applied = true) : applied(applied) {}
        static Outcome refused(QString reason) {
            Outcome outcome(false);
            outcome.refusal = std::move(reason);
            return outcome;
        }
    };
    using Handler = std::function<Outcome(const QStringList& arguments)>;

    // A folder only this user can reach: the runtime folder when XDG_RUNTIME_DIR names one, else the
    // application's folder in the user's cache folder, made (mode 0700) when missing. Never a fixed
    // name in the shared temporary folder, where another user could listen first.
    static QString privateFolder();
    // The socket of the key in privateFolder().
    static QString socketPath(const QString& key);

    // `lockPath` is the file or folder whose lock decides who runs; a missing one is made as a file.
    SingleInstance(QString socketPath, QString lockPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The message of a hand-off: every argument in UTF-8, each ended by a NUL.
    static QByteArray encode(const QStringList& arguments);
    static QStringList decode(const QByteArray& message);

    // Becomes the one that runs, or hands the arguments to it. `connectTimeoutMs` bounds the wait for
    // the running instance to listen, `replyTimeoutMs` the wait for it to apply the arguments (a busy
    // instance may take long), `stoppedTimeoutMs` how long it may stay stopped before this start gives
    // up on it. A running instance that is quitting hands the run over: this start waits, within
    // `replyTimeoutMs`, until its lock is free and then runs.
    Role claim(const QStringList& arguments, int connectTimeoutMs = 10000, int replyTimeoutMs = 120000,
               int stoppedTimeoutMs = 3000);
    // Why the last claim could not hand over; empty otherwise.
    const QString& failure() const { return failure_; }

    // Messages that arrived before a handler was set are applied once it is; none holds them again.
    void setHandler(Handler handler);
    // At quit: every later start, and every one still waiting, hears that this instance is quitting and
    // runs itself once the lock is free, so nothing handed over while the program winds down is lost.
    void handOverRun();

private:
    enum class LockState { held, busy, failed };
    LockState takeLock();
    Role handOff(const QStringList& arguments, int connectTimeoutMs, int replyTimeoutMs,
                 int stoppedTimeoutMs);
    // None when the running instance ended before it answered: the caller tries again.
    std::optional<Role> handOffOnce(const QByteArray& message, int connectTimeoutMs, int replyTimeoutMs,
                                    int stoppedTimeoutMs);
    Role takeOverFromQuitting(const QDeadlineTimer& deadline);
    void listen();
    void accept();
    void read(QLocalSocket* socket);
    void apply(QLocalSocket* socket, const QStringList& arguments);
    void answerLateStarts();

    QString socketPath_;
    QString lockPath_;
    int lockDescriptor_ = -1;
    QString failure_;
    QLocalServer server_;
    Handler handler_;
    bool quitting_ = false;
    std::vector<std::pair<QPointer<QLocalSocket>, QStringList>> waiting_;
};

} // namespace vorlenk
