#include "Platform/Keychain/SystemKeychain.h"

#include "Platform/Keychain/SecretStoreError.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>
#include <chrono>
#include <memory>
#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

namespace vorlenk {

namespace {

template <class Job> std::unique_ptr<Job> makeJob(const QString& service, const QString& key) {
    auto job = std::make_unique<Job>(service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

QCoro::Task<> finish(QKeychain::Job* job) {
    // Started from the event loop so a job that finishes at once is not missed by the wait below.
    QMetaObject::invokeMethod(job, &QKeychain::Job::start, Qt::QueuedConnection);
    co_await qCoro(job, &QKeychain::Job::finished);
}

// How long the bus may take to say whether anyone holds the Secret Service's name.
constexpr std::chrono::seconds busAnswerLimit{5};

} // namespace

QCoro::Task<SecretStoreError> SystemKeychain::silence() {
    const SecretStoreError none(SecretStoreError::unavailable, QStringLiteral("No keyring is running"));
    const SecretStoreError waiting(SecretStoreError::locked,
                                   QStringLiteral("The keyring did not answer: it may be locked"));
    // A connection of its own to a bus named by address, closed when the question is answered: Qt keeps
    // a connection under its name until it is closed.
    const QString name =
        QStringLiteral("vorlenk-keyring-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDBusConnection bus = busAddress_.isEmpty() ? QDBusConnection::sessionBus()
                                                : QDBusConnection::connectToBus(busAddress_, name);
    // A bus that cannot say has nobody to answer on it either.
    bool held = false;
    if (bus.isConnected()) {
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
        ask << QStringLiteral("org.freedesktop.secrets");
        QDBusPendingCallWatcher watcher(bus.asyncCall(ask));
        if (!watcher.isFinished())
            co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished, busAnswerLimit);
        const QDBusPendingReply<bool> reply = watcher;
        if (reply.isFinished() && reply.isValid())
            held = reply.value();
    }
    if (!busAddress_.isEmpty())
        QDBusConnection::disconnectFromBus(name);
    co_return held ? waiting : none;
}

SecretStoreError SystemKeychain::failure(int code, const QString& message) {
    const bool noKeyring =
        code == QKeychain::NoBackendAvailable ||
        (code == QKeychain::OtherError && (message.isEmpty() || message == QLatin1String("Unknown error") ||
                                           message.contains(QLatin1String("org.freedesktop.secrets")) ||
                                           message.contains(QLatin1String("ServiceUnknown"))));
    if (noKeyring)
        return SecretStoreError(SecretStoreError::unavailable, QStringLiteral("No keyring is running"));
    // The library's own words stay in the message, for the log. A collection that is not there comes
    // as "not found" from the Secret Service's library and as another error from the rest.
    const bool cancelled = code == QKeychain::AccessDeniedByUser ||
                           ((code == QKeychain::OtherError || code == QKeychain::EntryNotFound) &&
                            message.contains(QLatin1String("Object does not exist at path"))) ||
                           (code == QKeychain::OtherError &&
                            (message.contains(QLatin1String("dismissed"), Qt::CaseInsensitive) ||
                             message.contains(QLatin1String("cancel"), Qt::CaseInsensitive)));
    if (cancelled)
        return SecretStoreError(SecretStoreError::cancelled, message);
    const bool stayedLocked =
        code == QKeychain::AccessDenied ||
        (code == QKeychain::OtherError && message.contains(QLatin1String("locked"), Qt::CaseInsensitive));
    if (stayedLocked)
        return SecretStoreError(SecretStoreError::locked, message);
    return SecretStoreError(code, message);
}

QCoro::Task<std::optional<QByteArray>> SystemKeychain::read(QString service, QString key) {
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, key);
    co_await finish(job.get());
    if (job->error() == QKeychain::EntryNotFound) {
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError) {
        throw failure(job->error(), job->errorString());
    }
    co_return job->binaryData();
}

QCoro::Task<> SystemKeychain::write(QString service, QString key, QByteArray data) {
    auto job = makeJob<QKeychain::WritePasswordJob>(service, key);
    job->setBinaryData(data);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError) {
        throw failure(job->error(), job->errorString());
    }
}

QCoro::Task<> SystemKeychain::remove(QString service, QString key) {
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, key);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        throw failure(job->error(), job->errorString());
    }
}

} // namespace vorlenk
