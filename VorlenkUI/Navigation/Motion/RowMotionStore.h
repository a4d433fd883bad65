#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/Marks/ItemMarks.h"
#include "VorlenkUI/Navigation/Motion/RowFold.h"
#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// The timed motion of a window's rows: the running area and task folds with the ticker that redraws
// them, the inline editor's closing motion and the closed marker after it, and the shifts of rows below
// an opening editor. Each motion has a generation raised at every start; a timer applies its end only
// while its generation is current, and a superseded timer is also stopped. With reduced motion every
// duration is 0 and the end state is applied at once. The timers belong to the store and die with it.
// Main thread only.
class RowMotionStore : public QObject {
    Q_OBJECT

public:
    using AreaFold = RowFold<ID<Area>>;
    using TaskFold = RowFold<ID<TaskItem>>;

    static constexpr double foldDuration = 0.22;
    static constexpr double editorCloseDuration = 0.36;
    static constexpr double editorClosedDuration = 0.44;

    explicit RowMotionStore(QObject* parent = nullptr);
    ~RowMotionStore() override;

    // The platform's reduce-motion setting, read at each start; off when unset.
    void setReducesMotion(std::function<bool()> reduces) { reducesMotion_ = std::move(reduces); }
    // The monotonic media clock in seconds; a steady clock when unset.
    void setMediaTime(std::function<double()> mediaTime) { mediaTime_ = std::move(mediaTime); }
    double mediaTime() const;

    const std::optional<AreaFold>& areaFold() const { return areaFold_; }
    const std::optional<TaskFold>& taskFold() const { return taskFold_; }
    qint64 areaFoldGeneration() const { return areaFoldGeneration_; }
    qint64 taskFoldGeneration() const { return taskFoldGeneration_; }
    qint64 editorCloseGeneration() const { return editorCloseGeneration_; }
    qint64 editorClosedGeneration() const { return editorClosedGeneration_; }
    bool hasAreaFoldTimer() const { return areaFoldTimer_ != nullptr; }
    bool hasTaskFoldTimer() const { return taskFoldTimer_ != nullptr; }
    bool hasEditorCloseTimer() const { return editorCloseTimer_ != nullptr; }
    bool isFoldTickerRunning() const { return foldTicker_ != nullptr; }
    // Raised on every ticker tick, so fold renderers redraw.
    qint64 foldFrame() const { return foldFrame_; }

    // The task whose inline editor is in its closing motion; every assignment calls transientDidChange.
    const std::optional<ID<TaskItem>>& closingEditorId() const { return closingEditorId_; }
    // The task whose editor has just finished closing; its row's closed mark follows it.
    const std::optional<ID<TaskItem>>& editorClosedId() const { return editorClosedId_; }
    ItemMarks<ID<TaskItem>>& closedMarks() { return closedMarks_; }

    void foldArea(const ID<Area>& areaId, bool folding);
    void foldTask(const ID<TaskItem>& taskId, bool folding);

    // Starts the editor's closing motion; `then` runs when it ends (at once without motion). A newer
    // close, or an abandoned one, drops the earlier `then` unrun.
    void beginEditorClose(const ID<TaskItem>& taskId, std::function<void()> then);
    // Ends a close in progress at once, completion and closed marker included; nothing without one.
    void settlePendingEditorClose();
    // Abandons a close in progress: its completion never runs.
    void cancelEditorClose();

    // The shift of the rows below the task's opening editor, made anew once the last one finished.
    RowsBelowShift& rowsBelowShift(const ID<TaskItem>& taskId);
    bool revealLanded(const ID<TaskItem>& taskId) const;
    // Drops a stale shift left by an earlier editor of the task.
    void forgetRowsBelowShift(const ID<TaskItem>& taskId) { rowsBelowShifts_.remove(taskId); }

    void setTransientDidChange(std::function<void()> callback) { transientDidChange_ = std::move(callback); }

signals:
    void areaFoldChanged();
    void taskFoldChanged();
    void foldGenerationChanged();
    void foldFrameChanged();
    void closingEditorIdChanged();
    void editorClosedIdChanged();

private:
    double duration(double seconds) const;
    // Raises the generation and, for a positive duration, starts a timer that calls `done` with it.
    QTimer* schedule(qint64& generation, double seconds, std::function<void(qint64)> done);
    static void stop(QPointer<QTimer>& timer);
    void startFoldTicker(double seconds);
    void setAreaFold(std::optional<AreaFold> fold);
    void setTaskFold(std::optional<TaskFold> fold);
    void setClosingEditorId(std::optional<ID<TaskItem>> id);
    void setEditorClosedId(std::optional<ID<TaskItem>> id);
    void finishEditorClose(const ID<TaskItem>& taskId, const std::function<void()>& then);
    void markEditorClosed(const ID<TaskItem>& taskId);

    std::function<bool()> reducesMotion_;
    std::function<double()> mediaTime_;
    std::function<void()> transientDidChange_;

    std::optional<AreaFold> areaFold_;
    std::optional<TaskFold> taskFold_;
    std::optional<ID<TaskItem>> closingEditorId_;
    std::optional<ID<TaskItem>> editorClosedId_;
    QPointer<QTimer> areaFoldTimer_;
    QPointer<QTimer> taskFoldTimer_;
    QPointer<QTimer> editorCloseTimer_;
    QPointer<QTimer> editorClosedTimer_;
    QPointer<QTimer> foldTicker_;
    qint64 areaFoldGeneration_ = 0;
    qint64 taskFoldGeneration_ = 0;
    qint64 editorCloseGeneration_ = 0;
    qint64 editorClosedGeneration_ = 0;
    qint64 foldFrame_ = 0;
    std::function<void()> editorCloseFinish_;
    ItemMarks<ID<TaskItem>> closedMarks_;
    QHash<ID<TaskItem>, std::shared_ptr<RowsBelowShift>> rowsBelowShifts_;
};

} // namespace vorlenk
