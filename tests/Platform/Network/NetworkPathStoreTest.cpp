/*
 * Checks that a network path counts as costly when it is expensive, constrained or both, and that
 * each change signal fires only when its own value changes. The costly value follows from the two
 * flags, so a write to a flag may or may not change it.
 */
#include "Platform/Network/NetworkPathStore.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(NetworkPathStoreTest, CostlyIsEitherFlag) {
    struct Case {
        bool expensive;
        bool constrained;
        bool costly;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                          Case{true, true, true}}) {
        NetworkPathStore store(c.expensive, c.constrained);
        EXPECT_EQ(store.isCostly(), c.costly) << c.expensive << c.constrained;
    }
    EXPECT_FALSE(NetworkPathStore().isCostly());
}

TEST(NetworkPathStoreTest, WritesNotifyOnlyOnRealChange) {
    NetworkPathStore store;
    int expensive = 0;
    int constrained = 0;
    int costly = 0;
    QObject::connect(&store, &NetworkPathStore::isExpensiveChanged, [&] { ++expensive; });
    QObject::connect(&store, &NetworkPathStore::isConstrainedChanged, [&] { ++constrained; });
    QObject::connect(&store, &NetworkPathStore::isCostlyChanged, [&] { ++costly; });

    // Both flags start out false, so these writes change nothing and must stay silent.
    store.setIsExpensive(false);
    store.setIsConstrained(false);
    EXPECT_EQ(expensive + constrained + costly, 0);

    // One write gives two signals here, as the flag takes the derived value with it.
    store.setIsExpensive(true);
    EXPECT_EQ(expensive, 1);
    EXPECT_EQ(costly, 1);
    store.setIsConstrained(true); // already costly
    EXPECT_EQ(constrained, 1);
    EXPECT_EQ(costly, 1);
    store.setIsExpensive(false); // still costly through the constraint
    EXPECT_EQ(expensive, 2);
    EXPECT_EQ(costly, 1);
    store.setIsConstrained(false);
    // Only clearing the last flag ends the costly state. Its signal has fired twice over four real
    // changes: once on, once off.
    EXPECT_EQ(costly, 2);
    EXPECT_FALSE(store.isCostly());
}

} // namespace
} // namespace vorlenk
