#include "VorlenkUI/TaskList/TaskRowItem.h"

#include "support/EventLoop.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <optional>

namespace vorlenk::test {
namespace {

TaskListEntryView entry(bool arrives, bool landed) {
    TaskListEntry line;
    line.id = QStringLiteral("a");
    line.kind = TaskListEntry::Kind::task;
    line.decorationsArrive = arrives;
    line.decorationsLanded = landed;
    return TaskListEntryView(line);
}

// Lets the event loop run for a while, so a fade that was going to start has started and ended.
void settle() {
    QElapsedTimer clock;
    clock.start();
    waitUntil([&] { return clock.elapsed() > 600; }, 1000);
}

TEST(TaskRowItemTest, HeldBackDecorationsShowAsTheRowAppearsArrivesAndLands) {
    struct Flags {
        bool arrives, landed;
    };
    const struct {
        const char* name;
        Flags first;
        std::optional<Flags> then;
        double atOnce;
        double settled;
    } cases[] = {
        {"appears at rest", {false, true}, {}, 1, 1},
        {"appears while its editor closes", {true, false}, {}, 0, 0},
        {"appears as its editor has closed", {true, true}, {}, 0, 1},
        {"its editor starts closing", {false, true}, Flags{true, false}, 0, 0},
        {"its closing editor lands", {true, false}, Flags{true, true}, 0, 1},
        {"it comes to rest after landing", {true, true}, Flags{false, true}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskRowItem row;
        // Made as the views make it: its entry comes before it is complete.
        auto& made = static_cast<QQmlParserStatus&>(row);
        made.classBegin();
        row.setEntry(entry(c.first.arrives, c.first.landed));
        made.componentComplete();
        if (c.then) {
            settle();
            // The first entry's fade has ended, however long a busy machine took: a landed row shows its
            // decorations, one still arriving does not.
            ASSERT_TRUE(waitUntil([&] { return row.decorationsOpacity() == (c.first.landed ? 1 : 0); }));
            row.setEntry(entry(c.then->arrives, c.then->landed));
        }
        EXPECT_EQ(row.decorationsOpacity(), c.atOnce);
        settle();
        EXPECT_TRUE(waitUntil([&] { return row.decorationsOpacity() == c.settled; }))
            << row.decorationsOpacity();
    }
}

} // namespace
} // namespace vorlenk::test
