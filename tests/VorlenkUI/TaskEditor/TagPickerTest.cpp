/*
 * Exercises the tag picker against a seeded store, from the typed query through the highlighted
 * row to the tags written on the target tasks. A tag that all targets carry is shared; the other
 * tags that match the query are candidates, and a create row may follow them. Return acts on the
 * highlighted row, so the tests check the row order and the highlight as well as the result.
 * Writes to the store arrive later than the call, so they are waited for before being read.
 */
#include "VorlenkUI/TaskEditor/TagPicker.h"

#include "VorlenkUI/Design/Appearance/AppearancePalette.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceStyle.h"
#include "VorlenkUI/TaskEditor/EditorFixture.h"
#include "support/Contrast.h"

#include <QPalette>

namespace vorlenk::test {
namespace {

// Tags Errands (on ed and on a), Home (on a only), Work and Homework.
class TagPickerTest : public EditorFixture {
public:
    void seed() override {
        EditorFixture::seed();
        put(tagNamed("homework", "Homework"));
        // Like ed, a2 carries Errands, but it also has Home, which ed lacks. Together the two
        // targets give one shared tag and one that only some of them carry.
        put(with("a2", [](TaskItem& t) {
            t.isInInbox = true, t.tagIds = {ID<Tag>("errands"), ID<Tag>("home")};
        }));
    }

    static QStringList names(const std::vector<Tag>& tags) {
        QStringList found;
        for (const Tag& tag : tags)
            found << tag.name;
        return found;
    }
};

TEST_F(TagPickerTest, SharedTagsCandidatesAndTheCreateRow) {
    struct Case {
        const char* query;
        QStringList candidates;
        bool canCreate;
    };
    // The query is trimmed, ignores case and matches anywhere in a name: "wor" finds Homework as
    // well as Work. The create row appears only for a name that no tag has. "errands" therefore
    // gives no row at all, being already shared and already taken.
    const std::vector<Case> cases{
        {"", {"Home", "Homework", "Work"}, false},
        {"  hOme \t", {"Home", "Homework"}, false},
        {"errands", {}, false},
        {"Garden", {}, true},
        {"wor", {"Homework", "Work"}, true},
    };
    TagPicker picker(actions, actions.tags(), {ID<TaskItem>("ed")});
    EXPECT_EQ(names(picker.sharedTags()), QStringList{"Errands"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        picker.setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(names(picker.candidates()), c.candidates);
        EXPECT_EQ(picker.canCreate(), c.canCreate);
        EXPECT_EQ(picker.rowCount(), c.candidates.size() + (c.canCreate ? 1 : 0));
        // The highlight is 0 even when there are no rows, so 0 alone does not prove that there is
        // something to pick; rowCount has to be checked for that.
        EXPECT_EQ(picker.highlighted(), 0);
    }
    picker.setQuery(QStringLiteral(" Garden "));
    EXPECT_EQ(picker.createTitle(), QStringLiteral("Create \u2018Garden\u2019"));
    EXPECT_EQ(picker.searchTitle(), QStringLiteral("Search or create tag\u2026"));
}

// The picker surface as it shows in a dark window.
QColor surfaceGround() {
    return PickerSurfaceStyle::ground(AppearancePalette::dark());
}

TEST_F(TagPickerTest, ChipsReadOnTheGroundTheyAreDrawnOn) {
    const struct {
        TagPicker::Ground ground;
        // Each ground is paired with the colour that lies behind the chips there, because the same
        // ink can be readable on one and not on the other.
        QColor behind;
    } cases[] = {
        {TagPicker::Ground::window, QPalette().color(QPalette::Window)},
        {TagPicker::Ground::darkSurface, surfaceGround()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ground));
        TagPicker picker(actions, actions.tags(), {ID<TaskItem>("ed")}, c.ground);
        const QVariantList chips = picker.sharedChips() + picker.candidateChips();
        // One shared chip, Errands, and three candidates. The exact count keeps the loop below
        // from passing on an empty list.
        ASSERT_EQ(chips.size(), 4);
        for (const QVariant& chip : chips) {
            const QColor ink = chip.toMap().value(QStringLiteral("restingText")).value<QColor>();
            EXPECT_GE(contrast(ink, c.behind), 3.0)
                << chip.toMap().value(QStringLiteral("name")).toString().toStdString();
        }
    }
}

TEST_F(TagPickerTest, ArrowsWrapOverCandidatesAndTheCreateRow) {
    TagPicker picker(actions, actions.tags(), {ID<TaskItem>("ed")});
    // "o" matches Home, Homework and Work but names no tag exactly, so the create row comes
    // fourth. The indexes run from 0 to 3, and moving up from 0 wraps to 3.
    picker.setQuery(QStringLiteral("o"));
    ASSERT_EQ(picker.candidates().size(), 3u);
    ASSERT_TRUE(picker.canCreate());
    picker.move(-1);
    EXPECT_EQ(picker.highlighted(), 3);
    picker.move(1);
    EXPECT_EQ(picker.highlighted(), 0);
    picker.move(1);
    EXPECT_EQ(picker.highlighted(), 1);
    // Typing brings the highlight back to the first row.
    picker.setQuery(QStringLiteral("ho"));
    EXPECT_EQ(picker.highlighted(), 0);
    picker.setQuery(QStringLiteral("errands"));
    // There are no rows for this query, so moving must leave the highlight at 0 instead of
    // wrapping over a length of zero.
    picker.move(1);
    EXPECT_EQ(picker.highlighted(), 0);
}

// The typed text is used up by the tag it picked: the field empties, so a second Return cannot create a
// tag named after the few letters typed.
TEST_F(TagPickerTest, ReturnAddsTheHighlightedTagAndEmptiesTheField) {
    TagPicker picker(actions, actions.tags(), {ID<TaskItem>("ed")});
    picker.setQuery(QStringLiteral("work"));
    // Homework sorts before Work, so one step down is needed to reach the exact match.
    picker.move(1);
    published([&] { picker.submit(); });
    // The picked tag is appended after the ones the task already had.
    EXPECT_EQ(stored("ed").tagIds, (std::vector<ID<Tag>>{ID<Tag>("errands"), ID<Tag>("work")}));
    EXPECT_EQ(picker.query(), QString());
    EXPECT_EQ(picker.highlighted(), 0);
    EXPECT_EQ(names(picker.sharedTags()), (QStringList{"Errands", "Work"}));
    EXPECT_EQ(names(picker.candidates()), (QStringList{"Home", "Homework"}));

    // Letters that named the one candidate: once it is picked no create row is left to highlight.
    picker.setQuery(QStringLiteral("homew"));
    ASSERT_EQ(names(picker.candidates()), QStringList{"Homework"});
    published([&] { picker.submit(); });
    EXPECT_EQ(picker.query(), QString());
    EXPECT_FALSE(picker.canCreate());
    EXPECT_FALSE(store.tagNamed(u"homew").has_value());
}

TEST_F(TagPickerTest, ReturnOnAnUnknownNameCreatesTheTag) {
    TagPicker picker(actions, actions.tags(), {ID<TaskItem>("ed"), ID<TaskItem>("a2")});
    picker.setQuery(QStringLiteral("  Garden "));
    ASSERT_EQ(picker.rowCount(), 1);
    EXPECT_EQ(picker.highlighted(), 0);
    picker.submit();
    EXPECT_EQ(picker.query(), QString());
    // The tag and its place on both tasks are awaited together, since finding the tag alone does
    // not show that the tasks carry it. Calling back() is valid here because both tasks start with
    // at least Errands.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Tag> made = store.tagNamed(u"garden");
        return made && stored("ed").tagIds.back() == made->id && stored("a2").tagIds.back() == made->id;
    }));
    const std::optional<Tag> garden = store.tagNamed(u"garden");
    ASSERT_TRUE(garden.has_value());
    // The name is stored trimmed with its capital kept, while the lookup by "garden" finds it
    // regardless of case.
    EXPECT_EQ(garden->name, "Garden");
    for (const char* id : {"ed", "a2"})
        EXPECT_EQ(stored(id).tagIds.back(), garden->id) << id;
    EXPECT_EQ(undo.undoActionName(), "Create Tag");
}

TEST_F(TagPickerTest, ATagOnlySomeTargetsCarryIsACandidateUntilAllDo) {
    TagPicker picker(actions, actions.tags(), {ID<TaskItem>("ed"), ID<TaskItem>("a2")});
    EXPECT_EQ(names(picker.sharedTags()), QStringList{"Errands"});
    EXPECT_EQ(names(picker.candidates()), (QStringList{"Home", "Homework", "Work"}));
    // Index 0 is Home, which a2 already has. Picking it adds it to ed, so both targets now carry
    // it and it becomes shared.
    published([&] { picker.pickCandidate(0); });
    EXPECT_EQ(names(picker.sharedTags()), (QStringList{"Errands", "Home"}));
    // Removing a shared chip takes it from every target and makes it a candidate again.
    picker.removeShared(QStringLiteral("errands"));
    const std::vector<ID<Tag>> home{ID<Tag>("home")};
    ASSERT_TRUE(waitUntil([&] { return stored("ed").tagIds == home && stored("a2").tagIds == home; }));
    EXPECT_EQ(names(picker.candidates()), (QStringList{"Errands", "Homework", "Work"}));
}

TEST_F(TagPickerTest, EscapeClosesTheWindowsPopoverAndUnknownTargetsAreSkipped) {
    EditorPopover popover;
    popover.kind = EditorPopover::Kind::tags;
    popover.anchorTaskId = ID<TaskItem>("ed");
    navigation.presentationStore.setActivePopover(popover);
    // The id matches no task, so the picker ends up without targets. It must then report no shared
    // tags, not treat every tag as carried by all of none, and so all four tags are candidates.
    TagPicker picker(actions, actions.tags(), {ID<TaskItem>("missing")});
    EXPECT_TRUE(picker.targets().empty());
    EXPECT_TRUE(picker.sharedTags().empty());
    EXPECT_EQ(picker.candidates().size(), 4u);
    // Cancelling clears the active popover even though this picker has no targets.
    picker.cancel();
    EXPECT_EQ(navigation.presentationStore.activePopover(), std::nullopt);
}

} // namespace
} // namespace vorlenk::test
