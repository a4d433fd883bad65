#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"

#include "Platform/Concurrency/StepDeadline.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Keychain/SecretStore.h"
#include "Platform/Keychain/SecretStoreError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Auth/KeychainError.h"

#include <QStringDecoder>

namespace vorlenk {

namespace {

// Reports the keyring's failure as this store's error.
KeychainError keychainError(const SecretStoreError& error) {
    return KeychainError::status(error.code(), error.message());
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(std::shared_ptr<SecretStore> secrets, QString servicePrefix,
                                                 std::shared_ptr<UserDefaults> hints,
                                                 std::function<bool()> unnotedMayHold)
    : secrets_(std::move(secrets)), servicePrefix_(std::move(servicePrefix)), hints_(std::move(hints)),
      unnotedMayHold_(std::move(unnotedMayHold)) {}

namespace {

QString hintKey(const QString& service) {
    return QStringLiteral("keyring.holds.") + service;
}

} // namespace

bool KeychainCredentialStore::mayHold(const QString& service) const {
    if (!hints_)
        return true;
    if (const std::optional<bool> noted = hints_->boolValue(hintKey(service)))
        return *noted;
    return !unnotedMayHold_ || unnotedMayHold_();
}

void KeychainCredentialStore::note(const QString& service, bool holds) const {
    if (!hints_)
        return;
    hints_->set(hintKey(service), holds);
    // At once: another process of the program may read the note before this one quits.
    hints_->sync();
}

template <class T> QCoro::Task<T> KeychainCredentialStore::keyring(QCoro::Task<T> step) {
    // A keyring that does not answer (its prompt unseen, or its service never started) fails the step,
    // as the store's silence says, rather than holding a sign-in, a start or a sign-out for good.
    StepAnswer<T> answer;
    try {
        answer = co_await withinDeadline(std::move(step), answerLimit);
    } catch (const SecretStoreError& error) {
        throw keychainError(error);
    }
    if (!answer.value) {
        const SecretStoreError silence = co_await secrets_->silence();
        qCWarning(lcAuth, "The keyring gave no answer in %lld s: %s",
                  static_cast<long long>(answerLimit.count()), qUtf8Printable(silence.message()));
        throw keychainError(silence);
    }
    if constexpr (std::is_void_v<T>)
        co_return;
    else
        co_return std::move(*answer.value);
}

QCoro::Task<std::optional<QByteArray>> KeychainCredentialStore::read(QString service, QString key) {
    if (!mayHold(service))
        co_return std::nullopt;
    std::optional<QByteArray> data = co_await keyring(secrets_->read(service, key));
    note(service, data.has_value());
    co_return data;
}

QString KeychainCredentialStore::sessionService(APIEnvironment environment) const {
    return servicePrefix_ + u'.' + toRaw(environment);
}

QString KeychainCredentialStore::pendingService(APIEnvironment environment) const {
    return sessionService(environment) + QStringLiteral(".pending-revoke");
}

QCoro::Task<std::optional<AuthSession>> KeychainCredentialStore::load(APIEnvironment environment) {
    const auto data = co_await read(sessionService(environment), QString::fromLatin1(sessionKey));
    if (!data) {
        co_return std::nullopt;
    }
    try {
        co_return JsonCodec<AuthSession>::decode(CanonicalJson::parse(QByteArrayView(*data)), QString());
    } catch (const JsonError& error) {
        throw KeychainError::corruptItem(error.message());
    }
}

QCoro::Task<> KeychainCredentialStore::save(AuthSession session, APIEnvironment environment) {
    const QByteArray data = CanonicalJson::write(JsonCodec<AuthSession>::encode(session));
    note(sessionService(environment), true);
    co_await keyring(secrets_->write(sessionService(environment), QString::fromLatin1(sessionKey), data));
}

QCoro::Task<> KeychainCredentialStore::remove(APIEnvironment environment) {
    if (!mayHold(sessionService(environment)))
        co_return;
    co_await keyring(secrets_->remove(sessionService(environment), QString::fromLatin1(sessionKey)));
    note(sessionService(environment), false);
}

QCoro::Task<QStringList> KeychainCredentialStore::loadPendingRevokes(APIEnvironment environment) {
    const auto data = co_await read(pendingService(environment), QString::fromLatin1(pendingRevokeKey));
    if (!data) {
        co_return QStringList();
    }
    try {
        const auto tokens =
            JsonCodec<std::vector<QString>>::decode(CanonicalJson::parse(QByteArrayView(*data)), QString());
        co_return QStringList(tokens.begin(), tokens.end());
    } catch (const JsonError&) {
    }
    // An item holding one bare token, as text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*data);
    if (!data->isEmpty() && !utf8.hasError()) {
        co_return QStringList{text};
    }
    throw KeychainError::corruptItem(QStringLiteral("pending revoke is neither a JSON list nor UTF-8"));
}

QCoro::Task<> KeychainCredentialStore::savePendingRevokes(QStringList tokens, APIEnvironment environment) {
    if (tokens.isEmpty()) {
        if (!mayHold(pendingService(environment)))
            co_return;
        co_await keyring(
            secrets_->remove(pendingService(environment), QString::fromLatin1(pendingRevokeKey)));
        note(pendingService(environment), false);
        co_return;
    }
    const std::vector<QString> list(tokens.begin(), tokens.end());
    note(pendingService(environment), true);
    co_await keyring(secrets_->write(pendingService(environment), QString::fromLatin1(pendingRevokeKey),
                                     CanonicalJson::write(JsonCodec<std::vector<QString>>::encode(list))));
}

} // namespace vorlenk
