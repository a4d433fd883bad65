#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

namespace vorlenk {

// Keeps one running instance of the program per key and user. The first start listens on a socket that
// only this user can reach; a later start hands its arguments to it and should then exit. A socket left
// behind by a crashed instance is replaced. Messages are bounded and anything unreadable is dropped.
// Main thread only.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Role {
        // This process listens; argumentsReceived reports later starts.
        primary,
        // A running instance took the arguments.
        handedOff,
        // Neither listening nor handing off worked; the caller runs on its own.
        unavailable,
    };

    // The largest message accepted, in bytes.
    static constexpr qint64 messageLimit = 1 << 20;

    // The socket's path: in the user's private runtime folder when there is one, else in the temporary
    // folder (the socket itself is then made accessible to this user only).
    static QString socketPath(const QString& key);

    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The message of a hand-off: every argument in UTF-8, each ended by a NUL.
    static QByteArray encode(const QStringList& arguments);
    static QStringList decode(const QByteArray& message);

    // Hands the arguments to a running instance, or becomes the one that listens.
    Role claim(const QStringList& arguments, int timeoutMs = 3000);

signals:
    void argumentsReceived(const QStringList& arguments);

private:
    bool handOff(const QStringList& arguments, int timeoutMs);
    void accept();

    QString socketPath_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

} // namespace vorlenk
