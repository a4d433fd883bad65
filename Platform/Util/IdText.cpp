#include "Platform/Util/IdText.h"

#include "Platform/Text/Utf8Text.h"

#include <cstring>
#include <new>

namespace vorlenk {

namespace {

// Where a UUID's text has its dashes, between its groups of 8, 4, 4, 4 and 12 digits.
constexpr bool isDash(qsizetype at) {
    return at == 8 || at == 13 || at == 18 || at == 23;
}
constexpr char hexDigits[] = "0123456789abcdef";

template <class Char> int hexValue(Char c) {
    if (c >= Char('0') && c <= Char('9'))
        return int(c - Char('0'));
    if (c >= Char('a') && c <= Char('f'))
        return int(c - Char('a')) + 10;
    return -1;
}

} // namespace

template <class Char>
bool IdText::readUuid(const Char* text, qsizetype size, std::array<std::uint8_t, 16>& out) {
    if (size != uuidLength)
        return false;
    std::size_t byte = 0;
    // Every group has an even number of digits, so no pair of digits spans a dash.
    for (qsizetype at = 0; at < uuidLength;) {
        if (isDash(at)) {
            if (text[at] != Char('-'))
                return false;
            ++at;
            continue;
        }
        const int high = hexValue(text[at]);
        const int low = hexValue(text[at + 1]);
        if (high < 0 || low < 0)
            return false;
        out[byte++] = std::uint8_t(high << 4 | low);
        at += 2;
    }
    return true;
}

void IdText::writeUuid(char* text) const {
    qsizetype at = 0;
    for (std::size_t byte = 0; byte < room_.size(); ++byte) {
        if (isDash(at))
            text[at++] = '-';
        text[at++] = hexDigits[room_[byte] >> 4];
        text[at++] = hexDigits[room_[byte] & 0xf];
    }
}

std::uint32_t IdText::heapSize() const {
    std::uint32_t size = 0;
    std::memcpy(&size, room_.data(), sizeof size);
    return size;
}

QByteArrayView IdText::bytes(std::array<char, uuidLength>& buffer) const {
    if (word_ == 0)
        return {};
    if (isUuid()) {
        writeUuid(buffer.data());
        return QByteArrayView(buffer.data(), uuidLength);
    }
    if (word_ == shortMark)
        return QByteArrayView(reinterpret_cast<const char*>(room_.data()), room_[shortSizeAt]);
    return QByteArrayView(heap()->bytes(), heapSize());
}

IdText IdText::ofBytes(QByteArrayView utf8) {
    IdText made;
    const auto size = std::size_t(utf8.size());
    if (size <= shortSizeAt) {
        if (size > 0)
            std::memcpy(made.room_.data(), utf8.data(), size);
        made.room_[shortSizeAt] = std::uint8_t(size);
        made.word_ = shortMark;
        return made;
    }
    // Only the count of holders before the bytes: a 35-byte text takes a block of 48 bytes, not 64.
    void* block = ::operator new(sizeof(Heap) + size);
    Heap* heap = new (block) Heap{{1}};
    std::memcpy(heap->bytes(), utf8.data(), size);
    const auto stored = std::uint32_t(size);
    std::memcpy(made.room_.data(), &stored, sizeof stored);
    made.word_ = reinterpret_cast<std::uintptr_t>(heap);
    return made;
}

IdText IdText::fromUtf8(QByteArrayView utf8) {
    if (utf8.isNull())
        return {};
    IdText made;
    if (readUuid(utf8.data(), utf8.size(), made.room_)) {
        made.word_ = uuidMark;
        return made;
    }
    return ofBytes(utf8);
}

IdText::IdText(const QString& text) {
    if (text.isNull())
        return;
    if (readUuid(text.utf16(), text.size(), room_)) {
        word_ = uuidMark;
        return;
    }
    *this = ofBytes(text.toUtf8());
}

IdText::IdText(const char* utf8)
    : IdText(utf8 ? fromUtf8(QByteArrayView(utf8, qsizetype(std::strlen(utf8)))) : IdText()) {}

void IdText::release() noexcept {
    if (word_ <= shortMark)
        return;
    Heap* held = heap();
    if (held->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        held->~Heap();
        ::operator delete(held);
    }
}

QString IdText::toString() const {
    std::array<char, uuidLength> buffer{};
    return utf8Text(bytes(buffer));
}

QByteArray IdText::toUtf8() const {
    std::array<char, uuidLength> buffer{};
    const QByteArrayView view = bytes(buffer);
    return view.isNull() ? QByteArray() : QByteArray(view.data(), view.size());
}

bool operator==(const IdText& a, const IdText& b) {
    if (a.isUuid() || b.isUuid())
        return a.isUuid() && b.isUuid() && a.room_ == b.room_;
    std::array<char, IdText::uuidLength> none{};
    return a.bytes(none) == b.bytes(none);
}

bool operator==(const IdText& a, const QString& b) {
    std::array<char, IdText::uuidLength> buffer{};
    return QtPrivate::equalStrings(QUtf8StringView(a.bytes(buffer)), QStringView(b));
}

std::strong_ordering operator<=>(const IdText& a, const IdText& b) {
    // Lower-case hexadecimal digits order as the values they stand for, and the dashes stand at the same
    // places: two UUIDs order by their bytes as by their texts.
    if (a.isUuid() && b.isUuid())
        return a.room_ <=> b.room_;
    std::array<char, IdText::uuidLength> first{};
    std::array<char, IdText::uuidLength> second{};
    const int order = QtPrivate::compareMemory(a.bytes(first), b.bytes(second));
    return order < 0 ? std::strong_ordering::less
                     : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

size_t qHash(const IdText& text, size_t seed) {
    // A UUID's sixteen bytes are two words, each mixed in with the seed as a number is: a set of a long
    // page's tasks is looked up once for each of its rows, where hashing the bytes as a text cost more
    // than the rest of the look-up.
    if (text.isUuid()) {
        quint64 first = 0;
        quint64 second = 0;
        std::memcpy(&first, text.room_.data(), sizeof first);
        std::memcpy(&second, text.room_.data() + sizeof first, sizeof second);
        return ::qHash(first, ::qHash(second, seed));
    }
    std::array<char, IdText::uuidLength> none{};
    return qHash(text.bytes(none), seed);
}

} // namespace vorlenk
