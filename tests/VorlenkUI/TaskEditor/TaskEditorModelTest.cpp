/*
 * Tests the model behind one task's edit: it copies the stored title and notes, collects what is
 * typed, and writes the differences once on commit. The copy it began from is its baseline, which
 * tells typed text apart from text left alone when the stored task changes underneath. Commit or
 * finish ends the edit, and after that neither commit nor a stored change has any effect. The
 * tests watch the undo serial to show that nothing was written, with pump in between so that late
 * work gets its chance to run.
 */
#include "VorlenkUI/TaskEditor/TaskEditorModel.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/TaskEditor/EditorFixture.h"

namespace vorlenk::test {
namespace {

class TaskEditorModelTest : public EditorFixture {
public:
    // Task new has no title, as a freshly added one would, and bare has a title but no notes. They
    // cover the two kinds of missing text.
    void seed() override {
        EditorFixture::seed();
        put(with("new", [](TaskItem& t) { t.isInInbox = true, t.title = QString(); }));
        put(with("bare", [](TaskItem& t) { t.isInInbox = true, t.title = QStringLiteral("Bare"); }));
    }
};

TEST_F(TaskEditorModelTest, StartsFromTheTaskAsStored) {
    TaskEditorModel model(stored("ed"));
    EXPECT_EQ(model.taskId(), ID<TaskItem>("ed"));
    EXPECT_EQ(model.title(), "Draft");
    EXPECT_EQ(model.notes(), "- [ ] milk");
    EXPECT_FALSE(model.isFinished());
    // The baseline is compared as a whole task, not just by its title and notes.
    EXPECT_EQ(model.baseline(), stored("ed"));
    // Notes a task does not have are the empty text.
    EXPECT_EQ(TaskEditorModel(stored("bare")).notes(), QString());
}

TEST_F(TaskEditorModelTest, AssigningTheSameValueNotifiesNobody) {
    TaskEditorModel model(stored("ed"));
    int titles = 0;
    int notes = 0;
    // Both counters start after the model is built, so only the setters below can raise them.
    QObject::connect(&model, &TaskEditorModel::titleChanged, [&] { ++titles; });
    QObject::connect(&model, &TaskEditorModel::notesChanged, [&] { ++notes; });
    model.setTitle(QStringLiteral("Draft"));
    model.setNotes(QStringLiteral("- [ ] milk"));
    EXPECT_EQ(titles, 0);
    EXPECT_EQ(notes, 0);
    model.setTitle(QStringLiteral("Other"));
    model.setNotes(QString());
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(notes, 1);
}

// The stored task changed elsewhere while the edit is open: each text follows only while the person
// left it as it was stored, and what the edit began from follows with it.
TEST_F(TaskEditorModelTest, AStoredChangeReplacesOnlyTheTextsLeftAlone) {
    const struct {
        const char* name;
        std::optional<QString> typedTitle;
        std::optional<QString> typedNotes;
        QString title;
        QString notes;
        QString baselineTitle;
    } cases[] = {
        {"both untouched follow", std::nullopt, std::nullopt, "Renamed", "new notes", "Renamed"},
        {"a typed title stays, the notes follow", QStringLiteral("Mine"), std::nullopt, "Mine", "new notes",
         "Draft"},
        {"typed notes stay, the title follows", std::nullopt, QStringLiteral("my notes"), "Renamed",
         "my notes", "Renamed"},
        {"a title typed back to the stored one follows", QStringLiteral("Draft"), std::nullopt, "Renamed",
         "new notes", "Renamed"},
    };
    // This changed copy is never put in the store, so stored("ed") remains the state before the
    // change for each case.
    TaskItem after = stored("ed");
    after.title = QStringLiteral("Renamed");
    after.notes = QStringLiteral("new notes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TaskEditorModel model(stored("ed"));
        if (c.typedTitle) {
            // Assigning the stored title directly would be a change to nothing. Going through
            // another text first makes the last case a real edit that was typed back.
            model.setTitle(QStringLiteral("something"));
            model.setTitle(*c.typedTitle);
        }
        if (c.typedNotes)
            model.setNotes(*c.typedNotes);
        // In the second case the title differs from the old stored one, so "Mine" stays and the
        // baseline title remains "Draft". In the fourth it equals the old one again, so title and
        // baseline both become "Renamed".
        model.storedTaskChanged(stored("ed"), after);
        EXPECT_EQ(model.title(), c.title);
        EXPECT_EQ(model.notes(), c.notes);
        EXPECT_EQ(model.baseline().title, c.baselineTitle);
    }
    // A finished edit holds nothing to follow.
    TaskEditorModel finished(stored("ed"));
    finished.finish();
    finished.storedTaskChanged(stored("ed"), after);
    EXPECT_EQ(finished.title(), "Draft");
}

// One commit: the task and the texts typed into it, the texts expected in the store afterwards,
// and the names of the undo steps. The steps are listed newest first, as undoing meets them, so
// "Change Notes" before "Rename" means that the title was written first.
struct CommitCase {
    const char* name;
    const char* task;
    QString title;
    QString notes;
    QString storedTitle;
    // No value means that the task has no notes at all, which is what emptied notes are stored as;
    // an empty text would not compare equal.
    std::optional<QString> storedNotes;
    QStringList steps;
};

TEST_F(TaskEditorModelTest, CommitWritesTheTypedTextOnce) {
    const std::vector<CommitCase> cases{
        {"trimmed title",
         "ed",
         QStringLiteral("  New \n"),
         QStringLiteral("- [ ] milk"),
         "New",
         QStringLiteral("- [ ] milk"),
         {"Rename"}},
        {"blank title keeps the stored one",
         "ed",
         QStringLiteral(" \n\t"),
         QStringLiteral("- [ ] milk"),
         "Draft",
         QStringLiteral("- [ ] milk"),
         {}},
        {"title equal once trimmed",
         "ed",
         QStringLiteral(" Draft "),
         QStringLiteral("- [ ] milk"),
         "Draft",
         QStringLiteral("- [ ] milk"),
         {}},
        {"emptied notes clear them",
         "ed",
         QStringLiteral("Draft"),
         QString(),
         "Draft",
         std::nullopt,
         {"Change Notes"}},
        {"notes kept as typed",
         "ed",
         QStringLiteral("Draft"),
         QStringLiteral("  spaced  "),
         "Draft",
         QStringLiteral("  spaced  "),
         {"Change Notes"}},
        {"no notes stay none", "bare", QStringLiteral("Bare"), QString(), "Bare", std::nullopt, {}},
        {"both, as separate steps",
         "ed",
         QStringLiteral("Both"),
         QStringLiteral("x"),
         "Both",
         QStringLiteral("x"),
         {"Change Notes", "Rename"}},
    };
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.name);
        TaskEditorModel model(stored(c.task));
        model.setTitle(c.title);
        model.setNotes(c.notes);
        const quint64 before = undo.undoStepSerial();
        // When no write is expected the stored texts already match, so waiting for them would end
        // at once and miss a stray write. Running the pending work first gives such a write time
        // to show up.
        if (c.steps.isEmpty()) {
            model.commit(actions.editing(), actions.series(), QStringLiteral("return"));
            pump();
        } else {
            model.commit(actions.editing(), actions.series(), QStringLiteral("return"));
            ASSERT_TRUE(waitUntil([&] {
                return stored(c.task).title == c.storedTitle && stored(c.task).notes == c.storedNotes;
            }));
        }
        EXPECT_TRUE(model.isFinished());
        EXPECT_EQ(stored(c.task).title, c.storedTitle);
        EXPECT_EQ(stored(c.task).notes, c.storedNotes);
        QStringList steps;
        // Collects the step names and also puts the task back, which the next case needs because
        // all cases share one store. The loop ends when the serial is back at its starting value
        // or nothing is left to undo.
        while (undo.undoStepSerial() != before && undo.canUndo()) {
            steps << undo.undoActionName();
            undo.undo();
            pump();
        }
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(TaskEditorModelTest, ASecondTriggerWritesNothing) {
    TaskEditorModel model(stored("ed"));
    model.setTitle(QStringLiteral("Once"));
    published([&] { model.commit(actions.editing(), actions.series(), QStringLiteral("return")); });
    // The model still holds a text that differs from the store, so it is the finished state that
    // stops the second commit, not a lack of changes.
    model.setTitle(QStringLiteral("Twice"));
    const quint64 serial = undo.undoStepSerial();
    model.commit(actions.editing(), actions.series(), QStringLiteral("disappear"));
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_EQ(stored("ed").title, "Once");
}

// A new task left without a title goes as an empty draft; notes typed into it keep it, as typed.
TEST_F(TaskEditorModelTest, ABlankNewTaskGoesOnlyWhenNothingWasTypedIntoIt) {
    for (const QString& notes : {QStringLiteral("typed"), QString()}) {
        SCOPED_TRACE(notes.toStdString());
        // Puts the task back to blank in each round, since a round either leaves notes on it or
        // removes it.
        published([&] { put(with("new", [](TaskItem& t) { t.isInInbox = true, t.title = QString(); })); });
        TaskEditorModel model(stored("new"));
        model.setTitle(QStringLiteral("   "));
        model.setNotes(notes);
        published([&] { model.commit(actions.editing(), actions.series(), QStringLiteral("blur")); });
        const std::optional<TaskItem> task = store.task(ID<TaskItem>("new"));
        ASSERT_EQ(task.has_value(), !notes.isEmpty());
        if (task) {
            // The typed spaces are not stored: the title stays empty while the notes are kept.
            EXPECT_EQ(task->title, QString());
            EXPECT_EQ(task->notes, notes);
        }
    }
}

TEST_F(TaskEditorModelTest, AFinishedModelNeverWrites) {
    TaskEditorModel model(stored("ed"));
    model.setTitle(QStringLiteral("Dropped"));
    // Ends the edit without writing, so the typed title is dropped and the later commit finds
    // nothing to do.
    model.finish();
    const quint64 serial = undo.undoStepSerial();
    model.commit(actions.editing(), actions.series(), QStringLiteral("disappear"));
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    EXPECT_EQ(stored("ed").title, "Draft");
}

TEST_F(TaskEditorModelTest, AGoneTaskIsNotWritten) {
    TaskEditorModel model(stored("ed"));
    // The model keeps its own copy of the task, so it can still be edited after the stored one has
    // gone to the trash.
    published([&] { actions.trashing().trashTasks({ID<TaskItem>("ed")}, TrashScope::thisTask); });
    model.setTitle(QStringLiteral("Late"));
    // Read after the trashing, which records an undo step of its own, so that only the commit is
    // measured.
    const quint64 serial = undo.undoStepSerial();
    model.commit(actions.editing(), actions.series(), QStringLiteral("blur"));
    pump();
    // The edit ends even though there was no task to write to.
    EXPECT_TRUE(model.isFinished());
    EXPECT_EQ(undo.undoStepSerial(), serial);
}

} // namespace
} // namespace vorlenk::test
