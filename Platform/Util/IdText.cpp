#include "Platform/Util/IdText.h"

#include <cstring>
#include <new>

namespace vorlenk {

namespace {

constexpr std::array<qsizetype, 4> dashes{8, 13, 18, 23};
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
    qsizetype at = 0;
    for (const qsizetype dash : dashes) {
        for (; at < dash; at += 2) {
            const int high = hexValue(text[at]);
            const int low = hexValue(text[at + 1]);
            if (high < 0 || low < 0)
                return false;
            out[byte++] = std::uint8_t(high << 4 | low);
        }
        if (text[at] != Char('-'))
            return false;
        ++at;
    }
    for (; at < uuidLength; at += 2) {
        const int high = hexValue(text[at]);
        const int low = hexValue(text[at + 1]);
        if (high < 0 || low < 0)
            return false;
        out[byte++] = std::uint8_t(high << 4 | low);
    }
    return true;
}

void IdText::writeUuid(char* text) const {
    qsizetype at = 0;
    for (std::size_t byte = 0; byte < uuid_.size(); ++byte) {
        if (at == dashes[0] || at == dashes[1] || at == dashes[2] || at == dashes[3])
            text[at++] = '-';
        text[at++] = hexDigits[uuid_[byte] >> 4];
        text[at++] = hexDigits[uuid_[byte] & 0xf];
    }
}

QByteArrayView IdText::bytes(std::array<char, uuidLength>& buffer) const {
    if (word_ == 0)
        return {};
    if (isUuid()) {
        writeUuid(buffer.data());
        return QByteArrayView(buffer.data(), uuidLength);
    }
    return QByteArrayView(heap()->bytes(), heap()->size);
}

IdText IdText::ofBytes(QByteArrayView utf8) {
    // Every empty text is one block, made once and never freed.
    static Heap empty{{-1}, 0};
    IdText made;
    if (utf8.isEmpty()) {
        made.word_ = reinterpret_cast<std::uintptr_t>(&empty);
        return made;
    }
    void* block = ::operator new(sizeof(Heap) + std::size_t(utf8.size()));
    Heap* heap = new (block) Heap{{1}, int(utf8.size())};
    std::memcpy(heap->bytes(), utf8.data(), std::size_t(utf8.size()));
    made.word_ = reinterpret_cast<std::uintptr_t>(heap);
    return made;
}

IdText IdText::fromUtf8(QByteArrayView utf8) {
    if (utf8.isNull())
        return {};
    IdText made;
    if (readUuid(utf8.data(), utf8.size(), made.uuid_)) {
        made.word_ = uuidMark;
        return made;
    }
    return ofBytes(utf8);
}

IdText::IdText(const QString& text) {
    if (text.isNull())
        return;
    if (readUuid(text.utf16(), text.size(), uuid_)) {
        word_ = uuidMark;
        return;
    }
    uuid_ = {};
    *this = ofBytes(text.toUtf8());
}

IdText::IdText(const char* utf8)
    : IdText(utf8 ? fromUtf8(QByteArrayView(utf8, qsizetype(std::strlen(utf8)))) : IdText()) {}

void IdText::release() noexcept {
    if (word_ <= uuidMark)
        return;
    Heap* held = heap();
    if (held->holders.load(std::memory_order_relaxed) < 0)
        return;
    if (held->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        held->~Heap();
        ::operator delete(held);
    }
}

QString IdText::toString() const {
    if (word_ == 0)
        return {};
    if (isUuid()) {
        std::array<char, uuidLength> text{};
        writeUuid(text.data());
        return QString::fromLatin1(text.data(), uuidLength);
    }
    return QString::fromUtf8(heap()->bytes(), heap()->size);
}

QByteArray IdText::toUtf8() const {
    std::array<char, uuidLength> buffer{};
    const QByteArrayView view = bytes(buffer);
    return view.isNull() ? QByteArray() : QByteArray(view.data(), view.size());
}

bool operator==(const IdText& a, const IdText& b) {
    if (a.isUuid() || b.isUuid())
        return a.isUuid() && b.isUuid() && a.uuid_ == b.uuid_;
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
        return a.uuid_ <=> b.uuid_;
    std::array<char, IdText::uuidLength> first{};
    std::array<char, IdText::uuidLength> second{};
    const int order = QtPrivate::compareMemory(a.bytes(first), b.bytes(second));
    return order < 0 ? std::strong_ordering::less
                     : (order > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

size_t qHash(const IdText& text, size_t seed) {
    if (text.isUuid())
        return qHash(
            QByteArrayView(reinterpret_cast<const char*>(text.uuid_.data()), qsizetype(text.uuid_.size())),
            seed);
    std::array<char, IdText::uuidLength> none{};
    return qHash(text.bytes(none), seed);
}

} // namespace vorlenk
