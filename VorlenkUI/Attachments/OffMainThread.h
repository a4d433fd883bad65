#pragma once

#include <QFuture>
#include <QPromise>
#include <QThread>
#include <QThreadPool>
#include <memory>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <type_traits>

namespace vorlenk {

// Runs `body` on the shared thread pool at the given thread priority and resumes the awaiting main-thread
// task with its value. The body must not throw (wrap it in loggedTry) and must own what it reads: it may
// outlive the caller that started it.
template <class Body>
QCoro::Task<std::invoke_result_t<Body>> offMainThread(Body body, QThread::Priority priority) {
    using Value = std::invoke_result_t<Body>;
    // Shared: the pool's runnable must be copyable.
    auto promise = std::make_shared<QPromise<Value>>();
    QFuture<Value> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, body = std::move(body), priority]() mutable {
        QThread* const thread = QThread::currentThread();
        // A pool thread that was never given a priority reports InheritPriority, which cannot be set back:
        // it runs at the normal priority of the thread that made it.
        const QThread::Priority before =
            thread->priority() == QThread::InheritPriority ? QThread::NormalPriority : thread->priority();
        const bool changes = priority != QThread::InheritPriority && priority != before;
        if (changes)
            thread->setPriority(priority);
        promise->addResult(body());
        promise->finish();
        if (changes)
            thread->setPriority(before);
    });
    co_return co_await future;
}

} // namespace vorlenk
