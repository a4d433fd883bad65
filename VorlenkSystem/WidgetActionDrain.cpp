#include "VorlenkSystem/WidgetActionDrain.h"

#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>

namespace vorlenk {

namespace {

using Item = WidgetActionQueue::Item;

QString fileName(const Item& item) {
    return QFileInfo(item.path).fileName();
}

// What the file thread found at the start of a pass.
struct Taken {
    // Claimed by an earlier pass that never filed them.
    std::vector<Item> recovered;
    // Claimed now, readable.
    std::vector<Item> claimed;
    // Unreadable files of the queue, still there.
    std::vector<Item> unreadable;
};

// How the main thread sorted the requests.
struct Filing {
    std::vector<QString> done;
    std::vector<QString> spent;
    std::vector<QString> failed;
    std::vector<QString> kept;
};

// A claimed request found by a later pass: its task changed after the check-off (in a later second, as
// the request keeps whole seconds) when someone acted on it since, the completion itself included.
bool changedSince(const TaskItem& task, const QDateTime& requestedAt) {
    return task.updatedAt.toSecsSinceEpoch() > requestedAt.toSecsSinceEpoch();
}

} // namespace

WidgetActionDrain::WidgetActionDrain(WidgetActionQueue queue, Complete complete, LookUp task,
                                     std::shared_ptr<const Clock> clock, QObject* parent)
    : QObject(parent), queue_(std::move(queue)), complete_(std::move(complete)), task_(std::move(task)),
      clock_(std::move(clock)), files_(SerialExecutor::onOwnThread(QStringLiteral("vorlenk.widgets"))) {}

WidgetActionDrain::~WidgetActionDrain() {
    // A pass still going ends here, while the queue and the command layer it files into are still there;
    // one not yet begun never begins. Nobody hears of it: the drain is going away.
    blockSignals(true);
    gate_.stop();
    gate_.settle();
}

void WidgetActionDrain::openAfter(std::chrono::milliseconds delay) {
    const QPointer<WidgetActionDrain> self(this);
    gate_.launch(delay, [self] {
        if (self)
            self->runThroughGate();
    });
}

void WidgetActionDrain::trigger() {
    if (!gate_.isOpen())
        return;
    runThroughGate();
}

QCoro::Task<int> WidgetActionDrain::drainNow() {
    const int completed = co_await runThroughGate();
    co_return completed;
}

QCoro::Task<int> WidgetActionDrain::runThroughGate() {
    const QPointer<WidgetActionDrain> self(this);
    SerialRunGate<int>::Job job = [self](std::stop_token stop) -> QCoro::Task<int> {
        if (!self || stop.stop_requested())
            co_return 0;
        const SignpostInterval interval(QStringLiteral("widget.actions.drain"));
        const Counts counts = co_await self->process();
        co_return counts.completed;
    };
    const int completed = co_await gate_.run(std::move(job));
    co_return completed;
}

QCoro::Task<WidgetActionDrain::Counts> WidgetActionDrain::process() {
    // The drain may be gone by the time the file thread answers: then the pass ends there.
    const QPointer<WidgetActionDrain> self(this);
    const WidgetActionQueue queue = queue_;
    auto take = [queue] {
        Taken taken;
        taken.recovered = queue.loadClaimed();
        for (Item& item : queue.load()) {
            if (!item.request) {
                taken.unreadable.push_back(std::move(item));
                continue;
            }
            try {
                item.path = queue.claim(item.path);
                taken.claimed.push_back(std::move(item));
            } catch (const std::exception& error) {
                // Left in the queue for the next drain.
                qCWarning(lcWidgets, "Could not claim %s: %s", qUtf8Printable(fileName(item)), error.what());
            }
        }
        return taken;
    };
    const Taken taken = co_await files_->run(std::move(take));
    if (!self)
        co_return Counts{};
    if (taken.recovered.empty() && taken.claimed.empty() && taken.unreadable.empty())
        co_return Counts{};

    Filing filing;
    Counts counts;
    // The read model catches up with a completion only after the pass, so a second check-off of the same
    // task in one pass is known to be spent here, not by asking the command layer again.
    QSet<QString> completedNow;
    const auto apply = [&](const Item& item) {
        const ID<TaskItem>& taskId = item.request->taskId;
        const CompleteTaskOutcome outcome = completedNow.contains(taskId.rawValue)
                                                ? CompleteTaskOutcome::alreadyCompleted
                                                : complete_(taskId);
        switch (outcome) {
        case CompleteTaskOutcome::completed:
            completedNow.insert(taskId.rawValue);
            filing.done.push_back(item.path);
            ++counts.completed;
            return;
        case CompleteTaskOutcome::alreadyCompleted:
        case CompleteTaskOutcome::notFound:
            qCInfo(lcWidgets, "Widget check-off of %s had nothing to write", qUtf8Printable(taskId.rawValue));
            filing.spent.push_back(item.path);
            ++counts.spent;
            return;
        case CompleteTaskOutcome::failed:
            qCWarning(lcWidgets, "Widget check-off of %s could not be written; it waits for the next drain",
                      qUtf8Printable(taskId.rawValue));
            filing.kept.push_back(item.path);
            ++counts.kept;
            return;
        }
    };
    const auto unreadable = [&](const Item& item) {
        qCWarning(lcWidgets, "Widget request %s is unreadable: %s", qUtf8Printable(fileName(item)),
                  qUtf8Printable(item.error));
        filing.failed.push_back(item.path);
        ++counts.failed;
    };
    for (const Item& item : taken.recovered) {
        if (!item.request) {
            unreadable(item);
            continue;
        }
        const std::optional<TaskItem> task = task_(item.request->taskId);
        if (completedNow.contains(item.request->taskId.rawValue)) {
            apply(item);
        } else if (task && task->isCompleted) {
            // Completed by the pass that claimed it, or since: either way nothing is left to do.
            filing.done.push_back(item.path);
            ++counts.completed;
        } else if (task && changedSince(*task, item.request->requestedAt)) {
            qCInfo(lcWidgets, "Widget check-off of %s had nothing to write",
                   qUtf8Printable(item.request->taskId.rawValue));
            filing.spent.push_back(item.path);
            ++counts.spent;
        } else {
            apply(item);
        }
    }
    for (const Item& item : taken.claimed)
        apply(item);
    for (const Item& item : taken.unreadable)
        unreadable(item);

    const QDateTime cutoff = clock_->now().addSecs(-86400);
    auto file = [queue, filing, cutoff] {
        for (const QString& path : filing.done) {
            try {
                queue.markDone(path);
            } catch (const std::exception& error) {
                qCWarning(lcWidgets, "Could not file %s as done: %s",
                          qUtf8Printable(QFileInfo(path).fileName()), error.what());
            }
        }
        queue.pruneDone(cutoff);
        for (const QString& path : filing.spent) {
            try {
                queue.remove(path);
            } catch (const std::exception& error) {
                qCWarning(lcWidgets, "Could not delete %s: %s", qUtf8Printable(QFileInfo(path).fileName()),
                          error.what());
            }
        }
        for (const QString& path : filing.failed) {
            try {
                queue.moveToFailed(path);
            } catch (const std::exception& error) {
                qCWarning(lcWidgets, "Could not set aside %s: %s", qUtf8Printable(QFileInfo(path).fileName()),
                          error.what());
            }
        }
        for (const QString& path : filing.kept) {
            try {
                queue.unclaim(path);
            } catch (const std::exception& error) {
                // Still claimed: the next drain looks at its task before trying again.
                qCWarning(lcWidgets, "Could not put %s back in the queue: %s",
                          qUtf8Printable(QFileInfo(path).fileName()), error.what());
            }
        }
    };
    co_await files_->run(std::move(file));
    if (!self)
        co_return counts;
    qCInfo(lcWidgets, "Widget actions: %d completed, %d spent, %d failed", counts.completed, counts.spent,
           counts.failed);
    emit drained(counts);
    co_return counts;
}

} // namespace vorlenk

#include "moc_WidgetActionDrain.cpp"
