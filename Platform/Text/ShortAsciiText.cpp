/*
 * Switches the same 23 bytes between plain characters and a shared_ptr constructed in place, with
 * size_ as the tag that says which of the two is there. Copies and moves go through copyFrom and
 * takeFrom, which write over bytes_ without destroying what it holds, so assignment has to call
 * release first. The constructors need no release, since a new object starts as the empty text.
 */
#include "Platform/Text/ShortAsciiText.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace vorlenk {

ShortAsciiText::ShortAsciiText(QStringView ascii) {
    if (ascii.size() <= inlineCapacity) {
        for (qsizetype i = 0; i < ascii.size(); ++i)
            bytes_[i] = char(ascii[i].unicode());
        // At most 23 here, so a length never collides with the tags 0xfe and 0xff.
        size_ = std::uint8_t(ascii.size());
    } else {
        new (bytes_) Long(std::make_shared<const QByteArray>(ascii.toLatin1()));
        size_ = longTag;
    }
}

ShortAsciiText::ShortAsciiText(const ShortAsciiText& other) {
    copyFrom(other);
}

ShortAsciiText::ShortAsciiText(ShortAsciiText&& other) noexcept {
    takeFrom(other);
}

ShortAsciiText& ShortAsciiText::operator=(const ShortAsciiText& other) {
    // Without this test, assigning a long text to itself would destroy the very pointer it is
    // about to copy.
    if (this != &other) {
        release();
        copyFrom(other);
    }
    return *this;
}

ShortAsciiText& ShortAsciiText::operator=(ShortAsciiText&& other) noexcept {
    if (this != &other) {
        release();
        takeFrom(other);
    }
    return *this;
}

std::strong_ordering ShortAsciiText::operator<=>(const ShortAsciiText& other) const {
    // For "ab" and "abc" the two common bytes are equal, so the sizes 2 and 3 decide. None has
    // size 0 and orders equal to the empty text.
    const qsizetype common = std::min(size(), other.size());
    if (const int bytes = std::memcmp(data(), other.data(), size_t(common)))
        return bytes <=> 0;
    return size() <=> other.size();
}

void ShortAsciiText::copyFrom(const ShortAsciiText& other) {
    if (other.isLong())
        new (bytes_) Long(other.longText());
    else
        std::memcpy(bytes_, other.bytes_, sizeof(bytes_));
    size_ = other.size_;
}

void ShortAsciiText::takeFrom(ShortAsciiText& other) noexcept {
    if (other.isLong())
        new (bytes_) Long(std::move(*std::launder(reinterpret_cast<Long*>(other.bytes_))));
    else
        std::memcpy(bytes_, other.bytes_, sizeof(bytes_));
    size_ = other.size_;
    // The moved-from block pointer is empty: releasing it only resets the source to the empty text.
    other.release();
}

void ShortAsciiText::release() {
    if (isLong())
        std::launder(reinterpret_cast<Long*>(bytes_))->~Long();
    size_ = 0;
}

} // namespace vorlenk
