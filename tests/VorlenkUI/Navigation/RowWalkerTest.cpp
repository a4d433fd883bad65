/*
 * Checks how the keyboard selection moves through rows and in which order the sidebar lists its
 * items. RowWalker works on plain lists of row ids and a selection set, returning nullopt where
 * there is nowhere to go; SidebarOrder builds such a sequence from areas, projects and the
 * collapsed areas.
 */
#include "VorlenkUI/Navigation/Motion/RowWalker.h"

#include "VorlenkUI/Navigation/SidebarOrder.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

const QList<QString> abc{"a", "b", "c"};
const QList<QString> abcd{"a", "b", "c", "d"};

TEST(RowWalker, Step) {
    struct Case {
        qsizetype offset;
        QSet<QString> selection;
        QList<QString> rows;
        std::optional<QString> expected;
    };
    // Forward steps count from the last selected row, backward ones from the first: +1 from a and
    // c starts at c and finds nothing, -1 from b and c starts at b and gives a. With no selected
    // row in the list, +1 enters at the first row and -1 at the last.
    const std::vector<Case> cases{
        {1, {"a", "c"}, abc, std::nullopt},
        {1, {"a"}, abc, "b"},
        {1, {}, abc, "a"},
        {-1, {}, abc, "c"},
        {-1, {"b", "c"}, abc, "a"},
        {0, {"a"}, abc, std::nullopt},
        {1, {"a"}, {}, std::nullopt},
        {2, {"a"}, abc, "c"},
        {-1, {"a"}, abc, std::nullopt},
        {1, {"zz"}, abc, "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowWalker::step(c.offset, c.selection, c.rows), c.expected);
    EXPECT_EQ(RowWalker::first(abc), "a");
    EXPECT_EQ(RowWalker::last(abc), "c");
    EXPECT_EQ(RowWalker::first(QList<QString>{}), std::nullopt);
}

TEST(RowWalker, Successor) {
    struct Case {
        QSet<QString> selection;
        std::optional<QString> expected;
    };
    // The row after the last selected one wins; failing that, the one before the first. For b and
    // d nothing follows d, so the result is a, not the c between them. An unknown id gives
    // nothing, unlike in step().
    const std::vector<Case> cases{
        {{"b", "c"}, "d"},     {{"c", "d"}, "b"}, {{"a", "b", "c", "d"}, std::nullopt},
        {{"x"}, std::nullopt}, {{"a", "c"}, "d"}, {{"b", "d"}, "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowWalker::successor(c.selection, abcd), c.expected);
}

TEST(SidebarOrder, ListsLooseProjectsThenAreasWithTheirProjects) {
    auto area = [](const char* id) {
        Area made;
        made.id = ID<Area>(id);
        return made;
    };
    auto project = [](const char* id, std::optional<ID<Area>> areaId) {
        Project made;
        made.id = ID<Project>(id);
        made.areaId = std::move(areaId);
        return made;
    };
    const std::vector<Area> areas{area("home"), area("work")};
    const std::vector<Project> projects{project("loose", std::nullopt), project("garden", ID<Area>("home")),
                                        project("report", ID<Area>("work")),
                                        project("stray", ID<Area>("gone"))};
    std::vector<SidebarItem> expected;
    for (GtdList list : allGtdLists)
        expected.push_back(SidebarItem::list(list));
    expected.push_back(SidebarItem::project(ID<Project>("loose")));
    expected.push_back(SidebarItem::area(ID<Area>("home")));
    expected.push_back(SidebarItem::area(ID<Area>("work")));
    expected.push_back(SidebarItem::project(ID<Project>("report")));
    // Home is collapsed: it stays in the order itself, but its project garden is left out. Stray
    // is left out too, as its area is not among those given.
    EXPECT_EQ(SidebarOrder::items(areas, projects, {ID<Area>("home")}), expected);
}

} // namespace
} // namespace vorlenk
