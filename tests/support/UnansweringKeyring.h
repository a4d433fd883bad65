#pragma once

#include "Platform/Keychain/SecretStore.h"

#include <coroutine>
#include <utility>
#include <vector>

namespace vorlenk::test {

// A keyring that reads as empty but answers no write or removal while it lives, as a locked one whose
// unlock prompt nobody sees or answers. It counts what it was asked. Gone, it lets its waiting steps end,
// so that no step outlives the test.
class UnansweringKeyring : public SecretStore {
public:
    ~UnansweringKeyring() override {
        for (std::coroutine_handle<> step : std::exchange(waiting_, {}))
            step.resume();
    }

    QCoro::Task<std::optional<QByteArray>> read(QString, QString) override { co_return std::nullopt; }
    QCoro::Task<> write(QString, QString, QByteArray) override {
        ++asked;
        // Built before the await: a braced list inside an await expression trips the compiler.
        Unanswered wait{this};
        co_await wait;
    }
    QCoro::Task<> remove(QString, QString) override {
        ++asked;
        // Built before the await: a braced list inside an await expression trips the compiler.
        Unanswered wait{this};
        co_await wait;
    }

    int asked = 0;

private:
    struct Unanswered {
        UnansweringKeyring* keyring;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> step) { keyring->waiting_.push_back(step); }
        void await_resume() const noexcept {}
    };

    std::vector<std::coroutine_handle<>> waiting_;
};

} // namespace vorlenk::test
