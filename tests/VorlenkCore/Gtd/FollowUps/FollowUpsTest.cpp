/*
 * Tests how a follow-up task is made from a completed one. expand() fills the tokens of a
 * template, dayText() writes a day for a locale, build() assembles the new task from both the
 * action and the source, and isUnmodified() tells whether such a task still looks as it was made.
 * A fixed calendar, a fixed instant and one shared source keep the expected texts stable.
 */
#include "VorlenkCore/Gtd/FollowUps/FollowUps.h"

#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Berlin is ahead of UTC, so an instant late in the evening UTC already belongs to the next day
// here. The tests rely on that to tell a calendar day from a UTC day.
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const QDateTime now(QDate(2024, 3, 5), QTime(9, 0), QTimeZone::utc());

// The area has an identifier but no name, and there are no notes. That makes {area} and {notes}
// expand to nothing, which the tests for tidying and for the title fallback depend on.
FollowUps::Source source() {
    FollowUps::Source s;
    s.id = ID<TaskItem>("done-1");
    s.title = QStringLiteral("Write report");
    s.projectId = ID<Project>("p1");
    s.areaId = ID<Area>("a1");
    s.tagIds = {ID<Tag>("t1")};
    s.dueDate = DayDate{2024, 3, 7};
    s.projectName = QStringLiteral("Launch");
    return s;
}

struct ExpandCase {
    const char* name;
    QString templateText;
    QString expected;
};

// The case name becomes part of the test name, so it must be unique in the list and hold letters,
// digits or underscores.
class FollowUpsExpand : public testing::TestWithParam<ExpandCase> {};

TEST_P(FollowUpsExpand, ReplacesTokensAndTidies) {
    EXPECT_EQ(FollowUps::expand(GetParam().templateText, source(), now, berlin, now), GetParam().expected);
}

// Tokens match by exact case and need their closing brace; anything else stays as typed. An empty
// value leaves two spaces in "Ask {notes} now", which shrink to one. Spaces at the ends of a line
// go, but line breaks and the tab before c remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowUpsExpand,
    testing::Values(
        ExpandCase{"title", QStringLiteral("{title}"), QStringLiteral("Write report")},
        ExpandCase{"wrongCase", QStringLiteral("{Title} {titles} {} {open"),
                   QStringLiteral("{Title} {titles} {} {open")},
        ExpandCase{"emptyNotesCollapse", QStringLiteral("Ask {notes} now"), QStringLiteral("Ask now")},
        ExpandCase{"projectAndArea", QStringLiteral("[{project}|{area}]"), QStringLiteral("[Launch|]")},
        ExpandCase{"due", QStringLiteral("due {due}"), QStringLiteral("due Mar 7")},
        ExpandCase{"completed", QStringLiteral("{completedDate}"), QStringLiteral("Mar 5")},
        ExpandCase{"lines", QStringLiteral("  a  \n   b\n\tc"), QStringLiteral("a\nb\n\tc")},
        ExpandCase{"valueNotRescanned", QStringLiteral("{project}"), QStringLiteral("Launch")}),
    [](const auto& info) { return std::string(info.param.name); });

// The locale's own form of day and abbreviated month, with the year only when it is not this year.
TEST(FollowUpsTest, DayTextInTheLocalesOwnFormAddsOtherYears) {
    // The year is compared with that of now, 2024, so days in 2025 carry it. The order of parts,
    // the dots and the length of the month name follow the locale, which is why März stays whole
    // while Jan. is shortened.
    const struct {
        QLocale locale;
        DayDate day;
        const char* expected;
    } cases[]{
        {QLocale(QLocale::English, QLocale::UnitedStates), {2024, 3, 7}, "Mar 7"},
        {QLocale(QLocale::English, QLocale::UnitedStates), {2025, 1, 2}, "Jan 2, 2025"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), {2024, 3, 7}, "7 Mar"},
        {QLocale(QLocale::German, QLocale::Germany), {2024, 3, 7}, "7. März"},
        {QLocale(QLocale::German, QLocale::Germany), {2025, 1, 2}, "2. Jan. 2025"},
        {QLocale(QLocale::Japanese, QLocale::Japan), {2024, 3, 7}, "3月7日"},
        {QLocale(QLocale::Japanese, QLocale::Japan), {2025, 1, 2}, "2025年1月2日"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FollowUps::dayText(c.day, berlin, now, c.locale), QString::fromUtf8(c.expected))
            << c.locale.bcp47Name().toStdString() << ' ' << c.day.description().toStdString();
    // Without a locale, the user's current one.
    EXPECT_EQ(FollowUps::dayText(DayDate{2025, 1, 2}, berlin, now), QStringLiteral("Jan 2, 2025"));
}

TEST(FollowUpsTest, BuildFillsTheTabulatedFields) {
    CreateTaskAction action;
    action.gtd = FollowUpGtd::today;
    action.inheritArea = false;
    action.flagged = true;
    // An offset of 0 still sets a due date, the day of completion itself; it must not be taken for
    // a missing offset.
    action.dueOffsetDays = 0;
    action.notes = QStringLiteral("   ");
    // Just after midnight in Berlin: the due day is the Berlin day.
    const QDateTime completedAt(QDate(2024, 3, 4), QTime(23, 30), QTimeZone::utc());
    // 23:30 UTC on 4 March is 00:30 on 5 March in Berlin, and the zero offset then gives 5 March.
    // The source's own due date of 7 March plays no part.
    const TaskItem task = FollowUps::build(action, source(), completedAt, berlin, now);
    EXPECT_EQ(task.title, QStringLiteral("Write report"));
    EXPECT_EQ(task.notes, std::nullopt);
    EXPECT_EQ(task.statusFlags(), GtdStatusFlags::only(GtdStatus::today));
    EXPECT_TRUE(task.isFlagged);
    EXPECT_EQ(task.dueDate, (DayDate{2024, 3, 5}));
    EXPECT_EQ(task.projectId, ID<Project>("p1"));
    EXPECT_EQ(task.areaId, ID<Area>("a1")); // inherited with the project
    EXPECT_EQ(task.tagIds, std::vector<ID<Tag>>{ID<Tag>("t1")});
    EXPECT_EQ(task.createdAt, completedAt);
    EXPECT_EQ(task.updatedAt, completedAt);
    EXPECT_EQ(task.id.rawValue, task.id.rawValue.toLower());
    // The origin ties the new task to the completed one and to the moment of completion. It is
    // read back through TaskOptions, so this also checks that what build() stores can be parsed.
    const auto origin = TaskOptions::of(task).origin();
    ASSERT_TRUE(origin);
    EXPECT_EQ(origin->taskId, ID<TaskItem>("done-1"));
    EXPECT_EQ(origin->at, completedAt);

    // With no project to bring the area along, inheritArea = false takes effect and the area stays
    // empty.
    FollowUps::Source noProject = source();
    noProject.projectId.reset();
    EXPECT_EQ(FollowUps::build(action, noProject, completedAt, berlin, now).areaId, std::nullopt);
}

TEST(FollowUpsTest, TitleFallsBackAndIsCutByCharacters) {
    CreateTaskAction action;
    action.title = QStringLiteral("{area}");
    EXPECT_EQ(FollowUps::build(action, source(), now, berlin, now).title, QStringLiteral("Write report"));

    action.title = QString(300, QLatin1Char('x'));
    EXPECT_EQ(FollowUps::build(action, source(), now, berlin, now).title.size(), 255);
    // Each thumbs-up takes two UTF-16 units. The limit counts it as one character, so 254 letters
    // and one emoji are kept, 256 units in all, and the cut never splits a surrogate pair.
    action.title = QString(254, QLatin1Char('x')) + QStringLiteral("👍👍");
    EXPECT_EQ(FollowUps::build(action, source(), now, berlin, now).title,
              QString(254, QLatin1Char('x')) + QStringLiteral("👍"));
    // As every title: no character keeps more than 32 units, even one a completed task was pulled with.
    action.title = QStringLiteral("{area}");
    FollowUps::Source piled = source();
    // The marks all combine with the final e into one character. It keeps 32 units, the e and 31
    // marks, so a limit on characters alone would let this title through at full length.
    piled.title = QStringLiteral("Pile") + QString(100000, QChar(0x0301));
    EXPECT_EQ(FollowUps::build(action, piled, now, berlin, now).title,
              QStringLiteral("Pile") + QString(31, QChar(0x0301)));
}

TEST(FollowUpsTest, UnmodifiedLooksAtTitleNotesAndStatusOnly) {
    const CreateTaskAction action;
    // The flag, the due date and the project may change without the task counting as edited. A
    // changed title or status does count.
    TaskItem made = FollowUps::build(action, source(), now, berlin, now);
    made.isFlagged = true;
    made.dueDate = DayDate{2030, 1, 1};
    made.projectId.reset();
    EXPECT_TRUE(FollowUps::isUnmodified(made, action, source(), now, berlin, now));
    made.title += QStringLiteral("!");
    EXPECT_FALSE(FollowUps::isUnmodified(made, action, source(), now, berlin, now));
    // Starts again from a fresh task, so that the status is the sole difference and the changed
    // title can't cause the result.
    made = FollowUps::build(action, source(), now, berlin, now);
    made.setStatusFlags(GtdStatusFlags::only(GtdStatus::anytime));
    EXPECT_FALSE(FollowUps::isUnmodified(made, action, source(), now, berlin, now));
}

} // namespace
