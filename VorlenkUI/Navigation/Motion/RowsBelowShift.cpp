/*
 * Makes the rows below an editor glide while the list's own layout jumps: each row gets an offset
 * that cancels the jump and changes with the running leg. hold() sets a leg and starts a frame
 * ticker; each step() finds the anchor row, works out how much taller it is than collapsed, places
 * the rows below it, and ends the leg through finishLeg() once time is up and the rows have
 * settled. Shifts with a running link share a registry, so a new hold also makes the others place
 * their rows again. The leg must be set before startLink(), which steps at once.
 */
#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"

#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Util/RawTable.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(motionLog, "vorlenk.motion")

double rowsBelowShiftSteadySeconds() {
    // Started by the first call and shared by all shifts that have no media clock, so their times
    // can be compared.
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return double(timer.nsecsElapsed()) / 1e9;
}

// The live shifts, the shifts waiting for a band retry and the motion log: process-wide, main thread.
std::vector<QPointer<RowsBelowShift>>& registry() {
    static std::vector<QPointer<RowsBelowShift>> shifts;
    return shifts;
}

// Holds raw pointers that nothing clears by itself, so the destructor must remove its own entry;
// otherwise a new shift at the same address would seem to have a retry waiting.
QSet<const RowsBelowShift*>& pendingRetries() {
    static QSet<const RowsBelowShift*> pending;
    return pending;
}

bool motionLogOn() {
    // Read once per process; a changed setting takes effect at the next launch.
    static const bool on =
        UserDefaults::standard()->boolValue(QStringLiteral("VorlenkMotionLog")).value_or(false);
    return on;
}

QString& lastLogLine() {
    static QString line;
    return line;
}

// Cuts towards zero for the log: 41.9 gives 41 and -3.7 gives -3.
QString whole(double value) {
    return QString::number(qint64(std::trunc(value)));
}

} // namespace

RowsBelowShift::RowsBelowShift(QString key, QObject* parent) : QObject(parent), key(std::move(key)) {}

RowsBelowShift::~RowsBelowShift() {
    pendingRetries().remove(this);
    // Must leave the registry before clearBandRows() queues its check, and takes entries of dead
    // shifts along.
    std::erase_if(registry(),
                  [this](const QPointer<RowsBelowShift>& entry) { return !entry || entry == this; });
    unplaceAll();
    clearBandRows();
}

double RowsBelowShift::mediaTime() const {
    return mediaTime_ ? mediaTime_() : rowsBelowShiftSteadySeconds();
}

void RowsBelowShift::setPhase(Phase phase) {
    if (phase_ == phase)
        return;
    phase_ = phase;
    emit phaseChanged();
}

QString RowsBelowShift::phaseName() const {
    return phaseName(phase_);
}

namespace {

constexpr RawTable<RowsBelowShift::Phase, 6> phaseNames{{
    {RowsBelowShift::Phase::idle, u"idle"},
    {RowsBelowShift::Phase::held, u"held"},
    {RowsBelowShift::Phase::opening, u"opening"},
    {RowsBelowShift::Phase::open, u"open"},
    {RowsBelowShift::Phase::closing, u"closing"},
    {RowsBelowShift::Phase::finished, u"finished"},
}};

} // namespace

QString RowsBelowShift::phaseName(Phase phase) {
    return rawOf(phaseNames, phase);
}

// A null table keeps the last one, which the log line and the band's removal still need after the
// editor has gone.
void RowsBelowShift::setAnchor(QObject* anchor, RowsBelowTable* table) {
    anchor_ = anchor;
    if (table)
        lastTable_ = table;
}

// Both ends hold the same value and the duration is 0, so the value stays put while the begin time
// still lets step() measure how long the leg has stood.
RevealTimeline RowsBelowShift::staticLeg(double value) const {
    return {value, value, mediaTime(), 0, MotionCurve::linear()};
}

// Refreshes the remembered row while the anchor can be found and falls back on it afterwards, so a
// closing leg can go on without its editor. None once that row is past the end of the table.
std::optional<int> RowsBelowShift::anchorRow() {
    RowsBelowTable* found = table();
    if (anchor_ && found)
        if (const std::optional<int> row = found->rowOf(anchor_); row && *row >= 0)
            lastRow_ = row;
    if (lastRow_ && found && *lastRow_ < found->rowCount())
        return lastRow_;
    return std::nullopt;
}

void RowsBelowShift::hold() {
    if (phase_ != Phase::idle && phase_ != Phase::finished)
        return;
    // With reduced motion the content is revealed in full at once; the phase stays as it was and
    // no link starts.
    if (reducesMotion()) {
        reveal_.setTimeline(staticLeg(1));
        reveal_.refresh();
        return;
    }
    setPhase(Phase::held);
    setLeg(staticLeg(0));
    clock_.setOpenness(0);
    startLink();
    // Comes after this shift's own first step, so the others measure the table as that step left
    // it.
    settleOthers();
}

void RowsBelowShift::setLeg(std::optional<RevealTimeline> leg) {
    const std::optional<RevealTimeline> old = leg_;
    leg_ = leg;
    // Clearing the leg leaves the reveal on its last timeline; finishLeg() then gives it the
    // resting one.
    if (!leg || old == leg)
        return;
    reveal_.setTimeline(leg);
    reveal_.refresh();
}

void RowsBelowShift::startLink() {
    auto& shifts = registry();
    // Keeps one entry per shift however often the link is started.
    if (std::none_of(shifts.begin(), shifts.end(), [this](const auto& entry) { return entry == this; })) {
        std::erase_if(shifts, [](const QPointer<RowsBelowShift>& entry) { return !entry; });
        shifts.emplace_back(this);
    }
    if (!link_) {
        const QPointer<RowsBelowShift> weak(this);
        link_ = std::make_unique<FrameTicker>(
            [weak] {
                if (weak)
                    weak->step(true, true);
            },
            this);
        // Without ticking the link exists but stands still.
        if (ticking_)
            link_->start();
    }
    // Places the rows now rather than at the first tick, so no frame shows them at the jumped
    // layout.
    step(false, true);
}

void RowsBelowShift::stopLink() {
    std::erase_if(registry(),
                  [this](const QPointer<RowsBelowShift>& entry) { return !entry || entry == this; });
    if (link_) {
        link_->stop();
        // The link may be the one ticking now; it goes after this turn, or with the shift.
        link_.release()->deleteLater();
    }
    clearBandRows();
    unplaceAll();
    setLeg(std::nullopt);
}

void RowsBelowShift::unplaceAll() {
    // Placements are addressed by row and by this shift's key. The table pointer is null once the
    // table is gone, and then there is just the set to empty.
    if (placedTable_)
        for (const QString& row : std::as_const(shifted_))
            placedTable_->unplace(row, key);
    shifted_.clear();
}

double RowsBelowShift::openness() const {
    // Between legs the phase decides: 1 when open, 0 in every other phase.
    if (!leg_)
        return phase_ == Phase::open ? 1 : 0;
    return leg_->valueAt(mediaTime());
}

// Steps asked for by another shift or by a band retry pass false for updatingClock: they place
// rows again without moving the clock or scrolling.
void RowsBelowShift::step(bool makingRowViews, bool updatingClock) {
    const double now = mediaTime();
    if (updatingClock)
        clock_.setOpenness(openness());
    reveal_.advance(now);
    RowsBelowTable* found = table();
    const std::optional<int> anchor = anchorRow();
    // With no row to measure, time alone ends the leg. A leg begun at 10 with duration 0.3 is half
    // done at 10.15 and goes on; one of duration 0 ends here at once.
    if (!found || !anchor) {
        if (!leg_ || leg_->duration <= 0 || (now - leg_->begin) / leg_->duration >= 1)
            finishLeg();
        return;
    }
    const double extra = found->rowRect(*anchor).height() - collapsedHeight_;
    const double shown = openness() * extra;
    if (updatingClock && phase_ == Phase::opening)
        keepEditorVisible(*anchor, *found, shown);
    const bool settled = placeRows(*anchor, *found, makingRowViews, shown, extra);
    found->advance(now);
    // A closing leg also waits for the list to collapse the anchor row; ending earlier would drop
    // the offsets while the layout is still tall.
    const bool done = settled && (phase_ != Phase::closing || extra < settledPoints);
    if (!leg_)
        return;
    const double elapsed = now - leg_->begin;
    if (leg_->duration > 0 && elapsed / leg_->duration < 1)
        return;
    // A held leg has duration 0 and would end at its first step; this gives the opening leg up to
    // settleSlack to replace it.
    if (phase_ == Phase::held && elapsed <= settleSlack)
        return;
    // Rows that have not settled get settleSlack beyond the leg's duration, then it ends
    // regardless, so a row that stays off its place cannot keep the link running.
    if (done || elapsed - leg_->duration > settleSlack)
        finishLeg();
}

// How far the layout has already pushed the next row down. With a collapsed height of 40 and an
// anchor from 0 to 140, extra is 100: a next row at 140 leaves no overlap and gives 100, one still
// at 40 overlaps by 100 and gives 0.
double RowsBelowShift::movedBy(const RowsBelowTable& table, int anchor, double extra) const {
    if (anchor + 1 >= table.rowCount())
        return extra;
    const double gap = table.rowRect(anchor).bottom() - table.rowRect(anchor + 1).top();
    return std::min(extra, std::max(0.0, extra - gap));
}

bool RowsBelowShift::placeRows(int anchor, RowsBelowTable& table, bool makingRowViews, double shown,
                               double extra) {
    Q_UNUSED(makingRowViews)
    double moved = movedBy(table, anchor, extra);
    // The list collapsed the row before the closing leg ended: the rows below travel up from where they
    // stood below the open editor, whose size the anchor reported.
    if (const double grown = reveal_.size().height() - collapsedHeight_;
        phase_ == Phase::closing && extra < settledPoints && grown >= settledPoints) {
        extra = grown;
        moved = 0;
        shown = openness() * extra;
    }
    // Must run before placedTable_ changes, since unplaceAll() takes the offsets off the table
    // stored there.
    if (placedTable_ && placedTable_ != &table)
        unplaceAll();
    placedTable_ = &table;
    const QRectF visible = table.visibleRect();
    // Rows pushed out below the visible area are still needed: with the bottom edge at 500 and
    // extra 100, a row laid out at 560 is drawn at 460 when the leg starts.
    table.setDrawnBelow(std::max(extra, 0.0));
    const auto [visibleFirst, visibleCount] = table.rowsIn(visible.top(), visible.bottom());
    const auto [bandFirst, bandCount] = table.rowsIn(visible.top(), visible.bottom() + std::max(extra, 0.0));
    // Logged before this step places anything, so the drawn positions are those the step found.
    if (motionLogOn())
        log(anchor, table, extra, moved, shown);

    bool settled = true;
    QSet<QString> seen;
    QSet<int> kept;
    for (int row = anchor + 1; row < bandFirst + bandCount; ++row) {
        // Rows outside the visible range are placed from the layout alone, without asking for a
        // view position, so their base is simply -moved.
        if (row < visibleFirst || row >= visibleFirst + visibleCount) {
            if (const std::optional<QString> rowKey = bandRow(row, table, -moved, extra))
                seen.insert(*rowKey);
            kept.insert(row);
            settled = settled && std::abs(shown - moved) < settledPoints;
            continue;
        }
        const std::optional<QString> rowKey = table.rowKey(row);
        const std::optional<double> viewY = table.rowViewY(row);
        if (!rowKey || !viewY)
            continue;
        // The offset from where the view stands to the row's place under a collapsed editor.
        // Layout top 140, moved 100 and view at 140 give -100: drawn at 40 while shown is 0, and
        // at 140, with no offset left, when shown reaches 100.
        const double base = (table.rowRect(row).top() - moved) - *viewY;
        shiftRow(table, *rowKey, base, extra);
        seen.insert(*rowKey);
        settled = settled && std::abs(base + shown) < settledPoints;
    }
    dropBandRows(kept);
    // Takes the offset off rows that this pass did not reach, such as those scrolled out of range.
    for (auto it = shifted_.begin(); it != shifted_.end();) {
        if (seen.contains(*it)) {
            ++it;
            continue;
        }
        table.unplace(*it, key);
        it = shifted_.erase(it);
    }
    return settled;
}

void RowsBelowShift::shiftRow(RowsBelowTable& table, const QString& rowKey, double base, double extra) {
    if (!leg_)
        return;
    shifted_.insert(rowKey);
    const RowsBelowTable::Placement placement{base, extra, *leg_};
    // An equal placement is left alone, so steps within one leg do not place the same row again.
    if (const auto placed = table.placement(rowKey, key); placed && placed->same(placement))
        return;
    table.place(rowKey, key, placement);
}

std::optional<QString> RowsBelowShift::bandRow(int row, RowsBelowTable& table, double base, double extra) {
    const std::optional<QString> rowKey = table.rowKey(row);
    if (!rowKey) {
        // The list draws the band's rows at its next layout; ask again before the next wait.
        scheduleBandRetry();
        return std::nullopt;
    }
    bandRows_.insert(row, *rowKey);
    shiftRow(table, *rowKey, base, extra);
    return rowKey;
}

void RowsBelowShift::dropBandRows(const QSet<int>& keeping) {
    for (auto it = bandRows_.begin(); it != bandRows_.end();)
        it = keeping.contains(it.key()) ? std::next(it) : bandRows_.erase(it);
}

void RowsBelowShift::clearBandRows() {
    bandRows_.clear();
    // The band goes once the list has laid its rows out again, after this turn.
    if (QPointer<RowsBelowTable> table = placedTable_ ? placedTable_ : lastTable_) {
        // With the table as context the call is dropped if the table dies first. The band stays
        // while any shift is active, as that one may need it.
        QTimer::singleShot(0, table, [table] {
            if (table && !isAnyActive())
                table->setDrawnBelow(0);
        });
    }
}

void RowsBelowShift::scheduleBandRetry() {
    // Only a leg moves the band's rows: once it ended, a row the list never draws is asked for no more,
    // which would otherwise keep the window busy while the editor stays open.
    if (!leg_ || pendingRetries().contains(this))
        return;
    pendingRetries().insert(this);
    const QPointer<RowsBelowShift> weak(this);
    QTimer::singleShot(0, this, [weak] {
        if (!weak)
            return;
        // Removed before stepping, so that the step can queue another retry if a row still has no
        // key.
        pendingRetries().remove(weak.data());
        if (weak->leg_)
            weak->step(true, false);
    });
}

bool RowsBelowShift::hasPendingBandRetry() const {
    return pendingRetries().contains(this);
}

// Scrolls just enough to keep 8 points under the growing editor, and no further than 8 points
// above its top. Visible 0 to 500, top 400, collapsed 40 and shown 100 need 548, so it scrolls by
// 48.
void RowsBelowShift::keepEditorVisible(int anchor, RowsBelowTable& table, double shown) {
    const QRectF visible = table.visibleRect();
    const double top = table.rowRect(anchor).top();
    const double needed = top + collapsedHeight_ + shown + 8;
    if (needed <= visible.bottom() + 0.5)
        return;
    const double room = top - visible.top() - 8;
    const double over = needed - visible.bottom();
    if (room < 0)
        return;
    const double delta = std::min(room, over);
    if (delta > 0.5)
        table.scrollTo(visible.top() + delta);
}

void RowsBelowShift::finishLeg() {
    // Clears the leg first, so that openness() follows the phase set below.
    stopLink();
    double value = 0;
    switch (phase_) {
    case Phase::held:
    case Phase::opening:
        setPhase(Phase::open);
        value = 1;
        break;
    case Phase::open:
        value = 1;
        break;
    case Phase::closing:
        setPhase(Phase::finished);
        break;
    case Phase::idle:
    case Phase::finished:
        break;
    }
    clock_.setOpenness(value);
    if (phase_ == Phase::open) {
        reveal_.setTimeline(staticLeg(1));
        reveal_.refresh();
    }
    if (phase_ == Phase::finished) {
        clock_.setLanded(true);
        resetReveal();
    }
}

void RowsBelowShift::resetReveal() {
    // With an anchor the reveal rests closed, ready for another hold; without one it lets go of
    // its timeline and detaches.
    if (anchor_) {
        reveal_.setTimeline(staticLeg(0));
        reveal_.refresh();
    } else {
        reveal_.setTimeline(std::nullopt);
        reveal_.detach();
    }
}

void RowsBelowShift::settleOthers() {
    // Works on a copy, because a step may finish a leg and erase that shift from the registry
    // during the loop.
    std::vector<QPointer<RowsBelowShift>> live;
    for (const QPointer<RowsBelowShift>& entry : registry())
        if (entry && entry != this)
            live.push_back(entry);
    for (const QPointer<RowsBelowShift>& other : live)
        if (other)
            other->step(false, false);
}

bool RowsBelowShift::isAnyActive() {
    return std::any_of(registry().begin(), registry().end(),
                       [](const auto& entry) { return !entry.isNull(); });
}

void RowsBelowShift::stopTiling() {
    if (tilingLink_) {
        tilingLink_->stop();
        // Deleted later because tilingTick() gets here from inside this ticker's own callback.
        tilingLink_.release()->deleteLater();
    }
    tiling.reset();
}

void RowsBelowShift::startTilingLink() {
    if (!tiling || tilingLink_ || !table())
        return;
    const QPointer<RowsBelowShift> weak(this);
    tilingLink_ = std::make_unique<FrameTicker>(
        [weak] {
            if (weak)
                weak->tilingTick();
        },
        this);
    if (ticking_)
        tilingLink_->start();
}

void RowsBelowShift::tilingTick() {
    if (!tiling) {
        stopTiling();
        return;
    }
    bool tiled = false;
    RowsBelowTable* found = table();
    if (const std::optional<int> anchor = anchorRow(); found && anchor && found->rowKey(*anchor)) {
        const double height = found->rowRect(*anchor).height();
        tiled = height > collapsedHeight_ + 1;
    }
    // Waits until the row is more than 1 point taller than collapsed; past the deadline the body
    // runs anyway.
    if (!tiled && mediaTime() <= tiling->deadline)
        return;
    // Copied first, since stopTiling() destroys the stored one; stopping before the call lets the
    // body set up a new wait.
    const std::function<void()> body = tiling->body;
    stopTiling();
    if (body)
        body();
}

// Uses the remembered row and table without refreshing them, and is empty when either is missing.
// Lists up to four rows below, each with its layout top (m), view position (v) and drawn position
// (d), or dashes when the row has no key or view.
QString RowsBelowShift::logLine() const {
    RowsBelowTable* found = lastTable_;
    if (!found || !lastRow_ || *lastRow_ >= found->rowCount())
        return {};
    const int anchor = *lastRow_;
    const QRectF rect = found->rowRect(anchor);
    const double extra = rect.height() - collapsedHeight_;
    const double moved = movedBy(*found, anchor, extra);
    const double shown = openness() * extra;
    QStringList rows;
    for (int row = anchor + 1; row < std::min(found->rowCount(), anchor + 5); ++row) {
        const std::optional<QString> rowKey = found->rowKey(row);
        const std::optional<double> viewY = found->rowViewY(row);
        if (!rowKey || !viewY) {
            rows << QStringLiteral("%1:m%2/v-/d-").arg(row).arg(whole(found->rowRect(row).top()));
            continue;
        }
        rows << QStringLiteral("%1:m%2/v%3/d%4")
                    .arg(row)
                    .arg(whole(found->rowRect(row).top()), whole(*viewY),
                         whole(*viewY + found->offsetOf(*rowKey)));
    }
    return QStringLiteral("%1 %2 row %3 y %4 h %5 collapsed %6 extra %7 moved %8 shown %9 | ")
               .arg(key, phaseName())
               .arg(anchor)
               .arg(whole(rect.top()), whole(rect.height()), whole(collapsedHeight_), whole(extra),
                    whole(moved), whole(shown)) +
           rows.join(QLatin1Char(' '));
}

void RowsBelowShift::log(int anchor, const RowsBelowTable& table, double extra, double moved,
                         double shown) const {
    Q_UNUSED(anchor)
    Q_UNUSED(table)
    Q_UNUSED(extra)
    Q_UNUSED(moved)
    Q_UNUSED(shown)
    const QString line = logLine();
    // The last line is shared by all shifts, so a repeat is dropped just when no other line came
    // between.
    if (line.isEmpty() || line == lastLogLine())
        return;
    lastLogLine() = line;
    qCInfo(motionLog, "%s", qPrintable(line));
}

} // namespace vorlenk

#include "moc_RowsBelowShift.cpp"
