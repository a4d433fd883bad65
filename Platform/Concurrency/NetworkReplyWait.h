#pragma once

#include <QNetworkReply>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// Waits for a network reply to finish. When the token asks to stop meanwhile, the reply is aborted
// and CancellationError is thrown; a token already triggered aborts before waiting. The reply must
// live on the calling thread.
QCoro::Task<> waitForReply(QNetworkReply* reply, std::stop_token token);

} // namespace vorlenk
