/*
 * Derives what an unfolding editor shows from a snapshot of its leg and layout, drawn_, and the
 * last frame time. The setters only store values; refresh copies them into the snapshot, and
 * advance moves the time. Both announce a change only when there is something new to draw, and the
 * getters compute their values from the snapshot on demand.
 */
#include "VorlenkUI/Navigation/Motion/EditorReveal.h"

#include "VorlenkUI/Navigation/Motion/EditorCardLayer.h"

#include <algorithm>

namespace vorlenk {

// Moving to another anchor detaches first, which clears the old drawing and announces it before
// the new one is shown.
void EditorReveal::attach(QObject* anchor) {
    if (anchor_ && anchor_ != anchor)
        detach();
    anchor_ = anchor;
    refresh();
}

void EditorReveal::detach() {
    const bool wasShown = drawn_.has_value();
    anchor_ = nullptr;
    drawn_.reset();
    if (wasShown)
        emit changed();
}

// Needs a leg, an anchor and a laid-out width; until all are there, the snapshot stays as it is.
// Call it after the setters, which announce nothing themselves.
void EditorReveal::refresh() {
    if (!timeline_ || !anchor_ || size_.width() <= 0)
        return;
    const Geometry geometry{size_, start_, style_, dark_};
    if (drawn_ && drawn_->first == *timeline_ && drawn_->second == geometry)
        return;
    drawn_ = std::pair{*timeline_, geometry};
    emit changed();
}

void EditorReveal::advance(double time) {
    // Compared before time_ is overwritten, since both the old and the new time are needed. Once a
    // leg has ended its value is constant, so further frames stay silent.
    const bool moving = drawn_ && drawn_->first.valueAt(time_) != drawn_->first.valueAt(time);
    time_ = time;
    if (moving)
        emit changed();
}

bool EditorReveal::masked() const {
    return drawn_ && !(drawn_->first.from == 1 && drawn_->first.to == 1);
}

double EditorReveal::openness() const {
    return drawn_ ? drawn_->first.valueAt(time_) : 0;
}

double EditorReveal::detailOpacity() const {
    // Openness 0.575 gives 0.225 / 0.45 = 0.5.
    return masked() ? std::clamp((openness() - 0.35) / 0.45, 0.0, 1.0) : 1;
}

double EditorReveal::revealedHeightAt(double openness) const {
    if (!masked())
        return std::max(size_.height(), start_);
    // Never less than the collapsed row, so the edge cannot shrink while opening. With a start of
    // 40 and a content height of 240, openness 0.5 reveals 140.
    const double full = std::max(size_.height(), start_);
    return start_ + (full - start_) * openness;
}

QPointF EditorReveal::carryAt(double openness) const {
    if (!masked())
        return {0, 0};
    // The inset term fades out by two thirds of the openness, in step with the card's own inset. A
    // title origin of 20 across and an inset of 12 give 10 - 3 = 7 at openness 0.5.
    return {style_.titleOrigin.width() * (1 - openness) - style_.inset * (1 - std::min(1.0, 1.5 * openness)),
            style_.titleOrigin.height() * (1 - openness)};
}

QRectF EditorReveal::cardFrame(double openness) const {
    const double m = style_.inset * std::min(1.0, 1.5 * openness);
    const QSizeF outset = style_.cardOutset;
    const double cardHeight = size_.height() + 2 * outset.height();
    // The height grows from the collapsed row to the content plus both outsets: with a start of
    // 40, content of 200 and no outset, openness 0.5 gives 120.
    return {m - outset.width(), -outset.height(), size_.width() - 2 * m + 2 * outset.width(),
            start_ + openness * (std::max(cardHeight, start_) - start_)};
}

double EditorReveal::cardOpacity() const {
    return drawn_ ? EditorCardLayer::fade(openness()) : 0;
}

double EditorReveal::cardShadowRadius() const {
    return EditorCardLayer::shadowRadius(EditorCardLayer::card(), openness(), style_.lifts ? 1 : 0);
}

double EditorReveal::cardShadowOffset() const {
    return EditorCardLayer::shadowOffset(EditorCardLayer::card(), openness(), style_.lifts ? 1 : 0);
}

double EditorReveal::nearShadowOffset() const {
    return EditorCardLayer::shadowOffset(EditorCardLayer::nearShadow(), openness(), style_.lifts ? 1 : 0);
}

QVariantMap EditorReveal::cardColors(const QColor& base, const QColor& accent, const QColor& separator,
                                     const QColor& window) const {
    const EditorCardLayer::Palette palette = EditorCardLayer::palette(dark_, base, accent, separator, window);
    return {
        {QStringLiteral("background"), palette.background},
        {QStringLiteral("border"), palette.border},
        {QStringLiteral("shadow"), palette.shadow},
        {QStringLiteral("cardShadowOpacity"), EditorCardLayer::shadowOpacity(EditorCardLayer::card(), dark_)},
        {QStringLiteral("nearShadowOpacity"),
         EditorCardLayer::shadowOpacity(EditorCardLayer::nearShadow(), dark_)}};
}

} // namespace vorlenk

#include "moc_EditorReveal.cpp"
