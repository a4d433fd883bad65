#include "VorlenkCore/API/Requests/DownloadSink.h"

#include "Platform/AppGroup/SharedFileError.h"

#include <QNetworkReply>
#include <QPointer>

namespace vorlenk {

DownloadSink::DownloadSink(QString destination, qint64 maxBytes, QNetworkReply* reply)
    : destination_(std::move(destination)), maxBytes_(maxBytes), reply_(reply) {
    // Whatever arrives is taken at once, so the reply never holds more than one network read.
    connect(reply, &QNetworkReply::readyRead, this, &DownloadSink::absorb);
}

bool DownloadSink::isSuccess() const {
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
}

bool DownloadSink::open() {
    try {
        file_.emplace(destination_);
        return true;
    } catch (const SharedFileError& error) {
        writeFailure_ = error.reason();
        return false;
    }
}

void DownloadSink::absorb() {
    if (tooLarge_ || writeFailure_ || !reply_->isOpen()) {
        return;
    }
    if (!isSuccess()) {
        const QByteArray chunk = reply_->readAll();
        errorBody_ += chunk.left(qMax<qsizetype>(0, maxErrorBodyBytes - errorBody_.size()));
        return;
    }
    if (!file_) {
        bool known = false;
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        const QByteArray encoding = reply_->rawHeader("Content-Encoding");
        if (known && (encoding.isEmpty() || encoding.compare("identity", Qt::CaseInsensitive) == 0))
            announced_ = announced;
        if (known && announced > maxBytes_) {
            size_ = announced;
            tooLarge_ = true;
            refuse();
            return;
        }
        if (!open()) {
            refuse();
            return;
        }
    }
    const QByteArray chunk = reply_->readAll();
    size_ += chunk.size();
    if (size_ > maxBytes_) {
        tooLarge_ = true;
        refuse();
        return;
    }
    try {
        file_->write(chunk);
    } catch (const SharedFileError& error) {
        writeFailure_ = error.reason();
        refuse();
    }
}

void DownloadSink::refuse() {
    file_.reset(); // removes the temporary file
    // Aborting finishes the reply, which may resume its waiting caller: never from inside this call.
    QMetaObject::invokeMethod(
        reply_,
        [reply = QPointer<QNetworkReply>(reply_)] {
            if (reply) {
                reply->abort();
            }
        },
        Qt::QueuedConnection);
}

std::optional<qint64> DownloadSink::unmetLength() const {
    if (announced_ && size_ != *announced_)
        return announced_;
    return std::nullopt;
}

bool DownloadSink::commit() {
    absorb();
    if (tooLarge_ || writeFailure_) {
        return false;
    }
    if (!file_ && !open()) // an empty body
        return false;
    try {
        file_->commit();
    } catch (const SharedFileError& error) {
        writeFailure_ = error.reason();
        file_.reset();
        return false;
    }
    file_.reset();
    return true;
}

} // namespace vorlenk
