#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <variant>

namespace vorlenk {

// The executor of an actor: steps queued to it run one at a time, in the order they were queued, on
// one thread. Callers await a step from any thread that runs a Qt event loop and resume on their own
// thread once it is done; a step's exception reaches its caller. The executor must outlive every step
// queued to it.
class SerialExecutor {
public:
    // Runs steps on the given thread (the calling thread by default), which must run an event loop.
    explicit SerialExecutor(QThread* thread = QThread::currentThread());
    // Runs steps on a thread of its own, stopped and joined when the executor goes. Its name starts with
    // "vorlenk.", which is how a look at the process tells the program's threads.
    static std::unique_ptr<SerialExecutor> onOwnThread(const QString& name);
    ~SerialExecutor();

    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // Whether the calling code runs on the executor's thread.
    bool isCurrent() const { return QThread::currentThread() == context_->thread(); }
    QThread* thread() const { return context_->thread(); }

    // Queues a job that no one waits for, after the steps queued before it. One still queued when the
    // executor goes is dropped without running.
    void post(std::function<void()> job);

    // Queues one step and waits for its result.
    template <class Step> auto run(Step step) -> QCoro::Task<std::invoke_result_t<Step>> {
        using Result = std::invoke_result_t<Step>;
        auto state = std::make_shared<Outcome<Result>>();
        // A named job, not a temporary inside the await: some compilers destroy such temporaries twice.
        std::function<void()> job = [state, step = std::make_shared<Step>(std::move(step))] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    (*step)();
                } else {
                    state->value.emplace((*step)());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
        };
        co_await Hop{this, &job};
        if (state->error) {
            std::rethrow_exception(state->error);
        }
        if constexpr (!std::is_void_v<Result>) {
            co_return std::move(*state->value);
        }
    }

private:
    template <class Result> struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>> value;
        std::exception_ptr error;
    };

    // Runs the job on the executor's thread, then resumes the awaiting coroutine on its own thread.
    struct Hop {
        SerialExecutor* executor;
        const std::function<void()>* job;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { executor->post(*job, handle); }
        void await_resume() const noexcept {}
    };

    void post(std::function<void()> job, std::coroutine_handle<> handle);

    std::unique_ptr<QThread> ownThread_;
    std::unique_ptr<QObject> context_;
};

} // namespace vorlenk
