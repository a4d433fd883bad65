#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <memory>

namespace vorlenk {

// An ASCII text held in its own 24 bytes while it is short (up to `inlineCapacity` characters), else in one
// shared, immutable block: a short text takes no heap at all, where a QString would take a block of twice
// its length and a header. Compares by bytes. Copies of a long text share its block. There is room for one
// more state, `none`, for an optional that needs no flag of its own.
class ShortAsciiText {
public:
    static constexpr qsizetype inlineCapacity = 23;

    ShortAsciiText() = default;
    // Every character of the text must be ASCII.
    explicit ShortAsciiText(QStringView ascii);
    ShortAsciiText(const ShortAsciiText& other);
    ShortAsciiText(ShortAsciiText&& other) noexcept;
    ShortAsciiText& operator=(const ShortAsciiText& other);
    ShortAsciiText& operator=(ShortAsciiText&& other) noexcept;
    ~ShortAsciiText() { release(); }

    // The state that is no text, for an optional held in the text's room.
    static ShortAsciiText none() {
        ShortAsciiText text;
        text.size_ = noneTag;
        return text;
    }
    bool isNone() const { return size_ == noneTag; }

    qsizetype size() const { return isLong() ? longText()->size() : (isNone() ? 0 : size_); }
    const char* data() const { return isLong() ? longText()->constData() : bytes_; }
    QLatin1String view() const { return QLatin1String(data(), size()); }
    QString toString() const { return QString(view()); }

    bool operator==(const ShortAsciiText& other) const { return view() == other.view(); }
    // Byte order, a proper prefix first.
    std::strong_ordering operator<=>(const ShortAsciiText& other) const;

private:
    static constexpr std::uint8_t longTag = 0xfe;
    static constexpr std::uint8_t noneTag = 0xff;
    using Long = std::shared_ptr<const QByteArray>;

    bool isLong() const { return size_ == longTag; }
    const Long& longText() const { return *std::launder(reinterpret_cast<const Long*>(bytes_)); }
    void copyFrom(const ShortAsciiText& other);
    void takeFrom(ShortAsciiText& other) noexcept;
    void release();

    // The characters while short, else the shared block.
    alignas(Long) char bytes_[inlineCapacity]{};
    std::uint8_t size_ = 0;
};
static_assert(sizeof(ShortAsciiText) == 24);

} // namespace vorlenk
