/*
 * Decides when an inline editor's opening and closing legs begin, and leaves the animation itself
 * to EditorLegs acting on a RowsBelowShift. Coming on screen schedules a start for the next turn
 * of the event loop: an opening editor then waits for the list's tiling, a closing one for a
 * single frame. Later changes of the store's closing identifier arrive through setClosing, which
 * starts a leg only between appear and disappear.
 */
#include "VorlenkUI/TaskEditor/EditorOpenMotion.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Navigation/Motion/EditorLegs.h"
#include "VorlenkUI/Navigation/Motion/RowMotionStore.h"

#include <QQmlEngine>
#include <QTimer>

namespace vorlenk {

EditorOpenMotion::EditorOpenMotion(RowMotionStore* motions, std::optional<ID<TaskItem>> taskId,
                                   QObject* parent)
    : QObject(parent), motions_(motions), taskId_(std::move(taskId)),
      ownShift_(new RowsBelowShift(QStringLiteral("vorlenk.rowsBelowShift"), this)) {
    ownShift_->setReducesMotion([this] { return reducesMotion(); });
    // Taken over before the connection below, so an editor made while its row is already closing
    // begins in that state without a signal.
    if (motions_ && taskId_)
        closing_ = motions_->closingEditorId() == taskId_;
    if (motions_)
        connect(motions_, &RowMotionStore::closingEditorIdChanged, this,
                [this] { setClosing(motions_->closingEditorId() == taskId_); });
}

EditorOpenMotion::~EditorOpenMotion() = default;

RowsBelowShift& EditorOpenMotion::shift() const {
    RowsBelowShift* shift = motions_ && taskId_ ? &motions_->rowsBelowShift(*taskId_) : ownShift_;
    // Stated explicitly so that the QML engine never collects a shift its views reach through this
    // object.
    QQmlEngine::setObjectOwnership(shift, QQmlEngine::CppOwnership);
    if (lastShift_ != shift) {
        // A finished shift was replaced: views re-read it after this turn, not while reading it.
        const bool replaced = !lastShift_.isNull();
        lastShift_ = shift;
        if (replaced)
            QMetaObject::invokeMethod(const_cast<EditorOpenMotion*>(this), &EditorOpenMotion::shiftChanged,
                                      Qt::QueuedConnection);
    }
    return *shift;
}

bool EditorOpenMotion::reducesMotion() const {
    return reducesMotion_ ? reducesMotion_() : DisplayAccessibility::current().reduceMotion;
}

void EditorOpenMotion::run(int milliseconds, std::function<void()> step) {
    if (later_) {
        later_(milliseconds, std::move(step));
        return;
    }
    // With this object as the timer's context, a step that captures it is dropped once the motion
    // is destroyed; a function set through setLater has to keep the same promise.
    QTimer::singleShot(milliseconds, this, std::move(step));
}

void EditorOpenMotion::setClosing(bool closing) {
    if (closing_ == closing)
        return;
    closing_ = closing;
    emit closingChanged();
    // Before appear() only the state is recorded; start() reads it later.
    if (!appeared_)
        return;
    if (closing_)
        close();
    else
        open();
}

void EditorOpenMotion::appear() {
    appeared_ = true;
    run(0, [this] { start(); });
}

void EditorOpenMotion::start() {
    if (closing_) {
        run(frameMilliseconds, [this] { runMotion(); });
        return;
    }
    RowsBelowShift& used = shift();
    used.stopTiling();
    if (reducesMotion()) {
        open();
        return;
    }
    const QPointer<EditorOpenMotion> weak(this);
    // The wait is stored in the shift, which can outlive this motion, hence the weak pointer in
    // its callback.
    used.tiling = RowsBelowShift::Tiling{used.mediaTime() + tilingWait, [weak] {
                                             if (weak)
                                                 weak->runMotion();
                                         }};
    used.startTilingLink();
    const QPointer<RowsBelowShift> weakShift(&used);
    // 400 ms falls 50 ms after the 0.35 s deadline, so this tick comes when the wait has already
    // expired.
    run(tilingFallbackMilliseconds, [weakShift] {
        if (weakShift)
            weakShift->tilingTick();
    });
}

void EditorOpenMotion::runMotion() {
    if (closing_)
        close();
    else
        open();
}

void EditorOpenMotion::disappear() {
    appeared_ = false;
    cancel();
}

void EditorOpenMotion::open() {
    if (!reducesMotion())
        EditorLegs::beginOpening(shift());
}

void EditorOpenMotion::close() {
    if (!reducesMotion())
        EditorLegs::beginClosing(shift());
}

void EditorOpenMotion::cancel() {
    RowsBelowShift& used = shift();
    used.stopTiling();
    used.settleOthers();
    // In another phase the link, openness and reveal stay untouched; the tiling wait and the other
    // shifts are dealt with above whatever the phase.
    if (used.phase() != RowsBelowShift::Phase::held && used.phase() != RowsBelowShift::Phase::opening)
        return;
    used.stopLink();
    used.setPhase(RowsBelowShift::Phase::idle);
    used.clock().setOpenness(0);
    used.resetReveal();
}

} // namespace vorlenk

#include "moc_EditorOpenMotion.cpp"
