#include "VorlenkCore/Capture/Requests/SharedCapture.h"

#include "Platform/Text/TextBlanks.h"

#include <QStringList>

namespace vorlenk {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

QStringList lines(const QString& text) {
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isLineBreak(text.at(i))) {
            result.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    result.append(text.mid(start));
    return result;
}

} // namespace

SharedCapture SharedCapture::make(const std::optional<QString>& sharedText, const std::optional<QUrl>& url,
                                  const std::optional<QString>& pageTitle) {
    const QString address = url ? url->toString(QUrl::FullyEncoded) : QString();
    QString text = sharedText.value_or(QString());
    if (url && text.trimmed() == address)
        text.clear();

    QStringList notes;
    std::optional<QString> titleLine;
    const QStringList textLines = lines(text);
    for (qsizetype i = 0; i < textLines.size(); ++i) {
        const QString candidate = trimmedBlanks(textLines.at(i)).toString();
        if (candidate.isEmpty())
            continue;
        titleLine = candidate;
        const QString rest = textLines.mid(i + 1).join(u'\n').trimmed();
        if (!rest.isEmpty())
            notes.append(rest);
        break;
    }
    if (url)
        notes.append(address);

    SharedCapture capture;
    if (titleLine)
        capture.title = *titleLine;
    else if (pageTitle && !pageTitle->trimmed().isEmpty())
        capture.title = pageTitle->trimmed();
    else if (url && !url->host().isEmpty())
        capture.title = url->host(QUrl::FullyEncoded);
    capture.notes = notes.join(QStringLiteral("\n\n"));
    return capture;
}

} // namespace vorlenk
