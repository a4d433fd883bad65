#include "Platform/Text/Utf8Text.h"

#include <QStringDecoder>

namespace vorlenk {

namespace {

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

QStringDecoder keepingDecoder() {
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
}

} // namespace

QString utf8Text(QByteArrayView utf8) {
    // Qt's fast decoder for the rest, which is most of what is read: only a leading mark is lost there.
    if (!utf8.startsWith(byteOrderMark))
        return QString::fromUtf8(utf8);
    QStringDecoder decoder = keepingDecoder();
    return decoder.decode(utf8);
}

std::optional<QString> validUtf8Text(QByteArrayView utf8) {
    QStringDecoder decoder = keepingDecoder();
    QString text = decoder.decode(utf8);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString textForQtReceiver(const QString& text) {
    static const bool qtDropsTheMark = QString::fromUtf8(QByteArrayView("\xEF\xBB\xBF"
                                                                        "a"))
                                           .size() == 1;
    if (!qtDropsTheMark || !text.startsWith(QChar(0xFEFF)))
        return text;
    return QChar(0xFEFF) + text;
}

} // namespace vorlenk
