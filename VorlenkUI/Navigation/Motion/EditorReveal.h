#pragma once

#include "VorlenkUI/Navigation/Motion/RevealTimeline.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// The style of an editor's reveal: the horizontal inset the card and the carry reach by two thirds of the
// openness, where the collapsed row's title sits from the editor's title, how far the card reaches past
// the content (negative pulls it in), and whether the card is lifted by its shadows.
struct EditorRevealStyle {
    double inset = 0;
    QSizeF titleOrigin{0, 0};
    QSizeF cardOutset{0, 0};
    bool lifts = false;

    bool operator==(const EditorRevealStyle&) const = default;
};

// What a drawing of the reveal depends on besides its leg.
struct EditorRevealGeometry {
    QSizeF content{0, 0};
    double start = 0;
    EditorRevealStyle style{};
    bool dark = false;

    bool operator==(const EditorRevealGeometry&) const = default;
};

// How an inline editor unfolds out of its row while its leg runs: the content is laid out at its full
// size at once and shown only down to a growing edge (the collapsed row's height at first, held at full
// strength; the detail below fades in from openness 0.35 to 0.8 over a 10-point soft edge); the content
// is carried from where the row's title stood to its place; the card grows behind it; the row's
// backdrop is cut at the revealed edge. Every value is taken from the one leg that also moves the rows
// below, at the media time of the last frame, so all of them move in step. A leg from 1 to 1 (settled
// open) masks nothing and carries nothing. The anchor placed in the editor attaches it and sets its
// sizes and style; nothing is shown while it is unattached or without a leg. Main thread only.
class EditorReveal : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool masked READ masked NOTIFY changed)
    Q_PROPERTY(double openness READ openness NOTIFY changed)
    Q_PROPERTY(double revealedHeight READ revealedHeight NOTIFY changed)
    Q_PROPERTY(double detailOpacity READ detailOpacity NOTIFY changed)
    Q_PROPERTY(double featherHeight READ featherHeight NOTIFY changed)
    Q_PROPERTY(double carryX READ carryX NOTIFY changed)
    Q_PROPERTY(double carryY READ carryY NOTIFY changed)
    Q_PROPERTY(QRectF cardRect READ cardRect NOTIFY changed)
    Q_PROPERTY(double cardOpacity READ cardOpacity NOTIFY changed)
    Q_PROPERTY(double cardShadowRadius READ cardShadowRadius NOTIFY changed)
    Q_PROPERTY(double cardShadowOffset READ cardShadowOffset NOTIFY changed)
    Q_PROPERTY(double nearShadowOffset READ nearShadowOffset NOTIFY changed)
    Q_PROPERTY(double backdropHeight READ backdropHeight NOTIFY changed)

public:
    using Style = EditorRevealStyle;
    using Geometry = EditorRevealGeometry;

    using QObject::QObject;

    const Style& style() const { return style_; }
    void setStyle(const Style& style) { style_ = style; }
    // The content to reveal, and the collapsed row's height shown from the start.
    const QSizeF& size() const { return size_; }
    void setSize(const QSizeF& size) { size_ = size; }
    double start() const { return start_; }
    void setStart(double start) { start_ = start; }
    void setDark(bool dark) { dark_ = dark; }

    const std::optional<RevealTimeline>& timeline() const { return timeline_; }
    void setTimeline(std::optional<RevealTimeline> timeline) { timeline_ = timeline; }

    QObject* anchor() const { return anchor_; }
    void attach(QObject* anchor);
    void detach();
    // Shows the current leg and layout; nothing is announced when neither changed.
    void refresh();
    // A frame at this media time: the values of a running leg move on.
    void advance(double time);

    bool shown() const { return drawn_.has_value(); }
    bool masked() const;
    double openness() const;
    double revealedHeight() const { return revealedHeightAt(openness()); }
    double detailOpacity() const;
    double featherHeight() const { return masked() ? 10 * openness() : 0; }
    double carryX() const { return carryAt(openness()).x(); }
    double carryY() const { return carryAt(openness()).y(); }
    QRectF cardRect() const { return cardFrame(openness()); }
    double cardOpacity() const;
    double cardShadowRadius() const;
    double cardShadowOffset() const;
    double nearShadowOffset() const;
    double backdropHeight() const { return revealedHeightAt(openness()); }

    // The geometry at an openness, in the content's coordinates (y down, origin at its top left).
    double revealedHeightAt(double openness) const;
    QPointF carryAt(double openness) const;
    QRectF cardFrame(double openness) const;
    // The card's colours for the palette of the view (see EditorCardLayer::palette).
    Q_INVOKABLE QVariantMap cardColors(const QColor& base, const QColor& accent, const QColor& separator,
                                       const QColor& window) const;

signals:
    void changed();

private:
    bool settled() const { return timeline_ && timeline_->from == 1 && timeline_->to == 1; }

    Style style_;
    QSizeF size_{0, 0};
    double start_ = 0;
    bool dark_ = false;
    QPointer<QObject> anchor_;
    std::optional<RevealTimeline> timeline_;
    std::optional<std::pair<RevealTimeline, Geometry>> drawn_;
    double time_ = 0;
};

} // namespace vorlenk
