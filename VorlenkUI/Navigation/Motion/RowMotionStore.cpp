/*
 * Runs the timed row motions of a window: area and task folds, the closing of an inline editor,
 * the short closed marker after it, and the shifts that move the rows below an editor. Each motion
 * has a timer and a generation number; starting it again stops the old timer and raises the
 * number, so a late callback can tell that it is stale. With motion reduced the duration is 0, no
 * timer is made, and each motion goes straight to its end state. Fold progress is measured on the
 * media clock, which a caller may replace.
 */
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"

#include "VorlenkUI/Navigation/Motion/EditorLegs.h"

#include <QElapsedTimer>
#include <QHash>
#include <cmath>
#include <vector>

namespace vorlenk {

namespace {

// Counts from the first call, so only differences between two readings mean anything.
double steadySeconds() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return double(timer.nsecsElapsed()) / 1e9;
}

// Finished shifts of each store, kept until the next turn of the event loop: they may be dropped while
// a view reads them, and a view's read must not free what it is reading.
QHash<const RowMotionStore*, std::vector<std::shared_ptr<RowsBelowShift>>>& retiredShifts() {
    static QHash<const RowMotionStore*, std::vector<std::shared_ptr<RowsBelowShift>>> retired;
    return retired;
}

// A fold ends on the media clock that draws it, not on the wall clock of its timer: a late or frozen
// media clock keeps the rows where it draws them until it has passed the fold's duration.
template <class Subject> bool isOver(const RowFold<Subject>& fold, double now) {
    return now >= fold.started + RowMotionStore::foldDuration;
}

} // namespace

RowMotionStore::RowMotionStore(QObject* parent) : QObject(parent) {}

RowMotionStore::~RowMotionStore() {
    // The table is keyed by address and outlives the store, so the entry must go with it;
    // otherwise a later store at the same address would inherit it.
    retiredShifts().remove(this);
}

double RowMotionStore::mediaTime() const {
    return mediaTime_ ? mediaTime_() : steadySeconds();
}

// A result of 0 makes schedule return no timer, which its callers take as the sign to finish at
// once.
double RowMotionStore::duration(double seconds) const {
    return reducesMotion_ && reducesMotion_() ? 0 : seconds;
}

QTimer* RowMotionStore::schedule(qint64& generation, double seconds, std::function<void(qint64)> done) {
    // Raised even when no timer follows, so callbacks of earlier runs become stale in either case.
    const qint64 current = ++generation;
    emit foldGenerationChanged();
    if (seconds <= 0)
        return nullptr;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [timer, current, done = std::move(done)] {
        timer->deleteLater();
        done(current);
    });
    timer->start(int(std::lround(seconds * 1000)));
    return timer;
}

void RowMotionStore::stop(QPointer<QTimer>& timer) {
    if (timer) {
        timer->stop();
        // Deleted later rather than at once, because the fold ticker stops itself from inside its
        // own timeout handler.
        timer->deleteLater();
    }
    timer = nullptr;
}

void RowMotionStore::foldArea(const ID<Area>& areaId, bool folding) {
    stop(areaFoldTimer_);
    const double d = duration(foldDuration);
    // Must come before the fold is built: schedule raises the generation that the fold then
    // carries and the callback compares. If the timer fires before the media clock has passed the
    // duration, the fold stays and the ticker ends it.
    areaFoldTimer_ = schedule(areaFoldGeneration_, d, [this](qint64 generation) {
        if (areaFold_ && areaFold_->generation == generation && isOver(*areaFold_, mediaTime()))
            setAreaFold(std::nullopt);
    });
    if (areaFoldTimer_) {
        setAreaFold(AreaFold{areaId, folding ? AreaFold::Phase::folding : AreaFold::Phase::unfolding,
                             areaFoldGeneration_, mediaTime()});
        startFoldTicker(d);
    } else {
        setAreaFold(std::nullopt);
    }
}

// Has its own timer and generation, so a task fold and an area fold can run together; they share
// only the frame ticker.
void RowMotionStore::foldTask(const ID<TaskItem>& taskId, bool folding) {
    stop(taskFoldTimer_);
    const double d = duration(foldDuration);
    taskFoldTimer_ = schedule(taskFoldGeneration_, d, [this](qint64 generation) {
        if (taskFold_ && taskFold_->generation == generation && isOver(*taskFold_, mediaTime()))
            setTaskFold(std::nullopt);
    });
    if (taskFoldTimer_) {
        setTaskFold(TaskFold{taskId, folding ? TaskFold::Phase::folding : TaskFold::Phase::unfolding,
                             taskFoldGeneration_, mediaTime()});
        startFoldTicker(d);
    } else {
        setTaskFold(std::nullopt);
    }
}

void RowMotionStore::startFoldTicker(double seconds) {
    // One ticker serves both folds. Starting a second fold replaces it, and the new ticker goes on
    // to finish whichever folds remain.
    stop(foldTicker_);
    if (seconds <= 0)
        return;
    const double deadline = mediaTime() + seconds + 0.05;
    auto* ticker = new QTimer(this);
    ticker->setTimerType(Qt::PreciseTimer);
    ticker->setInterval(8); // about 1/120 s
    connect(ticker, &QTimer::timeout, this, [this, ticker, deadline] {
        ++foldFrame_;
        emit foldFrameChanged();
        // A fold its timer found unfinished on the media clock ends at the first tick after it is.
        const double now = mediaTime();
        if (areaFold_ && isOver(*areaFold_, now))
            setAreaFold(std::nullopt);
        if (taskFold_ && isOver(*taskFold_, now))
            setTaskFold(std::nullopt);
        // Passing the deadline is not enough: while a fold remains, as with a frozen media clock,
        // the ticker keeps running. The pointer comparison keeps a replaced ticker from stopping
        // its successor.
        if (now > deadline && !areaFold_ && !taskFold_ && foldTicker_ == ticker)
            stop(foldTicker_);
    });
    ticker->start();
    foldTicker_ = ticker;
}

// The step given in then runs once the close has finished, immediately when motion is reduced. The
// closing id is set meanwhile, and settlePendingEditorClose can bring the end forward.
void RowMotionStore::beginEditorClose(const ID<TaskItem>& taskId, std::function<void()> then) {
    stop(editorCloseTimer_);
    QTimer* timer =
        schedule(editorCloseGeneration_, duration(editorCloseDuration), [this](qint64 generation) {
            if (generation != editorCloseGeneration_ || !editorCloseFinish_)
                return;
            // The timer already deletes itself after firing, so the pointer is only cleared here.
            editorCloseTimer_ = nullptr;
            // A copy: finishing drops the stored step while it runs.
            const std::function<void()> finish = editorCloseFinish_;
            finish();
        });
    if (!timer) {
        // Without motion the close ends here, with no closed marker.
        editorCloseFinish_ = nullptr;
        setClosingEditorId(std::nullopt);
        if (then)
            then();
        return;
    }
    // Stored after schedule, which is in time because the timer can fire only from the event loop.
    editorCloseFinish_ = [this, taskId, then = std::move(then)] { finishEditorClose(taskId, then); };
    setClosingEditorId(taskId);
    editorCloseTimer_ = timer;
    // The rows below the editor travel back up with the close, whether or not its view stays meanwhile.
    if (const auto found = rowsBelowShifts_.constFind(taskId); found != rowsBelowShifts_.constEnd())
        EditorLegs::beginClosing(**found);
}

void RowMotionStore::finishEditorClose(const ID<TaskItem>& taskId, const std::function<void()>& then) {
    // Another editor may be closing by now, or none; a finish for the wrong task must not end that
    // close.
    if (closingEditorId_ != taskId)
        return;
    editorCloseFinish_ = nullptr;
    // The closed marker is set before the closing id is cleared, so observers of the closing id
    // already find the marker in place. The caller's step comes last and sees both settled.
    markEditorClosed(taskId);
    setClosingEditorId(std::nullopt);
    if (then)
        then();
}

void RowMotionStore::markEditorClosed(const ID<TaskItem>& taskId) {
    stop(editorClosedTimer_);
    editorClosedTimer_ =
        schedule(editorClosedGeneration_, duration(editorClosedDuration), [this](qint64 generation) {
            if (generation == editorClosedGeneration_)
                setEditorClosedId(std::nullopt);
        });
    // Without a timer nothing would clear the marker later, so it is not set at all.
    setEditorClosedId(editorClosedTimer_ ? std::optional<ID<TaskItem>>(taskId) : std::nullopt);
}

// Ends a running close now, with the same marker and follow-up step as a timed one. Does nothing
// when no close is pending.
void RowMotionStore::settlePendingEditorClose() {
    if (!closingEditorId_ || !editorCloseFinish_)
        return;
    stop(editorCloseTimer_);
    if (const auto found = rowsBelowShifts_.constFind(*closingEditorId_);
        found != rowsBelowShifts_.constEnd() && (*found)->phase() == RowsBelowShift::Phase::closing) {
        // Holds the shift through the calls below, even if one of them leads to its removal from
        // the hash.
        const std::shared_ptr<RowsBelowShift> shift = *found;
        // A leg from 0 to 0 without duration reads 0 at every media time, so no later frame can
        // bring the rows back down.
        shift->setLeg(RevealTimeline{0, 0, mediaTime(), 0, MotionCurve::linear()});
        shift->clock().setOpenness(0);
        shift->step(false, false);
    }
    // The copy keeps the captured task id and follow-up step alive, since finishEditorClose takes
    // both by reference and clears the stored function.
    const std::function<void()> finish = editorCloseFinish_;
    finish();
}

// Drops the close without running its follow-up step or setting the closed marker. The shift keeps
// its current leg; turning it round is left to EditorLegs.
void RowMotionStore::cancelEditorClose() {
    stop(editorCloseTimer_);
    editorCloseFinish_ = nullptr;
    setClosingEditorId(std::nullopt);
}

// Returns the task's live shift, or makes a new one when it has none or its last one finished.
// Making one also sweeps out the finished shifts of other tasks.
RowsBelowShift& RowMotionStore::rowsBelowShift(const ID<TaskItem>& taskId) {
    if (const auto found = rowsBelowShifts_.constFind(taskId);
        found != rowsBelowShifts_.constEnd() && (*found)->phase() != RowsBelowShift::Phase::finished)
        return **found;
    rowsBelowShifts_.removeIf([this](const auto& entry) {
        if (entry.value()->phase() != RowsBelowShift::Phase::finished)
            return false;
        auto& retired = retiredShifts()[this];
        // Only the first shift retired in a turn queues the release; those added before it runs
        // are freed along with it.
        if (retired.empty())
            QTimer::singleShot(0, this, [this] { retiredShifts().remove(this); });
        retired.push_back(entry.value());
        return true;
    });
    auto shift =
        std::make_shared<RowsBelowShift>(QStringLiteral("vorlenk.rowsBelowShift.") + taskId.rawValue);
    shift->setMediaTime([this] { return mediaTime(); });
    shift->setReducesMotion([this] { return reducesMotion_ && reducesMotion_(); });
    rowsBelowShifts_.insert(taskId, shift);
    return *shift;
}

bool RowMotionStore::revealLanded(const ID<TaskItem>& taskId) const {
    const auto found = rowsBelowShifts_.constFind(taskId);
    // A task without a shift has no reveal to wait for and counts as landed.
    return found == rowsBelowShifts_.constEnd() || (*found)->clock().landed();
}

void RowMotionStore::setAreaFold(std::optional<AreaFold> fold) {
    if (areaFold_ == fold)
        return;
    areaFold_ = std::move(fold);
    emit areaFoldChanged();
}

void RowMotionStore::setTaskFold(std::optional<TaskFold> fold) {
    if (taskFold_ == fold)
        return;
    taskFold_ = std::move(fold);
    emit taskFoldChanged();
}

void RowMotionStore::setClosingEditorId(std::optional<ID<TaskItem>> id) {
    if (closingEditorId_ != id) {
        closingEditorId_ = std::move(id);
        emit closingEditorIdChanged();
    }
    // Called even when the id is unchanged, unlike the signal, so a cancel with nothing closing
    // still reaches the callback.
    if (transientDidChange_)
        transientDidChange_();
}

void RowMotionStore::setEditorClosedId(std::optional<ID<TaskItem>> id) {
    if (editorClosedId_ != id) {
        editorClosedId_ = id;
        emit editorClosedIdChanged();
    }
    // Updated after the stored id and its signal, also when the id stays the same.
    closedMarks_.update(id);
}

} // namespace vorlenk

#include "moc_RowMotionStore.cpp"
