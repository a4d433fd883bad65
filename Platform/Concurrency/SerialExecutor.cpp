#include "Platform/Concurrency/SerialExecutor.h"

namespace vorlenk {

SerialExecutor::SerialExecutor(QThread* thread) : context_(std::make_unique<QObject>()) {
    context_->moveToThread(thread);
}

std::unique_ptr<SerialExecutor> SerialExecutor::onOwnThread(const QString& name) {
    auto thread = std::make_unique<QThread>();
    thread->setObjectName(name);
    thread->start();
    auto executor = std::make_unique<SerialExecutor>(thread.get());
    executor->ownThread_ = std::move(thread);
    return executor;
}

SerialExecutor::~SerialExecutor() {
    if (ownThread_) {
        // The context lives on the own thread and must go there. A deletion queued before quit() may
        // never be delivered once the loop has been told to stop; a deferred delete tied to the thread's
        // end always is.
        QObject* context = context_.release();
        QObject::connect(ownThread_.get(), &QThread::finished, context, &QObject::deleteLater);
        ownThread_->quit();
        ownThread_->wait();
    }
}

void SerialExecutor::post(std::function<void()> job) {
    QMetaObject::invokeMethod(context_.get(), std::move(job), Qt::QueuedConnection);
}

void SerialExecutor::post(std::function<void()> job, std::coroutine_handle<> handle) {
    // Made on the awaiting thread, so the resumption is delivered there.
    auto* back = new QObject;
    // Queued events to one object run in the order they were posted, which orders the steps.
    QMetaObject::invokeMethod(
        context_.get(),
        [job = std::move(job), back, handle] {
            job();
            QMetaObject::invokeMethod(
                back,
                [back, handle] {
                    delete back;
                    handle.resume();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace vorlenk
