/*
 * Pins down what task, header and project rows say, and some of their sizes, by turning plain
 * inputs into content values and comparing fields. The tests mainly run tables of cases through
 * static functions such as make; SCOPED_TRACE puts the case into a failure message, and the
 * non-fatal EXPECT checks let the remaining cases run. Task cases start from one shared set of
 * inputs and one fixed day, so a case spells out just what differs. The reading font is shared
 * global state: the header test that changes it has to put it back before other tests measure a
 * header.
 */
#include "VorlenkUI/TaskRow/TaskRowContent.h"

#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/TaskRow/HeaderRowContent.h"
#include "VorlenkUI/TaskRow/ProjectRowContent.h"
#include "VorlenkUI/TaskRow/TaskRowMetrics.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A fixed day instead of the clock keeps the date cases stable: 2 June is the first day that
// counts as later, 31 May is already past, and 2024 is the year a project's start date may leave
// out.
const DayDate today{2024, 6, 1};

// The edit runs last, so a case can overwrite the default title or day as well as add to them. It
// has to hold a callable, since calling an empty std::function throws. The result is returned by
// value, so no case sees another's changes.
TaskRowContent::Inputs inputs(const std::function<void(TaskRowContent::Inputs&)>& edit) {
    TaskRowContent::Inputs in;
    in.task.title = QStringLiteral("Buy milk");
    in.today = today;
    edit(in);
    return in;
}

// Grey text has two independent causes, an empty title and a completed task, while the
// strike-through follows completion alone.
TEST(TaskRowContentTest, TheTitleShowsItsStateAndAPlaceholderWhenEmpty) {
    struct Case {
        const char* name;
        TaskRowContent::Inputs in;
        const char* title;
        bool secondary, struck, medium;
    };
    // Emptiness is tested without trimming: two blanks stay the title and are not greyed, whereas
    // a cleared title becomes "New Task". An empty task that is done gets the placeholder struck
    // through too. The medium weight comes from having subtask progress at all, here 1 of 2, not
    // from how much is done.
    const Case cases[] = {
        {"plain", inputs([](auto&) {}), "Buy milk", false, false, false},
        {"empty", inputs([](auto& in) { in.task.title.clear(); }), "New Task", true, false, false},
        {"empty and done", inputs([](auto& in) { in.task.title.clear(), in.task.isCompleted = true; }),
         "New Task", true, true, false},
        {"blanks are a title", inputs([](auto& in) { in.task.title = QStringLiteral("  "); }), "  ", false,
         false, false},
        {"done", inputs([](auto& in) { in.task.isCompleted = true; }), "Buy milk", true, true, false},
        {"with subtasks", inputs([](auto& in) { in.subtaskProgress = std::pair<qint64, qint64>(1, 2); }),
         "Buy milk", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskRowContent content = TaskRowContent::make(c.in);
        EXPECT_EQ(content.title, QString::fromUtf8(c.title));
        EXPECT_EQ(content.titleSecondary, c.secondary);
        EXPECT_EQ(content.struck, c.struck);
        EXPECT_EQ(content.titleMedium, c.medium);
    }
}

// The pair holds the done count first and the total second, so (2, 5) reads "2/5" and "2 of 5
// subtasks done".
TEST(TaskRowContentTest, TheSubtaskBadgeAndItsFoldFollowTheProgressAndTheFoldState) {
    struct Case {
        const char* name;
        // Two optionals are set apart here: no progress means there is no badge, while no fold
        // state means a badge without a chevron.
        std::optional<std::pair<qint64, qint64>> progress;
        std::optional<bool> collapsed;
        std::optional<QString> text, label, chevron;
        bool chevronCollapsed;
    };
    // The first case passes a fold state of true without progress, and still neither a chevron
    // label nor the collapsed flag comes out: the fold counts only where there are subtasks. The
    // chevron's label names what a press would do, not the present state, so a folded row says
    // "Expand subtasks".
    const Case cases[] = {
        {"no subtasks", std::nullopt, true, std::nullopt, std::nullopt, std::nullopt, false},
        {"no fold control", std::pair<qint64, qint64>(0, 3), std::nullopt, QStringLiteral("0/3"),
         QStringLiteral("0 of 3 subtasks done"), std::nullopt, false},
        {"folded", std::pair<qint64, qint64>(2, 5), true, QStringLiteral("2/5"),
         QStringLiteral("2 of 5 subtasks done"), QStringLiteral("Expand subtasks"), true},
        {"unfolded", std::pair<qint64, qint64>(5, 5), false, QStringLiteral("5/5"),
         QStringLiteral("5 of 5 subtasks done"), QStringLiteral("Collapse subtasks"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Capturing the case by reference is fine because inputs calls the edit before it returns
        // and keeps no copy of it.
        const TaskRowContent content = TaskRowContent::make(inputs([&](auto& in) {
            in.subtaskProgress = c.progress;
            in.isCollapsed = c.collapsed;
        }));
        EXPECT_EQ(content.subtaskText, c.text);
        EXPECT_EQ(content.subtaskLabel, c.label);
        EXPECT_EQ(content.chevronLabel, c.chevron);
        EXPECT_EQ(content.chevronCollapsed, c.chevronCollapsed);
    }
}

// The comparison is strict, so a task that starts today is not deferred.
TEST(TaskRowContentTest, OnlyAStartAfterTodayShowsTheDeferBadgeOutsideAccessibilitySizes) {
    struct Case {
        const char* name;
        std::optional<DayDate> start;
        bool accessibility;
        std::optional<DayDate> deferred;
    };
    // New Year's Day 2025 has a smaller month and day than 1 June 2024, so this case fails if the
    // year is not compared first. In the last case the date is tomorrow, which leaves the text
    // size as the sole reason for the missing badge.
    const Case cases[] = {
        {"tomorrow", DayDate{2024, 6, 2}, false, DayDate{2024, 6, 2}},
        {"next year", DayDate{2025, 1, 1}, false, DayDate{2025, 1, 1}},
        {"today", today, false, std::nullopt},
        {"past", DayDate{2024, 5, 31}, false, std::nullopt},
        {"none", std::nullopt, false, std::nullopt},
        {"accessibility size", DayDate{2024, 6, 2}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskRowContent content = TaskRowContent::make(inputs([&](auto& in) {
            in.task.startDate = c.start;
            in.accessibilitySize = c.accessibility;
        }));
        EXPECT_EQ(content.deferredStart, c.deferred);
    }
}

// Accessibility size is decided before the configured layout, so both settings of TaskRowLayout
// end in the same accessibility layout.
TEST(TaskRowContentTest, TheLayoutDecidesWhatSitsOnTheTitleLine) {
    struct Case {
        const char* name;
        TaskRowLayout layout;
        bool accessibility;
        TaskRowContent::Layout expected;
        bool notesOnLine, tagsOnLine;
    };
    const Case cases[] = {
        {"one line", TaskRowLayout::singleLine, false, TaskRowContent::Layout::singleLine, true, true},
        {"two lines", TaskRowLayout::twoLine, false, TaskRowContent::Layout::twoLine, false, false},
        {"accessibility wins", TaskRowLayout::twoLine, true, TaskRowContent::Layout::accessibility, false,
         false},
        {"accessibility", TaskRowLayout::singleLine, true, TaskRowContent::Layout::accessibility, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskRowContent content = TaskRowContent::make(inputs([&](auto& in) {
            in.layout = c.layout;
            in.accessibilitySize = c.accessibility;
            // Notes and two tags are present in every case, so a false flag can come only from the
            // layout and not from there being nothing to show.
            in.task.notes = QStringLiteral("call first");
            in.tagCount = 2;
        }));
        EXPECT_EQ(content.layout, c.expected);
        EXPECT_EQ(content.notesOnTitleLine, c.notesOnLine);
        EXPECT_EQ(content.tagsOnTitleLine, c.tagsOnLine);
    }
    // The other half of the condition: with null notes, or with no tag count set, the title line
    // claims no place for them.
    EXPECT_FALSE(TaskRowContent::make(inputs([](auto& in) { in.task.notes = QString(); })).notesOnTitleLine);
    EXPECT_FALSE(TaskRowContent::make(inputs([](auto&) {})).tagsOnTitleLine);
}

// The reveal state has three values. Unset means the notes cannot be toggled from the row, so the
// label just states that they exist; false and true make it name the action, and only revealed
// notes take the accent.
TEST(TaskRowContentTest, TheNotesBadgeAndTheAwayChipSayWhatTheyShow) {
    struct Case {
        const char* name;
        std::optional<bool> revealed;
        const char* label;
        bool accent;
    };
    const Case cases[] = {
        {"no reveal", std::nullopt, "Has notes", false},
        {"hidden", false, "Show notes", false},
        {"shown", true, "Hide notes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskRowContent content =
            TaskRowContent::make(inputs([&](auto& in) { in.notesRevealed = c.revealed; }));
        EXPECT_EQ(content.notesLabel, QString::fromUtf8(c.label));
        EXPECT_EQ(content.notesAccent, c.accent);
    }
    // The list's name becomes the chip's text, and the context passes through unchanged, including
    // the non-ASCII separator between its two names.
    const TaskRowContent away = TaskRowContent::make(inputs([](auto& in) {
        in.awayList = GtdList::someday;
        in.context = QStringLiteral("Home \u203A Garden");
    }));
    EXPECT_EQ(away.awayText, QStringLiteral("Someday"));
    EXPECT_EQ(away.context, QStringLiteral("Home \u203A Garden"));
}

// The first three numbers are spacing, vertical padding and ring diameter. Header and project rows
// are checked against matching densities, and the placement tests build their coordinates on the
// same values.
TEST(TaskRowContentTest, MetricsFollowTheRowDensity) {
    EXPECT_EQ(TaskRowMetrics::of(RowDensity::compact), (TaskRowMetrics{8, 2, 18, 13, 10}));
    EXPECT_EQ(TaskRowMetrics::of(RowDensity::normal), (TaskRowMetrics{10, 5, 20, 14, 11}));
    // Both expectations below tell compact apart from everything else, so a density added to the
    // list would be held to the normal numbers until it gets its own.
    for (const RowDensity density : allRowDensities) {
        const TaskRowMetrics metrics = TaskRowMetrics::of(density);
        // One subtask indent is ring + spacing; an unmeasured row is ring + padding + 8.
        EXPECT_EQ(metrics.ringDiameter + metrics.spacing, density == RowDensity::compact ? 26 : 30);
        // The padding counts twice, above and below: compact gives 18 + 2 * 2 + 8 = 30 and normal
        // gives 20 + 2 * 5 + 8 = 38.
        EXPECT_EQ(metrics.ringDiameter + 2 * metrics.verticalPadding + 8,
                  density == RowDensity::compact ? 30 : 38);
    }
}

TEST(HeaderRowContentTest, AnEmptyTitleShowsThePlaceholderAndBlanksShowThemselves) {
    struct Case {
        const char* name;
        QString title;
        RowDensity density;
        HeaderRowContent expected;
    };
    // Whole values are compared, so the font face, which these rows leave out, has to be unset as
    // well. That holds only while the system reading font is current. As with task titles, blanks
    // are kept and are not taken for an empty title.
    const Case cases[] = {
        {"named", QStringLiteral("Errands"), RowDensity::normal, {QStringLiteral("Errands"), false, 13, 12}},
        {"empty", QString(), RowDensity::normal, {QStringLiteral("New Header"), true, 13, 12}},
        {"blanks", QStringLiteral("   "), RowDensity::compact, {QStringLiteral("   "), false, 12, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskItem header;
        header.title = c.title;
        EXPECT_EQ(HeaderRowContent::make(header, c.density), c.expected);
    }
}

// The size is rounded to a whole number after scaling: 13 * 0.9 = 11.7 gives 12, and 12 * 0.9 =
// 10.8 gives 11. Cutting off the fraction would give 11 and 10 instead.
TEST(HeaderRowContentTest, UnderOpenDyslexicTheTitleTakesItsBoldFaceAtNineTenths) {
    struct Case {
        RowDensity density;
        ReadingFont font;
        double size;
        std::optional<QString> face;
    };
    const Case cases[] = {
        {RowDensity::normal, ReadingFont::system, 13, std::nullopt},
        {RowDensity::compact, ReadingFont::system, 12, std::nullopt},
        {RowDensity::normal, ReadingFont::openDyslexic, 12, QStringLiteral("OpenDyslexic-Bold")},
        {RowDensity::compact, ReadingFont::openDyslexic, 11, QStringLiteral("OpenDyslexic-Bold")},
    };
    TaskItem header;
    header.title = QStringLiteral("Errands");
    for (const Case& c : cases) {
        // The font is not a parameter of make, which reads the current setting, so it has to be
        // set before the content is built.
        setCurrentReadingFont(c.font);
        const HeaderRowContent content = HeaderRowContent::make(header, c.density);
        EXPECT_EQ(content.fontSize, c.size);
        EXPECT_EQ(content.fontFace, c.face);
    }
    // The setting outlives this test. Left at OpenDyslexic, it would change the sizes and face
    // that other header checks expect when they run later in the same process.
    setCurrentReadingFont(ReadingFont::system);
}

TEST(ProjectRowContentTest, TheRingNeverDividesByZeroAndTheStartDateShowsItsYearOnlyWhenOther) {
    // Time zone and locale are given explicitly so that texts such as "Jun 3" do not depend on the
    // machine running the test.
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* name;
        ProjectTaskTally tally;
        bool completed;
        std::optional<DayDate> start;
        double completion;
        std::optional<QString> startText;
    };
    // Completion is the done count over the total: 2 of 4 gives 0.5, and an empty tally gives 0
    // instead of a division by zero. A completed project with 1 of 4 tasks done stays at 0.25, so
    // the flag does not fill the ring. The year appears for earlier and later years alike, and is
    // left out only for 2024.
    const Case cases[] = {
        {"no tasks", {0, 0, 0}, false, std::nullopt, 0, std::nullopt},
        {"half done", {4, 2, 0}, false, DayDate{2024, 6, 3}, 0.5, QStringLiteral("Jun 3")},
        {"completed project", {4, 1, 0}, true, DayDate{2023, 12, 24}, 0.25, QStringLiteral("Dec 24, 2023")},
        {"later year", {1, 1, 0}, false, DayDate{2025, 2, 1}, 1, QStringLiteral("Feb 1, 2025")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project;
        // The content carries the name whole; cutting it to one line is left to whoever draws the
        // row.
        project.name = QStringLiteral("A very long project name that the row cuts to one line");
        project.isCompleted = c.completed;
        project.startDate = c.start;
        const ProjectRowContent content =
            ProjectRowContent::make(project, c.tally, today, calendar, RowDensity::compact, english);
        EXPECT_EQ(content.name, project.name);
        EXPECT_DOUBLE_EQ(content.completion, c.completion);
        EXPECT_EQ(content.isCompleted, c.completed);
        EXPECT_EQ(content.startText, c.startText);
        EXPECT_EQ(content.ringSize, 18);
        EXPECT_EQ(content.spacing, 8);
        EXPECT_EQ(content.verticalPadding, 2);
    }
}

// Tags outrank badges when a context is present: context with tags is contextThenChips whether or
// not there are badges, while hasBadges still reports them. Without a context, tags or badges
// alone both give plain chips.
TEST(TaskRowContentTest, TheTwoLineLayoutPutsContextChipsAndBadgesOnTheSecondLine) {
    using Line = TaskRowContent::SecondLine;
    struct Case {
        const char* name;
        std::function<void(TaskRowContent::Inputs&)> edit;
        Line line;
        bool hasBadges;
        double padding;
    };
    const auto context = [](TaskRowContent::Inputs& in) { in.context = QStringLiteral("Garden"); };
    const Case cases[] = {
        {"nothing for the second line", [](auto&) {}, Line::none, false, 0},
        {"a start date alone stays on the title line",
         [](auto& in) {
             // This date is after today, so it yields the defer badge on the title line. It must
             // not count as a badge here, or the row would grow a second line with nothing in it.
             in.task.startDate = DayDate{2024, 6, 9};
         },
         Line::none, false, 0},
        {"context alone", context, Line::context, false, 6},
        {"context and a due date",
         [&](auto& in) {
             context(in), in.task.dueDate = DayDate{2024, 6, 3};
         },
         Line::contextWithBadges, true, 6},
        {"context and notes", [&](auto& in) { context(in), in.task.notes = QStringLiteral(" "); },
         Line::contextWithBadges, true, 6},
        {"context and a repeat chip", [&](auto& in) { context(in), in.hasRepeatChip = true; },
         Line::contextWithBadges, true, 6},
        {"context and attachments", [&](auto& in) { context(in), in.hasAttachments = true; },
         Line::contextWithBadges, true, 6},
        {"context, tags and badges",
         [&](auto& in) {
             context(in), in.tagCount = 1, in.task.dueDate = DayDate{2024, 6, 3};
         },
         Line::contextThenChips, true, 6},
        {"context and tags", [&](auto& in) { context(in), in.tagCount = 2; }, Line::contextThenChips, false,
         6},
        {"tags alone", [](auto& in) { in.tagCount = 1; }, Line::chips, false, 6},
        {"badges alone", [](auto& in) { in.hasAttachments = true; }, Line::chips, true, 6},
        {"empty notes are no badge", [](auto& in) { in.task.notes = QString(); }, Line::none, false, 0},
        {"a taller base row trims the padding",
         [](auto& in) {
             // Half of what the first height has over the second comes off the usual 6 points: (48
             // - 44) / 2 = 2 leaves 4.
             in.tagCount = 1, in.rhythm = RowRhythm{48, 44};
         },
         Line::chips, false, 4},
        {"a much taller base row leaves none",
         [](auto& in) {
             // Here half the difference is (56 - 44) / 2 = 6, which uses up the padding exactly.
             in.tagCount = 1, in.rhythm = RowRhythm{56, 44};
         },
         Line::chips, false, 0},
        {"a shorter base row keeps the full padding",
         [](auto& in) {
             // A negative difference adds nothing: 40 against 44 stays at 6 and does not become 8.
             in.tagCount = 1, in.rhythm = RowRhythm{40, 44};
         },
         Line::chips, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskRowContent content = TaskRowContent::make(inputs([&](auto& in) {
            in.layout = TaskRowLayout::twoLine;
            c.edit(in);
        }));
        EXPECT_EQ(content.layout, TaskRowContent::Layout::twoLine);
        // The raw name is streamed so that a failure shows which kind of line came out in readable
        // form.
        EXPECT_EQ(content.secondLine, c.line) << TaskRowContent::toRaw(content.secondLine).toStdString();
        EXPECT_EQ(content.hasBadges, c.hasBadges);
        EXPECT_DOUBLE_EQ(content.blockPadding, c.padding);
        // Even the cases that have tags or notes must keep them off the title line, or they would
        // show twice.
        EXPECT_FALSE(content.tagsOnTitleLine);
        EXPECT_FALSE(content.notesOnTitleLine);
    }
}

// Every case has a later start date and notes, so the flags differ by layout alone. Only the
// two-line layout lets the badge group reveal the notes; with large text the group shows them
// without that control.
TEST(TaskRowContentTest, EachLayoutTellsTheBadgeGroupWhatItShows) {
    struct Case {
        const char* name;
        TaskRowLayout layout;
        bool accessibility;
        bool showsDefer, showsNotes, revealsNotes;
        double padding;
        TaskRowContent::SecondLine line;
    };
    const Case cases[] = {
        // One line: the start date and the notes sit on the title line instead.
        {"one line", TaskRowLayout::singleLine, false, false, false, false, 0,
         TaskRowContent::SecondLine::none},
        {"two lines", TaskRowLayout::twoLine, false, false, true, true, 6, TaskRowContent::SecondLine::chips},
        // Large text: no defer badge before the title, so the group shows the start date.
        {"large text", TaskRowLayout::singleLine, true, true, true, false, 6,
         TaskRowContent::SecondLine::none},
        {"large text over two lines", TaskRowLayout::twoLine, true, true, true, false, 6,
         TaskRowContent::SecondLine::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskRowContent content = TaskRowContent::make(inputs([&](auto& in) {
            in.layout = c.layout;
            in.accessibilitySize = c.accessibility;
            in.task.startDate = DayDate{2024, 6, 5};
            in.task.notes = QStringLiteral("call first");
        }));
        EXPECT_EQ(content.badgesShowDefer, c.showsDefer);
        EXPECT_EQ(content.badgesShowNotes, c.showsNotes);
        EXPECT_EQ(content.badgesRevealNotes, c.revealsNotes);
        EXPECT_DOUBLE_EQ(content.blockPadding, c.padding);
        EXPECT_EQ(content.secondLine, c.line);
        // Together with badgesShowDefer this keeps the start date in one place per row: either the
        // title line has the defer badge or the group shows the date, never both. The one-line and
        // two-line cases use the former.
        EXPECT_EQ(content.deferredStart.has_value(), !c.accessibility);
    }
}

// The limit is inclusive: 100 + 20 + 60 = 180 fits in 180 but not in 179.5. The 20 points are
// charged even when the badges have no width, so a context of 100 needs 120, and a width of zero
// fits nothing.
TEST(TaskRowContentTest, TheContextKeepsTheBadgesBesideItOnlyWhileBothFit) {
    struct Case {
        double available, context, badges;
        bool fits;
    };
    // 20 points of spacing and spacer lie between the two.
    const Case cases[] = {
        {300, 100, 60, true}, {180, 100, 60, true}, {179.5, 100, 60, false},
        {100, 100, 0, false}, {120, 100, 0, true},  {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available << " " << c.context << " " << c.badges);
        EXPECT_EQ(TaskRowContent::contextFitsBesideBadges(c.available, c.context, c.badges), c.fits);
    }
}

} // namespace
} // namespace vorlenk::test
