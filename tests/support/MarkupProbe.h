#pragma once

#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <sys/inotify.h>
#include <unistd.h>

namespace vorlenk::test {

// What a name made of markup would have the program load: a picture file, watched for being opened,
// and a server on this machine that counts who connects. `marked` makes such a name of a word.
class MarkupProbe {
public:
    // The picture is larger than anything a line of text draws, so a text that showed it grows by it.
    static constexpr int pictureWidth = 300;

    explicit MarkupProbe(const QString& picturePath) : picture_(picturePath) {
        QImage image(pictureWidth, 200, QImage::Format_RGB32);
        image.fill(Qt::red);
        ready_ = image.save(picture_) && server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++asked_;
                socket->deleteLater();
            }
        });
        watch_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ready_ = ready_ && watch_ >= 0 &&
                 inotify_add_watch(watch_, QFile::encodeName(picture_).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    ~MarkupProbe() {
        if (watch_ >= 0)
            ::close(watch_);
    }
    MarkupProbe(const MarkupProbe&) = delete;
    MarkupProbe& operator=(const MarkupProbe&) = delete;

    bool ready() const { return ready_; }
    QUrl fileUrl() const { return QUrl::fromLocalFile(picture_); }
    QUrl serverUrl(const QString& name) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/%2.png").arg(server_.serverPort()).arg(name));
    }
    // Bold, a picture from the file and one from the server.
    QString marked(const QString& word) const {
        return QStringLiteral("<b>%1</b><img src=\"%2\"><img src=\"%3\">")
            .arg(word, fileUrl().toString(), serverUrl(word).toString());
    }
    // Connections the server took so far.
    int asked() const { return asked_; }
    // Whether the picture file was opened since the last look.
    bool opened() {
        char buffer[4096];
        bool any = false;
        while (::read(watch_, buffer, sizeof buffer) > 0)
            any = true;
        return any;
    }

private:
    QString picture_;
    QTcpServer server_;
    int asked_ = 0;
    int watch_ = -1;
    bool ready_ = false;
};

} // namespace vorlenk::test
