#include "VorlenkUI/Sidebar/SidebarCountPillPicture.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/Icons/PictureStore.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>
#include <QtMath>

namespace vorlenk {

namespace {

constexpr double sidePadding = 6;
constexpr double endPadding = 2;
constexpr double ruleWidth = 1;

QColor fillOf(const SidebarCountPillPicture& picture, const QString& kind) {
    if (kind == u"overdue")
        return QColor::fromRgbF(0.9f, 0.2f, 0.2f, 0.7f);
    if (kind == u"highlight")
        return SystemInks::withOpacity(picture.highlight, 0.25);
    return Qt::transparent;
}

QColor inkOf(const SidebarCountPillPicture& picture, const QString& kind) {
    if (kind == u"overdue")
        return Qt::white;
    if (kind == u"highlight")
        return picture.ink;
    return SystemInks::withOpacity(picture.ink, 0.6);
}

} // namespace

QList<SidebarCountPillPicture::Segment> SidebarCountPillPicture::segmentsOf(const QVariantList& list) {
    QList<Segment> segments;
    segments.reserve(list.size());
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        segments.append(Segment{map.value(QStringLiteral("text")).toString(),
                                map.value(QStringLiteral("kind")).toString()});
    }
    return segments;
}

QSizeF SidebarCountPillPicture::size() const {
    if (segments.isEmpty())
        return {0, 0};
    const QFontMetricsF metrics(font);
    double width = ruleWidth * double(segments.size() - 1);
    for (const Segment& segment : segments)
        width += metrics.horizontalAdvance(segment.text) + 2 * sidePadding;
    return {width, metrics.height() + 2 * endPadding};
}

void SidebarCountPillPicture::paint(QPainter& painter) const {
    const QSizeF whole = size();
    if (whole.isEmpty())
        return;
    const double radius = whole.height() / 2;
    const QColor rule = SystemInks::withOpacity(ink, 0.15);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(QPointF(), whole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawRoundedRect(QRectF(QPointF(), whole), radius, radius);
    painter.setPen(QPen(rule, ruleWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(QPointF(), whole).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5,
                            radius - 0.5);

    const QFontMetricsF metrics(font);
    painter.setFont(font);
    double x = 0;
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const Segment& segment = segments[index];
        if (index > 0) {
            painter.fillRect(QRectF(x, 0, ruleWidth, whole.height()), rule);
            x += ruleWidth;
        }
        const double width = metrics.horizontalAdvance(segment.text) + 2 * sidePadding;
        const QRectF box(x, 0, width, whole.height());
        const QColor fill = fillOf(*this, segment.kind);
        if (fill.alpha() > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            // The capsule's ends are round: the first and last segments round their outer side only,
            // filled as one shape so that the translucent fill is as deep across the whole segment.
            const bool first = index == 0;
            const bool last = index == segments.size() - 1;
            QPainterPath shape;
            if (first || last) {
                shape.addRoundedRect(box, radius, radius);
                if (segments.size() > 1) {
                    QPainterPath inner;
                    inner.addRect(first ? box.adjusted(width / 2, 0, 0, 0)
                                        : box.adjusted(0, 0, -width / 2, 0));
                    shape = shape.united(inner);
                }
            } else {
                shape.addRect(box);
            }
            painter.drawPath(shape);
        }
        painter.setPen(inkOf(*this, segment.kind));
        painter.drawText(QPointF(x + sidePadding, endPadding + metrics.ascent()), segment.text);
        x += width;
    }
}

QImage SidebarCountPillPicture::image() const {
    const QSizeF points = size();
    const QSize pixels(qCeil(points.width() * devicePixelRatio), qCeil(points.height() * devicePixelRatio));
    return PictureStore<SidebarCountPillPicture>::image(*this, pixels, devicePixelRatio, true,
                                                        [this](QPainter& painter) { paint(painter); });
}

size_t qHash(const SidebarCountPillPicture::Segment& segment, size_t seed) {
    return qHashMulti(seed, segment.text, segment.kind);
}

size_t qHash(const SidebarCountPillPicture& picture, size_t seed) {
    return qHashMulti(seed, picture.segments, picture.font, picture.base.rgba64().operator quint64(),
                      picture.ink.rgba64().operator quint64(), picture.highlight.rgba64().operator quint64(),
                      picture.devicePixelRatio);
}

} // namespace vorlenk
