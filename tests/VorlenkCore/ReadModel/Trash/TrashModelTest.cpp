/*
 * Checks how trashed tasks and projects are sorted into time bands, how long they stay before a
 * purge, and how they become the rows of a trash page. Bands and retention are tested as plain
 * functions of a trash time and a given `now`, so no result hangs on the clock of the machine. The
 * row tests build records through one fixture, pass them to `TrashRows::rows`, and compare the ids
 * or whole rows that come back, order included. Records without a trash time run through all three
 * areas and are treated differently in each: as trashed now in the bands, as not expiring in
 * retention, and as last in the row order.
 */
#include "VorlenkCore/ReadModel/Trash/TrashBand.h"
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"
#include "VorlenkCore/ReadModel/Trash/TrashRows.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::WorkspaceFixture;

// In May this zone is two hours ahead of UTC, so a local day begins at 22:00 UTC on the day
// before. A band worked out on UTC days would give other answers in the cases near midnight.
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// A Sunday in Berlin with a calendar whose weeks begin on Sunday.
const Calendar berlinSundayFirst = Calendar::gregorian(QTimeZone("Europe/Berlin"), 1);

// Takes a Berlin wall clock time and gives the same instant in UTC, so the code under test has to
// bring it back to the calendar's zone to find its day. For example `local(2024, 5, 3, 0)` is
// 2024-05-02 22:00 UTC.
QDateTime local(int year, int month, int day, int hour = 12, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

TEST(TrashBandTest, RawValuesRoundTripAndRejectOthers) {
    for (TrashBand band : allTrashBands)
        EXPECT_EQ(trashBandFromRaw(toRaw(band)), band);
    // Spelled out because the round trip above would still pass if both directions changed their
    // text together. The raw text is in snake case, unlike the enumerators.
    EXPECT_EQ(toRaw(TrashBand::lastHour), QStringLiteral("last_hour"));
    EXPECT_EQ(toRaw(TrashBand::thisWeek), QStringLiteral("this_week"));
    // The enumerator's own spelling is not a raw value, and an empty text gives no band instead of
    // a default one.
    EXPECT_FALSE(trashBandFromRaw(u"lastHour"));
    EXPECT_FALSE(trashBandFromRaw(u""));
}

// One trash time seen from one `now`, with the full set of bands it belongs to.
struct BandCase {
    const char* name;
    QDateTime now;
    std::optional<QDateTime> trashedAt;
    // Bands left out here must refuse the time, since the test asks about each of `allTrashBands`.
    std::vector<TrashBand> inside;
};

TEST(TrashBandTest, MembershipFollowsTheCalendarOfNow) {
    // 2024-05-03 is a Friday; May began on a Wednesday. 2024-05-05 is a Sunday.
    const QDateTime friday = local(2024, 5, 3, 15);
    // The hour is open at its far end: 3,600 s ago is out, 3,599.9 s ago is in. The day is closed
    // at its start, so local midnight itself is still today. `older` means before this month, not
    // before this week, so 30 April seen from 3 May is in both `thisWeek` (from Monday 29 April)
    // and `older` (before 1 May).
    const std::vector<BandCase> cases{
        {"a minute ago",
         friday,
         friday.addSecs(-60),
         {TrashBand::lastHour, TrashBand::today, TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"no trash time counts as now",
         friday,
         std::nullopt,
         {TrashBand::lastHour, TrashBand::today, TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"in the future",
         friday,
         friday.addSecs(600),
         {TrashBand::lastHour, TrashBand::today, TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"exactly an hour ago",
         friday,
         friday.addSecs(-3600),
         {TrashBand::today, TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"just under an hour ago",
         friday,
         friday.addMSecs(-3599900),
         {TrashBand::lastHour, TrashBand::today, TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"local midnight today",
         friday,
         local(2024, 5, 3, 0),
         {TrashBand::today, TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"a minute before local midnight",
         friday,
         local(2024, 5, 2, 23, 59),
         {TrashBand::thisWeek, TrashBand::thisMonth, TrashBand::all}},
        {"Tuesday before the 1st: this week but older",
         local(2024, 5, 3, 9),
         local(2024, 4, 30, 9),
         {TrashBand::thisWeek, TrashBand::older, TrashBand::all}},
        {"Sunday: the week began on Monday",
         local(2024, 5, 5, 10),
         local(2024, 4, 29, 0, 30),
         {TrashBand::thisWeek, TrashBand::older, TrashBand::all}},
        {"Sunday: Saturday a week before is not this week",
         local(2024, 5, 5, 10),
         local(2024, 4, 28, 23),
         {TrashBand::older, TrashBand::all}},
    };
    for (const BandCase& c : cases) {
        for (TrashBand band : allTrashBands) {
            const bool expected = std::find(c.inside.begin(), c.inside.end(), band) != c.inside.end();
            // The Sunday-first calendar makes the Sunday cases tell: if its first weekday were
            // used, the week of 5 May would begin that same day and 29 April 00:30 would drop out
            // of `thisWeek`.
            EXPECT_EQ(TrashBands::contains(band, c.trashedAt, c.now, berlinSundayFirst), expected)
                << c.name << " / " << toRaw(band).toStdString();
        }
    }
}

TEST(TrashBandTest, ThisWeekBeginsOnMondayWhateverTheCalendarsFirstWeekday) {
    struct Case {
        QDateTime now;
        QDateTime trashedAt;
        bool thisWeek;
    };
    // Sunday 5 May 2024: the week began on Monday 29 April, not at Sunday's midnight.
    const std::vector<Case> cases{
        {local(2024, 5, 5, 10), local(2024, 5, 5, 0, 30), true},
        {local(2024, 5, 5, 10), local(2024, 5, 4, 23), true},
        {local(2024, 5, 5, 10), local(2024, 4, 28, 23), false},
        // Wednesday 8 May: the Sunday before belongs to last week.
        {local(2024, 5, 8, 10), local(2024, 5, 5, 1), false},
        {local(2024, 5, 8, 10), local(2024, 5, 6, 1), true},
    };
    // 1 is Sunday and 2 is Monday, and both must give the same answers. With weeks from Sunday,
    // Wednesday 8 May would wrongly take in Sunday 5 May 01:00, and Sunday 5 May would lose
    // Saturday 4 May.
    for (const int firstWeekday : {1, 2}) {
        const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"), firstWeekday);
        for (const Case& c : cases) {
            EXPECT_EQ(TrashBands::contains(TrashBand::thisWeek, c.trashedAt, c.now, calendar), c.thisWeek)
                << firstWeekday << " " << c.trashedAt.toString(Qt::ISODate).toStdString();
        }
    }
}

TEST(TrashBandTest, CountsEveryBandAndFiltersRowsInOrder) {
    const QDateTime now = local(2024, 5, 3, 15);
    const auto empty = TrashBands::counts({}, now, berlin);
    // With no rows there is still an entry for each of the six bands, holding zero, so a reader
    // can look up a band without checking that it is there.
    ASSERT_EQ(empty.size(), 6u);
    for (const auto& [band, count] : empty)
        EXPECT_EQ(count, 0) << toRaw(band).toStdString();

    // Ten seconds ago, no time (counted as now), and 30 April. The first two fall in the last hour
    // and this month; the third is in this week but older than the month. Bands overlap, so their
    // counts add up to more than the three records, while `thisMonth` and `older` split them 2 and
    // 1.
    const auto counts =
        TrashBands::counts({now.addSecs(-10), std::nullopt, local(2024, 4, 30, 9)}, now, berlin);
    EXPECT_EQ(counts.at(TrashBand::lastHour), 2);
    EXPECT_EQ(counts.at(TrashBand::thisWeek), 3);
    EXPECT_EQ(counts.at(TrashBand::thisMonth), 2);
    EXPECT_EQ(counts.at(TrashBand::older), 1);
    EXPECT_EQ(counts.at(TrashBand::all), 3);

    TaskItem recent = WorkspaceFixture::task("recent");
    recent.rare.set(&TaskRareFields::trashedAt, now.addSecs(-10));
    TaskItem old = WorkspaceFixture::task("old");
    old.rare.set(&TaskRareFields::trashedAt, local(2024, 1, 1));
    // The older row is put first on purpose: `filter` must keep the order it is given and not sort
    // by time.
    const std::vector<TrashRow> rows{TrashRow::task(old), TrashRow::task(recent)};
    EXPECT_EQ(TrashBands::filter(rows, TrashBand::all, now, berlin), rows);
    EXPECT_EQ(TrashBands::filter(rows, TrashBand::older, now, berlin), std::vector<TrashRow>{rows[0]});
    EXPECT_EQ(TrashBands::filter(rows, TrashBand::today, now, berlin), std::vector<TrashRow>{rows[1]});
}

TEST(TrashRetentionTest, ParsesTheAnnouncedDays) {
    const std::vector<std::pair<std::optional<QString>, std::optional<qint64>>> cases{
        {QStringLiteral(" 45 "), 45},
        {QStringLiteral("\t7\t"), 7},
        {QStringLiteral("+7"), 7},
        {QString::fromUtf8("\u00a030"), 30},
        {QStringLiteral("0"), std::nullopt},
        {QStringLiteral("-3"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("abc"), std::nullopt},
        {QStringLiteral("4 5"), std::nullopt},
        {QStringLiteral("4.5"), std::nullopt},
        {QStringLiteral("12d"), std::nullopt},
        {QStringLiteral("+"), std::nullopt},
        {QStringLiteral("\n5"), std::nullopt},
        {QStringLiteral("12345678901234567890"), std::nullopt},
        {QStringLiteral("9223372036854775807"), std::numeric_limits<qint64>::max()},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TrashRetention::parse(text), expected)
            << text.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(TrashRetentionTest, WindowExpiryAndDayCounts) {
    // A missing, zero or negative number of days falls back to 30, so a bad setting cannot make
    // the window empty and expire everything at once.
    EXPECT_EQ(TrashRetention::days(std::nullopt), 30);
    EXPECT_EQ(TrashRetention::days(0), 30);
    EXPECT_EQ(TrashRetention::days(-5), 30);
    EXPECT_EQ(TrashRetention::days(7), 7);

    const QDateTime now = WorkspaceFixture::at(2024, 5, 3);
    const QDateTime boundary = now.addSecs(-30 * 86400);
    EXPECT_EQ(TrashRetention::cutoff(30, now), boundary);
    // The cutoff itself counts as expired. One second later the record is kept, and the day count
    // shows 1 and not 0, so 0 days left goes together with being expired.
    EXPECT_TRUE(TrashRetention::isExpired(boundary, 30, now));
    EXPECT_EQ(TrashRetention::daysUntilPurge(boundary, 30, now), 0);
    EXPECT_EQ(TrashRetention::daysInTrash(boundary, now), 30);
    EXPECT_FALSE(TrashRetention::isExpired(boundary.addSecs(1), 30, now));
    EXPECT_EQ(TrashRetention::daysUntilPurge(boundary.addSecs(1), 30, now), 1);

    EXPECT_EQ(TrashRetention::daysUntilPurge(now, 30, now), 30);
    // Part days left are rounded up. After 86,399 s there are 2,505,601 s left, just over 29 days,
    // which gives 30; one second more leaves exactly 29.
    EXPECT_EQ(TrashRetention::daysUntilPurge(now.addSecs(-86399), 30, now), 30);
    EXPECT_EQ(TrashRetention::daysUntilPurge(now.addSecs(-86400), 30, now), 29);
    // Neither count goes below zero: a time in the future gives 0 days in trash, and a record 40
    // days old gives 0 days left, not -10.
    EXPECT_EQ(TrashRetention::daysInTrash(now.addSecs(3600), now), 0);
    EXPECT_EQ(TrashRetention::daysUntilPurge(now.addSecs(-40 * 86400), 30, now), 0);

    // Without a trash time there is nothing to measure from, so the record does not expire and
    // both counts are empty instead of 0, which would read as due now.
    EXPECT_FALSE(TrashRetention::isExpired(std::nullopt, 30, now));
    EXPECT_EQ(TrashRetention::daysInTrash(std::nullopt, now), std::nullopt);
    EXPECT_EQ(TrashRetention::daysUntilPurge(std::nullopt, 30, now), std::nullopt);
}

class TrashRowsTest : public ::testing::Test {
protected:
    // Fixed once per test, so times built from it can be compared exactly.
    const QDateTime now = WorkspaceFixture::at(2024, 5, 3);

    // Tasks share batch `b1` unless a test says otherwise, so a parent and child group by default.
    // `std::nullopt` sets no batch, while `QString()` sets one that is present but empty; the
    // tests need both.
    TaskItem trashed(const char* id, qint64 secondsAgo, std::optional<QString> batch = QStringLiteral("b1"),
                     const char* parent = nullptr) {
        TaskItem task = WorkspaceFixture::task(id);
        task.isTrashed = true;
        task.rare.set(&TaskRareFields::trashedAt, now.addSecs(-secondsAgo));
        task.rare.set(&TaskRareFields::trashedBatchId, std::move(batch));
        if (parent)
            task.parentId = ID<TaskItem>(parent);
        return task;
    }
    // Projects hold their trash time as a plain member, where tasks keep it among the rare fields.
    // No batch is set here.
    Project trashedProject(const char* id, qint64 secondsAgo) {
        Project project = WorkspaceFixture::project(id);
        project.isTrashed = true;
        project.trashedAt = now.addSecs(-secondsAgo);
        return project;
    }
    // Keeps the order of the rows, so comparing its result checks the sorting as well as which
    // rows are there.
    static std::vector<QString> ids(const std::vector<TrashRow>& rows) {
        std::vector<QString> result;
        for (const TrashRow& row : rows)
            result.push_back(row.id());
        return result;
    }
};

// Each row answers for its own record, whichever kind it holds; the answers outlive the call.
TEST_F(TrashRowsTest, ARowAnswersForItsRecord) {
    Project project = trashedProject("pr", 30);
    project.trashedBatchId = QStringLiteral("b9");
    const std::vector<TrashRow> rows{TrashRow::task(trashed("t", 10)),
                                     TrashRow::task(trashed("u", 20, std::nullopt)),
                                     TrashRow::project(project)};
    // The row id carries the kind as a prefix and the entity id does not, so a task and a project
    // with equal entity ids still have different row ids.
    struct Expected {
        QString id;
        QString entityId;
        QDateTime trashedAt;
        std::optional<QString> batch;
    };
    const std::vector<Expected> expected{{"task:t", "t", now.addSecs(-10), QStringLiteral("b1")},
                                         {"task:u", "u", now.addSecs(-20), std::nullopt},
                                         {"project:pr", "pr", now.addSecs(-30), QStringLiteral("b9")}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].id.toStdString());
        const std::optional<QString> batch = rows[i].trashedBatchId();
        EXPECT_EQ(rows[i].id(), expected[i].id);
        EXPECT_EQ(rows[i].entityId(), expected[i].entityId);
        EXPECT_EQ(rows[i].trashedAt(), expected[i].trashedAt);
        EXPECT_EQ(batch, expected[i].batch);
    }
}

TEST_F(TrashRowsTest, SubtasksOfTheSameBatchListUnderTheirParentNewestFirst) {
    const TaskItem parent = trashed("p", 100);
    const TaskItem older = trashed("c1", 100, QStringLiteral("b1"), "p");
    const TaskItem newer = trashed("c2", 50, QStringLiteral("b1"), "p");
    // One child comes before its parent in the input, so grouping cannot depend on having met the
    // parent first.
    const auto rows = TrashRows::rows({older, parent, newer}, {}, std::nullopt, now);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], TrashRow::task(parent, {newer, older}));
}

TEST_F(TrashRowsTest, SubtasksStandAloneWhenBatchesDifferOrParentIsMissing) {
    struct Case {
        const char* name;
        std::vector<TaskItem> tasks;
        std::vector<QString> rowIds;
    };
    TaskItem untrashedParent = WorkspaceFixture::task("p");
    // Two missing batches compare equal, as do two empty ones, yet neither may group a child under
    // its parent; only a real shared batch does. Ungrouped rows come newest first, so `c` at 50 s
    // stands before `p` at 100 s. In the grandchild case `c` is absent from the ids because it
    // sits under `p`, and `g` gets its own row.
    const std::vector<Case> cases{
        {"different batch",
         {trashed("p", 100), trashed("c", 50, QStringLiteral("b2"), "p")},
         {QStringLiteral("task:c"), QStringLiteral("task:p")}},
        {"empty batch on the parent",
         {trashed("p", 100, QString()), trashed("c", 50, QString(), "p")},
         {QStringLiteral("task:c"), QStringLiteral("task:p")}},
        {"no batch at all",
         {trashed("p", 100, std::nullopt), trashed("c", 50, std::nullopt, "p")},
         {QStringLiteral("task:c"), QStringLiteral("task:p")}},
        {"parent not given", {trashed("c", 50, QStringLiteral("b1"), "p")}, {QStringLiteral("task:c")}},
        {"parent not trashed",
         {untrashedParent, trashed("c", 50, QStringLiteral("b1"), "p")},
         {QStringLiteral("task:c")}},
        // A nested subtask has no row to sit under, so it keeps its own instead of vanishing.
        {"grandchild of the same batch",
         {trashed("p", 100), trashed("c", 90, QStringLiteral("b1"), "p"),
          trashed("g", 80, QStringLiteral("b1"), "c")},
         {QStringLiteral("task:g"), QStringLiteral("task:p")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(TrashRows::rows(c.tasks, {}, std::nullopt, now)), c.rowIds) << c.name;
}

TEST_F(TrashRowsTest, RetentionDropsExpiredRecordsOnlyWhenGiven) {
    // The helper sets a time, so it is cleared again afterwards to get a trashed task without one.
    TaskItem noTime = trashed("none", 0);
    noTime.rare.set(&TaskRareFields::trashedAt, std::nullopt);
    const std::vector<TaskItem> tasks{trashed("old", 31 * 86400), trashed("fresh", 10), noTime,
                                      WorkspaceFixture::task("live")};
    const std::vector<Project> projects{trashedProject("gone", 30 * 86400),
                                        trashedProject("kept", 29 * 86400)};
    // With 30 days, `old` at 31 days goes, and so does `gone` at exactly 30, as the cutoff counts
    // as expired. `kept` at 29 days stays, and `none` has no time to expire by and comes last.
    EXPECT_EQ(ids(TrashRows::rows(tasks, projects, 30, now)),
              (std::vector<QString>{QStringLiteral("task:fresh"), QStringLiteral("project:kept"),
                                    QStringLiteral("task:none")}));
    // Without a retention all five trashed records are listed. `live` is left out either way,
    // since it is not in the trash.
    EXPECT_EQ(TrashRows::rows(tasks, projects, std::nullopt, now).size(), 5u);
}

TEST_F(TrashRowsTest, EqualTimesOrderByTheRecordsOwnIds) {
    // "project:zz" would sort before "task:aa", but the ids without their kind decide.
    const auto rows = TrashRows::rows({trashed("aa", 10)}, {trashedProject("zz", 10)}, std::nullopt, now);
    EXPECT_EQ(ids(rows), (std::vector<QString>{QStringLiteral("task:aa"), QStringLiteral("project:zz")}));
    // A record with a time goes before one without, even though its id `b` sorts after `a`; ids
    // only settle equal times.
    EXPECT_TRUE(TrashRows::newestFirst(now, u"b", std::nullopt, u"a"));
    // A record does not go before its equal, which `std::sort` requires of its comparison.
    EXPECT_FALSE(TrashRows::newestFirst(now, u"a", now, u"a"));
}

TEST_F(TrashRowsTest, SelectionTakesOnlyWhatIsSelectedInPageOrder) {
    const TaskItem parent = trashed("p", 100);
    const TaskItem child = trashed("t", 90, QStringLiteral("b1"), "p");
    // Gives the rows `x`, `pr` and `p`, with `t` nested under `p` by their shared batch.
    const auto rows =
        TrashRows::rows({parent, child, trashed("x", 10)}, {trashedProject("pr", 50)}, std::nullopt, now);

    // A nested child can be selected without its parent, and the ids are split by kind into tasks
    // and projects.
    EXPECT_EQ(TrashRow::selection({QStringLiteral("task:t"), QStringLiteral("project:pr")}, rows),
              (EntitySelection{{ID<TaskItem>("t")}, {ID<Project>("pr")}}));
    // Selecting a parent does not take its child along.
    EXPECT_EQ(TrashRow::selection({QStringLiteral("task:p")}, rows),
              (EntitySelection{{ID<TaskItem>("p")}, {}}));
    // Ids that match no row are passed over, whether well formed or not, and leave an empty
    // selection.
    EXPECT_EQ(TrashRow::selection({QStringLiteral("task:unknown"), QStringLiteral("nonsense")}, rows),
              EntitySelection{});
    // The same task shown twice (as a row and as a child) is taken once.
    const std::vector<TrashRow> twice{TrashRow::task(parent, {child}), TrashRow::task(child)};
    EXPECT_EQ(TrashRow::selection({QStringLiteral("task:t")}, twice),
              (EntitySelection{{ID<TaskItem>("t")}, {}}));
}

} // namespace
} // namespace vorlenk
