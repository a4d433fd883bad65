#pragma once

#include "Platform/Clock/DayChangeNotifier.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "support/EventLoop.h"
#include "support/StorePublished.h"

#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace vorlenk::test {

// What sets one suite's live workspace apart: the instant its clock starts at, whether the store hears of
// day changes and whether the handler records undo steps.
struct LiveWorkspaceOptions {
    QDateTime now = WorkspaceFixture::at(2024, 6, 1, 10);
    bool followsDayChanges = false;
    bool recordsUndo = false;
};

// A window's command layer over a real workspace file: its live store, the real mutation handler, the
// window's navigation (the real store, or a suite's double) and the workspace actions over them, in
// Berlin. A suite writes its rows in seed(); the store starts after it.
template <class Navigation = NavigationStore>
class LiveWorkspaceFixture : public ::testing::Test, public WorkspaceFixture {
public:
    explicit LiveWorkspaceFixture(const LiveWorkspaceOptions& options = {})
        : clock(std::make_shared<ManualClock>(options.now)), followsDayChanges_(options.followsDayChanges),
          recordsUndo_(options.recordsUndo) {}

    std::shared_ptr<ManualClock> clock;
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));

private:
    // Before the members below, which read them.
    bool followsDayChanges_;
    bool recordsUndo_;

public:
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, followsDayChanges_ ? &dayChanges : nullptr};
    UndoManager undo;
    MutationHandler handler{database, std::make_shared<NoSyncSignal>(), clock,
                            recordsUndo_ ? &undo : nullptr};
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    Navigation navigation = [&]() -> Navigation {
        if constexpr (std::is_constructible_v<Navigation, std::shared_ptr<UserDefaults>>)
            return Navigation{defaults};
        else
            return Navigation{};
    }();
    WorkspaceActions actions{store, navigation, handler, handler, calendar, clock};
    int nextRank = 0;

    virtual void seed() {}

    void SetUp() override {
        seed();
        store.start();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    }

    // Runs a change that commits, then waits until the store has published it (see storePublished).
    void published(const std::function<void()>& change) {
        ASSERT_TRUE(storePublished(store, *database, change));
    }

    // A task ranked after every task made so far this way.
    TaskItem with(const char* id, const std::function<void(TaskItem&)>& edit) {
        TaskItem t = task(id);
        t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(100 + nextRank++));
        edit(t);
        return t;
    }
};

} // namespace vorlenk::test
