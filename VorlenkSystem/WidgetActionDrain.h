#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Concurrency/SerialExecutor.h"
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"
#include "VorlenkCore/Mutations/CompleteTaskOutcome.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkSystem/SerialRunGate.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vorlenk {

// Applies the check-offs the widget process queued in the shared folder: each request's task is
// completed through the command layer, then the request is filed (done, deleted, set aside, or back in
// the queue when the write failed for a passing reason). A request is claimed (moved out of the queue)
// before its task is completed and filed only afterwards, so a run cut short leaves it claimed; the next
// drain applies such a request only when its task is still open and unchanged since the check-off, so no
// check-off is ever applied twice. One drain at a time through a gate that opens once after launch;
// triggers before then are ignored. File work runs on a thread of its own. Main thread only.
class WidgetActionDrain : public QObject {
    Q_OBJECT

public:
    using Complete = std::function<CompleteTaskOutcome(const ID<TaskItem>&)>;
    using LookUp = std::function<std::optional<TaskItem>(const ID<TaskItem>&)>;

    // What one pass did.
    struct Counts {
        int completed = 0;
        // Nothing to write: the task was gone, already completed or changed since the check-off.
        int spent = 0;
        // Unreadable requests, set aside.
        int failed = 0;
        // The completion could not be written; the request waits in the queue for the next drain.
        int kept = 0;
        bool operator==(const Counts&) const = default;
    };

    WidgetActionDrain(WidgetActionQueue queue, Complete complete, LookUp task,
                      std::shared_ptr<const Clock> clock, QObject* parent = nullptr);
    ~WidgetActionDrain() override;

    const WidgetActionQueue& queue() const { return queue_; }
    bool isOpen() const { return gate_.isOpen(); }

    // Opens the gate after the delay and drains then; only the first call does anything.
    void openAfter(std::chrono::milliseconds delay);
    // A trigger's event (the widget's signal, the application coming forward): one drain through the
    // gate once it is open, nothing before.
    void trigger();
    // One drain through the gate, open or not; the number of tasks it completed.
    QCoro::Task<int> drainNow();
    // One pass over the queue.
    QCoro::Task<Counts> process();

signals:
    // After every pass, for whoever waits on the triggers.
    void drained(vorlenk::WidgetActionDrain::Counts counts);

private:
    QCoro::Task<int> runThroughGate();

    WidgetActionQueue queue_;
    Complete complete_;
    LookUp task_;
    std::shared_ptr<const Clock> clock_;
    std::unique_ptr<SerialExecutor> files_;
    SerialRunGate<int> gate_;
};

} // namespace vorlenk
