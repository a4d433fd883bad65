/*
 * Drives a ProjectDetailsHeader over a real store and checks both what its getters return and what
 * arrives in the stored project. The tests never rely on the header noticing a store change: a new
 * record reaches it through setProject, which the helpers change() and acted() call once the write
 * is done. The rows of a table run one after another on the same project, so what one row stores
 * is still there for the next. Undo serials show whether an action wrote one step or none. The
 * fixture's today is 1 June 2024, as the expected "Today" and "tomorrow" results show.
 */
#include "VorlenkUI/TaskList/Project/ProjectDetailsHeader.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// The details band of project p over the real command layer: what it shows for the stored project, and
// every change going through to the workspace file.
class ProjectDetailsHeaderTest : public CommandsFixture {
public:
    // Built anew for each test. As a member of the derived class it is destroyed before the
    // members of CommandsFixture.
    std::unique_ptr<ProjectDetailsHeader> header;

    void SetUp() override {
        // The base part comes first because the header's constructor arguments already read
        // project p from the store and use the actions.
        CommandsFixture::SetUp();
        // The fixed locale keeps the expected day texts, such as "3 Jun" with the day before the
        // month, independent of the machine's settings.
        header = std::make_unique<ProjectDetailsHeader>(storedProject(), actions, actions.editing(),
                                                        actions.projects(), nullptr,
                                                        QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // Reads the store afresh on each call. A missing project records a test failure but does not
    // stop the test, so a default Project is returned instead of reading an empty optional.
    Project storedProject() {
        std::optional<Project> found = store.project(ID<Project>("p"));
        EXPECT_TRUE(found.has_value());
        return found.value_or(Project{});
    }
    // Applies a change of the stored project, then hands the new record to the header as the list does.
    void change(const std::function<void(ProjectPatch&)>& edit) {
        ProjectPatch patch;
        // A field the edit leaves alone keeps its stored value, while set(std::nullopt) empties
        // it.
        edit(patch);
        published([&] { actions.projects().updateProject(ID<Project>("p"), patch, QStringLiteral("Edit")); });
        header->setProject(storedProject());
    }
    // Runs a header action and waits until the stored project differs.
    void acted(const std::function<void()>& action) {
        // The copy must be taken before the action runs, or a quick write would already be in it
        // and the wait would never see a difference. For the same reason acted() suits only
        // actions that really alter the project.
        const Project before = storedProject();
        action();
        ASSERT_TRUE(waitUntil([&] { return !(storedProject() == before); }));
        header->setProject(storedProject());
    }
};

TEST_F(ProjectDetailsHeaderTest, TheControlsShowTheStoredProject) {
    // Each edit adds to what the rows above it stored. The third row sets only dates yet still
    // expects the flag of the second, and the last two change only the interval yet still expect
    // Someday.
    struct Case {
        const char* name;
        std::function<void(ProjectPatch&)> edit;
        bool flagged;
        QString flagSymbol;
        QString whenText;
        bool whenOn;
        QString deadlineText;
        bool deadlineOn;
        bool someday;
        QString reviewText;
        bool sooner;
        bool later;
    };
    const std::vector<Case> cases{
        {"nothing set: placeholders and 14 days", [](ProjectPatch&) {}, false, "flag", "When", false,
         "Deadline", false, false, "Review every 14 days", true, true},
        {"flagged with both days",
         [](ProjectPatch& p) {
             p.isFlagged = true;
             p.startDate = FieldChange<DayDate>::set(DayDate{2024, 6, 3});
             p.dueDate = FieldChange<DayDate>::set(DayDate{2024, 7, 14});
         },
         true, "flag.fill", "3 Jun", true, "14 Jul", true, false, "Review every 14 days", true, true},
        // A start of today or before and a deadline of today read as the task rows read them.
        {"started before, due today",
         [](ProjectPatch& p) {
             // This start lies 12 days before the fixture's today, and it reads "Today" rather
             // than "20 May".
             p.startDate = FieldChange<DayDate>::set(DayDate{2024, 5, 20});
             p.dueDate = FieldChange<DayDate>::set(DayDate{2024, 6, 1});
         },
         true, "flag.fill", "Today", true, "Today", true, false, "Review every 14 days", true, true},
        {"in Someday, reviewed every day",
         [](ProjectPatch& p) {
             // Undoes what the rows above stored, so that the placeholders and the plain flag come
             // back.
             p.isFlagged = false;
             p.startDate = FieldChange<DayDate>::set(std::nullopt);
             p.dueDate = FieldChange<DayDate>::set(std::nullopt);
             p.isSomedayMaybe = true;
             p.reviewInterval = FieldChange<qint64>::set(1);
         },
         false, "flag", "When", false, "Deadline", false, true, "Review every day", false, true},
        {"a year", [](ProjectPatch& p) { p.reviewInterval = FieldChange<qint64>::set(365); }, false, "flag",
         "When", false, "Deadline", false, true, "Review every 365 days", true, false},
        {"beyond a year", [](ProjectPatch& p) { p.reviewInterval = FieldChange<qint64>::set(400); }, false,
         "flag", "When", false, "Deadline", false, true, "Review every 400 days", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change(c.edit);
        EXPECT_EQ(header->flagged(), c.flagged);
        EXPECT_EQ(header->flagSymbol(), c.flagSymbol);
        EXPECT_EQ(header->whenText(), c.whenText);
        EXPECT_EQ(header->whenOn(), c.whenOn);
        EXPECT_EQ(header->deadlineText(), c.deadlineText);
        EXPECT_EQ(header->deadlineOn(), c.deadlineOn);
        EXPECT_EQ(header->someday(), c.someday);
        EXPECT_EQ(header->reviewText(), c.reviewText);
        // Sooner is off only at 1 day, and later is off from 365 days up. At 400 days, beyond the
        // limit, stepping back is still offered.
        EXPECT_EQ(header->canReviewSooner(), c.sooner);
        EXPECT_EQ(header->canReviewLater(), c.later);
        // The date buttons are always spoken by their placeholder.
        EXPECT_EQ(header->whenLabel(), QStringLiteral("When"));
        EXPECT_EQ(header->deadlineLabel(), QStringLiteral("Deadline"));
    }
}

TEST_F(ProjectDetailsHeaderTest, ReviewStepsStayWithinADayAndAYear) {
    struct Case {
        const char* name;
        // With no stored interval the steps count from the 14 days shown, so plus stores 14 + 1 =
        // 15 and minus 14 - 1 = 13.
        std::optional<qint64> stored;
        bool later;
        std::optional<qint64> expected;
    };
    const std::vector<Case> cases{
        {"none: plus stores 15", std::nullopt, true, 15},
        {"none: minus stores 13", std::nullopt, false, 13},
        {"one: minus does nothing", 1, false, 1},
        {"a year: plus does nothing", 365, true, 365},
        {"beyond a year: minus steps back", 400, false, 399},
        {"beyond a year: plus does nothing", 400, true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        change([&](ProjectPatch& p) { p.reviewInterval = FieldChange<qint64>::set(c.stored); });
        // Taken after change(), so the step that prepares the case is not counted as one of the
        // header's.
        const quint64 serial = undo.undoStepSerial();
        c.later ? header->reviewLater() : header->reviewSooner();
        if (c.expected != c.stored) {
            EXPECT_TRUE(waitUntil([&] { return storedProject().reviewInterval == c.expected; }));
            EXPECT_EQ(undoStepsSince(serial), 1);
            pump();
        } else {
            // There is no change to wait for here, so pending work gets its turn before the
            // checks. A late unwanted write could otherwise go unseen.
            pump();
            EXPECT_EQ(undo.undoStepSerial(), serial);
            EXPECT_EQ(storedProject().reviewInterval, c.stored);
        }
    }
}

TEST_F(ProjectDetailsHeaderTest, FlagSomedayAndDatesGoThroughTheCommandLayer) {
    acted([&] { header->toggleFlag(); });
    EXPECT_TRUE(storedProject().isFlagged);
    EXPECT_EQ(header->flagSymbol(), QStringLiteral("flag.fill"));

    // The shared date field: the start-date variant for When, the deadline's for Deadline, neither with
    // presets; opening Deadline closes When, and each opening makes a fresh body.
    header->openDatePopover(QStringLiteral("when"));
    EXPECT_EQ(header->datePopover(), QStringLiteral("when"));
    ASSERT_NE(header->dateContent(), nullptr);
    EXPECT_TRUE(header->dateContent()->isDefer());
    EXPECT_FALSE(header->dateContent()->hasPresets());
    header->openDatePopover(QStringLiteral("deadline"));
    EXPECT_EQ(header->datePopover(), QStringLiteral("deadline"));
    ASSERT_NE(header->dateContent(), nullptr);
    EXPECT_FALSE(header->dateContent()->isDefer());
    header->dateContent()->field().setText(QStringLiteral("no day at all"));
    EXPECT_FALSE(header->dateContent()->submit()) << "unreadable words commit nothing";
    EXPECT_EQ(header->datePopover(), QStringLiteral("deadline"));
    // The failed submit left the same body open, so its field can simply be given new text.
    header->dateContent()->field().setText(QStringLiteral("2024-06-20"));
    acted([&] { EXPECT_TRUE(header->dateContent()->submit()); });
    EXPECT_EQ(storedProject().dueDate, (DayDate{2024, 6, 20}));
    EXPECT_EQ(header->datePopover(), QString()) << "a commit closes the popover";
    // The body is gone after a commit, so dateContent() must be fetched again after the next
    // opening and not kept across a submit.
    EXPECT_EQ(header->dateContent(), nullptr);

    // Someday on clears the start; a When day takes the project out of Someday again.
    change([](ProjectPatch& p) { p.startDate = FieldChange<DayDate>::set(DayDate{2024, 6, 3}); });
    acted([&] { header->toggleSomeday(); });
    EXPECT_TRUE(storedProject().isSomedayMaybe);
    EXPECT_EQ(storedProject().startDate, std::nullopt);
    EXPECT_EQ(header->whenText(), QStringLiteral("When"));
    header->openDatePopover(QStringLiteral("when"));
    header->dateContent()->field().setText(QStringLiteral("tomorrow"));
    // acted() returns at the first difference, so the two checks below count on the new start and
    // the end of Someday arriving in one write.
    acted([&] { EXPECT_TRUE(header->dateContent()->submit()); });
    EXPECT_EQ(storedProject().startDate, (DayDate{2024, 6, 2}));
    EXPECT_FALSE(storedProject().isSomedayMaybe);
    EXPECT_TRUE(header->whenOn());
    header->openDatePopover(QStringLiteral("when"));
    // Clearing commits by itself, with no submit, and stores an absent start.
    acted([&] { header->dateContent()->clear(); });
    EXPECT_EQ(storedProject().startDate, std::nullopt);
}

TEST_F(ProjectDetailsHeaderTest, LeavingTheNotesSavesThemAsOneStep) {
    struct Case {
        const char* name;
        std::optional<QString> stored;
        QString typed;
        bool writes;
        // Deleting all text is expected to store an absent value, not an empty string.
        std::optional<QString> saved;
    };
    const std::vector<Case> cases{
        {"typed into empty notes", std::nullopt, "Call the painter", true,
         QStringLiteral("Call the painter")},
        {"all text deleted: no notes", QStringLiteral("Old"), "", true, std::nullopt},
        {"left unchanged: nothing written", QStringLiteral("Same"), "Same", false, QStringLiteral("Same")},
        {"white space is kept", std::nullopt, "  spaced  ", true, QStringLiteral("  spaced  ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An absent value here also removes the notes saved by the row before.
        change([&](ProjectPatch& p) { p.notes = FieldChange<QString>::set(c.stored); });
        EXPECT_EQ(header->notes(), c.stored.value_or(QString()));
        const quint64 serial = undo.undoStepSerial();
        header->setNotesFocused(true);
        header->setNotes(c.typed);
        // Losing the focus is what saves, so the text has to be set before this call.
        header->setNotesFocused(false);
        if (c.writes) {
            ASSERT_TRUE(waitUntil([&] { return storedProject().notes == c.saved; }));
            // change() names its edits "Edit", so this name shows that the latest step came from
            // the header.
            EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Notes"));
            EXPECT_EQ(undoStepsSince(serial), 1);
            pump();
        } else {
            pump();
            EXPECT_EQ(undo.undoStepSerial(), serial);
        }
    }
}

TEST_F(ProjectDetailsHeaderTest, AStoreUpdateKeepsTheTextBeingTypedAndReplacesItOtherwise) {
    header->setNotesFocused(true);
    header->setNotes(QStringLiteral("half typed"));
    // The record handed over here has the new flag but not the typed words. The header takes the
    // flag and keeps its own text because the notes still have the focus.
    change([](ProjectPatch& p) { p.isFlagged = true; });
    EXPECT_EQ(header->notes(), QStringLiteral("half typed"));
    EXPECT_TRUE(header->flagged());

    // Without the keyboard the stored notes come back (leaving saved the typed text first).
    header->setNotesFocused(false);
    // The save must have landed before the next change, or it could overwrite "from elsewhere".
    ASSERT_TRUE(waitUntil([&] { return storedProject().notes == QStringLiteral("half typed"); }));
    change([](ProjectPatch& p) { p.notes = FieldChange<QString>::set(QStringLiteral("from elsewhere")); });
    EXPECT_EQ(header->notes(), QStringLiteral("from elsewhere"));
}

TEST_F(ProjectDetailsHeaderTest, ACheckboxOfTheNotesFlipsAndSavesAtOnce) {
    change([](ProjectPatch& p) {
        p.notes = FieldChange<QString>::set(QStringLiteral("- [ ] paint\n- [ ] sand"));
    });
    const quint64 serial = undo.undoStepSerial();
    // Checkboxes count from 0, so 1 is the "sand" line.
    header->toggleCheckbox(1);
    // The header's own text flips within the call, before the store is waited for.
    EXPECT_EQ(header->notes(), QStringLiteral("- [ ] paint\n- [x] sand"));
    ASSERT_TRUE(
        waitUntil([&] { return storedProject().notes == QStringLiteral("- [ ] paint\n- [x] sand"); }));
    EXPECT_EQ(undoStepsSince(serial), 1);
    header->setProject(storedProject());
    // The notes hold checkboxes 0 and 1 only, so index 7 must leave the text as it is.
    header->toggleCheckbox(7);
    EXPECT_EQ(header->notes(), QStringLiteral("- [ ] paint\n- [x] sand")) << "no such checkbox";
}

} // namespace
} // namespace vorlenk::test
