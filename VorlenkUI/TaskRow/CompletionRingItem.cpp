/*
 * Holds the ring's look as properties and turns it into a picture value on request. Each setter
 * compares first, then stores the value and announces it through one shared path that emits the
 * signal and schedules a polish. Mouse handling uses the same hit test as contains(), so presses
 * and clicks agree on the ring's shape.
 */
#include "VorlenkUI/TaskRow/CompletionRingItem.h"

#include "VorlenkUI/TaskRow/CompletionRingGeometry.h"

#include <QMouseEvent>

namespace vorlenk {

CompletionRingItem::CompletionRingItem(QQuickItem* parent) : SharedPictureItem(parent) {
    // A QQuickItem accepts no mouse buttons by default, so without this no press would arrive.
    setAcceptedMouseButtons(Qt::LeftButton);
}

// All the properties share this one signal, so a write that changes nothing must return before
// reaching here, or bindings on every property would be evaluated again for nothing.
void CompletionRingItem::changed() {
    emit appearanceChanged();
    polish();
}

void CompletionRingItem::setRingState(const QString& raw) {
    // An unknown name counts as plain, and the comparison is made after parsing, so going from one
    // unknown name to another changes nothing.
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
    // The picture reads the arc from the appearance, so both copies must be written together.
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

CompletionRingPicture CompletionRingItem::picture() const {
    // Eased in or out, the ring shows its frames at the picture's steps, which the next completion
    // finds drawn: no one sees the difference of a step in the few frames of the motion.
    return CompletionRingPicture{appearance_, doneShown_, ink_, size(), devicePixelRatio()}.onStep();
}

bool CompletionRingItem::contains(const QPointF& point) const {
    // The smaller side is the diameter: an item 30 by 20 is tested as a 20-point ring at its left
    // edge.
    return CompletionRingGeometry{std::min(width(), height())}.hits(point, currentRowDensity());
}

void CompletionRingItem::mousePressEvent(QMouseEvent* event) {
    // A press outside the ring is left unaccepted and passes on to the items beneath.
    event->setAccepted(contains(event->position()));
}

void CompletionRingItem::mouseReleaseEvent(QMouseEvent* event) {
    // The release is tested again, so a press dragged off the ring ends without a click.
    if (contains(event->position()))
        emit clicked();
    event->accept();
}

} // namespace vorlenk

#include "moc_CompletionRingItem.cpp"
