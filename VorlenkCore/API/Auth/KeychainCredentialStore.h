#pragma once

#include "VorlenkCore/API/Auth/CredentialStoring.h"

#include <chrono>
#include <functional>
#include <memory>

namespace vorlenk {

class SecretStore;
class UserDefaults;

// Sessions and pending revocations in the user's keyring: per environment e, the session under the
// service "<prefix>.<e>" and the pending list under "<prefix>.<e>.pending-revoke". A save replaces the
// stored session in one step, so a failed save never loses the earlier sign-in.
//
// With `hints`, the store notes beside the preferences whether it left an item in each service, so that
// a person who never signs in does not have the keyring started (and asked) at every start: a read of a
// service noted as empty answers "nothing" without the keyring. A service never noted (a keyring filled
// before these notes, or by another build) is read, and the note follows from what was found. The note
// is set before a write and cleared only after a removal, so it can claim an item that is not there but
// never miss one that is.
//
// `unnotedMayHold` tells whether a service never noted is read at all: by default it is. A workspace
// that has no account answers false, so that nothing asks the keyring until a sign-in has written to it.
class KeychainCredentialStore final : public CredentialStoring {
public:
    KeychainCredentialStore(std::shared_ptr<SecretStore> secrets, QString servicePrefix,
                            std::shared_ptr<UserDefaults> hints = nullptr,
                            std::function<bool()> unnotedMayHold = {});

    QCoro::Task<std::optional<AuthSession>> load(APIEnvironment environment) override;
    QCoro::Task<> save(AuthSession session, APIEnvironment environment) override;
    QCoro::Task<> remove(APIEnvironment environment) override;
    QCoro::Task<QStringList> loadPendingRevokes(APIEnvironment environment) override;
    QCoro::Task<> savePendingRevokes(QStringList tokens, APIEnvironment environment) override;

    static constexpr auto sessionKey = "session";
    static constexpr auto pendingRevokeKey = "pending-revoke";
    // How long one keyring step may go unanswered before it fails as the keyring's silence. A step given
    // up on is not stopped: a write may still land once the keyring answers.
    static constexpr std::chrono::seconds answerLimit{10};

private:
    QString sessionService(APIEnvironment environment) const;
    QString pendingService(APIEnvironment environment) const;
    // Whether the keyring may hold an item of the service: false only when noted empty.
    bool mayHold(const QString& service) const;
    void note(const QString& service, bool holds) const;
    QCoro::Task<std::optional<QByteArray>> read(QString service, QString key);
    // Runs one keyring step within answerLimit, reporting the keyring's failure as this store's error.
    template <class T> QCoro::Task<T> keyring(QCoro::Task<T> step);

    std::shared_ptr<SecretStore> secrets_;
    QString servicePrefix_;
    std::shared_ptr<UserDefaults> hints_;
    std::function<bool()> unnotedMayHold_;
};

} // namespace vorlenk
