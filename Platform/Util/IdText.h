#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <array>
#include <atomic>
#include <compare>
#include <cstdint>
#include <ostream>
#include <string>

namespace vorlenk {

class IdText;
size_t qHash(const IdText& text, size_t seed = 0);

// The text of an identifier. Identifiers are opaque text, but those made here and by the server are UUIDs
// in lower case, and a workspace keeps one for every record: a UUID's text is held as its sixteen bytes, in
// the room of the value itself, and any other text as its UTF-8 bytes, out of line and shared by copies.
// Where the UTF-16 of a QString took a block of 112 bytes for each task, a task's id now takes none. It
// reads as a QString wherever one is asked for; it compares, hashes and orders as its text's UTF-8 bytes,
// which order as the text's code points do.
class IdText {
public:
    IdText() = default;
    IdText(const QString& text); // NOLINT(google-explicit-constructor)
    IdText(const char* utf8);    // NOLINT(google-explicit-constructor)
    IdText(const IdText& other) noexcept : uuid_(other.uuid_), word_(other.word_) { retain(); }
    IdText(IdText&& other) noexcept : uuid_(other.uuid_), word_(std::exchange(other.word_, 0)) {}
    IdText& operator=(const IdText& other) noexcept {
        IdText(other).swap(*this);
        return *this;
    }
    IdText& operator=(IdText&& other) noexcept {
        IdText(std::move(other)).swap(*this);
        return *this;
    }
    ~IdText() { release(); }

    // The text of these UTF-8 bytes; a null view gives the null text.
    static IdText fromUtf8(QByteArrayView utf8);

    operator QString() const { return toString(); } // NOLINT(google-explicit-constructor)
    QString toString() const;
    QByteArray toUtf8() const;
    std::string toStdString() const { return toUtf8().toStdString(); }
    QString toLower() const { return toString().toLower(); }
    QString toUpper() const { return toString().toUpper(); }

    bool isNull() const { return word_ == 0; }
    bool isEmpty() const { return word_ == 0 || (!isUuid() && heap()->size == 0); }
    // Whether the two hold no separate copies of one text: a copy of an out-of-line text shares its bytes,
    // and a UUID held in place takes no bytes of its own to share.
    bool isSharedWith(const IdText& other) const {
        return isUuid() ? (other.isUuid() && uuid_ == other.uuid_) : (word_ != 0 && word_ == other.word_);
    }
    // Whether the text takes no room out of line: a UUID's, held as its bytes in the value.
    bool isHeldInPlace() const { return isUuid(); }
    // The first byte held, for a prefetch.
    const void* constData() const { return isUuid() ? static_cast<const void*>(uuid_.data()) : heap(); }

    friend bool operator==(const IdText& a, const IdText& b);
    friend bool operator==(const IdText& a, const QString& b);
    friend bool operator==(const IdText& a, const char* b) { return a == IdText(b); }
    friend std::strong_ordering operator<=>(const IdText& a, const IdText& b);
    friend size_t qHash(const IdText& text, size_t seed);
    friend std::ostream& operator<<(std::ostream& out, const IdText& text) {
        return out << text.toStdString();
    }

    void swap(IdText& other) noexcept {
        std::swap(uuid_, other.uuid_);
        std::swap(word_, other.word_);
    }

    // The length of a UUID's text: 32 hexadecimal digits and four dashes.
    static constexpr qsizetype uuidLength = 36;

private:
    // Out-of-line text: a count of its holders, its length, then its bytes. The empty text is one shared
    // block that is never freed.
    struct Heap {
        std::atomic<int> holders;
        int size;
        char* bytes() { return reinterpret_cast<char*>(this + 1); }
        const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
    };
    // word_: 0 for the null text, `uuidMark` for a UUID held in uuid_, else the address of its Heap.
    static constexpr std::uintptr_t uuidMark = 1;

    bool isUuid() const { return word_ == uuidMark; }
    Heap* heap() const { return reinterpret_cast<Heap*>(word_); }
    void retain() const {
        if (word_ > uuidMark && heap()->holders.load(std::memory_order_relaxed) >= 0)
            heap()->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept;
    static IdText ofBytes(QByteArrayView utf8);
    // The UUID's sixteen bytes read from its text in lower case; none for any other text.
    template <class Char>
    static bool readUuid(const Char* text, qsizetype size, std::array<std::uint8_t, 16>& out);
    void writeUuid(char* text) const;
    // The text's UTF-8 bytes: a UUID's written into `buffer`.
    QByteArrayView bytes(std::array<char, uuidLength>& buffer) const;

    std::array<std::uint8_t, 16> uuid_{};
    std::uintptr_t word_ = 0;
};

} // namespace vorlenk
