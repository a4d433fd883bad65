#pragma once

#include "Platform/Keychain/SecretStore.h"

#include <chrono>
#include <qcoro/qcorotimer.h>

namespace vorlenk::test {

// A keyring that reads as empty but never answers a write or a removal, as a locked one whose unlock
// prompt nobody sees or answers. It counts what it was asked.
class UnansweringKeyring : public SecretStore {
public:
    QCoro::Task<std::optional<QByteArray>> read(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<> write(QString, QString, QByteArray) override {
        ++asked;
        co_await QCoro::sleepFor(std::chrono::hours(24));
    }
    QCoro::Task<> remove(QString, QString) override {
        ++asked;
        co_await QCoro::sleepFor(std::chrono::hours(24));
    }

    int asked = 0;
};

} // namespace vorlenk::test
