#include "VorlenkUI/Design/Chrome/AreaCueWashItem.h"

#include "VorlenkUI/Design/AreaCueWash.h"

#include <QLinearGradient>
#include <QPainter>

namespace vorlenk {

AreaCueWashItem::AreaCueWashItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // A painted item keeps a picture of its whole size, here a whole page's, even of nothing: without a
    // cue it has no contents at all.
    setFlag(ItemHasContents, false);
}

template <class T> void AreaCueWashItem::set(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    emit changed();
    // Marked for an update while it still has contents, so the window drops the picture it shows.
    if (flags() & ItemHasContents)
        update();
    setFlag(ItemHasContents, washes());
    if (washes())
        update();
}

void AreaCueWashItem::setCue(const QColor& cue) {
    set(cue_, cue);
}

void AreaCueWashItem::setShown(bool shown) {
    set(shown_, shown);
}

void AreaCueWashItem::setGround(const QColor& ground) {
    set(ground_, ground);
}

void AreaCueWashItem::setDark(bool dark) {
    set(dark_, dark);
}

void AreaCueWashItem::setStart(double start) {
    set(start_, start);
}

bool AreaCueWashItem::washes() const {
    return shown_ && cue_.isValid();
}

void AreaCueWashItem::paint(QPainter* painter) {
    if (!washes())
        return;
    const QRectF all(0, 0, width(), height());
    painter->fillRect(all, ground_);
    QLinearGradient wash(QPointF(0, start_), QPointF(0, start_ + AreaCueWash::length));
    wash.setStops(AreaCueWash::stops(cue_, dark_));
    // Above its start the wash keeps its peak; past its end it is gone.
    wash.setSpread(QGradient::PadSpread);
    painter->fillRect(all, wash);
}

} // namespace vorlenk

#include "moc_AreaCueWashItem.cpp"
