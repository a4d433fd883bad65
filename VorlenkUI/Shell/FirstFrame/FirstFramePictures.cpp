/*
 * Turns the glyph pictures of a window's icon items into lines of text and back into painted
 * images. On the way out, shownUnder walks the item tree and texts writes what it found; on the
 * way in, draw parses each line and paints it, and keep hands the images to a store. The text
 * format is shared by text and parse, which must agree on the order and number of fields. Parsing
 * treats its input as unreliable and gives nothing for a line with any field out of range.
 */
#include "VorlenkUI/Shell/FirstFrame/FirstFramePictures.h"

#include "VorlenkUI/Design/Icons/IconPictureItem.h"
#include "VorlenkUI/Design/Icons/SystemSymbols.h"

#include <QQuickItem>
#include <QRgba64>
#include <cmath>
#include <functional>

namespace vorlenk {

namespace {

constexpr QChar separator = u';';
// Must equal the number of fields text() writes; if only one of the two changes, parse() turns
// down every line.
constexpr int fieldCount = 9;

QString number(double value) {
    // Enough digits that the value reads back as the same double: pictures are compared exactly.
    return QString::number(value, 'g', 17);
}

std::optional<double> bounded(const QString& text, double low, double high) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < low || value > high)
        return std::nullopt;
    return value;
}

// An ink in the sixteen bits a channel of a colour holds, so that it reads back as the same colour: an ink
// of the views is mostly a mix (a colour at some opacity), which eight bits would round.
QString inkText(const QColor& ink) {
    // Four hex digits a channel, alpha first, padded with zeros so that the length is fixed at
    // sixteen: opaque red is "ffffffff00000000".
    const QRgba64 value = ink.rgba64();
    return QStringLiteral("%1%2%3%4")
        .arg(uint(value.alpha()), 4, 16, QChar(u'0'))
        .arg(uint(value.red()), 4, 16, QChar(u'0'))
        .arg(uint(value.green()), 4, 16, QChar(u'0'))
        .arg(uint(value.blue()), 4, 16, QChar(u'0'));
}

std::optional<QColor> inkOf(const QString& text) {
    if (text.size() != 16)
        return std::nullopt;
    quint16 channels[4]{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        channels[i] = quint16(text.mid(i * 4, 4).toUInt(&ok, 16));
        if (!ok)
            return std::nullopt;
    }
    // The text holds alpha first but fromRgba64 takes it last, so channel 0 goes to the end.
    return QColor(QRgba64::fromRgba64(channels[1], channels[2], channels[3], channels[0]));
}

} // namespace

// Visits an item before its children, so the result follows the tree from the top. Duplicates are
// found by a linear search with the pictures' own equality, which keeps the first of equal ones.
std::vector<PaintedIconPicture> FirstFramePictures::shownUnder(QQuickItem& root) {
    std::vector<PaintedIconPicture> pictures;
    const std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
        if (const auto* icon = qobject_cast<const IconPictureItem*>(&item)) {
            PaintedIconPicture picture = icon->picture();
            // A picture with an empty frame has nothing to paint and is left out, as is one whose
            // shape is not a glyph.
            if (std::holds_alternative<GlyphImage>(picture.icon.shape) && !picture.frame().isEmpty() &&
                std::ranges::find(pictures, picture) == pictures.end())
                pictures.push_back(std::move(picture));
        }
        for (QQuickItem* child : item.childItems())
            visit(*child);
    };
    visit(root);
    return pictures;
}

QString FirstFramePictures::text(const PaintedIconPicture& picture) {
    const auto* glyph = std::get_if<GlyphImage>(&picture.icon.shape);
    // An ink of another kind than plain RGB would read back as another colour.
    if (!glyph || picture.icon.ink.spec() != QColor::Rgb)
        return {};
    // parse() reads these by position. A missing weight is written as an empty field, so the later
    // ones keep their places. A glyph name containing the separator would give a tenth field, and
    // parse() would then refuse the line.
    const QStringList fields{
        glyph->glyph.name(),
        number(glyph->size),
        number(glyph->strokeWidth),
        glyph->weight ? QString::number(int(*glyph->weight)) : QString(),
        inkText(picture.icon.ink),
        picture.icon.dark ? QStringLiteral("1") : QStringLiteral("0"),
        number(picture.size.width()),
        number(picture.size.height()),
        number(picture.devicePixelRatio),
    };
    return fields.join(separator);
}

std::optional<PaintedIconPicture> FirstFramePictures::parse(const QString& text) {
    const QStringList fields = text.split(separator);
    // split() keeps empty parts, so a line without a weight still counts nine fields.
    if (fields.size() != fieldCount)
        return std::nullopt;
    const std::optional<Glyph> glyph = Glyph::named(fields[0]);
    const std::optional<double> size = bounded(fields[1], 0, 512);
    const std::optional<double> stroke = bounded(fields[2], 0, 64);
    const std::optional<double> width = bounded(fields[6], 0, 512);
    const std::optional<double> height = bounded(fields[7], 0, 512);
    // The ratio's lower bound is above zero, unlike the sizes', so a picture is never made with a
    // scale of nothing.
    const std::optional<double> ratio = bounded(fields[8], 0.25, 8);
    if (!glyph || !size || !stroke || !width || !height || !ratio)
        return std::nullopt;
    // A symbol is read from the program's own resources, under a plain name of one it has.
    if (const auto* system = std::get_if<Glyph::System>(&glyph->value);
        system && !SystemSymbols::resourcePath(system->name))
        return std::nullopt;
    std::optional<FontWeight> weight;
    // An empty field means the glyph has no weight of its own and is valid; anything else must be
    // a whole number within the enum's ends, checked here because the cast below checks nothing.
    if (!fields[3].isEmpty()) {
        bool ok = false;
        const int raw = fields[3].toInt(&ok);
        if (!ok || raw < int(FontWeight::ultraLight) || raw > int(FontWeight::black))
            return std::nullopt;
        weight = FontWeight(raw);
    }
    const std::optional<QColor> ink = inkOf(fields[4]);
    if (!ink || (fields[5] != u"0" && fields[5] != u"1"))
        return std::nullopt;
    PaintedIconPicture picture;
    picture.icon.shape = GlyphImage{*glyph, *size, *stroke, weight};
    picture.icon.ink = *ink;
    picture.icon.dark = fields[5] == u"1";
    picture.size = QSizeF(*width, *height);
    picture.devicePixelRatio = *ratio;
    return picture;
}

QStringList FirstFramePictures::texts(const std::vector<PaintedIconPicture>& pictures) {
    QStringList out;
    for (const PaintedIconPicture& picture : pictures) {
        // The limit counts lines written: a picture that has no text takes no place, and later
        // ones can still fill it.
        if (out.size() >= limit)
            break;
        if (QString line = text(picture); !line.isEmpty())
            out.push_back(std::move(line));
    }
    return out;
}

std::vector<FirstFramePictures::Drawn> FirstFramePictures::draw(const QStringList& texts) {
    std::vector<Drawn> drawn;
    // Here the limit counts lines before they are parsed, so one that fails still uses a place.
    // The minimum is needed because first() must not be asked for more than the list holds.
    for (const QString& line : texts.first(std::min(texts.size(), limit))) {
        if (std::optional<PaintedIconPicture> picture = parse(line)) {
            // Painted before the next line moves the picture away.
            QImage image = picture->image();
            drawn.push_back({std::move(*picture), std::move(image)});
        }
    }
    return drawn;
}

void FirstFramePictures::keep(const std::vector<Drawn>& drawn) {
    for (const Drawn& one : drawn)
        one.picture.keep(one.image);
}

} // namespace vorlenk
