/*
 * Checks which rows of the tag tree stay visible while searching. A match brings along its
 * ancestors, so it keeps its place and depth, and its whole subtree; siblings off that path drop
 * out.
 */
#include "VorlenkCore/Lists/TagTreeSearch.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Without a parent the tag is a root, shown at depth 0.
Tag tag(const char* id, const char* name, const char* parent = nullptr) {
    Tag t{.id = ID<Tag>(id), .name = QString::fromUtf8(name)};
    if (parent) {
        t.parentId = ID<Tag>(parent);
    }
    return t;
}

// "name@depth", with "+" when the tag has children in the tree.
std::vector<std::string> describe(const std::vector<TagRow>& rows) {
    std::vector<std::string> out;
    for (const TagRow& row : rows) {
        out.push_back(QStringLiteral("%1@%2%3")
                          .arg(row.tag.name)
                          .arg(row.depth)
                          .arg(row.hasChildren ? QStringLiteral("+") : QString())
                          .toStdString());
    }
    return out;
}

} // namespace

TEST(TagTreeSearchTest, ShowsMatchesWithTheirAncestorsAndSubtrees) {
    const TagTree tree = TagTree::build({tag("a", "Arbeit"), tag("b", "Büro", "a"), tag("c", "Café", "b"),
                                         tag("d", "Dienst", "a"), tag("e", "Extra")},
                                        {});
    struct Case {
        std::optional<QString> text;
        std::vector<std::string> rows;
    };
    // Case and accents are ignored on both sides, so "cafe" finds Café and "buro" finds Büro. "e"
    // matches every tag but Büro, which still shows as the parent of Café. No text at all lists
    // the whole tree, whereas a text that is present but empty lists nothing.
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
