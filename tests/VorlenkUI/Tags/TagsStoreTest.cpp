/*
 * Checks the tags store without the sidebar model: moving the selection by arrow key, folding and
 * unfolding, mirror rows, the colour picker and the targets of Move to Parent. The selection and
 * the unfolded tags live in the navigation store, while unfolded mirror rows and the colour
 * picker's tag live in the tags store. A test sets up the navigation store, calls the tags store
 * and then reads both. The menu tests at the end work on a tag tree alone.
 */
#include "VorlenkUI/Tags/TagsStore.h"

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Tags/TagMoveToParentMenu.h"
#include "support/SignalCount.h"
#include "support/TagFixtures.h"

namespace vorlenk::test {
namespace {

// The outline: Home > (Garden > Shed, Kitchen), Work, Errands; names sort siblings.
class TagsStoreTest : public ShellFixture {
public:
    // The ids follow the order of the outline and not that of the names. Errands has the highest
    // id but sorts first, so an order taken from the ids would fail the tests.
    static inline const ID<Tag> homeTag{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> gardenTag{"7c000000-0000-4000-8000-000000000002"};
    static inline const ID<Tag> shedTag{"7c000000-0000-4000-8000-000000000003"};
    static inline const ID<Tag> kitchenTag{"7c000000-0000-4000-8000-000000000004"};
    static inline const ID<Tag> workTag{"7c000000-0000-4000-8000-000000000005"};
    static inline const ID<Tag> errandsTag{"7c000000-0000-4000-8000-000000000006"};

    // No parent means a top-level tag. The creation day is the same for every tag made here, so it
    // cannot decide their order.
    void putTag(const ID<Tag>& id, const char* name, std::optional<ID<Tag>> parent = std::nullopt) {
        Tag t{.id = id, .name = QString::fromUtf8(name), .parentId = parent};
        t.createdAt = t.updatedAt = at(2024, 1, 1);
        put(t);
    }
    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            putTag(homeTag, "Home");
            putTag(gardenTag, "Garden", homeTag);
            putTag(shedTag, "Shed", gardenTag);
            putTag(kitchenTag, "Kitchen", homeTag);
            putTag(workTag, "Work");
            putTag(errandsTag, "Errands");
        });
        // The selection moves over the tags in the store, so a test must not start until all six
        // have arrived there.
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 6; }));
    }
    TagsStore& tags() { return stores->tags(); }
    NavigationStore& navigation() { return stores->navigation(); }
    // Gives a name so that failures read well. A dash means nothing is selected, and a question
    // mark means an id is selected that the store no longer has.
    QString selected() {
        const std::optional<ID<Tag>> id = navigation().selectedTagId();
        if (!id)
            return QStringLiteral("-");
        const std::optional<Tag> tag = store.tag(*id);
        return tag ? tag->name : QStringLiteral("?");
    }
};

TEST_F(TagsStoreTest, ArrowKeysWalkTheUnfoldedRealTags) {
    // Folded, the rows are Errands, Home, Work; with Home open, Errands, Home, Garden, Kitchen, Work.
    const struct {
        // The offset is a step through the visible rows, held at both ends and not wrapping round.
        // A selected tag without a visible row counts as no selection: with only Home open, Shed
        // is hidden inside the folded Garden, so down starts at Errands and up at Work.
        const char* name;
        std::optional<ID<Tag>> start;
        QSet<ID<Tag>> expanded;
        int offset;
        const char* expected;
    } cases[] = {
        {"nothing selected, down takes the first", std::nullopt, {}, 1, "Errands"},
        {"nothing selected, up takes the last", std::nullopt, {}, -1, "Work"},
        {"down", errandsTag, {}, 1, "Home"},
        {"down into an unfolded tag's children", homeTag, {homeTag}, 1, "Garden"},
        {"up", workTag, {homeTag}, -1, "Kitchen"},
        {"held at the top", errandsTag, {}, -1, "Errands"},
        {"held at the bottom", workTag, {homeTag}, 1, "Work"},
        {"hidden in a folded parent, down takes the first", shedTag, {homeTag}, 1, "Errands"},
        {"hidden in a folded parent, up takes the last", shedTag, {homeTag}, -1, "Work"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Folding and selection are both set anew for each case, since the navigation store
        // outlives the loop step.
        navigation().setExpandedTags(c.expanded);
        navigation().selectTag(c.start);
        tags().moveSelection(c.offset);
        EXPECT_EQ(selected(), QString::fromUtf8(c.expected));
    }
}

TEST_F(TagsStoreTest, MirrorRowsOpenOnTheirOwnAndAreNotKept) {
    const QString mirror = QStringLiteral("m:1");
    // Counts both directions: opening and closing a mirror row each tell the views once, which
    // makes two.
    SignalCount told(&tags(), &TagsStore::expandedMirrorKeysChanged);
    tags().toggleMirrorRow(mirror);
    EXPECT_EQ(tags().expandedMirrorKeys(), QSet<QString>{mirror});
    // A mirror row's state must stay out of the navigation store's set, which is about real tags;
    // otherwise opening the mirror would unfold the tag's own row too.
    EXPECT_TRUE(navigation().expandedTagIds().isEmpty());
    tags().toggleMirrorRow(mirror);
    EXPECT_TRUE(tags().expandedMirrorKeys().isEmpty());
    EXPECT_EQ(told.count(), 2);

    tags().toggleMirrorRow(mirror);
    // The first store still has the mirror open at this point. The second, made over the same
    // navigation store, starts with none, so the state is held in the object and not passed on.
    const TagsStore next(store, navigation(), navigation(), navigation());
    EXPECT_TRUE(next.expandedMirrorKeys().isEmpty());
}

TEST_F(TagsStoreTest, WithNoTagsUpAndDownChangeNothing) {
    published([&] {
        // The copy keeps the loop valid while the deletions change the store's list.
        for (const Tag& tag : std::vector<Tag>(store.tags()))
            put(tag, SyncState::deleted);
    });
    ASSERT_TRUE(waitUntil([&] { return store.tags().empty(); }));
    ASSERT_TRUE(store.tags().empty());
    // Both directions are tried because they take different ends of the list, the first row and
    // the last, and an empty list has neither.
    tags().moveSelection(1);
    tags().moveSelection(-1);
    EXPECT_EQ(navigation().selectedTagId(), std::nullopt);
}

TEST_F(TagsStoreTest, LeftFoldsThenStepsToTheParentAndRightOnlyUnfolds) {
    const struct {
        // left picks the call, collapseSelection when true and expandSelection when false, and
        // done is the value it must return. False means nothing changed: a folded top-level tag
        // has no parent to step to, and right on an open tag or a leaf has nothing to unfold.
        // Right never moves the selection into the children.
        const char* name;
        ID<Tag> start;
        QSet<ID<Tag>> expanded;
        bool left;
        bool done;
        const char* selectedAfter;
        QSet<ID<Tag>> expandedAfter;
    } cases[] = {
        {"left folds an open tag", homeTag, {homeTag}, true, true, "Home", {}},
        {"left on a folded child selects its parent", gardenTag, {homeTag}, true, true, "Home", {homeTag}},
        {"left on a folded top-level tag", homeTag, {}, true, false, "Home", {}},
        {"left on a leaf steps up",
         shedTag,
         {homeTag, gardenTag},
         true,
         true,
         "Garden",
         {homeTag, gardenTag}},
        {"right unfolds", homeTag, {}, false, true, "Home", {homeTag}},
        {"right on an open tag", homeTag, {homeTag}, false, false, "Home", {homeTag}},
        {"right on a leaf", workTag, {}, false, false, "Work", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigation().setExpandedTags(c.expanded);
        navigation().selectTag(c.start);
        EXPECT_EQ(c.left ? tags().collapseSelection() : tags().expandSelection(), c.done);
        EXPECT_EQ(selected(), QString::fromUtf8(c.selectedAfter));
        // Compared in full even when the selection moved, so a step to the parent is shown not to
        // fold it as well.
        EXPECT_EQ(navigation().expandedTagIds(), c.expandedAfter);
    }
    navigation().selectTag(std::nullopt);
    // Without a selection there is no tag to fold or unfold, and both report false.
    EXPECT_FALSE(tags().collapseSelection());
    EXPECT_FALSE(tags().expandSelection());
}

TEST_F(TagsStoreTest, TheColourPickerNotifiesOnlyOnChange) {
    SignalCount changed(&tags(), &TagsStore::colourPickerTagIdChanged);
    // emitted is the running total, not the count for one step. It goes 0, 1, 1, 2, 3, 3: setting
    // none at the start changes nothing, and a separately made id with the same raw value counts
    // as the same tag.
    const struct {
        std::optional<ID<Tag>> value;
        int emitted;
    } steps[] = {
        {std::nullopt, 0}, {homeTag, 1},      {ID<Tag>(homeTag.rawValue), 1},
        {workTag, 2},      {std::nullopt, 3}, {std::nullopt, 3},
    };
    for (const auto& step : steps) {
        tags().setColourPickerTagId(step.value);
        EXPECT_EQ(tags().colourPickerTagId(), step.value);
        EXPECT_EQ(changed.count(), step.emitted);
    }
    SignalCount storeChanged(&tags(), &TagsStore::storeChanged);
    tags().setStore(store);
    // Setting the store it already has is no change either, so views are not told to read
    // everything again.
    EXPECT_EQ(storeChanged.count(), 0);
}

TEST_F(TagsStoreTest, MoveToParentOffersEveryTagButItselfAndItsDescendants) {
    const struct {
        // topLevel says whether that first entry is enabled, which it is for a tag that has a
        // parent. The targets are in outline order with three spaces for a tag one level down.
        // Garden's list lacks Shed, which lies below it, but keeps Kitchen, its sibling.
        const char* name;
        ID<Tag> tag;
        bool topLevel;
        std::vector<QString> targets;
    } cases[] = {
        {"a top-level tag with descendants", homeTag, false, {"Errands", "Work"}},
        {"a child", gardenTag, true, {"Errands", "Home", "   Kitchen", "Work"}},
        {"a grandchild: its parent is offered too",
         shedTag,
         true,
         {"Errands", "Home", "   Garden", "   Kitchen", "Work"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TagMoveToParentMenu::Entry> entries =
            TagMoveToParentMenu::entries(store.tagTree(), c.tag);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries[0].kind, TagMoveToParentMenu::Entry::Kind::topLevel);
        EXPECT_EQ(entries[0].title, QStringLiteral("Top Level"));
        EXPECT_EQ(entries[0].enabled, c.topLevel);
        // The two extra entries are Top Level and the separator: Home has 2 targets and so 4
        // entries. The check is fatal because the lines below index into the list.
        ASSERT_EQ(entries.size(), c.targets.size() + 2);
        EXPECT_EQ(entries[1].kind, TagMoveToParentMenu::Entry::Kind::separator);
        std::vector<QString> titles;
        for (size_t i = 2; i < entries.size(); ++i) {
            titles.push_back(entries[i].title);
            EXPECT_TRUE(entries[i].parentId.has_value());
            // Titles could repeat, so the tag itself is ruled out by id as well.
            EXPECT_NE(*entries[i].parentId, c.tag);
        }
        EXPECT_EQ(titles, c.targets);
    }
}

TEST_F(TagsStoreTest, MoveToParentOfTheOnlyTagHoldsOnlyTopLevel) {
    const std::vector<Tag> alone{Tag{.id = homeTag, .name = "Home"}};
    const TagTree tree = TagTree::build(alone, {});
    const std::vector<TagMoveToParentMenu::Entry> entries = TagMoveToParentMenu::entries(tree, homeTag);
    // With no other tag to offer, the separator is left out too, so it never ends the menu.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].enabled);
    // A tag gone from the tree cannot be moved to the top level either.
    EXPECT_FALSE(TagMoveToParentMenu::entries(tree, workTag)[0].enabled);
}

} // namespace
} // namespace vorlenk::test
