#pragma once

#include "VorlenkUI/Navigation/Motion/EditorReveal.h"
#include "VorlenkUI/Navigation/Motion/FrameTicker.h"
#include "VorlenkUI/Navigation/Motion/RevealClock.h"
#include "VorlenkUI/Navigation/Motion/RevealTimeline.h"
#include "VorlenkUI/Navigation/Motion/RowsBelowTable.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// The motion of the rows below one opening or closing inline editor. The list gives the editor row its
// full height at once; on every frame the shift reads the openness of the editor's current leg and gives
// each row below it an additive vertical offset, so the rows are drawn where the openness says, on the
// same leg as the editor's reveal: at 0 where they stood before the row grew, at 1 where the list puts
// them. Rows in the band just below the visible rectangle, which travel into sight, are kept drawn by
// the list for as long as the motion needs them (its drawn-below band). While the editor opens the list is
// scrolled so its growing bottom stays in sight, never so far that its top passes under the top edge.
// A leg ends once its time is up and every row caught up within 1.5 points (a closing leg also waits
// for the row to collapse), and never more than 0.6 s after its end; then every offset goes and the rows
// stand where the list puts them. The shift owns the editor's openness clock and reveal and carries the
// phase of the editor's motion. Its ticker holds it weakly. Main thread only.
class RowsBelowShift : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* clock READ clockObject CONSTANT)
    Q_PROPERTY(QObject* reveal READ revealObject CONSTANT)
    Q_PROPERTY(QString phase READ phaseName NOTIFY phaseChanged)

public:
    enum class Phase { idle, held, opening, open, closing, finished };

    // A wait for the list to lay out the editor row at its new height, until a media-time deadline.
    struct Tiling {
        double deadline = 0;
        std::function<void()> body;
    };

    static constexpr double settleSlack = 0.6;
    static constexpr double settledPoints = 1.5;

    explicit RowsBelowShift(QString key, QObject* parent = nullptr);
    ~RowsBelowShift() override;

    const QString key;

    // The media clock in seconds and the reduce-motion setting; a steady clock and off when unset.
    void setMediaTime(std::function<double()> mediaTime) { mediaTime_ = std::move(mediaTime); }
    void setReducesMotion(std::function<bool()> reduces) { reducesMotion_ = std::move(reduces); }
    double mediaTime() const;
    bool reducesMotion() const { return reducesMotion_ && reducesMotion_(); }
    // Whether links run on their own timers; tests step by hand.
    void setTicking(bool ticking) { ticking_ = ticking; }

    RevealClock& clock() { return clock_; }
    const RevealClock& clock() const { return clock_; }
    QObject* clockObject() { return &clock_; }
    EditorReveal& reveal() { return reveal_; }
    QObject* revealObject() { return &reveal_; }

    Phase phase() const { return phase_; }
    void setPhase(Phase phase);
    QString phaseName() const;
    static QString phaseName(Phase phase);
    const std::optional<RevealTimeline>& leg() const { return leg_; }

    // The editor's anchor and the list it sits in (both held weakly), and the collapsed row's height.
    QObject* anchor() const { return anchor_; }
    void setAnchor(QObject* anchor, RowsBelowTable* table);
    double collapsedHeight() const { return collapsedHeight_; }
    void setCollapsedHeight(double height) { collapsedHeight_ = height; }

    std::optional<Tiling> tiling;

    // The first stage of opening, when the anchor comes on screen and the editor is not closing.
    void hold();
    void setLeg(std::optional<RevealTimeline> leg);
    void startLink();
    void stopLink();
    bool isLinked() const { return link_ != nullptr; }
    FrameTicker* link() const { return link_.get(); }
    // The openness of the current leg now: without a leg 1 when open, else 0.
    double openness() const;
    // One frame of work. Making row views only lets the band retry ask again; updating the clock
    // publishes the openness.
    void step(bool makingRowViews, bool updatingClock);
    void resetReveal();
    void startTilingLink();
    void stopTiling();
    void tilingTick();
    bool isTilingLinked() const { return tilingLink_ != nullptr; }
    FrameTicker* tilingLink() const { return tilingLink_.get(); }
    // Steps every other live shift once, so their rows follow this editor's row.
    void settleOthers();
    // Some shift is still live (drag and drop leaves its own row easing alone meanwhile).
    static bool isAnyActive();

    // Rows the shift draws from the drawn-below band, by row.
    const QHash<int, QString>& bandRows() const { return bandRows_; }
    bool hasPendingBandRetry() const;
    // The motion log line for the anchor row; empty without a table or row.
    QString logLine() const;

signals:
    void phaseChanged();

private:
    RowsBelowTable* table() const { return lastTable_; }
    std::optional<int> anchorRow();
    double movedBy(const RowsBelowTable& table, int anchor, double extra) const;
    bool placeRows(int anchor, RowsBelowTable& table, bool makingRowViews, double shown, double extra);
    void shiftRow(RowsBelowTable& table, const QString& rowKey, double base, double extra);
    std::optional<QString> bandRow(int row, RowsBelowTable& table, double base, double extra);
    void dropBandRows(const QSet<int>& keeping);
    void clearBandRows();
    void scheduleBandRetry();
    void keepEditorVisible(int anchor, RowsBelowTable& table, double shown);
    void unplaceAll();
    void finishLeg();
    RevealTimeline staticLeg(double value) const;
    void log(int anchor, const RowsBelowTable& table, double extra, double moved, double shown) const;

    std::function<double()> mediaTime_;
    std::function<bool()> reducesMotion_;
    bool ticking_ = true;
    RevealClock clock_;
    EditorReveal reveal_;
    QPointer<QObject> anchor_;
    double collapsedHeight_ = 0;
    Phase phase_ = Phase::idle;
    std::optional<RevealTimeline> leg_;
    QPointer<RowsBelowTable> lastTable_;
    std::optional<int> lastRow_;
    std::unique_ptr<FrameTicker> link_;
    std::unique_ptr<FrameTicker> tilingLink_;
    QHash<int, QString> bandRows_;
    // The rows this shift offsets, by identity, in the table they were placed in.
    QSet<QString> shifted_;
    QPointer<RowsBelowTable> placedTable_;
};

} // namespace vorlenk
