/*
 * Exercises copying, cutting and pasting of tasks through a text whose last line is a marker that
 * leads back to a kept copy. While the copy is held, pasting brings back whole tasks with new ids,
 * fitted to the page shown; once it is gone, the same text pastes as plain titles. Copies sit in a
 * bounded list with the newest last, and a cut can be pasted whole only once. Pastes and cuts also
 * set the selection and the undo name, which the tests check along with the stored tasks.
 */
#include "VorlenkUI/Commands/Actions/Tasks/ClipboardCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// Adds tags work and home, a trashed Inbox task x, and Inbox task a2 ("Rich") with notes, flag, a start day
// and tag work.
class Clipboard : public CommandsFixture {
public:
    void seed() override {
        for (const char* id : {"work", "home"}) {
            Tag tag;
            tag.id = ID<Tag>(id);
            tag.name = QString::fromUtf8(id);
            tag.createdAt = tag.updatedAt = at(2024, 1, 1);
            put(tag);
        }
        CommandsFixture::seed();
        put(with("x", [](TaskItem& t) {
            t.isInInbox = true, t.isTrashed = true, t.rare.edit().trashedAt = at(2024, 6, 1, 9);
        }));
        put(with("a2", [](TaskItem& t) {
            t.isInInbox = true, t.title = QStringLiteral("Rich"), t.notes = QStringLiteral("n"),
            t.isFlagged = true;
            t.startDate = DayDate{2024, 6, 9}, t.tagIds = {ID<Tag>("work")};
        }));
    }

    // Keeps the order of the given ids, which the copy text follows. A task in the Trash is not
    // found by store.task, so it is looked up in the snapshot's trashed list; an id found in
    // neither place is skipped.
    std::vector<TaskItem> tasksOf(std::initializer_list<const char*> ids) {
        std::vector<TaskItem> tasks;
        for (const char* id : ids) {
            if (std::optional<TaskItem> task = store.task(ID<TaskItem>(id)))
                tasks.push_back(*task);
            else
                for (const TaskItem& trashed : store.snapshot().trashedTasks)
                    if (trashed.id == ID<TaskItem>(id))
                        tasks.push_back(trashed);
        }
        return tasks;
    }
};

TEST_F(Clipboard, CopiesAreKeptOncePerSelectionAndAtMostSixtyFour) {
    // Neither an empty selection nor a list holding just a trashed task yields text, and neither
    // adds an entry.
    EXPECT_FALSE(actions.clipboard().copyTasks());
    EXPECT_FALSE(actions.clipboard().copyTasks(tasksOf({"x"}), TaskClipboard::Copy::Mode::copy));
    EXPECT_TRUE(actions.clipboard().taskClipboards().empty());

    const std::optional<QString> first =
        actions.clipboard().copyTasks(tasksOf({"b", "a2"}), TaskClipboard::Copy::Mode::copy);
    ASSERT_TRUE(first);
    // The text has one title per line in the order given, then the marker line.
    EXPECT_TRUE(first->startsWith(QStringLiteral("b\nRich\n<!-- vorlenk:")));
    actions.clipboard().copyTasks(tasksOf({"c"}), TaskClipboard::Copy::Mode::copy);
    const std::optional<QString> again =
        actions.clipboard().copyTasks(tasksOf({"b", "a2"}), TaskClipboard::Copy::Mode::cut);
    // Copying the same tasks again reuses the first text. Its entry moves to the back and takes
    // the newer mode, here cut, so the list holds 2 entries and not 3.
    EXPECT_EQ(again, first);
    ASSERT_EQ(actions.clipboard().taskClipboards().size(), 2u);
    EXPECT_EQ(actions.clipboard().taskClipboards().back().mode, TaskClipboard::Copy::Mode::cut);

    std::vector<TaskItem> many;
    for (int i = 0; i < 70; ++i) {
        TaskItem t = stored("c");
        // Each made-up id counts as a different selection, so all 70 copies add an entry. With the
        // 2 from before that makes 72, and the limit of 64 drops the oldest 8, among them the one
        // behind the first text.
        t.id = ID<TaskItem>(QStringLiteral("fake%1").arg(i));
        actions.clipboard().copyTasks({t}, TaskClipboard::Copy::Mode::copy);
    }
    EXPECT_EQ(actions.clipboard().taskClipboards().size(), 64u);
    EXPECT_FALSE(actions.clipboard().pasteCopy(*first, {}));
}

TEST_F(Clipboard, APastedCopyComesBackWholeWhereItIsPasted) {
    const QString text =
        *actions.clipboard().copyTasks(tasksOf({"a2", "b"}), TaskClipboard::Copy::Mode::copy);
    navigation.view = AppView::tags;
    navigation.select(SidebarItem::tag(ID<Tag>("home")));
    std::vector<ID<TaskItem>> ids;
    published([&] { ids = actions.creation().pasteTasks(text); });
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Paste Tasks"));
    // Only the last pasted task ends up selected.
    EXPECT_EQ(navigation.selected, (QSet<ID<TaskItem>>{ids.back()}));
    const TaskItem rich = *store.task(ids.front());
    EXPECT_EQ(rich.title, QStringLiteral("Rich"));
    EXPECT_EQ(rich.notes, QStringLiteral("n"));
    EXPECT_TRUE(rich.isFlagged);
    EXPECT_EQ(rich.startDate, (DayDate{2024, 6, 9}));
    // The tag of the page pasted into is added after the copied tags, not in place of them.
    EXPECT_EQ(rich.tagIds, (std::vector<ID<Tag>>{ID<Tag>("work"), ID<Tag>("home")}));
    EXPECT_NE(rich.id, ID<TaskItem>("a2"));
    // One undo takes the whole paste back; a copy pastes again and again.
    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return !store.task(ids.front()) && !store.task(ids.back()); }));
    EXPECT_EQ(actions.clipboard().taskClipboards().size(), 1u);

    // Into a project page: its project and status, after its last task, in copy order.
    navigation.view = AppView::lists;
    navigation.select(SidebarItem::project(ID<Project>("p")));
    ids = actions.creation().pasteTasks(text);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_TRUE(waitUntil([&] {
        const QStringList rows = idsOf(actions.pages().listModel().tasks());
        return rows.mid(rows.size() - 2) == QStringList{ids[0].rawValue, ids[1].rawValue};
    }));
    EXPECT_EQ(store.task(ids[0])->projectId, ID<Project>("p"));
    EXPECT_TRUE(store.task(ids[0])->isAnytime);

    // A marker that is not the last line is plain text.
    EXPECT_FALSE(actions.clipboard().pasteCopy(text + QStringLiteral("\n"), {}));
}

TEST_F(Clipboard, ACutGoesToTheTrashAndPastesWholeOnce) {
    navigation.selected = taskIdSet({"a", "b"});
    std::optional<QString> text;
    published([&] { text = actions.clipboard().cutTasks(); });
    ASSERT_TRUE(text);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Cut 2 Tasks"));
    EXPECT_FALSE(store.task(ID<TaskItem>("a")));
    // The selection moves on to c, the row left after the cut ones.
    EXPECT_EQ(navigation.selected, taskIdSet({"c"}));
    EXPECT_FALSE(actions.undoToast());

    std::vector<ID<TaskItem>> ids;
    published([&] { ids = actions.creation().pasteTasks(*text); });
    ASSERT_EQ(ids.size(), 2u);
    // The first paste used up the cut, so the marker no longer leads to a copy although the text
    // is unchanged.
    EXPECT_FALSE(actions.clipboard().pasteCopy(*text, {}));
    // The second paste is plain titles.
    published([&] { ids = actions.creation().pasteTasks(*text); });
    // Still two tasks: the marker line does not become a third title.
    EXPECT_EQ(ids.size(), 2u);

    // In selection mode the cut rows leave the selection, and the mode ends when none is left.
    actions.setUsesTouchSurfaces(true);
    navigation.selecting = true;
    navigation.selected = taskIdSet({"c"});
    published([&] { text = actions.clipboard().cutTasks(); });
    EXPECT_FALSE(navigation.selecting);
    EXPECT_TRUE(navigation.selected.isEmpty());
    // On touch surfaces the cut raises an undo toast, unlike the same cut earlier in this test.
    // Its name uses the singular for one task.
    ASSERT_TRUE(actions.undoToast());
    EXPECT_EQ(actions.undoToast()->actionName, QStringLiteral("Cut Task"));
}

} // namespace
} // namespace vorlenk::test
