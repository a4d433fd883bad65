#include "Platform/Undo/UndoManager.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vorlenk {
namespace {

// A counter whose every change registers its own inverse, as the mutation handler does.
struct Counter {
    UndoManager& undo;
    int value = 0;
    void add(int amount, const QString& name = {}) {
        value += amount;
        undo.registerUndo([this, amount, name] { add(-amount, name); });
        if (!name.isEmpty())
            undo.setActionName(name);
    }
};

TEST(UndoManagerTest, UndoRegistrationsBecomeRedoAndBack) {
    UndoManager undo;
    Counter counter{undo};
    counter.add(1, "One");
    counter.add(10, "Ten");
    EXPECT_EQ(undo.undoActionName(), "Ten");

    undo.undo();
    EXPECT_EQ(counter.value, 1);
    EXPECT_TRUE(undo.canRedo());
    EXPECT_EQ(undo.redoActionName(), "Ten");

    undo.redo();
    EXPECT_EQ(counter.value, 11);
    EXPECT_EQ(undo.undoActionName(), "Ten");
    EXPECT_FALSE(undo.canRedo());

    undo.undo();
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(counter.value, 1);

    // A new change after undoing drops what could have been redone.
    counter.add(5, "Five");
    EXPECT_FALSE(undo.canRedo());
}

TEST(UndoManagerTest, GroupIsOneStepUndoneNewestFirst) {
    UndoManager undo;
    std::vector<int> order;
    undo.beginUndoGrouping();
    undo.registerUndo([&] { order.push_back(1); });
    undo.registerUndo([&] { order.push_back(2); });
    undo.beginUndoGrouping(); // nested groups join the outer one
    undo.registerUndo([&] { order.push_back(3); });
    undo.endUndoGrouping();
    undo.setActionName("Batch");
    undo.endUndoGrouping();

    EXPECT_EQ(undo.undoActionName(), "Batch");
    undo.undo();
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(undo.canUndo());

    undo.beginUndoGrouping();
    undo.endUndoGrouping();
    EXPECT_FALSE(undo.canUndo()) << "an empty group is not a step";
    EXPECT_THROW(undo.endUndoGrouping(), std::logic_error);
}

// A change can join the newest step while it is still the newest: one undo then takes back both, and
// the redo brings both again.
TEST(UndoManagerTest, AChangeJoinsTheNewestStepOnlyWhileItIsTheNewest) {
    UndoManager undo;
    Counter counter{undo};
    counter.add(1, "Make");
    const quint64 made = undo.undoStepSerial();
    ASSERT_TRUE(undo.beginUndoGroupingInto(made));
    counter.add(10, "Name");
    undo.setActionName("Make");
    undo.endUndoGrouping();
    EXPECT_EQ(undo.undoStepSerial(), made);
    EXPECT_EQ(undo.undoActionName(), "Make");
    undo.undo();
    EXPECT_EQ(counter.value, 0);
    EXPECT_FALSE(undo.canUndo());
    undo.redo();
    EXPECT_EQ(counter.value, 11);

    // Another step on top, or an open group, and nothing joins.
    const quint64 redone = undo.undoStepSerial();
    counter.add(100);
    EXPECT_FALSE(undo.beginUndoGroupingInto(redone));
    undo.beginUndoGrouping();
    EXPECT_FALSE(undo.beginUndoGroupingInto(undo.undoStepSerial()));
    undo.endUndoGrouping();
    EXPECT_FALSE(undo.beginUndoGroupingInto(0));
    EXPECT_EQ(undo.groupingLevel(), 0);
}

// What the actions of an undone or redone step say they changed is told once the step has run, and
// nothing of it outside an undo or redo.
TEST(UndoManagerTest, AStepRunTellsWhatItsActionsChanged) {
    UndoManager undo;
    std::vector<QList<IdText>> told;
    QObject::connect(&undo, &UndoManager::stepRun,
                     [&](const QList<IdText>& changed) { told.push_back(changed); });
    undo.noteChanged({"ignored"});
    std::function<void()> change = [&] {
        undo.noteChanged({"a"});
        undo.registerUndo(change);
    };
    undo.beginUndoGrouping();
    undo.registerUndo(change);
    undo.registerUndo([&] { undo.noteChanged({"b", "c"}); });
    undo.endUndoGrouping();
    undo.undo();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], (QList<IdText>{"b", "c", "a"}));
    undo.redo();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], (QList<IdText>{"a"}));
}

TEST(UndoManagerTest, FailedUndoReachesTheCallerAndStaysWhenNothingWasRecorded) {
    UndoManager undo;
    bool fail = true;
    int undone = 0;
    undo.registerUndo([&] {
        if (fail)
            throw std::runtime_error("database busy");
        ++undone;
    });
    undo.setActionName("Complete");

    EXPECT_THROW(undo.undo(), std::runtime_error);
    EXPECT_TRUE(undo.canUndo());
    EXPECT_EQ(undo.undoActionName(), "Complete");
    EXPECT_FALSE(undo.isUndoing());

    fail = false;
    undo.undo();
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(undo.canUndo());
}

TEST(UndoManagerTest, EachStepHasItsOwnSerialWhileItIsTheNewest) {
    UndoManager undo;
    Counter counter{undo};
    EXPECT_EQ(undo.undoStepSerial(), 0u);
    counter.add(1, "One");
    const quint64 one = undo.undoStepSerial();
    undo.beginUndoGrouping();
    counter.add(2);
    counter.add(3);
    undo.endUndoGrouping();
    const quint64 group = undo.undoStepSerial();
    EXPECT_NE(one, 0u);
    EXPECT_NE(group, one);
    // A step under a newer one is still held; nothing is held under 0.
    EXPECT_TRUE(undo.holdsUndoStep(one));
    EXPECT_TRUE(undo.holdsUndoStep(group));
    EXPECT_FALSE(undo.holdsUndoStep(0));

    undo.undo();
    EXPECT_EQ(undo.undoStepSerial(), one);
    EXPECT_FALSE(undo.holdsUndoStep(group));
    EXPECT_TRUE(undo.holdsUndoStep(one));
    undo.redo();
    // The redone step is the same change, but a new step a toast of the old one must not undo.
    EXPECT_NE(undo.undoStepSerial(), group);
    EXPECT_NE(undo.undoStepSerial(), one);
    EXPECT_FALSE(undo.holdsUndoStep(group));
    EXPECT_EQ(counter.value, 6);

    undo.removeAllActions();
    EXPECT_FALSE(undo.holdsUndoStep(one));
}

TEST(UndoManagerTest, HistoryKeepsTheNewestStepsAndDropsTheOldestFirst) {
    constexpr int limit = int(UndoManager::stepLimit);
    constexpr int beyond = 5;
    UndoManager undo;
    Counter counter{undo};
    std::vector<quint64> serials;
    for (int i = 0; i < limit + beyond - 1; ++i) {
        counter.add(1, QStringLiteral("Step %1").arg(i));
        serials.push_back(undo.undoStepSerial());
    }
    // The newest step is a group of three: one step, however many actions it holds.
    undo.beginUndoGrouping();
    counter.add(100);
    counter.add(100);
    counter.add(100);
    undo.setActionName("Batch");
    undo.endUndoGrouping();
    serials.push_back(undo.undoStepSerial());
    const int total = limit + beyond - 1 + 300;
    ASSERT_EQ(counter.value, total);

    for (int i = 0; i < beyond; ++i)
        EXPECT_FALSE(undo.holdsUndoStep(serials[size_t(i)])) << "step " << i << " is among the oldest";
    for (int i = beyond; i < limit + beyond; ++i)
        EXPECT_TRUE(undo.holdsUndoStep(serials[size_t(i)])) << "step " << i << " is among the newest";

    // Undoing one step and redoing it takes nothing more from the history.
    undo.undo();
    EXPECT_EQ(counter.value, total - 300);
    EXPECT_EQ(undo.redoActionName(), "Batch");
    undo.redo();
    EXPECT_EQ(counter.value, total);
    EXPECT_TRUE(undo.holdsUndoStep(serials[beyond]));

    int undone = 0;
    while (undo.canUndo()) {
        undo.undo();
        ++undone;
    }
    EXPECT_EQ(undone, limit);
    EXPECT_EQ(counter.value, beyond) << "the dropped steps stay done";
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Step %1").arg(beyond));

    int redone = 0;
    while (undo.canRedo()) {
        undo.redo();
        ++redone;
    }
    EXPECT_EQ(redone, limit);
    EXPECT_EQ(counter.value, total);
    EXPECT_EQ(undo.undoActionName(), "Batch");

    // Undone steps count with the rest: a new step drops what could be redone, and the oldest step goes only
    // once the history is full again.
    undo.undo();
    undo.undo();
    counter.add(1000, "New");
    EXPECT_FALSE(undo.canRedo());
    counter.add(1000, "Newer");
    counter.add(1000, "Newest");
    undone = 0;
    while (undo.canUndo()) {
        undo.undo();
        ++undone;
    }
    EXPECT_EQ(undone, limit);
    EXPECT_EQ(counter.value, beyond + 1);
}

// An action whose work ends later holds its step: the step is in neither history until the hold goes,
// what the work registers then becomes the redo step, an undo asked meanwhile first settles the work,
// and a failure puts the step back and is told.
TEST(UndoManagerTest, AHeldStepIsFiledWhenItsWorkEnds) {
    UndoManager undo;
    Counter counter{undo};
    counter.add(1, "One");
    counter.add(10, "Ten");
    quint64 hold = 0;
    int settles = 0;
    // "Ten" is taken back by work that ends later; "One" at once.
    undo.removeAllActions();
    undo.registerUndo([&] { counter.add(-1, "One"); });
    undo.setActionName("One");
    undo.registerUndo([&] { hold = undo.holdStep(); });
    undo.setActionName("Ten");
    QList<IdText> told;
    QObject::connect(&undo, &UndoManager::stepRun, [&](const QList<IdText>& ids) { told = ids; });
    undo.setBeforeRun([&] {
        ++settles;
        if (hold == 0 || !undo.holdsRunningStep())
            return;
        counter.value -= 10;
        undo.registerUndoHeld(hold, [&] { counter.value += 10; });
        undo.releaseStep(hold);
    });

    undo.undo();
    EXPECT_NE(hold, 0u);
    EXPECT_TRUE(undo.holdsRunningStep());
    // Offered to redo already: redo waits for it.
    EXPECT_TRUE(undo.canRedo());
    EXPECT_EQ(undo.redoActionName(), "Ten");
    EXPECT_EQ(undo.undoActionName(), "One");
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(undo.holdStep(), 0u) << "nothing runs now";

    // The next undo first lets the held work end: "Ten" is then redoable, and "One" is undone.
    undo.undo();
    EXPECT_EQ(settles, 2);
    EXPECT_FALSE(undo.holdsRunningStep());
    EXPECT_EQ(counter.value, 0);
    EXPECT_EQ(undo.redoActionName(), "One");
    undo.redo();
    undo.redo();
    EXPECT_EQ(counter.value, 11);
    EXPECT_FALSE(undo.canRedo());

    // A held step whose work fails goes back where it was and the failure is told.
    undo.removeAllActions();
    hold = 0;
    undo.setBeforeRun({});
    undo.registerUndo([&] { hold = undo.holdStep(); });
    undo.setActionName("Fails");
    std::vector<std::exception_ptr> failures;
    QObject::connect(&undo, &UndoManager::stepFailed,
                     [&](const std::exception_ptr& error) { failures.push_back(error); });
    undo.undo();
    ASSERT_TRUE(undo.holdsRunningStep());
    undo.releaseStep(hold, std::make_exception_ptr(std::runtime_error("disk full")));
    EXPECT_FALSE(undo.holdsRunningStep());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(failures.front()), std::runtime_error);
    EXPECT_EQ(undo.undoActionName(), "Fails");
    EXPECT_FALSE(undo.canRedo());

    // A step still being recorded is offered as the newest while its work runs.
    undo.removeAllActions();
    undo.beginPendingStep("Trash");
    EXPECT_TRUE(undo.canUndo());
    EXPECT_EQ(undo.undoActionName(), "Trash");
    undo.endPendingStep();
    EXPECT_FALSE(undo.canUndo());
}

// An action of a bulk change holds every row it gives back: the history keeps it as it was handed over,
// whether it is a step of its own, part of a group, or the redo an undo registers.
TEST(UndoManagerTest, AnActionIsKeptWithoutCopyingWhatItHolds) {
    struct Held {
        int* copies;
        std::function<void()> then;
        Held(int* counted, std::function<void()> next) : copies(counted), then(std::move(next)) {}
        Held(const Held& other) : copies(other.copies), then(other.then) { ++*copies; }
        Held(Held&&) noexcept = default;
        void operator()() const { then(); }
    };
    UndoManager undo;
    int copies = 0;
    undo.registerUndo(Held(&copies, [&] { undo.registerUndo(Held(&copies, [] {})); }));
    EXPECT_EQ(copies, 0) << "a step of its own";
    undo.beginUndoGrouping();
    undo.registerUndo(Held(&copies, [] {}));
    undo.endUndoGrouping();
    EXPECT_EQ(copies, 0) << "part of a group";
    undo.undo();
    undo.undo();
    EXPECT_TRUE(undo.canRedo());
    EXPECT_EQ(copies, 0) << "the redo an undo registers";
}

} // namespace
} // namespace vorlenk
