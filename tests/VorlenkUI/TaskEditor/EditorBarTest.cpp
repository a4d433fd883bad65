/*
 * Checks the bar of buttons under an open task: their titles, labels and symbols, and the popovers
 * they open. A bar is made from one stored task together with the task, tag and series actions,
 * and its titles are worked out from that task. Opening a button sets the window's one active
 * popover in the presentation store, and the bar counts as showing it only while the popover is
 * anchored to its task and that task is the expanded one.
 */
#include "VorlenkUI/TaskEditor/EditorBar.h"

#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"
#include "VorlenkUI/TaskEditor/EditorFixture.h"

namespace vorlenk::test {
namespace {

using Kind = EditorPopover::Kind;

class EditorBarTest : public EditorFixture {
public:
    void seed() override {
        // The base rows go in first and the ones below are added to them.
        EditorFixture::seed();
        put(with("sd", [](TaskItem& t) { t.isInSomedayMaybe = true; }));
        // In Someday and with a start day as well, to show which of the two the When title
        // prefers.
        put(with("sdd", [](TaskItem& t) { t.isInSomedayMaybe = true, t.startDate = DayDate{2024, 6, 3}; }));
        put(with("now", [](TaskItem& t) { t.isInToday = true, t.startDate = DayDate{2024, 6, 1}; }));
        put(with("due", [](TaskItem& t) { t.isInInbox = true, t.dueDate = DayDate{2024, 5, 28}; }));
        put(with("opt", [](TaskItem& t) {
            t.isInInbox = true,
            t.rare.edit().optionsJSON = QStringLiteral("{\"subtaskCompletion\":\"independent\"}");
        }));
        // A header row, the one kind of task here whose bar has no options button.
        put(with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }));
    }

    // Reads the stored task at the moment of the call. After a change to the store, call it again
    // for a bar that shows the change.
    EditorBar barOf(const char* id) {
        return EditorBar(actions, actions.tags(), actions.series(), stored(id));
    }

    static QStringList kinds(const EditorBar& bar) {
        QStringList names;
        for (const EditorBar::Button& button : bar.buttonList())
            names << EditorBar::kindName(button.kind);
        return names;
    }
};

TEST_F(EditorBarTest, DateTitlesFollowTheTask) {
    struct Case {
        const char* task;
        QString when;
        QString deadline;
    };
    // A start day wins over Someday: sd has just the flag and reads Someday, while sdd has both
    // and reads Jun 3. Without a date the title falls back to the fixed word.
    const std::vector<Case> cases{
        {"a", "When", "Deadline"},
        {"sd", "Someday", "Deadline"},
        {"sdd", "Jun 3", "Deadline"},
        // A start of today reads as the rows read it.
        {"now", "Today", "Deadline"},
        {"due", "When", "May 28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        const EditorBar bar = barOf(c.task);
        EXPECT_EQ(bar.whenTitle(), c.when);
        EXPECT_EQ(bar.deadlineTitle(), c.deadline);
    }
}

TEST_F(EditorBarTest, ButtonsLabelsAndTheOptionsSymbol) {
    // This task's When title is Jun 3, so a label that wrongly followed the title would show up
    // here.
    const EditorBar plain = barOf("sdd");
    EXPECT_EQ(kinds(plain), (QStringList{"when", "deadline", "tags", "recurrence", "options"}));
    const std::vector<EditorBar::Button> buttons = plain.buttonList();
    QStringList labels;
    QStringList identifiers;
    QStringList fields;
    for (const EditorBar::Button& button : buttons)
        labels << button.label, identifiers << button.identifier, fields << button.field;
    // The label stays the fixed word when the title shows a day.
    EXPECT_EQ(labels, (QStringList{"When", "Deadline", "Tags", "Repeat", "Options"}));
    EXPECT_EQ(identifiers, (QStringList{"editor-when", "editor-deadline", "editor-tags", "editor-repeat",
                                        "editor-options"}));
    EXPECT_EQ(fields, (QStringList{"when", "deadline", "tags", "recurrence", "options"}));
    EXPECT_EQ(buttons.back().symbol, "circle");
    // A task with options of its own gets the dotted circle, so the difference can be seen without
    // opening the popover.
    EXPECT_EQ(barOf("opt").buttonList().back().symbol, "circle.dotted");
    EXPECT_EQ(kinds(barOf("hd")), (QStringList{"when", "deadline", "tags", "recurrence"}));
}

TEST_F(EditorBarTest, TheRepeatTitleIsTheSeriesSummary) {
    EXPECT_EQ(barOf("a").repeatTitle(), "Repeat");
    RecurrenceRule rule;
    rule.repeatMode = RecurrenceRule::RepeatMode::schedule;
    rule.rruleString = QStringLiteral("FREQ=DAILY");
    rule.dtstart = DayDate{2024, 6, 1};
    ASSERT_TRUE(actions.series().setRepeat(ID<TaskItem>("a"), rule));
    // The series is written through the database, so the task gets its template id a little later.
    // Reading the title earlier could still give Repeat.
    ASSERT_TRUE(waitUntil([&] { return stored("a").rare->templateId.has_value(); }));
    // The repeat editor's own sentence for the task's form, on the occurrence and on its template.
    EXPECT_EQ(barOf("a").repeatTitle(), "Daily");
    EXPECT_EQ(
        barOf("a").repeatTitle(),
        RepeatEditorHost::repeatSummary(actions, actions.series(), ID<TaskItem>("a"), actions.calendar()));
    // Kept so that the end of the test can show that stopping the series leaves the same template
    // in place.
    const ID<TaskItem> templateId = *stored("a").rare->templateId;
    EXPECT_EQ(EditorBar(actions, actions.tags(), actions.series(), *store.seriesTemplate(stored("a")))
                  .repeatTitle(),
              "Daily");
    // A stopped series no longer repeats for its occurrence: the button says Repeat again.
    ASSERT_TRUE(actions.series().stopRepeating(ID<TaskItem>("a")));
    // Waits for the stop mark on the template. The template and its recurrence are optional, so
    // both are tested before they are read.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<TaskItem> series = store.seriesTemplate(stored("a"));
        return series && series->rare->recurrence && series->rare->recurrence->stoppedAt.has_value();
    }));
    EXPECT_EQ(barOf("a").repeatTitle(), "Repeat");
    EXPECT_EQ(templateId, store.seriesTemplate(stored("a"))->id);
}

TEST_F(EditorBarTest, AButtonMakesItsPopoverTheWindowsOnlyOne) {
    // Needed before the bar is asked what it presents, since a popover on a task that is not
    // expanded does not count as shown.
    navigation.expanded = ID<TaskItem>("ed");
    EditorBar bar(actions, actions.tags(), actions.series(), stored("ed"));
    bar.open(QStringLiteral("when"));
    // The whole popover is compared, so the fields left at their defaults here must be at their
    // defaults in the real one too.
    EditorPopover expected;
    expected.kind = Kind::when;
    expected.anchorTaskId = ID<TaskItem>("ed");
    expected.targetIds = {ID<TaskItem>("ed")};
    EXPECT_EQ(navigation.presentationStore.activePopover(), expected);
    EXPECT_EQ(bar.presentedKind(), "when");
    bar.open(Kind::deadline);
    // Opening a second popover replaces the first with no dismiss in between.
    EXPECT_EQ(navigation.presentationStore.activePopover()->kind, Kind::deadline);
    EXPECT_FALSE(bar.presented(Kind::when));
    EXPECT_TRUE(bar.presented(Kind::deadline));
    bar.dismiss();
    EXPECT_EQ(navigation.presentationStore.activePopover(), std::nullopt);
    EXPECT_EQ(bar.presentedKind(), QString());
}

TEST_F(EditorBarTest, ASurfaceShowsOnlyForTheExpandedTasksPopover) {
    EditorBar bar(actions, actions.tags(), actions.series(), stored("ed"));
    EditorPopover popover;
    popover.kind = Kind::tags;
    popover.anchorTaskId = ID<TaskItem>("ed");
    // Two targets but one anchor: the anchor decides which bar shows the popover, and the targets
    // decide which tasks it edits.
    popover.targetIds = {ID<TaskItem>("a"), ID<TaskItem>("ed")};
    popover.anchor = EditorPopover::Anchor::gutterButton;
    navigation.presentationStore.setActivePopover(popover);
    // Not the expanded task: hidden, and the window's popover is left alone.
    EXPECT_FALSE(bar.presented(Kind::tags));
    navigation.expanded = ID<TaskItem>("ed");
    // The bar is told by hand that the presentation changed, and it then brings what it shows, the
    // tag picker included, up to date.
    bar.presentationChanged();
    EXPECT_TRUE(bar.presented(Kind::tags));
    // A tags popover opened elsewhere for several tasks edits all of them from here.
    ASSERT_NE(bar.tagPicker(), nullptr);
    EXPECT_EQ(bar.tagPicker()->targets().size(), 2u);
    // The task ed is still among the targets, so hiding the popover here shows that being a target
    // is not enough.
    popover.anchorTaskId = ID<TaskItem>("a");
    navigation.presentationStore.setActivePopover(popover);
    bar.presentationChanged();
    EXPECT_FALSE(bar.presented(Kind::tags));
    // The picker goes away with the surface, so callers must check for null before using it.
    EXPECT_EQ(bar.tagPicker(), nullptr);
    EXPECT_TRUE(navigation.presentationStore.activePopover().has_value());
}

} // namespace
} // namespace vorlenk::test
