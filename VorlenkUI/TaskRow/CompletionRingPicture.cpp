/*
 * Paints a ring and supplies it as an image from a store keyed by the whole picture value.
 * Painting goes from the track through the arc and done disc to the flag and badge, with the notch
 * clip in force only for the first three. Pictures caught while the disc fades can be rounded to
 * fixed steps, so that repeated animations meet the same keys. Equality and hash decide which
 * rings share an image.
 */
#include "VorlenkUI/TaskRow/CompletionRingPicture.h"

#include "VorlenkUI/Design/Icons/LucideShape.h"
#include "VorlenkUI/Design/Icons/PictureStore.h"
#include "VorlenkUI/Design/Icons/SystemSymbols.h"
#include "VorlenkUI/TaskRow/CompletionRingColors.h"
#include "VorlenkUI/TaskRow/CompletionRingGeometry.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace vorlenk {

namespace {

// A disc on its way in or out is one frame of an animation.
bool isPassingFrame(const CompletionRingPicture& picture) {
    // Only the disc's opacity counts: a ring resting with a partial arc and no disc is not
    // passing.
    return picture.doneShown > 0 && picture.doneShown < 1;
}

// With ten steps, say, 0.57 would become 0.6.
double nearestStep(double value) {
    return std::round(value * CompletionRingPicture::passingSteps) / CompletionRingPicture::passingSteps;
}

} // namespace

void CompletionRingPicture::paint(QPainter& painter) const {
    const CompletionRingGeometry ring{std::min(size.width(), size.height())};
    const double shown = appearance.completion;
    painter.setRenderHint(QPainter::Antialiasing);
    // The antialiasing hint is set before this save, so it outlives the restore and still applies
    // to the flag and badge.
    painter.save();
    if (appearance.badge)
        painter.setClipPath(ring.notchMask());

    QPen track(CompletionRingColors::track(appearance.state, ink), ring.trackWidth(), Qt::SolidLine,
               Qt::FlatCap, Qt::MiterJoin);
    track.setMiterLimit(10);
    // Qt measures dashes in pen widths, hence the division. At size 24 the dash of 4 and gap of 2
    // over a track of 3 become about 1.33 and 0.67.
    if (appearance.isSomeday)
        track.setDashPattern({ring.dashOn() / ring.trackWidth(), ring.dashOff() / ring.trackWidth()});
    painter.setPen(track);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring.trackCircle());

    // The arc fades out as the disc fades in: with doneShown at 0.25 the arc is drawn at 0.75 and
    // the disc at 0.25. Once the disc is full the arc is skipped.
    if (doneShown < 1 && shown > 0) {
        painter.setOpacity(1 - doneShown);
        painter.setPen(QPen(CompletionRingColors::completionGreen(), ring.arcWidth(), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(ring.progressArc(shown));
        painter.setOpacity(1);
    }
    if (doneShown > 0) {
        painter.setOpacity(doneShown);
        painter.setPen(Qt::NoPen);
        painter.setBrush(CompletionRingColors::completionGreen());
        painter.drawEllipse(ring.doneDisc());
        const double side = ring.checkmarkPointSize();
        const QRectF mark(ring.size / 2 - side / 2, ring.size / 2 - side / 2, side, side);
        SystemSymbols::paint(painter, QStringLiteral("checkmark"), mark, Qt::white, FontWeight::bold);
        painter.setOpacity(1);
    }
    // Lifts the notch clip, which would otherwise cut away the badge glyph, since the glyph sits
    // inside the notch.
    painter.restore();

    if (appearance.isFlagged) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(CompletionRingColors::flag());
        painter.drawPath(CompletionRingGeometry::flagWedge(ring.flagFrame()));
    }
    if (appearance.badge) {
        const QRectF glyph = ring.badgeGlyph(*appearance.badge);
        painter.setPen(Qt::NoPen);
        switch (*appearance.badge) {
        case RingBadge::today:
            painter.setBrush(CompletionRingColors::todayStar());
            painter.drawPath(LucideShape::outline(LucideIcon::star, glyph));
            break;
        case RingBadge::waiting:
            painter.setBrush(CompletionRingColors::badgeOutline(ink));
            painter.drawPath(LucideShape::path(LucideIcon::timer, 2.5, glyph));
            break;
        case RingBadge::delegated:
            painter.setBrush(CompletionRingColors::badgeOutline(ink));
            painter.drawPath(LucideShape::path(LucideIcon::user, 2.5, glyph));
            break;
        }
    }
}

QImage CompletionRingPicture::image() const {
    // Rounded up so that a fractional size keeps its last partial pixel: 18 points at a ratio of
    // 1.25 give 22.5, hence 23 pixels.
    const QSize pixels(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio));
    // A frame between steps, kept, would crowd the looks that come again out of the store.
    const bool keep = !isPassingFrame(*this) || onStep() == *this;
    return PictureStore<CompletionRingPicture>::image(*this, pixels, devicePixelRatio, keep,
                                                      [this](QPainter& painter) { paint(painter); });
}

// A resting picture comes back untouched, keeping its exact completion. In a passing one the arc
// is rounded along with the disc, as either value left exact would make a new key for each frame.
// A disc near an end may round to 0 or 1, and stepping the result again leaves it as it is.
CompletionRingPicture CompletionRingPicture::onStep() const {
    if (!isPassingFrame(*this))
        return *this;
    CompletionRingPicture stepped = *this;
    stepped.doneShown = nearestStep(doneShown);
    stepped.appearance.completion = nearestStep(appearance.completion);
    return stepped;
}

qsizetype CompletionRingPicture::keptImages() {
    return PictureStore<CompletionRingPicture>::keptImages();
}

size_t qHash(const CompletionRingPicture& picture, size_t seed) {
    // The ink goes in as its four 16-bit channels packed into one number, so the hash does not
    // depend on the colour model it was written in. Pictures that compare equal must hash alike,
    // or the store would miss an image it already holds.
    return qHashMulti(seed, picture.appearance, picture.doneShown, picture.ink.rgba64().operator quint64(),
                      picture.size.width(), picture.size.height(), picture.devicePixelRatio);
}

} // namespace vorlenk
