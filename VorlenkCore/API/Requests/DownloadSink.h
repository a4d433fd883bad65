#pragma once

#include "Platform/Files/AtomicFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QNetworkReply;

namespace vorlenk {

// Where the body of a download goes while it arrives. A success body is written into a temporary file
// beside the destination and counted against a size limit; an error body is kept, for the error it
// carries, only up to a small bound. Once the limit is passed or the file cannot be written, it takes no
// more and asks the reply to stop. The temporary file takes the final name only in commit(), replacing
// whatever entry holds it (a symlink there is replaced, never written through); otherwise it is removed
// when the sink goes, so nothing incomplete ever appears under the final name.
//
// The sink is the context of its connection to the reply: destroying it disconnects, so it may live in
// the frame of the call that waits for the reply.
class DownloadSink : public QObject {
public:
    // Error bodies are short; anything past this is dropped unread.
    static constexpr qsizetype maxErrorBodyBytes = 64 * 1024;

    DownloadSink(QString destination, qint64 maxBytes, QNetworkReply* reply);

    // Takes what the reply has ready. Called as data arrives, and once more when the reply is finished.
    void absorb();

    // The body was longer than the limit.
    bool isTooLarge() const { return tooLarge_; }
    // Why the file could not be written, if it could not.
    const std::optional<QString>& writeFailure() const { return writeFailure_; }
    // The success body's length so far; past the limit, the announced length when that alone passed it.
    qint64 size() const { return size_; }
    const QByteArray& errorBody() const { return errorBody_; }
    // The announced length when the success body that arrived does not have it (a decoded body is not
    // compared: it no longer has the announced length); none otherwise.
    std::optional<qint64> unmetLength() const;

    // Gives the completed file its final name, replacing what was there; false when that fails
    // (writeFailure() says why).
    bool commit();

private:
    bool isSuccess() const;
    // Makes the temporary file; false, with writeFailure() set, when it cannot be made.
    bool open();
    void refuse();

    QString destination_;
    qint64 maxBytes_;
    QNetworkReply* reply_;
    std::optional<AtomicFile> file_;
    qint64 size_ = 0;
    std::optional<qint64> announced_;
    QByteArray errorBody_;
    bool tooLarge_ = false;
    std::optional<QString> writeFailure_;
};

} // namespace vorlenk
