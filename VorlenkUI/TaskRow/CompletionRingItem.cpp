#include "VorlenkUI/TaskRow/CompletionRingItem.h"

#include "VorlenkUI/Design/Icons/LucideShape.h"
#include "VorlenkUI/Design/Icons/SystemSymbols.h"
#include "VorlenkUI/TaskRow/CompletionRingColors.h"
#include "VorlenkUI/TaskRow/CompletionRingGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace vorlenk {

CompletionRingItem::CompletionRingItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
}

void CompletionRingItem::changed() {
    emit appearanceChanged();
    update();
}

void CompletionRingItem::setRingState(const QString& raw) {
    const RingState state = ringStateFromRaw(raw).value_or(RingState::plain);
    if (state == appearance_.state)
        return;
    appearance_.state = state;
    changed();
}

void CompletionRingItem::setFlagged(bool flagged) {
    if (flagged == appearance_.isFlagged)
        return;
    appearance_.isFlagged = flagged;
    changed();
}

void CompletionRingItem::setSomeday(bool someday) {
    if (someday == appearance_.isSomeday)
        return;
    appearance_.isSomeday = someday;
    changed();
}

void CompletionRingItem::setBadge(const QString& raw) {
    const std::optional<RingBadge> badge = ringBadgeFromRaw(raw);
    if (badge == appearance_.badge)
        return;
    appearance_.badge = badge;
    changed();
}

void CompletionRingItem::setShown(double shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    appearance_.completion = shown;
    changed();
}

void CompletionRingItem::setDoneShown(double doneShown) {
    if (doneShown == doneShown_)
        return;
    doneShown_ = doneShown;
    changed();
}

void CompletionRingItem::setInk(const QColor& ink) {
    if (ink == ink_)
        return;
    ink_ = ink;
    changed();
}

void CompletionRingItem::paint(QPainter* painter) {
    const CompletionRingGeometry ring{std::min(width(), height())};
    painter->setRenderHint(QPainter::Antialiasing);
    painter->save();
    if (appearance_.badge)
        painter->setClipPath(ring.notchMask());

    QPen track(CompletionRingColors::track(appearance_.state, ink_), ring.trackWidth(), Qt::SolidLine,
               Qt::FlatCap, Qt::MiterJoin);
    track.setMiterLimit(10);
    if (appearance_.isSomeday)
        track.setDashPattern({ring.dashOn() / ring.trackWidth(), ring.dashOff() / ring.trackWidth()});
    painter->setPen(track);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(ring.trackCircle());

    if (doneShown_ < 1 && shown_ > 0) {
        painter->setOpacity(1 - doneShown_);
        painter->setPen(QPen(CompletionRingColors::completionGreen(), ring.arcWidth(), Qt::SolidLine,
                             Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(ring.progressArc(shown_));
        painter->setOpacity(1);
    }
    if (doneShown_ > 0) {
        painter->setOpacity(doneShown_);
        painter->setPen(Qt::NoPen);
        painter->setBrush(CompletionRingColors::completionGreen());
        painter->drawEllipse(ring.doneDisc());
        const double side = ring.checkmarkPointSize();
        const QRectF mark(ring.size / 2 - side / 2, ring.size / 2 - side / 2, side, side);
        SystemSymbols::paint(*painter, QStringLiteral("checkmark"), mark, Qt::white, FontWeight::bold);
        painter->setOpacity(1);
    }
    painter->restore();

    if (appearance_.isFlagged) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(CompletionRingColors::flag());
        painter->drawPath(CompletionRingGeometry::flagWedge(ring.flagFrame()));
    }
    if (appearance_.badge) {
        const QRectF glyph = ring.badgeGlyph(*appearance_.badge);
        painter->setPen(Qt::NoPen);
        switch (*appearance_.badge) {
        case RingBadge::today:
            painter->setBrush(CompletionRingColors::todayStar());
            painter->drawPath(LucideShape::outline(LucideIcon::star, glyph));
            break;
        case RingBadge::waiting:
            painter->setBrush(CompletionRingColors::badgeOutline(ink_));
            painter->drawPath(LucideShape::path(LucideIcon::timer, 2.5, glyph));
            break;
        case RingBadge::delegated:
            painter->setBrush(CompletionRingColors::badgeOutline(ink_));
            painter->drawPath(LucideShape::path(LucideIcon::user, 2.5, glyph));
            break;
        }
    }
}

bool CompletionRingItem::contains(const QPointF& point) const {
    return CompletionRingGeometry{std::min(width(), height())}.hits(point, currentRowDensity());
}

void CompletionRingItem::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(contains(event->position()));
}

void CompletionRingItem::mouseReleaseEvent(QMouseEvent* event) {
    if (contains(event->position()))
        emit clicked();
    event->accept();
}

} // namespace vorlenk
