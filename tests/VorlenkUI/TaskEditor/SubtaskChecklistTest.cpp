/*
 * Drives the subtask checklist of an open editor and checks what reaches the store, the undo stack
 * and the focus. Edits go into a row's draft first; Return, Command-Return or moving the editor's
 * field to another place commits that draft. The editor's field and navigation.focusedSubtask have
 * to agree on the focused row, so several tests read both. Writes land later than the call that
 * causes them, which is why edits are wrapped in published or followed by waitUntil or pump before
 * the store is read.
 */
#include "VorlenkUI/TaskEditor/EditorFixture.h"
#include "support/ModelContract.h"

namespace vorlenk::test {
namespace {

using ChecklistKind = EditorField::Kind;

class SubtaskChecklistTest : public EditorFixture {
public:
    // The base seed runs first, and two more subtasks of ed follow: e3, completed, and e4, which
    // has no title, is flagged and has a due date. The untitled e4 is what the trash cases rely
    // on, because a blank row with a stored title is kept instead.
    void seed() override {
        EditorFixture::seed();
        put(with("e3", [](TaskItem& t) {
            t.parentId = ID<TaskItem>("ed"), t.title = QStringLiteral("Three"), t.isCompleted = true,
            t.completedAt = at(2024, 5, 31);
        }));
        put(with("e4", [](TaskItem& t) {
            t.parentId = ID<TaskItem>("ed"), t.title = QString(), t.isFlagged = true,
            t.dueDate = DayDate{2024, 5, 20};
        }));
    }

    static QStringList ids(const SubtaskChecklist& list) {
        QStringList found;
        for (const TaskItem& t : list.subtasks())
            found << t.id.rawValue;
        return found;
    }
    // Builds the field value for a subtask row, so that tests can both set the focus and compare
    // against it.
    static EditorField row(const char* id) {
        return EditorField::of(ChecklistKind::subtask, QString::fromUtf8(id));
    }
    static QString ringOf(SubtaskChecklist& list, int row) {
        return list.data(list.index(row), SubtaskChecklist::RingStateRole).toString();
    }
};

TEST_F(SubtaskChecklistTest, ListsTheSubtasksInTheStoresOrder) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    // Held in a named local so that it lives until the test ends; as a temporary it would be gone
    // before the edits below.
    const auto contract = checkContract(&list);
    EXPECT_EQ(ids(list), (QStringList{"e1", "e2", "e3", "e4"}));
    EXPECT_EQ(list.draft(ID<TaskItem>("e1")), "One");
    // Completed ones stay in place; a flagged overdue subtask shows only the overdue ring.
    EXPECT_EQ(ringOf(list, 2), "done");
    EXPECT_EQ(ringOf(list, 3), "overdue");
    EXPECT_TRUE(editorOf("a")->checklist().isEmpty());
}

TEST_F(SubtaskChecklistTest, ReturnAddsAnEmptySubtaskRightBelowAndFocusesIt) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    editor->setField(row("e1"));
    list.setDraft(QStringLiteral("e1"), QStringLiteral("One more"));
    published([&] { list.submit(QStringLiteral("e1")); });
    EXPECT_EQ(stored("e1").title, "One more");
    // The seed has four subtasks, so five means that the new one has been stored.
    ASSERT_TRUE(waitUntil([&] { return store.subtasks(ID<TaskItem>("ed")).size() == 5; }));
    // The new id is not known beforehand; the focus request is the way to learn it.
    const std::optional<ID<TaskItem>> created = navigation.focusedSubtask;
    ASSERT_TRUE(created.has_value());
    // The editor takes in the store's new state here, before the list and the field are compared
    // with the created id. Index 1 is the place directly below e1.
    editor->storeChanged();
    EXPECT_EQ(ids(list).at(1), created->rawValue);
    EXPECT_EQ(editor->field(), row(qPrintable(created->rawValue)));
}

TEST_F(SubtaskChecklistTest, ReturnInABlankRowAddsNothing) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    list.setDraft(QStringLiteral("e2"), QStringLiteral("  \t"));
    // The serial is taken before the Return and compared after pump, so a write that arrives late
    // would still be noticed.
    const quint64 serial = undo.undoStepSerial();
    list.submit(QStringLiteral("e2"));
    pump();
    // A titled subtask keeps its title.
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_EQ(stored("e2").title, "Two");
    // An untitled one goes to the trash.
    published([&] { list.submit(QStringLiteral("e4")); });
    // With e4 gone, three of the four seeded subtasks remain.
    EXPECT_FALSE(store.task(ID<TaskItem>("e4")).has_value());
    EXPECT_EQ(store.subtasks(ID<TaskItem>("ed")).size(), 3u);
}

TEST_F(SubtaskChecklistTest, LeavingARowCommitsIt) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    // An erased title is kept; a typed one is stored trimmed.
    editor->setField(row("e1"));
    list.setDraft(QStringLiteral("e1"), QString());
    // Moving the field from e1 to e2 is what commits e1; no submit is involved.
    editor->setField(row("e2"));
    EXPECT_EQ(navigation.focusedSubtask, ID<TaskItem>("e2"));
    list.setDraft(QStringLiteral("e2"), QStringLiteral("  Trimmed "));
    published([&] { editor->setField(EditorField::of(ChecklistKind::title)); });
    EXPECT_EQ(stored("e1").title, "One");
    EXPECT_EQ(stored("e2").title, "Trimmed");
    // The title field is not a subtask, so the shared focus must be cleared and not left on e2.
    EXPECT_EQ(navigation.focusedSubtask, std::nullopt);
    // A new row left empty goes to the trash.
    editor->setField(row("e4"));
    published([&] { editor->setField(std::nullopt); });
    EXPECT_FALSE(store.task(ID<TaskItem>("e4")).has_value());
    EXPECT_EQ(undo.undoActionName(), "Move to Trash");
}

TEST_F(SubtaskChecklistTest, DeleteInAnEmptyRowTrashesItAndMovesTheFocusUp) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    editor->setField(row("e2"));
    // While the draft still holds text the call returns false and the row stays; only an emptied
    // draft makes it return true.
    EXPECT_FALSE(list.deleteBackward(QStringLiteral("e2")));
    list.setDraft(QStringLiteral("e2"), QString());
    const quint64 serial = undo.undoStepSerial();
    published([&] { EXPECT_TRUE(list.deleteBackward(QStringLiteral("e2"))); });
    EXPECT_EQ(editor->field(), row("e1"));
    // Each deletion waits for its own publication: a step can publish more than once.
    EXPECT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("e2")).has_value(); }));
    // Moving the focus to e1 also leaves an empty row, and leaving a row commits it. The count of
    // one shows that the two paths together record a single undo step.
    EXPECT_EQ(undoStepsSince(serial), 1);
    // From the first row the focus goes to the task's title; an untitled row is trashed once.
    editor->storeChanged();
    editor->setField(row("e1"));
    list.setDraft(QStringLiteral("e1"), QString());
    published([&] { list.deleteBackward(QStringLiteral("e1")); });
    EXPECT_EQ(editor->fieldToken(), "title");
    EXPECT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("e1")).has_value(); }));
    editor->storeChanged();
    editor->setField(row("e4"));
    // A fresh starting point, since the deletions above have already added undo steps. Unlike e1
    // and e2, e4 had no stored title to begin with, so its draft needs no clearing.
    const quint64 before = undo.undoStepSerial();
    published([&] { list.deleteBackward(QStringLiteral("e4")); });
    EXPECT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("e4")).has_value(); }));
    EXPECT_EQ(undoStepsSince(before), 1);
}

TEST_F(SubtaskChecklistTest, CommandReturnCommitsTheRowThenEndsTheEdit) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    editor->setField(row("e1"));
    // Two edits are pending at once, the parent's title and the draft of e1. Command-Return has to
    // store both before the edit is finished.
    editor->typeTitle(QStringLiteral("Parent"));
    list.setDraft(QStringLiteral("e1"), QStringLiteral("Typed"));
    published([&] { EXPECT_TRUE(list.commandReturn(QStringLiteral("e1"))); });
    pump();
    EXPECT_EQ(stored("e1").title, "Typed");
    EXPECT_EQ(stored("ed").title, "Parent");
    EXPECT_TRUE(editor->model().isFinished());
}

TEST_F(SubtaskChecklistTest, AStoredTitleReplacesTheDraftExceptWhileTyping) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    editor->setField(row("e1"));
    list.setDraft(QStringLiteral("e1"), QStringLiteral("typing"));
    // The rename goes through the actions and not through the checklist, so it stands for a change
    // made elsewhere. Row e1 has the focus and an unsaved draft, which must survive.
    publishedTo(*editor, [&] {
        actions.perform(Mutation::RenameTask{ID<TaskItem>("e1"), QStringLiteral("Synced")},
                        QStringLiteral("x"));
    });
    EXPECT_EQ(list.draft(ID<TaskItem>("e1")), "typing");
    // Row e2 has neither focus nor typed text, so its draft takes over the stored title.
    publishedTo(*editor, [&] {
        actions.perform(Mutation::RenameTask{ID<TaskItem>("e2"), QStringLiteral("Other")},
                        QStringLiteral("x"));
    });
    EXPECT_EQ(list.draft(ID<TaskItem>("e2")), "Other");
}

TEST_F(SubtaskChecklistTest, TheFocusedSubtaskFromTheStoreTakesTheFocusOnlyWhenListed) {
    const auto editor = editorOf("ed");
    // Task a exists but is not a subtask of ed, so the request must leave the field on the title.
    navigation.focusedSubtask = ID<TaskItem>("a");
    editor->focusedSubtaskChanged();
    EXPECT_EQ(editor->fieldToken(), "title");
    navigation.focusedSubtask = ID<TaskItem>("e2");
    editor->focusedSubtaskChanged();
    EXPECT_EQ(editor->field(), row("e2"));
}

TEST_F(SubtaskChecklistTest, RingsCompleteAndDragsReorder) {
    const auto editor = editorOf("ed");
    SubtaskChecklist& list = editor->checklist();
    const auto contract = checkContract(&list);
    // The seed stores e3 as completed, so the toggle reopens it.
    publishedTo(*editor, [&] { list.toggleComplete(QStringLiteral("e3")); });
    EXPECT_FALSE(stored("e3").isCompleted);
    // With true as the last argument e2 lands before e1, turning e1, e2 into e2, e1; the other
    // rows keep their order.
    publishedTo(*editor, [&] { list.dropRow(QStringLiteral("e2"), QStringLiteral("e1"), true); });
    EXPECT_EQ(ids(list), (QStringList{"e2", "e1", "e3", "e4"}));
    const quint64 serial = undo.undoStepSerial();
    // Dropping a row on itself changes no order, so it must not leave an undo step behind.
    list.dropRow(QStringLiteral("e2"), QStringLiteral("e2"), false);
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
}

} // namespace
} // namespace vorlenk::test
