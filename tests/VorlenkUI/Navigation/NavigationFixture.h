#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "support/EventLoop.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {

// A navigation store over a real defaults file in a private folder; `reopen` makes a second store over
// the same file, as the next launch would.
class NavigationFixture : public ::testing::Test {
protected:
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    std::unique_ptr<NavigationStore> store = quick(std::make_unique<NavigationStore>(defaults));

    NavigationStore& nav() { return *store; }

    // Lets the turn end, so pending saves and visits run.
    void finishTurn() {
        waitUntil([&] { return !store->persistScheduled() && !store->visitScheduled(); });
    }

    std::unique_ptr<NavigationStore> reopen(bool restoresOpenTasks = false) {
        return quick(std::make_unique<NavigationStore>(defaults, restoresOpenTasks));
    }

    // Writes on the turn after a change, not once the window has been still a while: these tests read
    // what was written.
    static std::unique_ptr<NavigationStore> quick(std::unique_ptr<NavigationStore> store) {
        store->setPersistDelay(std::chrono::milliseconds(0));
        return store;
    }

    std::optional<QString> savedText() const {
        return defaults->stringValue(PersistedNavigation::defaultsKey());
    }

    static SidebarItem list(GtdList list) { return SidebarItem::list(list); }
    static SidebarItem project(const char* id) { return SidebarItem::project(ID<Project>(id)); }
    static SidebarItem area(const char* id) { return SidebarItem::area(ID<Area>(id)); }
    static SidebarItem tag(const char* id) { return SidebarItem::tag(ID<Tag>(id)); }
};

} // namespace vorlenk::test
