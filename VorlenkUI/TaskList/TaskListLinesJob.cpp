#include "VorlenkUI/TaskList/TaskListLinesJob.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace vorlenk {

TaskListLinesJob::Inputs TaskListLinesJob::take(const WorkspaceStore& store, const Calendar& calendar,
                                                std::vector<AgendaSectionItem> items,
                                                const TaskListLineInputs& window, const TaskListLines& lines,
                                                std::optional<TaskListPatch::Basis> basis) {
    // A mirror holds the store's snapshot, indexes and day as they are now, and fills the caches it reads
    // lazily for itself alone: the live store may take the next snapshot meanwhile.
    return Inputs{
        WorkspaceStore::mirroring(store), calendar, std::move(items), window, lines, std::move(basis)};
}

TaskListLinesJob::Made TaskListLinesJob::make(Inputs inputs) {
    const SignpostInterval interval(QStringLiteral("taskList.makeAway"));
    TaskListEntries::Context context{*inputs.store, inputs.calendar};
    context.inputs() = inputs.window;
    Made made;
    if (inputs.basis)
        if (std::optional<TaskListPatch::Followed> followed =
                TaskListPatch::followAlike(*inputs.basis, inputs.lines, inputs.items, context, made.counts)) {
            made.inPlace = followed->inPlace;
            made.changes = std::move(followed->changes);
            made.next = std::move(followed->next);
            made.items = std::move(inputs.items);
            return made;
        }
    made.counts.clear();
    made.next =
        TaskListRows::nextOf(inputs.lines, TaskListEntries::build(inputs.items, context, &made.counts));
    made.items = std::move(inputs.items);
    return made;
}

void TaskListLinesJob::start(Inputs inputs, std::function<void(Made)> done,
                             std::function<void()> beforeMaking) {
    if (!QCoreApplication::instance()) {
        if (beforeMaking)
            beforeMaking();
        done(make(std::move(inputs)));
        return;
    }
    // Held by pointer: the pool takes only work it could copy, and the inputs must never be copied.
    auto held = std::make_shared<Inputs>(std::move(inputs));
    QThreadPool::globalInstance()->start(
        [held = std::move(held), done = std::move(done), beforeMaking = std::move(beforeMaking)]() mutable {
            if (beforeMaking)
                beforeMaking();
            // The mirror goes back with the lines: it is an object of the main thread, let go there.
            std::shared_ptr<const WorkspaceStore> store = held->store;
            auto made = std::make_shared<Made>(make(std::move(*held)));
            held.reset();
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return;
            QMetaObject::invokeMethod(
                app,
                [done = std::move(done), made = std::move(made), store = std::move(store)]() mutable {
                    done(std::move(*made));
                    store.reset();
                },
                Qt::QueuedConnection);
        });
}

} // namespace vorlenk
