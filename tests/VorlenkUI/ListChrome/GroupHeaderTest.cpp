/*
 * Checks the plain values behind the list chrome without any view: section headers, the shaded
 * band behind grouped rows, and where a double click on empty space puts a new task. The header
 * tests build a section with sectionOf(), hand it to GroupHeader::make() with the seeded store,
 * and compare the resulting fields. The section supplies the kind, rows, collapse state and
 * matching count, while a project's progress has to come from the store. The backdrop and
 * double-click tests call static functions and need no workspace. Most tests walk a table of
 * cases, so a new rule usually means a new row there.
 */
#include "VorlenkUI/ListChrome/GroupHeader.h"

#include "VorlenkUI/ListChrome/EmptySpaceDoubleClick.h"
#include "VorlenkUI/ListChrome/ListChromeFixture.h"
#include "VorlenkUI/ListChrome/RowBackdrop.h"

namespace vorlenk::test {
namespace {

using Kind = ListModel::SectionKind;

// The rows are throwaway tasks r0, r1 and so on that are not put in the store, so a header value
// that depends on stored tasks cannot come from them. The fixed id "sec" is what the identifier
// "section-header-sec" is later checked against.
ListModel::Section sectionOf(Kind kind, int rows = 0, bool collapsed = false,
                             std::optional<qint64> matching = std::nullopt) {
    ListModel::Section section;
    section.id = QStringLiteral("sec");
    section.kind = std::move(kind);
    section.isCollapsed = collapsed;
    // Unset and 0 mean different things here: unset lets the badge fall back to the open count, 0
    // hides the badge.
    section.matchingCount = matching;
    for (int i = 0; i < rows; ++i) {
        TaskItem task;
        task.id = ID<TaskItem>(QStringLiteral("r%1").arg(i));
        section.rows.push_back(ListRow::task(task));
    }
    return section;
}

// Garden holds g1 (open) and gd (done); Office holds o1; Empty holds nothing.
class GroupHeaderTest : public ListChromeFixture {
public:
    // The base seed runs first because gd is filed under garden, which that seed creates. With g1
    // open and gd done, Garden is half complete, the 0.5 expected of its ring.
    void seed() override {
        ListChromeFixture::seed();
        put(with("gd", [](TaskItem& t) {
            t.projectId = ID<Project>("garden"), t.isCompleted = true, t.completion = 1;
            t.completedAt = at(2024, 5, 30);
        }));
        putProject("empty", "Empty", "0|d");
    }
    // The id must name a seeded project, as the result is unwrapped without a check.
    Project projectNamed(const char* id) { return store.project(ID<Project>(id)).value(); }
};

TEST_F(GroupHeaderTest, TheBadgeCountsMatchingRowsWhenThereAreSomeElseOpenTasks) {
    struct Case {
        std::optional<qint64> matching;
        qint64 open;
        std::optional<qint64> badge;
    };
    // A set matching count decides alone: 3 matching with 1 open shows 3, and 0 matching with 5
    // open shows no badge instead of falling back to 5. Only an unset count uses the open tasks,
    // and there 0 again means no badge, not a "0".
    const Case cases[] = {
        {std::nullopt, 0, std::nullopt}, {std::nullopt, 1, 1}, {0, 5, std::nullopt}, {3, 1, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(GroupHeader::badge(c.matching, c.open), c.badge);

    // The locale is given here because the badge texts are compared literally; the calls further
    // down leave it at its default and look at no text.
    const GroupHeader garden = GroupHeader::make(sectionOf(Kind::projectGroup(projectNamed("garden")), 1),
                                                 false, store, RowDensity::normal, QLocale(QLocale::English));
    EXPECT_EQ(garden.kind, GroupHeader::Kind::project);
    EXPECT_EQ(garden.identifier, QStringLiteral("section-header-sec"));
    EXPECT_EQ(garden.title, QStringLiteral("Garden"));
    EXPECT_EQ(garden.badgeText, QStringLiteral("1"));
    EXPECT_EQ(garden.badgeLabel, QStringLiteral("1 open task"));
    // One done task out of two gives 0.5. The section holds a single made-up row, so this value
    // shows that the ring reads the project's tasks in the store and not the rows on screen.
    EXPECT_DOUBLE_EQ(garden.ringCompletion, 0.5);
    const GroupHeader empty = GroupHeader::make(sectionOf(Kind::projectGroup(projectNamed("empty"))), false,
                                                store, RowDensity::normal);
    EXPECT_FALSE(empty.badgeCount);
    // A project without tasks must give exactly 0; a bare 0/0 would be NaN and fail this
    // comparison.
    EXPECT_EQ(empty.ringCompletion, 0);
    // Garden still has an open task, yet a matching count of 0 takes the badge away.
    const GroupHeader filtered = GroupHeader::make(
        sectionOf(Kind::projectGroup(projectNamed("garden")), 1, false, 0), false, store, RowDensity::normal);
    EXPECT_FALSE(filtered.badgeCount);
}

TEST_F(GroupHeaderTest, TheChevronAndTheSizesFollowCollapseAndDensity) {
    struct Case {
        bool collapsed;
        RowDensity density;
        double rotation;
        const char* label;
        double ring, name, badge, top, bottom;
    };
    // The first two cases differ only in collapse and change just the chevron; the last two differ
    // only in density and change just the sizes and paddings.
    const Case cases[] = {
        {true, RowDensity::normal, 0, "Expand", 20, 17, 11, 8, 2},
        {false, RowDensity::normal, 90, "Collapse", 20, 17, 11, 8, 2},
        {false, RowDensity::compact, 90, "Collapse", 18, 15, 10, 4, 1},
    };
    for (const Case& c : cases) {
        const GroupHeader header = GroupHeader::make(
            sectionOf(Kind::projectGroup(projectNamed("office")), 1, c.collapsed), false, store, c.density);
        EXPECT_EQ(header.chevronRotation, c.rotation);
        // The label names what a click will do, not the present state, so a collapsed section says
        // "Expand".
        EXPECT_EQ(header.chevronLabel, QString::fromUtf8(c.label));
        EXPECT_EQ(header.ringSize, c.ring);
        EXPECT_EQ(header.nameSize, c.name);
        EXPECT_EQ(header.badgeSize, c.badge);
        EXPECT_EQ(header.topPadding, c.top);
        EXPECT_EQ(header.bottomPadding, c.bottom);
        // The map is read by key, so a renamed or dropped "chevronLabel" entry yields an empty
        // string and fails here.
        EXPECT_EQ(header.toVariant().value(QStringLiteral("chevronLabel")).toString(),
                  QString::fromUtf8(c.label));
    }
}

TEST_F(GroupHeaderTest, AreaHeadersSitCloserToTheTopOnlyWhenLeading) {
    const Area life = store.area(ID<Area>("life")).value();
    struct Case {
        bool leading;
        RowDensity density;
        double top, bottom, name;
    };
    // Leading changes the top padding alone: 14 against 34 at normal density, 10 against 26 at
    // compact. Bottom padding and name size depend on density only.
    const Case cases[] = {
        {true, RowDensity::normal, 14, 4, 19},
        {false, RowDensity::normal, 34, 4, 19},
        {true, RowDensity::compact, 10, 2, 17},
        {false, RowDensity::compact, 26, 2, 17},
    };
    for (const Case& c : cases) {
        const GroupHeader header =
            GroupHeader::make(sectionOf(Kind::areaGroup(life)), c.leading, store, c.density);
        EXPECT_EQ(header.kind, GroupHeader::Kind::area);
        EXPECT_EQ(header.title, QStringLiteral("Life"));
        EXPECT_EQ(header.areaId, ID<Area>("life"));
        EXPECT_EQ(header.topPadding, c.top);
        EXPECT_EQ(header.bottomPadding, c.bottom);
        EXPECT_EQ(header.nameSize, c.name);
    }
}

TEST_F(GroupHeaderTest, TitlesOfDateStatusAndPlainSections) {
    const DayDate today = store.today();
    struct Case {
        const char* name;
        Kind kind;
        GroupHeader::Kind header;
        QString title;
    };
    // Today and tomorrow have words of their own. From the day after, the title must equal the
    // store's upcoming label, so that case asks the store instead of spelling out a date. The last
    // three kinds draw no header and therefore expect an empty title.
    const Case cases[] = {
        {"today", Kind::dateGroup(DateBucket::day(today)), GroupHeader::Kind::title, "Today"},
        {"tomorrow", Kind::dateGroup(DateBucket::day(today.addingDays(1))), GroupHeader::Kind::title,
         "Tomorrow"},
        {"the day after", Kind::dateGroup(DateBucket::day(today.addingDays(2))), GroupHeader::Kind::title,
         store.upcomingLabel(DateBucket::day(today.addingDays(2)))},
        {"next week", Kind::dateGroup(DateBucket::nextWeek()), GroupHeader::Kind::title, "Next Week"},
        {"rest of month", Kind::dateGroup(DateBucket::restOfMonth()), GroupHeader::Kind::title,
         "Rest of Month"},
        {"later", Kind::dateGroup(DateBucket::later()), GroupHeader::Kind::title, "Later"},
        {"due", Kind::todayDue(), GroupHeader::Kind::title, "Due"},
        {"overdue", Kind::overdue(), GroupHeader::Kind::title, "Overdue"},
        {"upcoming group", Kind::statusGroup(StatusGroupID::upcoming), GroupHeader::Kind::status, "Upcoming"},
        {"someday group", Kind::statusGroup(StatusGroupID::someday), GroupHeader::Kind::status, "Someday"},
        {"active group", Kind::statusGroup(StatusGroupID::active), GroupHeader::Kind::none, ""},
        {"flat", Kind::flat(), GroupHeader::Kind::none, ""},
        {"loose tags", Kind::looseTags(), GroupHeader::Kind::none, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GroupHeader header = GroupHeader::make(sectionOf(c.kind), false, store, RowDensity::normal);
        EXPECT_EQ(header.kind, c.header);
        EXPECT_EQ(header.title, c.title);
        // Among these kinds a glyph belongs to status headers alone, while the identifier is
        // missing exactly where there is no header.
        EXPECT_EQ(header.glyph.isEmpty(), c.header != GroupHeader::Kind::status);
        EXPECT_EQ(header.identifier.isEmpty(), c.header == GroupHeader::Kind::none);
    }
    // A logged section breaks the pattern above: it has a header kind but no identifier. Its count
    // equals the four rows passed in, and loggedShown is the opposite of isCollapsed.
    const GroupHeader logged = GroupHeader::make(
        sectionOf(Kind::loggedTasks(ID<Project>("garden")), 4, false), false, store, RowDensity::normal);
    EXPECT_EQ(logged.kind, GroupHeader::Kind::logged);
    EXPECT_EQ(logged.loggedCount, 4);
    EXPECT_TRUE(logged.loggedShown);
    EXPECT_TRUE(logged.identifier.isEmpty());
    EXPECT_FALSE(GroupHeader::make(sectionOf(Kind::loggedTasks(ID<Project>("garden")), 4, true), false, store,
                                   RowDensity::normal)
                     .loggedShown);
}

TEST(RowBackdropTest, SlicesJoinIntoOneBandAndOnlyTheTopInsetFollowsDensity) {
    using P = GroupShade::Position;
    struct Case {
        std::optional<P> position;
        RowDensity density;
        std::optional<RowBackdrop::Slice> slice;
    };
    // A row without a position gets no slice. The third value is the top inset, 8 or 4 by density,
    // and is set only where the band starts. The fourth is non-zero for first and only, the fifth
    // for last and only, so a mid slice has 0 in all three and meets its neighbours without a gap.
    const Case cases[] = {
        {std::nullopt, RowDensity::normal, std::nullopt},
        {P::first, RowDensity::normal, RowBackdrop::Slice{4, 4, 8, 8, 0}},
        {P::first, RowDensity::compact, RowBackdrop::Slice{4, 4, 4, 8, 0}},
        {P::mid, RowDensity::normal, RowBackdrop::Slice{4, 4, 0, 0, 0}},
        {P::last, RowDensity::compact, RowBackdrop::Slice{4, 4, 0, 0, 8}},
        {P::only, RowDensity::normal, RowBackdrop::Slice{4, 4, 8, 8, 8}},
        {P::only, RowDensity::compact, RowBackdrop::Slice{4, 4, 4, 8, 8}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowBackdrop::slice(c.position, c.density), c.slice);
    // The selection fill sits inside the band.
    EXPECT_GT(RowBackdrop::selectionInset, RowBackdrop::Slice{}.leadingInset);
}

TEST(EmptySpaceDoubleClickTest, AGapBetweenRowsPlacesBelowTheRowAboveElseAtTheEnd) {
    struct Case {
        const char* name;
        std::optional<qsizetype> rowAbove;
        qsizetype rows;
        bool below;
    };
    // rowAbove counts from 0, so 2 of 3 is the last row and the task goes to the end. No row above
    // also means the end, even when the click was above the first row.
    const Case cases[] = {
        {"gap after the first of three", 0, 3, true}, {"gap after the second of three", 1, 3, true},
        {"below the last row", 2, 3, false},          {"above the first row", std::nullopt, 3, false},
        {"empty list", std::nullopt, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NewTaskPlacement placement = EmptySpaceDoubleClick::placement(c.rowAbove, c.rows);
        EXPECT_EQ(placement.is<NewTaskPlacement::BelowSelection>(), c.below);
        EXPECT_EQ(placement.is<NewTaskPlacement::End>(), !c.below);
        // A placement below the selection needs a row to be selected, so a row is returned in just
        // those cases.
        EXPECT_EQ(EmptySpaceDoubleClick::rowToSelect(c.rowAbove, c.rows).has_value(), c.below);
    }
    // The match is exactly two, not two or more, so a third quick click does not fire again.
    EXPECT_FALSE(EmptySpaceDoubleClick::fires(1));
    EXPECT_TRUE(EmptySpaceDoubleClick::fires(2));
    EXPECT_FALSE(EmptySpaceDoubleClick::fires(3));
}

} // namespace
} // namespace vorlenk::test
