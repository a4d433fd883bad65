/*
 * Checks the rules that shape the review sidebar without any store behind them: where a block of
 * rows opens and closes, what identifies a line, and how groups and dates are worded. The last
 * test covers the keyed list model, which compares new lines with old ones by id and reports the
 * difference as small model changes. These rules work together, since a line whose id stays the
 * same can be updated in place instead of being replaced.
 */
#include "VorlenkUI/LogbookReview/ReviewBlockPlace.h"
#include "VorlenkUI/LogbookReview/ReviewTexts.h"
#include "VorlenkUI/Model/KeyedRows.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

ReviewRowItem header(ReviewGroup group, qsizetype count) {
    return ReviewRowItem::header(group, count);
}
// Only the id is set; the other fields keep their defaults. Two rows made with the same id
// therefore differ at most in their group.
ReviewRowItem row(const char* id, ReviewGroup group) {
    Project project;
    project.id = ID<Project>(id);
    return ReviewRowItem::project(project, group);
}

TEST(ReviewBlockPlaceTest, HeadersOpenBlocksAndLastProjectsCloseThem) {
    using P = ReviewBlockPlace;
    // The three flags of a place say whether the line opens a block, closes one, and has a gap
    // above it. In the last case the second header is {true, false, true}: it opens a block and,
    // not being the first line, is set off from the one above. An empty list gives no places.
    const struct {
        const char* name;
        std::vector<ReviewRowItem> rows;
        std::vector<P> places;
    } cases[] = {
        {"empty", {}, {}},
        {"one group",
         {header(ReviewGroup::overdue, 3), row("a", ReviewGroup::overdue), row("b", ReviewGroup::overdue),
          row("c", ReviewGroup::overdue)},
         {{true, false, false}, {false, false, false}, {false, false, false}, {false, true, false}}},
        {"two groups of one",
         {header(ReviewGroup::overdue, 1), row("a", ReviewGroup::overdue), header(ReviewGroup::upcoming, 1),
          row("b", ReviewGroup::upcoming)},
         {{true, false, false}, {false, true, false}, {true, false, true}, {false, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(P::placements(c.rows), c.places);
    }
    // The header's tint is stronger than that of the projects, 0.16 against 0.06. The radius is 5
    // on the outer corners of a block and 0 where lines meet.
    const struct {
        P place;
        double top, bottom, tint;
    } looks[] = {
        {{true, false, false}, 5, 0, 0.16},
        {{false, true, false}, 0, 5, 0.06},
        {{false, false, false}, 0, 0, 0.06},
    };
    for (const auto& l : looks) {
        EXPECT_EQ(l.place.topRadius(), l.top);
        EXPECT_EQ(l.place.bottomRadius(), l.bottom);
        EXPECT_EQ(l.place.tintOpacity(), l.tint);
    }
    // Compact density takes 4 off both measures: the gap goes from 13 to 9 and the header from 32
    // to 28.
    EXPECT_EQ(P::gapHeight(RowDensity::normal), 13);
    EXPECT_EQ(P::gapHeight(RowDensity::compact), 9);
    EXPECT_EQ(P::headerHeight(RowDensity::normal), 32);
    EXPECT_EQ(P::headerHeight(RowDensity::compact), 28);
}

TEST(ReviewRowItemTest, AHeadersIdentityIsItsGroupAlone) {
    EXPECT_EQ(header(ReviewGroup::dueSoon, 1).id(), QStringLiteral("header-dueSoon"));
    // The id ignores the count while equality includes it. When a group grows from 1 to 4
    // projects, its header is the same line with new content, not a removal and an insertion.
    EXPECT_EQ(header(ReviewGroup::dueSoon, 4).id(), header(ReviewGroup::dueSoon, 1).id());
    EXPECT_NE(header(ReviewGroup::dueSoon, 4), header(ReviewGroup::dueSoon, 1));
    EXPECT_EQ(row("p-1", ReviewGroup::overdue).id(), QStringLiteral("p-1"));
    EXPECT_EQ(row("p-1", ReviewGroup::overdue).projectId(), ID<Project>("p-1"));
    EXPECT_EQ(header(ReviewGroup::overdue, 1).projectId(), std::nullopt);
    // A project line changes with its group and with any field of its project.
    EXPECT_NE(row("p-1", ReviewGroup::overdue), row("p-1", ReviewGroup::dueSoon));
}

TEST(ReviewTextsTest, GroupsAndDatesReadAsTheyShould) {
    const struct {
        ReviewGroup group;
        const char* title;
        QColor tint;
    } groups[] = {
        {ReviewGroup::neverReviewed, "Never Reviewed", QColor(0xAF, 0x52, 0xDE)},
        {ReviewGroup::overdue, "Overdue", QColor(0xFF, 0x3B, 0x30)},
        {ReviewGroup::dueSoon, "Due Soon", QColor(0xFF, 0x95, 0x00)},
        {ReviewGroup::thisWeek, "This Week", QColor(0x34, 0xC7, 0x59)},
        {ReviewGroup::upcoming, "Upcoming", QColor(0x00, 0x7A, 0xFF)},
    };
    for (const auto& g : groups) {
        EXPECT_EQ(ReviewTexts::title(g.group), QString::fromUtf8(g.title));
        EXPECT_EQ(ReviewTexts::tint(g.group), g.tint) << g.title;
    }
    using D = ReviewRelativeDate;
    // One day in either direction has a form of its own, so the plural wordings are never used
    // with a 1 here: DayAgo gives "1 day ago" and Tomorrow replaces "In 1 days".
    const struct {
        D date;
        const char* text;
    } dates[] = {
        {{D::InDays{5}}, "In 5 days"}, {{D::DaysAgo{3}}, "3 days ago"}, {{D::Today{}}, "Today"},
        {{D::Tomorrow{}}, "Tomorrow"}, {{D::DayAgo{}}, "1 day ago"},    {{D::Never{}}, "Never reviewed"},
    };
    for (const auto& d : dates)
        EXPECT_EQ(ReviewTexts::relative(d.date), QString::fromUtf8(d.text));
    // These count the days since the last review, where no value means there was none. 0 and 1 are
    // worded as today and yesterday, and 12 takes the general form.
    const struct {
        std::optional<qint64> days;
        const char* text;
    } last[] = {
        {std::nullopt, "Never reviewed"},
        {0, "Last reviewed today"},
        {1, "Last reviewed yesterday"},
        {12, "Last reviewed 12 days ago"},
    };
    for (const auto& l : last)
        EXPECT_EQ(ReviewTexts::lastReviewed(l.days), QString::fromUtf8(l.text));
}

// The lines of a list keep their identity: a change comes as removals (a run of neighbours at once),
// moves, insertions and single-line changes, never as a reset, and the model ends with exactly the wanted
// lines.
TEST(KeyedRowsTest, NewLinesArriveAsMovesInsertsAndRemovalsNeverAReset) {
    // Each line carries a single value, the version. Applying the same ids with another version
    // thus changes contents only, not the structure.
    const auto lines = [](const QStringList& ids, int version = 0) {
        std::vector<KeyedRows::Line> out;
        for (const QString& id : ids)
            out.push_back({id, {{QStringLiteral("v"), version}}});
        return out;
    };
    const struct {
        const char* name;
        QStringList from, to;
        // Removals and insertions are counted in signals, not in lines: emptying a and b is one
        // removal, and x and y arrive in one insertion. The number of moves is an upper limit.
        // Taking a below c may be done as one move down, or as two by lifting b and c over it.
        int removes, inserts, moves;
    } cases[] = {
        {"same", {"a", "b", "c"}, {"a", "b", "c"}, 0, 0, 0},
        {"one moved down", {"a", "b", "c", "d"}, {"b", "c", "a", "d"}, 0, 0, 2},
        {"one moved up", {"a", "b", "c", "d"}, {"d", "a", "b", "c"}, 0, 0, 1},
        {"insert and remove", {"a", "b", "c"}, {"x", "a", "c"}, 1, 1, 0},
        {"all new", {"a"}, {"x", "y"}, 1, 1, 0},
        {"emptied", {"a", "b"}, {}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedRows rows;
        // The result is kept in a variable so that it lives through both applies below.
        const auto contract = checkContract(&rows);
        rows.apply(lines(c.from));
        // The counters are attached after the first filling, so its insertions do not count
        // towards the expected numbers.
        SignalCount resets(&rows, &QAbstractItemModel::modelReset);
        SignalCount removes(&rows, &QAbstractItemModel::rowsRemoved);
        SignalCount inserts(&rows, &QAbstractItemModel::rowsInserted);
        SignalCount moves(&rows, &QAbstractItemModel::rowsMoved);
        rows.apply(lines(c.to));
        EXPECT_EQ(rows.ids(), c.to);
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(removes.count(), c.removes);
        EXPECT_EQ(inserts.count(), c.inserts);
        EXPECT_LE(moves.count(), c.moves);
    }
    KeyedRows rows;
    const auto contract = checkContract(&rows);
    rows.apply(lines({"a", "b"}));
    SignalCount changes(&rows, &QAbstractItemModel::dataChanged);
    rows.apply(lines({"a", "b"}, 1));
    // Both lines changed, and each is reported by its own signal rather than as one range.
    // Applying the same version again finds equal values and stays silent.
    EXPECT_EQ(changes.count(), 2) << "each changed line once";
    rows.apply(lines({"a", "b"}, 1));
    EXPECT_EQ(changes.count(), 2) << "nothing changed";
    EXPECT_EQ(rows.data(rows.index(1), KeyedRows::idRole).toString(), QStringLiteral("b"));
    EXPECT_EQ(rows.indexOf(QStringLiteral("b")), 1);
    // An unknown id gives -1, which callers must check before using the result as an index.
    EXPECT_EQ(rows.indexOf(QStringLiteral("z")), -1);
}

} // namespace
} // namespace vorlenk::test
