/*
 * Checks the graph of tags that parent links and mirrors form together. Unlike a tree, it may give
 * a tag several parents and may hold loops, so walks over it have to end and report each tag once.
 * The cases build a TagGraph from plain lists, then ask for children, descendants and placements,
 * and whether a tag may go under another without closing a loop.
 */
#include "VorlenkCore/Records/Tags/TagGraph.h"

#include "support/TagFixtures.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A tag named after its id.
Tag graphTag(const char* id, const char* parent = nullptr) {
    return test::tag(id, id, parent);
}

using test::mirror;

QSet<ID<Tag>> ids(std::initializer_list<const char*> raw) {
    return test::tagIds(raw);
}

// Keeps order and repeats, unlike ids(), so comparing children also checks their order and that
// none comes twice.
std::vector<ID<Tag>> list(std::initializer_list<const char*> raw) {
    std::vector<ID<Tag>> out;
    for (const char* id : raw) {
        out.emplace_back(id);
    }
    return out;
}

// The tag named by `of` is the one asked about. Children are an ordered list, descendants an
// unordered set; a scenario is repeated when two of its tags are worth asking about.
struct GraphCase {
    const char* name;
    std::vector<Tag> tags;
    std::vector<TagMirror> mirrors;
    const char* of;
    std::vector<ID<Tag>> children;
    QSet<ID<Tag>> descendants;
};

} // namespace

TEST(TagGraphTest, ChildrenAndDescendantsThroughParentsAndMirrors) {
    // Real children come before mirrored ones, and a child that is both appears once: with b real
    // and c, b, c mirrored under a, the answer is b, c. A tag mirrored under itself is listed as
    // its own child but not as its own descendant. A missing parent id still collects children,
    // whereas a mirror whose tag is missing adds no edge.
    const std::vector<GraphCase> cases = {
        {"no tags", {}, {mirror("m", "a", "b")}, "a", {}, {}},
        {"duplicate id: the first parent wins",
         {graphTag("c", "a"), graphTag("c", "b"), graphTag("a"), graphTag("b")},
         {},
         "b",
         {},
         {}},
        {"duplicate id: the first parent wins",
         {graphTag("c", "a"), graphTag("c", "b"), graphTag("a"), graphTag("b")},
         {},
         "a",
         list({"c"}),
         ids({"c"})},
        {"own parent makes no edge", {graphTag("a", "a")}, {}, "a", {}, {}},
        {"missing parent still collects", {graphTag("c", "missing")}, {}, "missing", list({"c"}), ids({"c"})},
        {"mirror of a missing tag is passed over",
         {graphTag("a")},
         {mirror("m", "missing", "a")},
         "a",
         {},
         {}},
        {"real before mirrored, each once",
         {graphTag("a"), graphTag("b", "a"), graphTag("c")},
         {mirror("m1", "c", "a"), mirror("m2", "b", "a"), mirror("m3", "c", "a")},
         "a",
         list({"b", "c"}),
         ids({"b", "c"})},
        {"mirror under itself", {graphTag("a")}, {mirror("m", "a", "a")}, "a", list({"a"}), {}},
        {"parent loop", {graphTag("a", "b"), graphTag("b", "a")}, {}, "a", list({"b"}), ids({"b"})},
        {"parent loop", {graphTag("a", "b"), graphTag("b", "a")}, {}, "b", list({"a"}), ids({"a"})},
        {"mirrored under its own child",
         {graphTag("a"), graphTag("c", "a")},
         {mirror("m", "a", "c")},
         "c",
         list({"a"}),
         ids({"a"})},
        {"mirrored under its own child",
         {graphTag("a"), graphTag("c", "a")},
         {mirror("m", "a", "c")},
         "a",
         list({"c"}),
         ids({"c"})},
        {"real child of a mirrored tag",
         {graphTag("a"), graphTag("b"), graphTag("c", "b")},
         {mirror("m", "b", "a")},
         "a",
         list({"b"}),
         ids({"b", "c"})},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TagGraph graph(c.tags, c.mirrors);
        EXPECT_EQ(graph.children(ID<Tag>(c.of)), c.children);
        EXPECT_EQ(graph.descendants(ID<Tag>(c.of)), c.descendants);
        // Even in a loop a tag is left out of its own descendants, so the set with itself is that
        // set plus one: for a and b as each other's parent, {b} becomes {a, b}.
        QSet<ID<Tag>> withSelf = c.descendants;
        withSelf.insert(ID<Tag>(c.of));
        EXPECT_EQ(graph.descendantsIncludingSelf(ID<Tag>(c.of)), withSelf);
    }
}

TEST(TagGraphTest, PlacementsKeepEveryMirrorInOrder) {
    // Both mirrors put b under a. As a child b counts once, but placements are records of their
    // own, so m1 and m2 both stay, in input order.
    const TagGraph graph({graphTag("a"), graphTag("b")}, {mirror("m1", "b", "a"), mirror("m2", "b", "a")});
    EXPECT_EQ(graph.mirroredChildrenOf("a"), list({"b"}));
    const std::vector<TagMirrorPlacement> expected = {{"m1", "a"}, {"m2", "a"}};
    EXPECT_EQ(graph.placements("b"), expected);
    EXPECT_TRUE(graph.placements("a").empty());
    // Without tags the mirror has nothing to show and leaves no trace, so the graph equals the
    // empty one.
    EXPECT_EQ(TagGraph({}, {mirror("m", "a", "b")}), TagGraph::empty());
}

TEST(TagGraphTest, CanPlaceRefusesLoops) {
    struct Case {
        std::vector<Tag> tags;
        std::vector<TagMirror> mirrors;
        const char* tag;
        const char* under;
        bool allowed;
    };
    // Placing is refused when the target is the tag itself or one of its descendants. With b
    // mirrored under a and c a child of b, c is a descendant of a: a under c would close a loop,
    // while c under a just adds a second path. Ids the graph does not know are allowed, as long as
    // they differ.
    const std::vector<Case> cases = {
        {{}, {}, "x", "y", true},
        {{}, {}, "x", "x", false},
        {{graphTag("a")}, {mirror("m", "a", "a")}, "a", "a", false},
        {{graphTag("a", "b"), graphTag("b", "a")}, {}, "a", "b", false},
        {{graphTag("a"), graphTag("b"), graphTag("c", "b")}, {mirror("m", "b", "a")}, "a", "c", false},
        {{graphTag("a"), graphTag("b"), graphTag("c", "b")}, {mirror("m", "b", "a")}, "c", "a", true},
        {{graphTag("a"), graphTag("b")}, {}, "a", "b", true},
    };
    for (const Case& c : cases) {
        // Answers from the graph as it stands; nothing is placed, so the cases do not affect each
        // other.
        EXPECT_EQ(TagGraph(c.tags, c.mirrors).canPlace(c.tag, c.under), c.allowed)
            << c.tag << " under " << c.under;
    }
}
