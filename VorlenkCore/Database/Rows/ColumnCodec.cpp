/*
 * Reads stored database values back into C++ types, giving none for a value that does not fit
 * instead of a default. Text-based types go through columnText, and int and bool go through the
 * qint64 decoder, so a rule changed in either place reaches the types built on it.
 */
#include "VorlenkCore/Database/Rows/ColumnCodec.h"

#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace vorlenk {

std::optional<QString> columnText(const DatabaseValue& value) {
    if (const QString* text = value.text())
        return *text;
    if (const QByteArray* blob = value.blob()) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The conversion runs only when decode's result becomes a QString, so hasError must be
        // asked after this line. Being stateless, the decoder also reports a sequence cut off at
        // the end of the blob.
        QString text = decoder.decode(*blob);
        if (decoder.hasError())
            return std::nullopt;
        return text;
    }
    return std::nullopt;
}

// 3.0 reads as 3, while 3.5, NaN and the text "3" give none. The upper bound is exclusive because
// 2^63 itself does not fit in a qint64.
std::optional<qint64> ColumnCodec<qint64>::decode(const DatabaseValue& value) {
    if (const qint64* integer = value.integer())
        return *integer;
    // A whole number that SQLite happened to keep as REAL.
    if (const double* real = value.real(); real && std::trunc(*real) == *real &&
                                           *real >= -9223372036854775808.0 && *real < 9223372036854775808.0)
        return static_cast<qint64>(*real);
    return std::nullopt;
}

std::optional<int> ColumnCodec<int>::decode(const DatabaseValue& value) {
    const auto wide = ColumnCodec<qint64>::decode(value);
    // The range is checked before narrowing, so 2147483648 gives none instead of wrapping to a
    // negative number.
    if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*wide);
}

std::optional<double> ColumnCodec<double>::decode(const DatabaseValue& value) {
    if (const double* real = value.real())
        return *real;
    if (const qint64* integer = value.integer())
        return double(*integer);
    return std::nullopt;
}

std::optional<bool> ColumnCodec<bool>::decode(const DatabaseValue& value) {
    const auto integer = ColumnCodec<qint64>::decode(value);
    // Other integers are refused, not taken as true: 2 gives none, while a REAL 1.0 reads as true.
    if (!integer || (*integer != 0 && *integer != 1))
        return std::nullopt;
    return *integer == 1;
}

std::optional<QDateTime> ColumnCodec<QDateTime>::decode(const DatabaseValue& value) {
    if (const auto text = columnText(value))
        return InstantText::fromRowText(*text);
    return std::nullopt;
}

std::optional<DayDate> ColumnCodec<DayDate>::decode(const DatabaseValue& value) {
    if (const auto text = columnText(value))
        return DayDate::fromText(*text);
    return std::nullopt;
}

std::optional<QDateTime> ColumnCodec<QDateTime>::decodeText(QByteArrayView utf8) {
    // The view may point into a stack buffer, so the parser must not keep it. A 23-character
    // instant fits the 32-unit buffer.
    return readShortText(utf8, [](QStringView text) { return InstantText::fromRowText(text); });
}

std::optional<DayDate> ColumnCodec<DayDate>::decodeText(QByteArrayView utf8) {
    return readShortText(utf8, [](QStringView text) { return DayDate::fromText(text); });
}

} // namespace vorlenk
