/*
 * Checks how tags and mirrors become a tree, and how that tree is listed. Building takes flat
 * lists, puts each tag in one place by its parent link, and cuts parent loops so that each tag
 * stays reachable from a root. Two listings are read from it: flattened rows, which follow real
 * parents alone, and display rows, which add mirrored tags and the children seen through them.
 * Rows are compared as short texts, so a failure shows the whole outline.
 */
#include "VorlenkCore/Records/Tags/TagTree.h"

#include "support/TagFixtures.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::test;

namespace {

// "key kind@depth", "+" with children, " mirrored" for mirrored rows.
std::vector<std::string> describe(const std::vector<TagDisplayRow>& rows) {
    std::vector<std::string> out;
    for (const TagDisplayRow& row : rows) {
        // Echo is what remains once Real and Mirror are ruled out; a further alternative in the
        // variant would be labelled echo as well.
        const char* kind = std::holds_alternative<TagDisplayRow::Real>(row.kind)     ? "real"
                           : std::holds_alternative<TagDisplayRow::Mirror>(row.kind) ? "mirror"
                                                                                     : "echo";
        // The first arg call fills %1 and %2 together and each later one takes the lowest marker
        // left. A key containing such a marker would upset the result, so test keys must not.
        out.push_back(QStringLiteral("%1 %2@%3%4%5")
                          .arg(row.key, QString::fromUtf8(kind))
                          .arg(row.depth)
                          .arg(row.hasChildren ? QStringLiteral("+") : QString())
                          .arg(row.isMirrored ? QStringLiteral(" mirrored") : QString())
                          .toStdString());
    }
    return out;
}

std::vector<std::string> names(const std::vector<Tag>& tags) {
    std::vector<std::string> out;
    for (const Tag& t : tags) {
        out.push_back(t.name.toStdString());
    }
    return out;
}

} // namespace

TEST(TagTreeTest, NoTagsGiveTheEmptyTree) {
    // The mirror names tags that do not exist, and is dropped with no error.
    const TagTree tree = TagTree::build({}, {mirror("m", "a", "b")});
    EXPECT_EQ(tree, TagTree::empty());
    EXPECT_TRUE(tree.isEmpty());
    EXPECT_TRUE(tree.allTags().empty());
    EXPECT_TRUE(tree.flattenAll().empty());
    EXPECT_TRUE(tree.displayRows({}, {}).empty());
    // Moving to the top level is allowed for tags the tree knows; here it knows none.
    EXPECT_FALSE(tree.canReparent("a", std::nullopt));
    EXPECT_FALSE(tree.tag("a"));
}

TEST(TagTreeTest, BuildsRootsAndSiblingsByNameThenInputOrder) {
    // Covers the awkward inputs at once: kid2 comes before kid1 but sorts after it by name, dup
    // has two records with different parents, orphan names a missing parent and self names itself.
    // The last two become roots.
    const TagTree tree = TagTree::build(
        {
            tag("b", "beta"),
            tag("A", "Alpha"),
            tag("a", "alpha"),
            tag("kid2", "zed", "a"),
            tag("kid1", "Ant", "a"),
            tag("dup", "first", "b"),
            tag("dup", "second", "A"),
            tag("orphan", "orphan", "missing"),
            tag("self", "self", "self"),
        },
        {});
    EXPECT_EQ(describe(tree.flattenAll()),
              (std::vector<std::string>{"Alpha@0", "alpha@0+", "Ant@1", "zed@1", "beta@0+", "first@1",
                                        "orphan@0", "self@0"}));
    // The set names the open tags. Closed "alpha" hides its children but keeps its "+", while open
    // "beta" shows "first".
    EXPECT_EQ(describe(tree.flatten(tagIds({"b"}))),
              (std::vector<std::string>{"Alpha@0", "alpha@0+", "beta@0+", "first@1", "orphan@0", "self@0"}));
    EXPECT_EQ(names(tree.allTags()),
              (std::vector<std::string>{"Alpha", "alpha", "Ant", "zed", "beta", "first", "orphan", "self"}));
    // The first record with an id wins, in place as well as in name: dup sits under b, and the
    // second record adds nothing under A.
    EXPECT_EQ(tree.tag("dup")->name, u"first");
    EXPECT_EQ(names(tree.children("a")), (std::vector<std::string>{"Ant", "zed"}));
    EXPECT_TRUE(tree.hasChildren("a"));
    // Although orphan names "missing" as its parent, the tree keeps no children for an unknown id.
    // TagGraph does collect them.
    EXPECT_FALSE(tree.hasChildren("missing"));
    EXPECT_TRUE(tree.children("missing").empty());
    // Without mirrors or loops the outline is the flattened tree.
    std::vector<TagDisplayRow> plain;
    for (const TagRow& row : tree.flattenAll()) {
        plain.push_back(TagDisplayRow::fromRow(row));
    }
    // Opening each tag, leaves included, removes the difference that closed rows would make, so
    // the two listings can be compared row by row.
    EXPECT_EQ(tree.displayRows(tagIds({"A", "a", "b", "kid1", "kid2", "dup", "orphan", "self"}), {}), plain);
}

TEST(TagTreeTest, ParentLoopLosesItsLastLink) {
    // Following parents from a gives b, then c, then a again. The link that closes the loop, from
    // c to a, is cut, so C becomes the root with B and A below it.
    const TagTree tree = TagTree::build({tag("a", "A", "b"), tag("b", "B", "c"), tag("c", "C", "a")}, {});
    EXPECT_EQ(describe(tree.flattenAll()), (std::vector<std::string>{"C@0+", "B@1+", "A@2"}));
    const std::vector<ID<Tag>> aChildren{"c"};
    // The map of child ids follows the records and keeps the cut link, so it has three entries
    // even though the tree shows two links. Code that walks this map must guard against loops
    // itself.
    EXPECT_EQ(tree.childIdsByParent().value("a"), aChildren);
    EXPECT_EQ(tree.childIdsByParent().size(), 3);
    // By its record C is A's child, so A can be opened, but nothing shows under it.
    EXPECT_EQ(describe(tree.displayRows(tagIds({"a", "b", "c"}), {})),
              (std::vector<std::string>{"c real@0+", "b real@1+", "a real@2+"}));
}

TEST(TagTreeTest, ReparentRulesFollowRealAndMirroredDescendants) {
    // B is a real child of A, and C is mirrored under B while its own place stays at the top. C is
    // thus a descendant of A by the graph but not by the tree.
    const TagTree tree = TagTree::build({tag("a", "A"), tag("b", "B", "a"), tag("c", "C"), tag("d", "D")},
                                        {mirror("m", "c", "b")});
    struct Case {
        const char* tag;
        std::optional<ID<Tag>> parent;
        bool allowed;
    };
    // A may not go under C, because C is already below A through the mirror and the move would
    // close a loop. C may go under A, since A is not below C. Unknown ids are refused on either
    // side.
    const std::vector<Case> cases = {
        {"a", std::nullopt, true},        {"missing", std::nullopt, false}, {"a", ID<Tag>("a"), false},
        {"a", ID<Tag>("missing"), false}, {"a", ID<Tag>("b"), false},       {"a", ID<Tag>("c"), false},
        {"c", ID<Tag>("a"), true},        {"d", ID<Tag>("c"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.canReparent(c.tag, c.parent), c.allowed)
            << c.tag << " under " << (c.parent ? c.parent->rawValue.toStdString() : "top");
    }
    // The targets are the tree without the tag and all its descendants, mirrored ones included.
    // For a that leaves D; for d, which has none, just D itself is missing.
    EXPECT_EQ(describe(tree.reparentTargets("a")), (std::vector<std::string>{"D@0"}));
    EXPECT_EQ(describe(tree.reparentTargets("d")), (std::vector<std::string>{"A@0+", "B@1", "C@0"}));
    EXPECT_EQ(tree.tagAndDescendantIds("a"), tagIds({"a", "b", "c"}));
    EXPECT_EQ(names(tree.graphChildren("b")), (std::vector<std::string>{"C"}));
    EXPECT_EQ(names(tree.mirroredChildren("b")), (std::vector<std::string>{"C"}));
    // The graph question counts mirrored children and the tree question does not. B has C as a
    // mirrored child alone, so the answers differ, and B has no "+" in the flattened rows above.
    EXPECT_TRUE(tree.hasGraphChildren("b"));
    EXPECT_FALSE(tree.hasChildren("b"));
}

TEST(TagTreeTest, OutlineShowsMirrorsAndEchoes) {
    struct Case {
        const char* name;
        std::vector<Tag> tags;
        std::vector<TagMirror> mirrors;
        // Opens real rows by tag id. Mirror and echo rows are opened by key instead, so the same
        // tag can be open in one place and closed in another.
        QSet<ID<Tag>> expandedTags;
        // A mirror row's key is "m:" and the mirror's id; an echo adds "/" and the tag's id, as in
        // "m:m1/c". Keys here open just those rows.
        QSet<QString> expandedKeys;
        std::vector<std::string> rows;
    };
    // With b mirrored under a and c a real child of b, opening m:m1 shows c as the echo m:m1/c,
    // while the real row of b stays closed. If a is also mirrored under c, the echo of c is open
    // but shows nothing and has no "+", because a is already on the path above it. Two mirrors of
    // one tag under one parent give a single row with the first one's key, and a real child takes
    // precedence over its mirror.
    const std::vector<Case> cases = {
        {"mirror row under its second parent",
         {tag("a", "A"), tag("b", "B")},
         {mirror("m1", "b", "a")},
         tagIds({"a"}),
         {},
         {"a real@0+", "m:m1 mirror@1 mirrored", "b real@0"}},
        {"closed mirror of a tag with children",
         {tag("a", "A"), tag("b", "B"), tag("c", "C", "b")},
         {mirror("m1", "b", "a")},
         tagIds({"a", "b"}),
         {},
         {"a real@0+", "m:m1 mirror@1+ mirrored", "b real@0+", "c real@1"}},
        {"open mirror shows echoes",
         {tag("a", "A"), tag("b", "B"), tag("c", "C", "b")},
         {mirror("m1", "b", "a")},
         tagIds({"a"}),
         {QStringLiteral("m:m1")},
         {"a real@0+", "m:m1 mirror@1+ mirrored", "m:m1/c echo@2 mirrored", "b real@0+"}},
        {"two mirrors under one parent show once",
         {tag("a", "A"), tag("b", "B")},
         {mirror("m1", "b", "a"), mirror("m2", "b", "a")},
         tagIds({"a"}),
         {},
         {"a real@0+", "m:m1 mirror@1 mirrored", "b real@0"}},
        {"real child mirrored under the same parent",
         {tag("a", "A"), tag("b", "B", "a")},
         {mirror("m1", "b", "a")},
         tagIds({"a"}),
         {},
         {"a real@0+", "b real@1"}},
        {"mirrored under its own child",
         {tag("a", "A"), tag("c", "C", "a")},
         {mirror("m1", "a", "c")},
         tagIds({"a", "c"}),
         {QStringLiteral("m:m1")},
         {"a real@0+", "c real@1+", "m:m1 mirror@2 mirrored"}},
        {"mirrored under itself",
         {tag("a", "A")},
         {mirror("m1", "a", "a")},
         tagIds({"a"}),
         {QStringLiteral("m:m1")},
         {"a real@0+"}},
        {"mirror loop ends in the branch",
         {tag("a", "A"), tag("b", "B"), tag("c", "C", "b")},
         {mirror("m1", "b", "a"), mirror("m2", "a", "c")},
         tagIds({"a"}),
         {QStringLiteral("m:m1"), QStringLiteral("m:m1/c")},
         {"a real@0+", "m:m1 mirror@1+ mirrored", "m:m1/c echo@2 mirrored", "b real@0+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expanded keys that match no row are ignored: when a is mirrored under itself, m:m1 is
        // listed as open but never appears.
        EXPECT_EQ(describe(TagTree::build(c.tags, c.mirrors).displayRows(c.expandedTags, c.expandedKeys)),
                  c.rows);
    }
}
