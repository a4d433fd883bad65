#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace vorlenk::test {

// Collects the links the desktop was asked to open, in place of a browser or mail program: hand it to
// QDesktopServices::setUrlHandler with the slot "open".
class OpenedLinks : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace vorlenk::test
