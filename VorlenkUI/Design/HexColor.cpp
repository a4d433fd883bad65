#include "VorlenkUI/Design/HexColor.h"

namespace vorlenk {

std::optional<QColor> HexColor::parse(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    if (begin < end && text[begin] == u'#')
        ++begin;
    if (end - begin != 6)
        return std::nullopt;
    uint value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = text[i].unicode();
        uint digit = 0;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

HexColor::ReadableInk HexColor::readableText(const QString& hex) {
    const std::optional<QColor> color = parse(hex);
    if (!color)
        return ReadableInk::primary;
    const double luminance = 0.299 * color->redF() + 0.587 * color->greenF() + 0.114 * color->blueF();
    return luminance > 0.6 ? ReadableInk::black : ReadableInk::white;
}

QColor HexColor::resolve(ReadableInk ink, const QPalette& palette) {
    switch (ink) {
    case ReadableInk::black:
        return Qt::black;
    case ReadableInk::white:
        return Qt::white;
    case ReadableInk::primary:
        break;
    }
    return palette.color(QPalette::Active, QPalette::WindowText);
}

} // namespace vorlenk
