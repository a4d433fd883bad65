/*
 * Drives a task editor by hand: typing, focus, popover, selection and expansion calls go in, and
 * the checks read the editor's model, the store and the undo serial. The store, navigation, undo,
 * clock and queue of delayed work come from the base fixture and are shared by the editors a test
 * opens. Delayed work waits in pending until runPending is called, so a test can change something
 * between a blur and its effect. Writes reach the store later than the call that makes them, so
 * stored values are read after published, publishedTo or waitUntil.
 */
#include "VorlenkUI/TaskEditor/EditorFixture.h"

namespace vorlenk::test {
namespace {

using EditorKind = EditorField::Kind;

class TaskEditorTest : public EditorFixture {
public:
    // Extends the base seed instead of replacing it: the tests also open ed, a and b, which are
    // not put here.
    void seed() override {
        EditorFixture::seed();
        // The empty draft: an Inbox task with no title, which Escape removes unless a title or
        // notes were typed.
        put(with("new", [](TaskItem& t) { t.isInInbox = true, t.title = QString(); }));
        put(with("hd", [](TaskItem& t) {
            t.type = TaskType::header, t.projectId = ID<Project>("p"), t.title = QStringLiteral("Head");
        }));
    }

    // The anchor and the only target are the same task, so the popover belongs to the editor
    // opened on that id.
    static EditorPopover tagsPopover(const char* id) {
        EditorPopover popover;
        popover.kind = EditorPopover::Kind::tags;
        popover.anchorTaskId = ID<TaskItem>(id);
        popover.targetIds = {ID<TaskItem>(id)};
        return popover;
    }

    // Typed into the title, then the focus leaves every control.
    void typeAndBlur(TaskEditor& editor, const QString& title) {
        editor.typeTitle(title);
        // This alone writes nothing: the outcome of the blur is decided when the caller runs the
        // pending work.
        editor.focusLost(QStringLiteral("title"));
    }
};

TEST_F(TaskEditorTest, OpeningPutsTheFocusIntoTheTitle) {
    const auto editor = editorOf("ed");
    // The token is the text form of the focused field, in the format the token table at the end of
    // these tests spells out.
    EXPECT_EQ(editor->fieldToken(), "title");
    EXPECT_EQ(editor->model().title(), "Draft");
}

TEST_F(TaskEditorTest, ReturnWritesAndClosesAndTheDisappearanceWritesNothingMore) {
    const auto editor = editorOf("ed");
    editor->typeTitle(QStringLiteral("Renamed"));
    // Wrapped in published because the next line reads the store, which has the new title only
    // after the write is published.
    published([&] { editor->submitTitle(); });
    EXPECT_EQ(stored("ed").title, "Renamed");
    EXPECT_EQ(navigation.expanded, std::nullopt);
    // Taken after the rename has landed, so that any later increase can only come from the
    // disappearance.
    const quint64 serial = undo.undoStepSerial();
    editor->disappeared();
    // Gives a stray write the chance to arrive before the serial is compared.
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
}

TEST_F(TaskEditorTest, CommandReturnClearsTheFocusThenCommitsOnce) {
    const auto editor = editorOf("ed");
    editor->typeTitle(QStringLiteral("Command"));
    // Works in two phases: the call itself only clears the focus, and the commit waits in the
    // pending queue. Until runPending the edit is therefore still open.
    editor->commandReturn();
    EXPECT_EQ(editor->field(), std::nullopt);
    EXPECT_FALSE(editor->model().isFinished());
    published([&] { runPending(); });
    EXPECT_EQ(stored("ed").title, "Command");
    EXPECT_TRUE(editor->model().isFinished());
    const quint64 serial = undo.undoStepSerial();
    // The edit is finished by now, so a second Command-Return must add no undo step. The queue is
    // run twice to catch work that the first run itself queued.
    editor->commandReturn();
    runPending();
    runPending();
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
}

TEST_F(TaskEditorTest, EscapeKeepsWhatWasTypedAndDiscardsOnlyAnEmptyDraft) {
    {
        const auto editor = editorOf("ed");
        editor->typeTitle(QStringLiteral("Kept"));
        editor->setNotes(QStringLiteral("typed notes"));
        editor->cancel();
        // The title and the notes are two steps, each published on its own.
        EXPECT_TRUE(waitUntil([&] {
            return stored("ed").title == "Kept" && stored("ed").notes == QStringLiteral("typed notes");
        }));
        EXPECT_EQ(navigation.expanded, std::nullopt);
        // The edit has ended: leaving the screen writes nothing more.
        const quint64 serial = undo.undoStepSerial();
        // Cancel has already finished this edit, so the disappearance must find nothing left to
        // commit.
        editor->disappeared();
        pump();
        EXPECT_EQ(undo.undoStepSerial(), serial);
    }
    struct Case {
        const char* name;
        const char* title;
        const char* notes;
        // Whether the task still exists after Escape.
        bool kept;
    };
    // Either text alone is enough to keep the task; it goes only when both are empty.
    const std::vector<Case> cases{
        {"a new task named before Escape stays with its name", "Typed before Escape", "", true},
        {"notes typed into a new task keep it", "", "only notes", true},
        {"a new task left empty goes as an empty draft", "", "", false},
    };
    for (const Case& c : cases) {
        // All cases share the id "new", and each leaves it changed or gone, so the untitled task
        // is put back first.
        published([&] { put(with("new", [](TaskItem& t) { t.isInInbox = true, t.title = QString(); })); });
        const auto fresh = editorOf("new");
        fresh->typeTitle(QString::fromUtf8(c.title));
        fresh->setNotes(QString::fromUtf8(c.notes));
        fresh->cancel();
        // A kept task has settled once both title and notes match, a discarded one once the store
        // no longer has it. Absent notes count as empty, so the first case matches whether the
        // store holds no notes or an empty text.
        const auto settled = [&] {
            const std::optional<TaskItem> now = store.task(ID<TaskItem>("new"));
            return c.kept ? now && now->title == QString::fromUtf8(c.title) &&
                                now->notes.value_or(QString()) == QString::fromUtf8(c.notes)
                          : !now.has_value();
        };
        EXPECT_TRUE(waitUntil(settled)) << c.name;
        // Read again after the wait, so that a timeout still reports which of existence, title or
        // notes was wrong.
        const std::optional<TaskItem> task = store.task(ID<TaskItem>("new"));
        ASSERT_EQ(task.has_value(), c.kept) << c.name;
        if (task) {
            EXPECT_EQ(task->title, QString::fromUtf8(c.title)) << c.name;
            EXPECT_EQ(task->notes.value_or(QString()), QString::fromUtf8(c.notes)) << c.name;
        }
    }
}

TEST_F(TaskEditorTest, TabInTheTitleMovesTheFocusToTheFlag) {
    const auto editor = editorOf("ed");
    // Only the focus is checked: Tab moves on to the next control within the same editor.
    editor->tabFromTitle();
    EXPECT_EQ(editor->fieldToken(), "flag");
}

// One thing that can happen between the blur and its delayed work. The callback gets both the test
// and the editor, since some cases change the navigation and others the focus.
struct BlurCase {
    const char* name;
    std::function<void(TaskEditorTest&, TaskEditor&)> meanwhile;
    // True if the blur is expected to store the title and finish the edit; false if it must do
    // neither.
    bool writes;
};

TEST_F(TaskEditorTest, FocusGoneForAMomentWritesUnlessSomethingHoldsTheEdit) {
    const std::vector<BlurCase> cases{
        {"nothing", [](TaskEditorTest&, TaskEditor&) {}, true},
        {"a popover is open",
         [](TaskEditorTest& t, TaskEditor&) {
             t.navigation.presentationStore.setActivePopover(tagsPopover("ed"));
         },
         false},
        {"the focus came back", [](TaskEditorTest&, TaskEditor& e) { e.focusGained(QStringLiteral("flag")); },
         false},
        {"another task was expanded",
         [](TaskEditorTest& t, TaskEditor&) { t.navigation.expanded = ID<TaskItem>("a"); }, false},
    };
    for (const BlurCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case, because a case that writes leaves its model finished.
        const auto editor = editorOf("ed");
        typeAndBlur(*editor, QStringLiteral("Blurred"));
        // Has to run after the blur is queued and before runPending: the delayed work looks at the
        // state it finds when it runs, not at the state at the blur.
        c.meanwhile(*this, *editor);
        runPending();
        pump();
        EXPECT_EQ(stored("ed").title == "Blurred", c.writes);
        EXPECT_EQ(editor->model().isFinished(), c.writes);
        // Puts the old title back after a write. Otherwise "Blurred" would still be stored in the
        // next case, and its check that nothing was written would fail.
        if (c.writes)
            published([&] {
                actions.perform(Mutation::RenameTask{ID<TaskItem>("ed"), QStringLiteral("Draft")},
                                QStringLiteral("x"));
            });
        // An open popover or a leftover queue entry would carry over and change the result of the
        // next case.
        navigation.presentationStore.setActivePopover(std::nullopt);
        pending.clear();
    }
}

TEST_F(TaskEditorTest, APopoverClosedLessThanASecondAgoHoldsTheBlur) {
    const auto editor = editorOf("ed");
    const EditorPopover popover = tagsPopover("ed");
    navigation.presentationStore.setActivePopover(popover);
    // The arguments are the previous popover, then the current one: nothing to popover is an
    // opening, popover to nothing a closing. The presentation store is changed first each time, so
    // that it agrees with what the editor is told.
    editor->popoverChanged(std::nullopt, popover);
    navigation.presentationStore.setActivePopover(std::nullopt);
    editor->popoverChanged(popover, std::nullopt);
    // Closing records the fixture's clock, and the hold is measured from this moment.
    EXPECT_EQ(editor->popoverClosedAt(), seconds);
    typeAndBlur(*editor, QStringLiteral("Soon"));
    // The blur's work now runs 0.5 seconds after the closing, within the second that holds it.
    seconds += 0.5;
    runPending();
    pump();
    EXPECT_FALSE(editor->model().isFinished());
    // A second and more later the same blur writes.
    editor->focusGained(QStringLiteral("title"));
    // This blur comes 0.5 seconds after the closing and its work runs at 0.5 + 1 = 1.5 seconds. It
    // writes, so the age of the closing is judged when the work runs, not when the focus is lost.
    editor->focusLost(QStringLiteral("title"));
    seconds += 1;
    published([&] { runPending(); });
    EXPECT_EQ(stored("ed").title, "Soon");
}

TEST_F(TaskEditorTest, ClosingAPopoverWithNothingFocusedRefocusesTheTitle) {
    const auto editor = editorOf("ed");
    editor->focusLost(QStringLiteral("title"));
    // Drops the work queued by the blur, so that the single entry counted below is the refocus.
    pending.clear();
    const EditorPopover popover = tagsPopover("ed");
    editor->popoverChanged(popover, std::nullopt);
    // An assertion that stops the test, because front() on an empty queue would be undefined.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().milliseconds, TaskEditor::refocusMilliseconds);
    runPending();
    EXPECT_EQ(editor->fieldToken(), "title");
}

TEST_F(TaskEditorTest, SelectingAnotherTaskWritesKeepingThisOneDoesNot) {
    const auto editor = editorOf("ed");
    editor->typeTitle(QStringLiteral("Selected"));
    // The selection grows but still contains ed, so the edit stays open.
    navigation.selected = {ID<TaskItem>("ed"), ID<TaskItem>("a")};
    editor->selectionChanged();
    EXPECT_FALSE(editor->model().isFinished());
    // Now ed has left the selection, which ends the edit and writes the typed title.
    navigation.selected = {ID<TaskItem>("a")};
    published([&] { editor->selectionChanged(); });
    EXPECT_EQ(stored("ed").title, "Selected");
}

TEST_F(TaskEditorTest, StoredNotesReplaceOnlyUntouchedNotes) {
    const auto editor = editorOf("ed");
    // The change has to reach the editor as well as the store, or the check on its model would
    // prove nothing.
    publishedTo(*editor, [&] {
        actions.perform(Mutation::SetNotes{ID<TaskItem>("ed"), QStringLiteral("from sync")},
                        QStringLiteral("x"));
    });
    EXPECT_EQ(editor->model().notes(), "from sync");
    // From here on the notes count as the person's own, and the next stored value must not replace
    // them.
    editor->setNotes(QStringLiteral("mine"));
    publishedTo(*editor, [&] {
        actions.perform(Mutation::SetNotes{ID<TaskItem>("ed"), QStringLiteral("again")}, QStringLiteral("x"));
    });
    EXPECT_EQ(editor->model().notes(), "mine");
}

// A rename made elsewhere (arriving through sync) while the editor is open: an untouched title follows
// it, so closing the editor writes nothing back; a title the person changed is kept and written as
// their own rename.
TEST_F(TaskEditorTest, AStoredRenameReplacesOnlyAnUntouchedTitle) {
    // Untouched is a matter of the text, not of whether a key was pressed: "Draft" to "Drafty" and
    // back to "Draft" equals the starting title again, so the editor still takes over the stored
    // rename.
    const struct {
        const char* name;
        // The title field's text after each keystroke.
        QStringList typed;
        QString shown;
        QString storedAfterClose;
        // The steps recorded while the editor closes; an empty list means that closing wrote
        // nothing.
        QStringList steps;
    } cases[] = {
        {"untouched follows the rename", {}, "From elsewhere", "From elsewhere", {}},
        {"typed back to the old title is untouched",
         {"Drafty", "Draft"},
         "From elsewhere",
         "From elsewhere",
         {}},
        {"typed stays and is sent", {"Mine"}, "Mine", "Mine", {"Rename"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the starting title, since the previous case left another one stored.
        published([&] { put(with("ed", [](TaskItem& t) { t.isInInbox = true, t.title = "Draft"; })); });
        const auto editor = editorOf("ed");
        for (const QString& text : c.typed)
            editor->typeTitle(text);
        publishedTo(*editor, [&] {
            actions.perform(Mutation::RenameTask{ID<TaskItem>("ed"), QStringLiteral("From elsewhere")},
                            QStringLiteral("x"));
        });
        EXPECT_EQ(editor->model().title(), c.shown);
        // The wait belongs inside the measured block: a rename that landed after it would be
        // missing from the collected steps.
        EXPECT_EQ(stepsOf([&] {
                      editor->cancel();
                      waitUntil([&] { return stored("ed").title == c.storedAfterClose; });
                      EXPECT_EQ(stored("ed").title, c.storedAfterClose);
                  }),
                  c.steps);
    }
}

TEST_F(TaskEditorTest, TickingACheckboxWritesAtOnceWithTheTypedNotes) {
    const auto editor = editorOf("ed");
    editor->setNotes(QStringLiteral("- [ ] milk\n- [ ] bread"));
    // Checkboxes count from 0, so 1 is the bread line. The typed notes were not stored before, and
    // the tick writes them along with the changed mark.
    published([&] { editor->toggleNoteCheckbox(1); });
    EXPECT_EQ(editor->model().notes(), "- [ ] milk\n- [x] bread");
    EXPECT_EQ(stored("ed").notes, QStringLiteral("- [ ] milk\n- [x] bread"));
    // No such checkbox: nothing changes.
    editor->toggleNoteCheckbox(7);
    EXPECT_EQ(editor->model().notes(), "- [ ] milk\n- [x] bread");
}

TEST_F(TaskEditorTest, ExpandingTheTaskAgainStartsANewEdit) {
    const auto editor = editorOf("ed");
    editor->typeTitle(QStringLiteral("First"));
    publishedTo(*editor, [&] { editor->submitTitle(); });
    // Kept only to compare identities: a new edit must have a model object of its own.
    QObject* finished = editor->modelObject();
    navigation.expanded = ID<TaskItem>("ed");
    // The editor learns of the expansion through this call, which comes after the navigation has
    // changed.
    editor->expandedTaskChanged();
    EXPECT_NE(editor->modelObject(), finished);
    // The new edit starts from the stored title, not from the one the first edit opened with.
    EXPECT_EQ(editor->model().title(), "First");
    EXPECT_EQ(editor->fieldToken(), "title");
    editor->typeTitle(QStringLiteral("Second"));
    published([&] { editor->submitTitle(); });
    EXPECT_EQ(stored("ed").title, "Second");
}

TEST_F(TaskEditorTest, TheTitleRowFollowsTheTask) {
    const auto editor = editorOf("b");
    EXPECT_TRUE(editor->flagged());
    EXPECT_EQ(editor->flagSymbol(), "flag.fill");
    // The label names what pressing the flag will do, while the symbol shows the present state.
    EXPECT_EQ(editor->flagLabel(), "Remove Flag");
    // Flag, symbol and label are read from the task, so they change once the toggled task has
    // reached the editor.
    publishedTo(*editor, [&] { editor->toggleFlag(); });
    EXPECT_FALSE(editor->flagged());
    EXPECT_EQ(editor->flagSymbol(), "flag");
    EXPECT_EQ(editor->flagLabel(), "Flag");
    EXPECT_EQ(editor->titlePlaceholder(), "New Task");
    EXPECT_EQ(editor->titleLabel(), "Title");
    publishedTo(*editor, [&] { editor->toggleComplete(); });
    EXPECT_TRUE(editor->task().isCompleted);
    EXPECT_EQ(editor->ring().value(QStringLiteral("state")).toString(), "done");
}

TEST_F(TaskEditorTest, TagChipsShowKnownTagsAndRemoveOne) {
    EXPECT_TRUE(editorOf("a")->tagChips().isEmpty());
    const auto editor = editorOf("ed");
    publishedTo(*editor, [&] {
        actions.perform(Mutation::SetTags{{ID<TaskItem>("ed")}, {ID<Tag>("errands"), ID<Tag>("work")}},
                        QStringLiteral("x"));
    });
    QStringList names;
    for (const QVariant& chip : editor->tagChips())
        names << chip.toMap().value(QStringLiteral("name")).toString();
    // The tags are set by id, but the chips carry the display names. The comparison covers their
    // order too.
    EXPECT_EQ(names, (QStringList{"Errands", "Work"}));
    // Takes the tag's id, not the name shown on the chip.
    publishedTo(*editor, [&] { editor->removeTag(QStringLiteral("errands")); });
    EXPECT_EQ(stored("ed").tagIds, (std::vector<ID<Tag>>{ID<Tag>("work")}));
}

TEST_F(TaskEditorTest, EveryFieldTokenReadsBackAsItsField) {
    // Kinds that belong to one subtask or reminder need an id after the colon, and the others must
    // not have one. So "subtask", "subtask:" and "title:x" are all rejected, as are empty and
    // unknown tokens.
    const std::vector<std::pair<QString, std::optional<EditorField>>> cases{
        {"title", EditorField::of(EditorKind::title)},
        {"notesPreview", EditorField::of(EditorKind::notesPreview)},
        {"recurrence", EditorField::of(EditorKind::recurrence)},
        {"addReminder", EditorField::of(EditorKind::addReminder)},
        {"seriesStrip", EditorField::of(EditorKind::seriesStrip)},
        {"attachments", EditorField::of(EditorKind::attachments)},
        {"attach", EditorField::of(EditorKind::attach)},
        {"ring", EditorField::of(EditorKind::ring)},
        {"tagChips", EditorField::of(EditorKind::tagChips)},
        {"subtask:e1", EditorField::of(EditorKind::subtask, QStringLiteral("e1"))},
        {"reminderDate:r1", EditorField::of(EditorKind::reminderDate, QStringLiteral("r1"))},
        {"reminderMessage:r1", EditorField::of(EditorKind::reminderMessage, QStringLiteral("r1"))},
        {"removeReminder:r1", EditorField::of(EditorKind::removeReminder, QStringLiteral("r1"))},
        {"removeReminder", std::nullopt},
        {"subtask", std::nullopt},
        {"subtask:", std::nullopt},
        {"title:x", std::nullopt},
        {"", std::nullopt},
        {"nonsense", std::nullopt},
    };
    for (const auto& [token, field] : cases) {
        SCOPED_TRACE(token.toStdString());
        EXPECT_EQ(EditorField::fromToken(token), field);
        // A rejected token has no field to turn back into text, so only the valid ones are checked
        // in both directions.
        if (field) {
            EXPECT_EQ(field->token(), token);
        }
    }
}

} // namespace
} // namespace vorlenk::test
