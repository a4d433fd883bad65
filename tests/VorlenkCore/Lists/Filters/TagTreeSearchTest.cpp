/*
 * Runs one small tag tree through the search and compares the visible rows as text, each with its
 * name, its depth after the @ and a + where the tag has children. A match brings its ancestors,
 * for the path to it, and its whole subtree.
 */
#include "VorlenkCore/Lists/Filters/TagTreeSearch.h"

#include "support/TagFixtures.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::test;

namespace {} // namespace

TEST(TagTreeSearchTest, ShowsMatchesWithTheirAncestorsAndSubtrees) {
    const TagTree tree = TagTree::build({tag("a", "Arbeit"), tag("b", "Büro", "a"), tag("c", "Café", "b"),
                                         tag("d", "Dienst", "a"), tag("e", "Extra")},
                                        {});
    struct Case {
        std::optional<QString> text;
        std::vector<std::string> rows;
    };
    // "buro" keeps the parent Arbeit and the child Café but drops the sibling Dienst. An empty
    // text finds nothing, whereas nullopt shows the full tree.
    const std::vector<Case> cases = {
        {std::nullopt, {"Arbeit@0+", "Büro@1+", "Café@2", "Dienst@1", "Extra@0"}},
        {QStringLiteral("cafe"), {"Arbeit@0+", "Büro@1+", "Café@2"}},
        {QStringLiteral("ARBEIT"), {"Arbeit@0+", "Büro@1+", "Café@2", "Dienst@1"}},
        {QStringLiteral("buro"), {"Arbeit@0+", "Büro@1+", "Café@2"}},
        {QStringLiteral("e"), {"Arbeit@0+", "Büro@1+", "Café@2", "Dienst@1", "Extra@0"}},
        {QStringLiteral("xtr"), {"Extra@0"}},
        {QStringLiteral("nothing"), {}},
        {QString(), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(TagTreeSearch::filteredRows(tree, c.text)), c.rows)
            << (c.text ? c.text->toStdString() : "no text");
    }
    EXPECT_TRUE(TagTreeSearch::filteredRows(TagTree::empty(), std::nullopt).empty());
}
