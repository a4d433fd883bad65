#include "VorlenkUI/Sidebar/SidebarCountPillItem.h"

#include <QVariantMap>

namespace vorlenk {

SidebarCountPillItem::SidebarCountPillItem(QQuickItem* parent) : SharedPictureItem(parent) {}

void SidebarCountPillItem::lookChanged() {
    const QSizeF size = picture_.size();
    setImplicitSize(size.width(), size.height());
    emit changed();
    polish();
}

QVariantList SidebarCountPillItem::segments() const {
    QVariantList list;
    for (const SidebarCountPillPicture::Segment& segment : picture_.segments)
        list << QVariantMap{{QStringLiteral("text"), segment.text}, {QStringLiteral("kind"), segment.kind}};
    return list;
}

void SidebarCountPillItem::setSegments(const QVariantList& segments) {
    setPill({SidebarCountPillPicture::segmentsOf(segments)});
}

void SidebarCountPillItem::setPill(const CountPillSegments& pill) {
    if (pill.segments == picture_.segments)
        return;
    picture_.segments = pill.segments;
    lookChanged();
}

void SidebarCountPillItem::setFont(const QFont& font) {
    if (font == picture_.font)
        return;
    picture_.font = font;
    lookChanged();
}

void SidebarCountPillItem::setBase(const QColor& base) {
    if (base == picture_.base)
        return;
    picture_.base = base;
    lookChanged();
}

void SidebarCountPillItem::setInk(const QColor& ink) {
    if (ink == picture_.ink)
        return;
    picture_.ink = ink;
    lookChanged();
}

void SidebarCountPillItem::setHighlight(const QColor& highlight) {
    if (highlight == picture_.highlight)
        return;
    picture_.highlight = highlight;
    lookChanged();
}

SidebarCountPillPicture SidebarCountPillItem::picture() const {
    SidebarCountPillPicture shown = picture_;
    shown.devicePixelRatio = devicePixelRatio();
    return shown;
}

} // namespace vorlenk

#include "moc_SidebarCountPillItem.cpp"
