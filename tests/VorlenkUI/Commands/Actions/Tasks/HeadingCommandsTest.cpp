/*
 * Adds a header to a page and checks where it lands, running a table of pages and selections and
 * reading the page's rows back from its list model. A new header opens in its own editor, which is
 * how the test learns its id.
 */
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

using Headings = CommandsFixture;

TEST_F(Headings, NewHeadersGoBelowTheLastSelectedRow) {
    struct Case {
        const char* name;
        SidebarItem page;
        QStringList selected;
        // The page's rows after, with the header as "H"; empty: nothing is made.
        QStringList rows;
    };
    // Last means last on the page, not in the selection: with p2 and p1 picked, the header goes
    // below p2.
    const std::vector<Case> cases{
        {"not on Today", SidebarItem::list(GtdList::today), {}, {}},
        {"nothing selected: the end",
         SidebarItem::project(ID<Project>("p")),
         {},
         {"p1", "p2", "par", "s1", "s2", "H"}},
        {"below the last selected",
         SidebarItem::project(ID<Project>("p")),
         {"p2", "p1"},
         {"p1", "p2", "H", "par", "s1", "s2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        navigation.selected = taskIdSet(c.selected);
        navigation.expanded.reset();
        EXPECT_EQ(actions.headings().canAddHeader(), !c.rows.isEmpty());
        const quint64 step = undo.undoStepSerial();
        actions.headings().newHeader();
        if (c.rows.isEmpty()) {
            EXPECT_EQ(undo.undoStepSerial(), step);
            continue;
        }
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Header"));
        ASSERT_TRUE(navigation.expanded);
        const QString header = navigation.expanded->rawValue;
        ASSERT_TRUE(waitUntil([&] { return store.task(*navigation.expanded).has_value(); }));
        EXPECT_EQ(stored(header.toUtf8().constData()).type, TaskType::header);
        QStringList rows = idsOf(actions.pages().listModel().tasks());
        // The header's id is not known beforehand, so H stands in for it.
        rows.replaceInStrings(header, QStringLiteral("H"));
        EXPECT_EQ(rows, c.rows);
        // Takes the header off again, so the next case starts from the same rows.
        published([&] { undo.undo(); });
    }
}

} // namespace
} // namespace vorlenk::test
