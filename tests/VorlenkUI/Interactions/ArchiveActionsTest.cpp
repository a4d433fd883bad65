/*
 * Checks which swipe actions the logbook and the trash offer, then runs two of the matching
 * commands against a seeded store. The first test compares plain lists and needs no store. The
 * fixture adds two logged tasks, and its tests send a selection through the shared actions object,
 * then read the outcome from the store, the feedback counters, the undo stack and the undo toast.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Interactions/ArchiveSwipeAction.h"

namespace vorlenk::test {
namespace {

TEST(ArchiveSwipeActions, EachArchiveOffersItsPairInOrder) {
    using A = ArchiveSwipeAction;
    const struct {
        ArchiveKind kind;
        std::vector<A> leading;
        std::vector<A> trailing;
    } cases[] = {
        {ArchiveKind::logbook, {A::putBack}, {A::moveToTrash}},
        {ArchiveKind::trash, {A::restore}, {A::deletePermanently}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArchiveSwipeActions::leading(c.kind), c.leading);
        EXPECT_EQ(ArchiveSwipeActions::trailing(c.kind), c.trailing);
        // The full list must be the leading actions followed by the trailing ones, so the logbook
        // gives putBack, then moveToTrash.
        std::vector<A> all = c.leading;
        all.insert(all.end(), c.trailing.begin(), c.trailing.end());
        EXPECT_EQ(ArchiveSwipeActions::all(c.kind), all);
    }
    for (const A action : allArchiveSwipeActions)
        EXPECT_EQ(archiveSwipeActionFromRaw(toRaw(action)), action);
    // The match is exact: "restore " with its trailing blank gives nullopt instead of being
    // trimmed to a known action.
    for (const char* raw : {"delete", "PutBack", "", "restore "})
        EXPECT_EQ(archiveSwipeActionFromRaw(QString::fromUtf8(raw)), std::nullopt) << raw;
}

// Logged tasks la and lb, completed on 31 May.
class ArchiveFeedback : public CommandsFixture {
public:
    // The store's task lookup knows live tasks only.
    bool inTrash(const char* id) const {
        for (const TaskItem& t : store.visibleTrashedTasks())
            if (t.id.rawValue == QLatin1String(id))
                return true;
        return false;
    }

    void seed() override {
        CommandsFixture::seed();
        for (const char* id : {"la", "lb"})
            put(with(id, [](TaskItem& t) {
                t.isInInbox = true, t.isCompleted = true, t.completion = 1, t.isLogged = true;
                t.completedAt = at(2024, 5, 31);
            }));
    }
};

TEST_F(ArchiveFeedback, MovingLoggedRowsToTheTrashWarnsAndOffersUndo) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "desktop");
        actions.setUsesTouchSurfaces(touch);
        // Each pass moves a task of its own, because la is already in the trash when the touch
        // pass begins.
        const char* id = touch ? "lb" : "la";
        // The counter runs on across both passes, so it is compared with its value just before the
        // move.
        const qint64 warnings = actions.warningFeedback();
        // Clears the toast of the pass before, which would otherwise satisfy the checks below.
        actions.setUndoToast(std::nullopt);
        published([&] {
            actions.trashing().moveToTrashWithFeedback(EntitySelection{{ID<TaskItem>(id)}, {}});
        });
        EXPECT_TRUE(inTrash(id));
        EXPECT_EQ(actions.warningFeedback(), warnings + 1);
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
        ASSERT_TRUE(actions.undoToast());
        EXPECT_EQ(actions.undoToast()->actionName, QStringLiteral("Moved task to Trash"));
        EXPECT_TRUE(actions.undoToast()->showsUndo);
    }
    // Nothing moved, nothing to undo: no toast, even on touch surfaces.
    actions.setUndoToast(std::nullopt);
    // Touch surfaces are still on from the loop's last pass.
    actions.trashing().moveToTrashWithFeedback(EntitySelection{});
    EXPECT_FALSE(actions.undoToast());
}

TEST_F(ArchiveFeedback, PuttingBackRestoresAndGivesCompletionFeedback) {
    const qint64 completions = actions.completionFeedback();
    published([&] { actions.logbook().putBackWithFeedback(EntitySelection{{ID<TaskItem>("la")}, {}}); });
    // The lookup finds live tasks only, so a value here shows that la has left the logbook.
    ASSERT_TRUE(store.task(ID<TaskItem>("la")).has_value()) << "live again";
    EXPECT_FALSE(stored("la").isLogged);
    EXPECT_GT(actions.completionFeedback(), completions);
}

} // namespace
} // namespace vorlenk::test
