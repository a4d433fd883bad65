#pragma once

#include "Platform/Clock/DayChangeNotifier.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/LogbookReview/LogbookStore.h"
#include "VorlenkUI/LogbookReview/ReviewStore.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "support/EventLoop.h"
#include "support/StorePublished.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk::test {

// A window's Logbook and Review stores over a real workspace file, its live store, the real mutation
// handler and the window's real navigation. Saturday 1 June 2024, 10:00 UTC, in Berlin. A suite writes its
// rows in seed(); the store starts after it.
class LogbookReviewFixture : public ::testing::Test, public WorkspaceFixture {
public:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, &dayChanges};
    MutationHandler handler{database, std::make_shared<NoSyncSignal>(), clock};
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    NavigationStore navigation{defaults};
    WorkspaceActions actions{store, navigation, handler, handler, calendar, clock};
    LogbookStore logbook{store, navigation, navigation, navigation};
    ReviewStore review{store, navigation, navigation, navigation, actions.selection()};

    virtual void seed() = 0;

    void SetUp() override {
        seed();
        store.start();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    }

    // Runs a change that commits, then waits until the store has published it (see storePublished).
    void published(const std::function<void()>& change) {
        ASSERT_TRUE(storePublished(store, *database, change));
    }

    // Logged work, newest first: tasks ta (today 09:00) and tb (today 08:00), tc (yesterday), the project
    // pp "Moved house" (10 May), td (December 2023) and pp's own logged task pt (November 2023), which
    // the Logbook lists on its own too. The open task live is not logged.
    void seedLoggedWork() {
        const auto logged = [&](const char* id, const QDateTime& when,
                                std::optional<ID<Project>> project = {}) {
            TaskItem t = task(id);
            t.isCompleted = true, t.completion = 1, t.completedAt = when, t.isLogged = true;
            t.projectId = std::move(project);
            put(t);
        };
        Project done = project("pp");
        done.name = QStringLiteral("Moved house");
        done.isCompleted = true, done.isLogged = true, done.completedAt = at(2024, 5, 10);
        put(done);
        logged("ta", at(2024, 6, 1, 9));
        logged("tb", at(2024, 6, 1, 8));
        logged("tc", at(2024, 5, 31));
        logged("td", at(2023, 12, 1));
        logged("pt", at(2023, 11, 1), ID<Project>("pp"));
        TaskItem live = task("live");
        live.isInInbox = true;
        put(live);
    }

    static QStringList ids(const std::vector<Project>& projects) {
        QStringList out;
        for (const Project& project : projects)
            out << project.id.rawValue;
        return out;
    }
    template <class Item> static QStringList itemIds(const std::vector<Item>& items) {
        QStringList out;
        for (const Item& item : items)
            out << item.id();
        return out;
    }
};

} // namespace vorlenk::test
