#pragma once

#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "support/EventLoop.h"
#include "support/StorePublished.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {

// The interface stores over a real workspace file, its live store and the real mutation handler.
// Saturday 1 June 2024 in Berlin. The workspace: Inbox tasks "Call the bank" and "Water plants", the
// project "Garden" with the task "Dig the beds", the area "Home" holding the project "Kitchen", and
// "Pay rent" in Today.
class ShellFixture : public ::testing::Test, public WorkspaceFixture {
public:
    static inline const ID<Project> garden{"6b0f4c1e-0000-4000-8000-000000000001"};
    static inline const ID<Project> kitchen{"6b0f4c1e-0000-4000-8000-000000000002"};
    static inline const ID<Area> home{"6b0f4c1e-0000-4000-8000-000000000003"};
    static inline const ID<TaskItem> dig{"6b0f4c1e-0000-4000-8000-000000000004"};
    static inline const ID<TaskItem> rent{"6b0f4c1e-0000-4000-8000-000000000005"};

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    WorkspaceStore store{database, calendar, clock};
    MutationHandler handler{database, std::make_shared<NoSyncSignal>(), clock};
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NotificationSettingsStore notifications{defaults};
    std::unique_ptr<AppStores> stores;

    void SetUp() override {
        int rank = 100;
        const auto ranked = [&](TaskItem t) {
            t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank++));
            return t;
        };
        Area area;
        area.id = home;
        area.name = QStringLiteral("Home");
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        area.order = vorlenk::test::rank("0|a");
        put(area);
        Project gardenProject = project(garden.rawValue.toUtf8().constData());
        gardenProject.name = QStringLiteral("Garden");
        gardenProject.order = vorlenk::test::rank("0|a");
        put(gardenProject);
        Project kitchenProject = project(kitchen.rawValue.toUtf8().constData());
        kitchenProject.name = QStringLiteral("Kitchen");
        kitchenProject.areaId = home;
        kitchenProject.order = vorlenk::test::rank("0|b");
        put(kitchenProject);
        TaskItem bank = task("6b0f4c1e-0000-4000-8000-000000000006");
        bank.title = QStringLiteral("Call the bank");
        bank.isInInbox = true;
        put(ranked(bank));
        TaskItem plants = task("6b0f4c1e-0000-4000-8000-000000000007");
        plants.title = QStringLiteral("Water plants");
        plants.isInInbox = true;
        put(ranked(plants));
        TaskItem digging = task(dig.rawValue.toUtf8().constData());
        digging.title = QStringLiteral("Dig the beds");
        digging.isAnytime = true;
        digging.projectId = garden;
        put(ranked(digging));
        TaskItem paying = task(rent.rawValue.toUtf8().constData());
        paying.title = QStringLiteral("Pay rent");
        paying.isInToday = true;
        put(ranked(paying));

        store.start();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
        stores = std::make_unique<AppStores>(
            AppStores::Services{store, handler, notifications, defaults, {}, calendar, clock});
    }

    // Runs a change that commits, then waits until the store has published it (see storePublished).
    void published(const std::function<void()>& change) {
        ASSERT_TRUE(storePublished(store, *database, change));
    }
};

} // namespace vorlenk::test
