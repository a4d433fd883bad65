#include "VorlenkUI/Design/Icons/SystemSymbols.h"

#include "VorlenkUI/Design/Icons/LucideIcons.h"
#include "VorlenkUI/Model/GtdListAppearance.h"

#include <QCache>
#include <QFile>
#include <QSvgRenderer>
#include <mutex>

namespace vorlenk {

std::optional<QString> SystemSymbols::resourcePath(const QString& name) {
    if (name.isEmpty() || name.contains(u'/'))
        return std::nullopt;
    const QString path = QStringLiteral(":/vorlenk/symbols/") + name + QStringLiteral(".svg");
    if (!QFile::exists(path))
        return std::nullopt;
    return path;
}

namespace {

// Rows on screen draw the same few icons in the same few inks again and again: each is read and parsed
// once, and found again by its name without asking the resources for its file (an animation frame
// paints its icon anew). Items may paint on a render thread of their own window, so the cache is locked
// while in use.
struct ParsedSymbols {
    std::mutex mutex;
    QCache<QString, QSvgRenderer> renderers{256};
};

ParsedSymbols& parsedSymbols() {
    static ParsedSymbols shared;
    return shared;
}

} // namespace

void SystemSymbols::paint(QPainter& painter, const QString& name, const QRectF& frame, const QColor& ink,
                          FontWeight weight, bool filled) {
    const QString key = name + u'|' + ink.name(QColor::HexRgb) + u'|' + QString::number(int(weight)) +
                        (filled ? QStringLiteral("|filled") : QString());
    ParsedSymbols& parsed = parsedSymbols();
    const std::lock_guard lock(parsed.mutex);
    QSvgRenderer* renderer = parsed.renderers.object(key);
    if (!renderer) {
        const std::optional<QString> path = resourcePath(name);
        if (!path)
            return;
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        // The outline icons stroke in "currentColor" at width 2; the ink and the weight's width go in as
        // text.
        QByteArray svg = file.readAll();
        svg.replace("currentColor", ink.name(QColor::HexRgb).toLatin1());
        if (filled)
            svg.replace("fill=\"none\"", "fill=\"" + ink.name(QColor::HexRgb).toLatin1() + '"');
        svg.replace("stroke-width=\"2\"",
                    "stroke-width=\"" + QByteArray::number(LucideIcons::strokeWidth(weight)) + '"');
        renderer = new QSvgRenderer(svg);
        parsed.renderers.insert(key, renderer);
    }
    if (!renderer->isValid())
        return;
    const double side = std::min(frame.width(), frame.height());
    const QRectF square(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
    painter.save();
    painter.setOpacity(painter.opacity() * ink.alphaF());
    renderer->render(&painter, square);
    painter.restore();
}

QString SystemSymbols::sfSymbol(const Glyph& glyph) {
    if (const auto* system = std::get_if<Glyph::System>(&glyph.value))
        return system->name;
    return LucideIcons::sfSymbol(std::get<LucideIcon>(glyph.value));
}

QString SystemSymbols::sfSymbol(GtdList list) {
    return sfSymbol(GtdListAppearance::glyph(list));
}

} // namespace vorlenk
