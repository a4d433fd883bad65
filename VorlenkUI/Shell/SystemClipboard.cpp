#include "VorlenkUI/Shell/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace vorlenk {

QString SystemClipboard::pastedText(const QMimeData* data) {
    if (!data)
        return {};
    if (data->hasUrls()) {
        QStringList lines;
        for (const QUrl& url : data->urls())
            if (url.isValid() && !url.isEmpty())
                lines << url.toString();
        if (!lines.isEmpty())
            return lines.join(u'\n');
    }
    return data->hasText() ? data->text() : QString();
}

QString SystemClipboard::read() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return {};
    return pastedText(QGuiApplication::clipboard()->mimeData());
}

void SystemClipboard::write(const QString& text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::clipboard()->setText(text);
}

} // namespace vorlenk
