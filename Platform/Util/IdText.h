#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QUtf8StringView>
#include <compare>
#include <ostream>
#include <string>

namespace vorlenk {

// The text of an identifier, held as its UTF-8 bytes. Identifiers are ASCII in practice, and a workspace
// keeps one of its own for every record: at hundreds of thousands of tasks the UTF-16 of a QString doubles
// megabytes that do nothing. It reads as a QString wherever one is asked for; it compares, hashes and
// orders by its bytes, which for any text orders as its code points do.
class IdText {
public:
    IdText() = default;
    IdText(const QString& text) : utf8_(bytesOf(text)) {} // NOLINT(google-explicit-constructor)
    IdText(const char* utf8) : utf8_(utf8) {}             // NOLINT(google-explicit-constructor)
    // The text of these UTF-8 bytes, holding no more room than they take.
    static IdText fromUtf8(QByteArrayView utf8) {
        IdText made;
        made.utf8_ = utf8.isNull() ? QByteArray() : QByteArray(utf8.data(), utf8.size());
        return made;
    }

    operator QString() const { return toString(); } // NOLINT(google-explicit-constructor)
    QString toString() const { return QString::fromUtf8(utf8_); }
    const QByteArray& toUtf8() const { return utf8_; }
    std::string toStdString() const { return utf8_.toStdString(); }
    QString toLower() const { return toString().toLower(); }
    QString toUpper() const { return toString().toUpper(); }

    bool isNull() const { return utf8_.isNull(); }
    bool isEmpty() const { return utf8_.isEmpty(); }
    // Whether both hold one stored text, as texts read together share.
    bool isSharedWith(const IdText& other) const { return utf8_.isSharedWith(other.utf8_); }
    const char* constData() const { return utf8_.constData(); }

    friend bool operator==(const IdText& a, const IdText& b) { return a.utf8_ == b.utf8_; }
    friend bool operator==(const IdText& a, const QString& b) {
        return QtPrivate::equalStrings(QUtf8StringView(a.utf8_), QStringView(b));
    }
    friend bool operator==(const IdText& a, const char* b) { return a.utf8_ == QByteArrayView(b); }
    friend std::strong_ordering operator<=>(const IdText& a, const IdText& b) {
        const int order = QtPrivate::compareMemory(QByteArrayView(a.utf8_), QByteArrayView(b.utf8_));
        return order < 0 ? std::strong_ordering::less
                         : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }
    friend size_t qHash(const IdText& text, size_t seed = 0) {
        return qHash(QByteArrayView(text.utf8_), seed);
    }
    friend std::ostream& operator<<(std::ostream& out, const IdText& text) {
        return out.write(text.utf8_.constData(), text.utf8_.size());
    }

private:
    // ASCII, as identifiers are, takes exactly its length; any other text its UTF-8, trimmed to its size.
    static QByteArray bytesOf(const QString& text) {
        if (text.isNull())
            return {};
        if (QtPrivate::isAscii(QStringView(text)))
            return text.toLatin1();
        QByteArray utf8 = text.toUtf8();
        utf8.squeeze();
        return utf8;
    }

    QByteArray utf8_;
};

} // namespace vorlenk
