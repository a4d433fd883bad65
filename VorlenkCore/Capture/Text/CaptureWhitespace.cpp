#include "VorlenkCore/Capture/Text/CaptureWhitespace.h"

#include <QChar>

namespace vorlenk::CaptureWhitespace {

QStringView trimmed(QStringView units) {
    qsizetype begin = 0;
    qsizetype end = units.size();
    while (begin < end && contains(units[begin].unicode())) {
        ++begin;
    }
    while (end > begin && contains(units[end - 1].unicode())) {
        --end;
    }
    return units.sliced(begin, end - begin);
}

QString decoded(QStringView units) {
    QString text = units.toString();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text.at(i);
        if (unit.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (unit.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

} // namespace vorlenk::CaptureWhitespace
