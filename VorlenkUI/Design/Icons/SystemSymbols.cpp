#include "VorlenkUI/Design/Icons/SystemSymbols.h"

#include "VorlenkUI/Design/Icons/LucideIcons.h"
#include "VorlenkUI/Model/GtdListAppearance.h"

#include <QFile>
#include <QSvgRenderer>

namespace vorlenk {

std::optional<QString> SystemSymbols::resourcePath(const QString& name) {
    if (name.isEmpty() || name.contains(u'/'))
        return std::nullopt;
    const QString path = QStringLiteral(":/vorlenk/symbols/") + name + QStringLiteral(".svg");
    if (!QFile::exists(path))
        return std::nullopt;
    return path;
}

void SystemSymbols::paint(QPainter& painter, const QString& name, const QRectF& frame, const QColor& ink,
                          FontWeight weight) {
    const std::optional<QString> path = resourcePath(name);
    if (!path)
        return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The outline icons stroke in "currentColor" at width 2; the ink and the weight's width go in as text.
    QByteArray svg = file.readAll();
    svg.replace("currentColor", ink.name(QColor::HexRgb).toLatin1());
    svg.replace("stroke-width=\"2\"",
                "stroke-width=\"" + QByteArray::number(LucideIcons::strokeWidth(weight)) + '"');
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return;
    const double side = std::min(frame.width(), frame.height());
    const QRectF square(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
    painter.save();
    painter.setOpacity(painter.opacity() * ink.alphaF());
    renderer.render(&painter, square);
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
