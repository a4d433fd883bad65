#include "Platform/Undo/UndoManager.h"

#include <gtest/gtest.h>
#include <stdexcept>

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

} // namespace
} // namespace vorlenk
