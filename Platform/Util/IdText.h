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
// in lower case, and a workspace keeps one for every record. A UUID's text is held as its sixteen bytes and
// a text of up to 15 bytes as its UTF-8, both in the room of the value itself; a longer one as its UTF-8
// out of line, shared by copies. Where the UTF-16 of a QString took a block of 112 bytes for each task, a
// task's id now takes none. It reads as a QString wherever one is asked for; it compares, hashes and orders
// as its text's UTF-8 bytes, which order as the text's code points do.
class IdText {
public:
    IdText() = default;
    IdText(const QString& text); // NOLINT(google-explicit-constructor)
    IdText(const char* utf8);    // NOLINT(google-explicit-constructor)
    IdText(const IdText& other) noexcept : room_(other.room_), word_(other.word_) { retain(); }
    IdText(IdText&& other) noexcept : room_(other.room_), word_(std::exchange(other.word_, 0)) {}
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
    bool isEmpty() const { return word_ == 0 || (word_ == shortMark && room_[shortSizeAt] == 0); }
    // Whether the text takes no room out of line: a UUID's, or a short one, held in the value.
    bool isHeldInPlace() const { return word_ == uuidMark || word_ == shortMark; }
    // Whether the two hold no separate copies of one text: a copy of an out-of-line text shares its bytes,
    // and a text held in place takes no bytes of its own to share.
    bool isSharedWith(const IdText& other) const {
        return isHeldInPlace() ? *this == other && other.isHeldInPlace() : word_ == other.word_;
    }
    // The first byte held, for a prefetch.
    const void* constData() const {
        return isHeldInPlace() ? static_cast<const void*>(room_.data()) : heap();
    }

    friend bool operator==(const IdText& a, const IdText& b);
    friend bool operator==(const IdText& a, const QString& b);
    friend bool operator==(const IdText& a, const char* b) { return a == IdText(b); }
    friend std::strong_ordering operator<=>(const IdText& a, const IdText& b);
    friend size_t qHash(const IdText& text, size_t seed);
    friend std::ostream& operator<<(std::ostream& out, const IdText& text) {
        return out << text.toStdString();
    }

    void swap(IdText& other) noexcept {
        std::swap(room_, other.room_);
        std::swap(word_, other.word_);
    }

    // The length of a UUID's text: 32 hexadecimal digits and four dashes.
    static constexpr qsizetype uuidLength = 36;
    // The most bytes of a text held in place.
    static constexpr qsizetype shortLength = 15;

private:
    // An out-of-line text: the count of its holders, then its bytes (their number is kept in room_).
    struct Heap {
        std::atomic<int> holders;
        char* bytes() { return reinterpret_cast<char*>(this + 1); }
        const char* bytes() const { return reinterpret_cast<const char*>(this + 1); }
    };
    // word_: 0 for the null text; `uuidMark` for a UUID held as its bytes in room_; `shortMark` for a text
    // of up to 15 bytes held in room_, its length in the last; else the address of its Heap, its length in
    // room_.
    static constexpr std::uintptr_t uuidMark = 1;
    static constexpr std::uintptr_t shortMark = 2;
    static constexpr std::size_t shortSizeAt = shortLength;

    bool isUuid() const { return word_ == uuidMark; }
    Heap* heap() const { return reinterpret_cast<Heap*>(word_); }
    std::uint32_t heapSize() const;
    void retain() const {
        if (word_ > shortMark)
            heap()->holders.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept;
    static IdText ofBytes(QByteArrayView utf8);
    // Reads the UUID's sixteen bytes from its text in lower case; false for any other text.
    template <class Char>
    static bool readUuid(const Char* text, qsizetype size, std::array<std::uint8_t, 16>& out);
    void writeUuid(char* text) const;
    // The text's UTF-8 bytes: a UUID's written into `buffer`.
    QByteArrayView bytes(std::array<char, uuidLength>& buffer) const;

    std::array<std::uint8_t, 16> room_{};
    std::uintptr_t word_ = 0;
};

} // namespace vorlenk
