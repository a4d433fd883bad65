#pragma once

#include <QByteArray>
#include <QIODevice>

namespace vorlenk {

// A request body that can be read once and never rewound. The network layer sends a request again by
// itself when its connection closes before an answer; it has to rewind the body to do so, which this
// body refuses, so the request fails (QNetworkReply::ContentReSendError) instead of reaching the server
// a second time behind the caller's back. Requests that are not safe to repeat go out with it.
class OneShotBody : public QIODevice {
public:
    explicit OneShotBody(QByteArray data, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 position_ = 0;
};

} // namespace vorlenk
