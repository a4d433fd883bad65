#pragma once

#include "Platform/Database/DatabaseValue.h"
#include "Platform/Text/Utf8Text.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/InstantText.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// How one value type is stored in a single column: encode gives the value to bind, decode reads a stored
// value back or gives none when it does not hold one. `expected` names the type for error messages.
// Types that need their own stored form specialise it.
template <class T> struct ColumnCodec;

// Text stored as TEXT, or as a BLOB of valid UTF-8 (read as that text); anything else is none.
std::optional<QString> columnText(const DatabaseValue& value);

// `read` of the text of a TEXT value's UTF-8 bytes. A short ASCII text (as every stored instant, day and
// enumeration case is) is widened on the stack instead of copied on the heap: these columns are read for
// every row of every fetch, by several threads at once, all of them waiting on the allocator's lock.
template <class Read> auto readShortText(QByteArrayView utf8, Read read) {
    constexpr qsizetype shortText = 32;
    if (utf8.size() <= shortText) {
        std::array<char16_t, shortText> units{};
        bool ascii = true;
        for (qsizetype i = 0; i < utf8.size() && ascii; ++i) {
            ascii = uchar(utf8[i]) < 0x80;
            units[size_t(i)] = char16_t(uchar(utf8[i]));
        }
        if (ascii)
            return read(QStringView(units.data(), utf8.size()));
    }
    return read(QStringView(utf8Text(utf8)));
}

template <> struct ColumnCodec<QString> {
    static constexpr auto expected = "text";
    static DatabaseValue encode(const QString& value) { return value; }
    static std::optional<QString> decode(const DatabaseValue& value) { return columnText(value); }
};

template <> struct ColumnCodec<qint64> {
    static constexpr auto expected = "an integer";
    static DatabaseValue encode(qint64 value) { return value; }
    static std::optional<qint64> decode(const DatabaseValue& value);
};

template <> struct ColumnCodec<int> {
    static constexpr auto expected = "an integer";
    static DatabaseValue encode(int value) { return value; }
    static std::optional<int> decode(const DatabaseValue& value);
};

// A REAL or an INTEGER (a fraction stored in an INTEGER column keeps its REAL form).
template <> struct ColumnCodec<double> {
    static constexpr auto expected = "a number";
    static DatabaseValue encode(double value) { return value; }
    static std::optional<double> decode(const DatabaseValue& value);
};

// 0 or 1.
template <> struct ColumnCodec<bool> {
    static constexpr auto expected = "a boolean 0 or 1";
    static DatabaseValue encode(bool value) { return value; }
    static std::optional<bool> decode(const DatabaseValue& value);
};

// "yyyy-MM-dd HH:mm:ss.SSS" in UTC, which sorts chronologically as text.
template <> struct ColumnCodec<QDateTime> {
    static constexpr auto expected = "an instant";
    static DatabaseValue encode(const QDateTime& value) { return InstantText::toRowText(value); }
    static std::optional<QDateTime> decode(const DatabaseValue& value);
    // The same read of a TEXT value from its UTF-8 bytes.
    static std::optional<QDateTime> decodeText(QByteArrayView utf8);
};

// "%04d-%02d-%02d".
template <> struct ColumnCodec<DayDate> {
    static constexpr auto expected = "a calendar day";
    static DatabaseValue encode(const DayDate& value) { return value.description(); }
    static std::optional<DayDate> decode(const DatabaseValue& value);
    // The same read of a TEXT value from its UTF-8 bytes.
    static std::optional<DayDate> decodeText(QByteArrayView utf8);
};

template <> struct ColumnCodec<LexoRank> {
    static constexpr auto expected = "a rank";
    static DatabaseValue encode(const LexoRank& value) { return value.rawValue(); }
    static std::optional<LexoRank> decode(const DatabaseValue& value) {
        return LexoRank::fromRaw(columnText(value));
    }
};

// Any text, the empty text included, is an identifier.
template <class Record> struct ColumnCodec<ID<Record>> {
    static constexpr auto expected = "an identifier";
    static DatabaseValue encode(const ID<Record>& value) { return value.rawValue.toString(); }
    static std::optional<ID<Record>> decode(const DatabaseValue& value) {
        if (auto text = columnText(value))
            return ID<Record>(std::move(*text));
        return std::nullopt;
    }
};

// An enumeration stored as its raw text; text that names no case is none.
template <class Enum, QString (*toRawText)(Enum), std::optional<Enum> (*fromRawText)(QStringView)>
struct RawTextColumnCodec {
    static DatabaseValue encode(Enum value) { return toRawText(value); }
    static std::optional<Enum> decode(const DatabaseValue& value) {
        if (const auto text = columnText(value))
            return fromRawText(*text);
        return std::nullopt;
    }
    // The same read of a TEXT value from its UTF-8 bytes.
    static std::optional<Enum> decodeText(QByteArrayView utf8) { return readShortText(utf8, fromRawText); }
};

} // namespace vorlenk
