#include "Platform/Concurrency/NetworkReplyWait.h"

#include "Platform/Concurrency/CancellationError.h"

#include <QPointer>
#include <qcoro/qcoronetworkreply.h>

namespace vorlenk {

QCoro::Task<> waitForReply(QNetworkReply* reply, std::stop_token token) {
    if (token.stop_requested()) {
        reply->abort();
        throw CancellationError();
    }
    if (!reply->isFinished()) {
        QPointer<QNetworkReply> guarded(reply);
        // The stop may be asked for on any thread; the abort happens on the reply's own.
        std::stop_callback onStop(token, [guarded] {
            QMetaObject::invokeMethod(
                guarded.data(),
                [guarded] {
                    if (guarded) {
                        guarded->abort();
                    }
                },
                Qt::QueuedConnection);
        });
        co_await qCoro(reply).waitForFinished();
    }
    throwIfCancelled(token);
}

} // namespace vorlenk
