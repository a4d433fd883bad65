/*
 * Checks the tags outline as a list model, from the rows it shows to the commands it sends. Tags,
 * a mirror and tasks are written to the database, the store turns them into a tag tree with
 * counts, and the model flattens that tree by the unfolded tags, the unfolded mirrors and the
 * filter. Input runs the other way: clicks, keys and menu commands change the navigation store,
 * the tags store or the database, and the tests read the result there or in the rows. The Tags
 * view has to be showing for the rows to follow a change, so the fixture shows it before making
 * the model.
 */
#include "VorlenkUI/Tags/TagsSidebarModel.h"

#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// The outline over Home > (Garden > Shed), Work, with Work mirrored under Home and one open task
// tagged Shed and one tagged Home.
class TagsSidebarModelTest : public ShellFixture {
public:
    // The raw values double as the keys of the real rows. The test of indents and spoken text
    // spells the same ids out as literals, so an id changed here has to change there too.
    static inline const ID<Tag> homeTag{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> gardenTag{"7c000000-0000-4000-8000-000000000002"};
    static inline const ID<Tag> shedTag{"7c000000-0000-4000-8000-000000000003"};
    static inline const ID<Tag> workTag{"7c000000-0000-4000-8000-000000000004"};

    // Leaving out the parent makes a top-level tag, and leaving out the key makes one without a
    // shortcut. Both timestamps get the same fixed day, so no row depends on when the test runs.
    void putTag(const ID<Tag>& id, const char* name, std::optional<ID<Tag>> parent = std::nullopt,
                std::optional<QString> key = std::nullopt) {
        Tag t{.id = id, .name = QString::fromUtf8(name), .shortcutKey = std::move(key), .parentId = parent};
        t.createdAt = t.updatedAt = at(2024, 1, 1);
        put(t);
    }
    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            putTag(homeTag, "Home");
            putTag(gardenTag, "Garden", homeTag, QStringLiteral("g"));
            putTag(shedTag, "Shed", gardenTag);
            putTag(workTag, "Work", std::nullopt, QStringLiteral("w"));
            // The mirror goes in through the writer as a row of its own. Its id is m1, and the
            // outline shows it under the key m:m1, while a real row's key is the bare tag id.
            database->writer().write([&](Connection& db) {
                TableRows::save(db, TagMirror{.id = ID<TagMirror>("m1"),
                                              .tagId = workTag,
                                              .parentId = homeTag,
                                              .createdAt = at(2024, 1, 1),
                                              .updatedAt = at(2024, 1, 1)});
            });
            // With the task on Home below, this gives counts that differ by level: Shed has 1 of
            // its own, Garden has 0 of its own and 1 with subtags, Home has 1 of its own and 2
            // with subtags.
            TaskItem shedTask = task("6b0f4c1e-0000-4000-8000-000000000040");
            shedTask.title = QStringLiteral("Oil the hinges");
            shedTask.isAnytime = true;
            shedTask.tagIds = {shedTag};
            put(shedTask);
            TaskItem homeTask = task("6b0f4c1e-0000-4000-8000-000000000041");
            homeTask.title = QStringLiteral("Tidy up");
            homeTask.isAnytime = true;
            homeTask.tagIds = {homeTag};
            put(homeTask);
        });
        // Waits for the counts as well as the tags, because four tags in the store do not show
        // that the two tasks have been counted. A failure here is fatal in SetUp, so googletest
        // skips the test body.
        ASSERT_TRUE(waitUntil([&] {
            return store.tags().size() == 4 && store.countsForTag(shedTag).selfCount == 1 &&
                   store.countsForTag(homeTag).selfCount == 1;
        }));
        // Comes before the model is made: away from this view the outline leaves its rows as they
        // are, and the tests would read stale ones.
        stores->navigation().show(AppView::tags);
        sidebar = std::make_unique<TagsSidebarModel>(stores->actions().tags(), stores->tags(),
                                                     &stores->tagShortcuts());
        // The tester stays attached for the whole test, so a wrong insert, move or remove is
        // caught even where a test compares nothing but the final keys.
        contract = checkContract(sidebar.get());
    }
    // Row keys from top to bottom, which lets one list comparison check both which rows are
    // present and their order.
    QStringList keys() const {
        QStringList out;
        for (const TagTreeRow& row : sidebar->rows())
            out << row.key;
        return out;
    }
    // The key must belong to a row now shown, since the index is used without a check. The result
    // refers into the model's rows, so read it before the next change to them.
    const TagTreeRow& rowOf(const QString& key) const {
        return sidebar->rows()[size_t(sidebar->indexOf(key))];
    }

    // The order of these two matters: members are destroyed in reverse, so the tester goes before
    // the model it watches.
    std::unique_ptr<TagsSidebarModel> sidebar;
    std::unique_ptr<QAbstractItemModelTester> contract;
};

TEST_F(TagsSidebarModelTest, RowsFollowUnfoldingMirrorsAndTheFilter) {
    const QString home = homeTag.rawValue;
    const QString garden = gardenTag.rawValue;
    const QString shed = shedTag.rawValue;
    const QString work = workTag.rawValue;
    // Each case sets both the unfolded tags and the filter, so nothing carries over from the case
    // before. In the filter case nothing is unfolded, yet "she" finds Shed whatever its capital
    // and brings Garden and Home with it. Work and its mirror do not match and drop out.
    const struct {
        const char* name;
        QSet<ID<Tag>> expanded;
        std::optional<QString> filter;
        QStringList keys;
    } cases[] = {
        {"folded", {}, std::nullopt, {home, work}},
        {"home open: its child and the mirror", {homeTag}, std::nullopt, {home, garden, "m:m1", work}},
        {"all open", {homeTag, gardenTag}, std::nullopt, {home, garden, shed, "m:m1", work}},
        {"filter: the match with its ancestors, all open, no mirrors",
         {},
         QStringLiteral("she"),
         {home, garden, shed}},
        {"a blank filter is no filter", {}, QStringLiteral("  "), {home, work}},
        {"nothing matches", {}, QStringLiteral("zzz"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().setExpandedTags(c.expanded);
        sidebar->setFilter(c.filter);
        EXPECT_EQ(keys(), c.keys);
    }
}

// Off the Tags view the outline does not follow the workspace; shown again, it holds the rows an outline
// made then holds, its rows moved and changed in place rather than made again.
TEST_F(TagsSidebarModelTest, OffItsViewTheOutlineWaitsAndShownAgainEqualsOneMadeAfresh) {
    // Unfolds both parents so that Garden's and Shed's rows are shown and a change to them can be
    // seen.
    stores->navigation().setExpandedTags({homeTag, gardenTag});
    // The changes are stored as functions because each must run after its own case has left the
    // Tags view. They add up: Work is still called Aardvark when the third case adds Errands.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a tag renamed", [&] { stores->actions().tags().renameTag(workTag, QStringLiteral("Aardvark")); }},
        {"a task tagged",
         [&] {
             // Alters counts and no names: Garden's own count goes from 0 to 1, and Home's count
             // with subtags from 2 to 3.
             TaskItem tagged = task("6b0f4c1e-0000-4000-8000-000000000042");
             tagged.isAnytime = true;
             tagged.tagIds = {gardenTag};
             put(tagged);
         }},
        {"a tag made", [&] { stores->actions().tags().newTag(QStringLiteral("Errands"), std::nullopt); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().show(AppView::forecast);
        // A copy, so it still holds the old rows after the model has changed its own.
        const std::vector<TagTreeRow> before = sidebar->rows();
        // The counters are made anew in each case, after the view has been left, so they start at
        // zero and leave out the signals of earlier cases.
        SignalCount resets(sidebar.get(), &QAbstractItemModel::modelReset);
        SignalCount changes(sidebar.get(), &QAbstractItemModel::dataChanged);
        SignalCount inserts(sidebar.get(), &QAbstractItemModel::rowsInserted);
        const qint64 version = store.snapshotVersion();
        published(c.change);
        // Shows that the store did move on. Without it, unchanged rows could simply mean that the
        // change had not arrived yet.
        ASSERT_GT(store.snapshotVersion(), version);
        EXPECT_EQ(sidebar->rows(), before);
        EXPECT_EQ(changes.count() + inserts.count(), 0);
        // Showing the view again is what makes the outline catch up, and the rows are compared
        // straight afterwards with no wait.
        stores->navigation().show(AppView::tags);
        // Built from the same stores, so it sees the same unfolded tags and the same snapshot. Any
        // difference from the sidebar's rows is then something the catching up missed.
        const TagsSidebarModel fresh(stores->actions().tags(), stores->tags(), &stores->tagShortcuts());
        EXPECT_EQ(sidebar->rows(), fresh.rows());
        // Guards the comparison above: if the change altered no row, two equal outlines would
        // prove nothing.
        EXPECT_NE(sidebar->rows(), before);
        // A reset would also end with the right rows, but it makes a view drop its per-row state,
        // so catching up has to work through moves, inserts and changes.
        EXPECT_EQ(resets.count(), 0);
    }
}

TEST_F(TagsSidebarModelTest, ARowShowsIndentCountsShortcutAndSpokenText) {
    stores->navigation().setExpandedTags({homeTag, gardenTag});
    // Work has two rows here, its own and the mirror under Home, and selecting the tag marks both
    // as selected.
    stores->navigation().selectTag(workTag);
    // The indent is 14 for each level below the first: level 1 gives 0, level 2 gives 14, level 3
    // gives 28. The pill has two segments where the count with subtags differs from the tag's own
    // (Home 1 and 2, Garden 0 and 1), one where Shed has just its own task, and none for Work with
    // no tasks. The spoken text names the second count in the same two rows.
    const struct {
        const char* key;
        double indent;
        const char* kind;
        bool selected;
        bool swatch;
        std::optional<QString> shortcut;
        QString spoken;
        size_t pillSegments;
    } cases[] = {
        {"7c000000-0000-4000-8000-000000000001", 0, "real", false, true, std::nullopt,
         "Home, level 1, 1 task, 2 including subtags", 2},
        {"7c000000-0000-4000-8000-000000000002", 14, "real", false, true, "g",
         "Garden, level 2, 0 tasks, 1 including subtags, shortcut g", 2},
        {"7c000000-0000-4000-8000-000000000003", 28, "real", false, true, std::nullopt,
         "Shed, level 3, 1 task", 1},
        {"m:m1", 14, "mirror", true, true, "w", "Work, mirror, level 2, 0 tasks, shortcut w", 0},
        {"7c000000-0000-4000-8000-000000000004", 0, "real", true, true, "w",
         "Work, level 1, 0 tasks, shortcut w", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The row is looked up by key, not by position, so the order of the cases need not match
        // the order of the outline.
        const TagTreeRow& row = rowOf(QString::fromUtf8(c.key));
        EXPECT_EQ(row.indent(), c.indent);
        EXPECT_EQ(TagTreeRow::kindName(row.kind), QString::fromUtf8(c.kind));
        EXPECT_EQ(row.selected, c.selected);
        EXPECT_EQ(row.swatchEnabled, c.swatch);
        EXPECT_EQ(row.shortcutKey, c.shortcut);
        EXPECT_EQ(row.accessibilityText, c.spoken);
        EXPECT_EQ(row.pill.segments.size(), c.pillSegments);
        EXPECT_EQ(row.identifier(), QStringLiteral("tag-row-") + QString::fromUtf8(c.key));
    }
    // Renaming hides the key; the rename field is on the real row only.
    stores->navigation().setRenamingItem(SidebarItem::tag(workTag));
    // Renaming is set by tag, and a tag can have several rows. If the mirror took the flag as
    // well, two rename fields would be open for one name.
    EXPECT_TRUE(rowOf(workTag.rawValue).renaming);
    EXPECT_FALSE(rowOf(QStringLiteral("m:m1")).renaming);
    // Both rows showed w in the table above, so the mirror hides its key because its tag is being
    // renamed, although its own renaming flag stays false.
    EXPECT_EQ(rowOf(workTag.rawValue).shortcutKey, std::nullopt);
    EXPECT_EQ(rowOf(QStringLiteral("m:m1")).shortcutKey, std::nullopt);
}

TEST_F(TagsSidebarModelTest, RowsKeepTheirIdentityAcrossUpdates) {
    stores->navigation().setExpandedTags({homeTag});
    // The counters start after Home is unfolded, so the inserts of Garden and the mirror are not
    // counted.
    SignalCount resets(sidebar.get(), &QAbstractItemModel::modelReset);
    SignalCount moves(sidebar.get(), &QAbstractItemModel::rowsMoved);
    SignalCount inserts(sidebar.get(), &QAbstractItemModel::rowsInserted);
    SignalCount removes(sidebar.get(), &QAbstractItemModel::rowsRemoved);
    // The expected order comes from the store's own tree, not from the model. The lambda reads the
    // unfolded sets when it is called, so it can be used again after each change.
    const auto treeKeys = [&] {
        QStringList out;
        for (const TagDisplayRow& row : store.tagTree().displayRows(stores->navigation().expandedTagIds(),
                                                                    stores->tags().expandedMirrorKeys()))
            out << row.key;
        return out;
    };
    // "Work" renamed to "Aardvark" moves above "Home": the same rows, moved.
    const QStringList before = keys();
    published([&] { stores->actions().tags().renameTag(workTag, QStringLiteral("Aardvark")); });
    ASSERT_TRUE(waitUntil([&] { return store.tag(workTag)->name == QStringLiteral("Aardvark"); }));
    EXPECT_EQ(keys(), treeKeys());
    // Makes sure the rename really changed the order; otherwise the signal counts below would be
    // about nothing.
    EXPECT_NE(keys(), before);
    EXPECT_EQ(rowOf(workTag.rawValue).name, QStringLiteral("Aardvark"));
    EXPECT_EQ(resets.count(), 0);
    // At least one, because the number of moves used to reach the new order is left open. That no
    // row was inserted or removed is what shows the rows kept their identity.
    EXPECT_GE(moves.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(removes.count(), 0);
    // Unfolding Garden inserts Shed alone; folding Home removes its rows.
    stores->navigation().setExpandedTags({homeTag, gardenTag});
    // Signals are counted, not rows. The lasting rows must cause no insert of their own.
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(keys(), treeKeys());
    stores->navigation().setExpandedTags({gardenTag});
    // Three rows leave with one signal, since Garden, Shed and the mirror stand together below
    // Home. Garden stays in the unfolded set, but under a folded parent it has no row.
    EXPECT_EQ(removes.count(), 1);
    EXPECT_EQ(keys(), (QStringList{workTag.rawValue, homeTag.rawValue}));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(TagsSidebarModelTest, ClicksKeysAndTheEmptyStateGoThroughTheStores) {
    stores->navigation().setExpandedTags({homeTag});
    // A mirror has no selection of its own: its key is resolved to the tag it mirrors.
    sidebar->select(QStringLiteral("m:m1"));
    EXPECT_EQ(stores->navigation().selectedTagId(), workTag);
    // Home was unfolded above, so this toggle folds it. The key cases below rely on that, because
    // Up from Work must land on Home and not on a child of Home.
    sidebar->toggle(homeTag.rawValue);
    EXPECT_FALSE(stores->navigation().expandedTagIds().contains(homeTag));
    sidebar->openColourPicker(homeTag.rawValue);
    EXPECT_EQ(stores->tags().colourPickerTagId(), homeTag);

    // One walk, not separate cases: each key starts from the selection and folding that the one
    // before left, so the order matters. Left on Garden steps up at once because Garden itself is
    // folded. The letter returns false, which leaves it to whoever else handles keys, and Home
    // stays selected.
    const struct {
        const char* name;
        int key;
        bool used;
        const char* selectedAfter;
    } keysCases[] = {
        {"up from Work", Qt::Key_Up, true, "Home"},
        {"right unfolds", Qt::Key_Right, true, "Home"},
        {"down into the child", Qt::Key_Down, true, "Garden"},
        {"left steps to the parent", Qt::Key_Left, true, "Home"},
        {"a letter is not the outline's", Qt::Key_A, false, "Home"},
    };
    for (const auto& c : keysCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sidebar->handleKey(c.key), c.used);
        // The selection is dereferenced without a check, which holds because Work is selected
        // before the loop and no step clears it.
        EXPECT_EQ(store.tag(*stores->navigation().selectedTagId())->name, QString::fromUtf8(c.selectedAfter));
    }
    EXPECT_TRUE(sidebar->handleKey(Qt::Key_Return));
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::tag(homeTag));
    // Escape ends the rename without a change; a commit after it writes nothing.
    sidebar->cancelRename();
    // A late commit, as when the field loses focus after Escape, finds no rename under way and so
    // leaves the name alone.
    sidebar->commitRename(homeTag.rawValue, QStringLiteral("House"));
    EXPECT_EQ(store.tag(homeTag)->name, QStringLiteral("Home"));
    // The rename has to be started again, since a commit counts only while one is open.
    EXPECT_TRUE(sidebar->handleKey(Qt::Key_Return));
    // The name is trimmed before it is saved, so the spaces around House do not reach the store.
    published([&] { sidebar->commitRename(homeTag.rawValue, QStringLiteral("  House ")); });
    EXPECT_EQ(store.tag(homeTag)->name, QStringLiteral("House"));
    EXPECT_EQ(stores->navigation().renamingItem(), std::nullopt);

    EXPECT_TRUE(sidebar->handleKey(Qt::Key_Delete));
    // The key only leaves a question pending. Nothing is deleted until that dialog is answered.
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(),
              (PendingDialog{PendingDialog::DeleteTag{homeTag}}));
    // With no tag selected there is nothing to rename, so Return is reported as not used.
    stores->navigation().selectTag(std::nullopt);
    EXPECT_FALSE(sidebar->handleKey(Qt::Key_Return));
}

TEST_F(TagsSidebarModelTest, TheEmptyStateMakesATagAndOpensItsRename) {
    SignalCount emptied(sidebar.get(), &TagsSidebarModel::emptyChanged);
    published([&] {
        // Loops over a copy, because writing the deletions may replace the store's own list while
        // the loop is running.
        for (const Tag& tag : std::vector<Tag>(store.tags()))
            put(tag, SyncState::deleted);
    });
    ASSERT_TRUE(waitUntil([&] { return store.tags().empty(); }));
    EXPECT_TRUE(sidebar->isEmpty());
    // Four tags go, but the model changes from filled to empty once, and the signal reports that
    // change, not each lost row.
    EXPECT_EQ(emptied.count(), 1);
    EXPECT_TRUE(keys().isEmpty());
    stores->navigation().show(AppView::tags);
    published([&] { sidebar->newTag(); });
    EXPECT_FALSE(sidebar->isEmpty());
    // Fatal on purpose: the lines below call front(), which needs at least one tag.
    ASSERT_EQ(store.tags().size(), 1u);
    EXPECT_EQ(store.tags().front().name, QStringLiteral("New Tag"));
    EXPECT_EQ(stores->navigation().selectedTagId(), store.tags().front().id);
    // The new tag is both selected and in renaming, so its placeholder name can be typed over at
    // once.
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::tag(store.tags().front().id));
    EXPECT_TRUE(rowOf(store.tags().front().id.rawValue).renaming);
}

// Each entry as its title, "(off)" when disabled, "!" when destructive, "-" for a divider, and a
// submenu's entries in brackets.
QStringList outlineOf(const QVariantList& entries) {
    // Turns a nested menu into one flat list, so that a whole menu can be compared at once. A
    // submenu with Top Level, a divider, Home and Work is written as [Top Level|-|Home|Work] after
    // its title.
    QStringList out;
    for (const QVariant& value : entries) {
        const QVariantMap entry = value.toMap();
        // Dividers are taken out first. A value missing from the map reads as false, so a divider
        // without an enabled value would otherwise be written as a disabled entry.
        if (entry.value(QStringLiteral("divider")).toBool()) {
            out << QStringLiteral("-");
            continue;
        }
        QString line = entry.value(QStringLiteral("title")).toString();
        if (!entry.value(QStringLiteral("enabled")).toBool())
            line += QStringLiteral(" (off)");
        if (entry.value(QStringLiteral("destructive")).toBool())
            line += u'!';
        const QVariantList sub = entry.value(QStringLiteral("entries")).toList();
        // The same function writes the submenu, so deeper levels follow the same marks. An empty
        // submenu prints like a plain entry.
        if (!sub.isEmpty())
            line += QStringLiteral(" [") + outlineOf(sub).join(QStringLiteral("|")) + u']';
        out << line;
    }
    return out;
}

TEST_F(TagsSidebarModelTest, ARealRowsMenuOffersTheTagsCommandsAndMirrorsHaveNone) {
    stores->navigation().setExpandedTags({homeTag, gardenTag});
    // The targets leave out the tag itself and what lies below it. For Garden that drops Shed; for
    // Home it drops Garden, Shed and, by way of the mirror, Work. Top Level is off for Home
    // because Home is already there. A target is indented by three spaces for its level, as Garden
    // is under Home.
    const struct {
        const char* name;
        QString key;
        QStringList entries;
    } cases[] = {
        {"a root tag with every other tag below it (Work through its mirror): Top Level alone, off",
         homeTag.rawValue,
         {"New Tag", "-", "Rename", "Set Colour", "Move to Parent [Top Level (off)]", "-", "Delete Tag!"}},
        {"a child: its current parent offered too, never itself or below",
         gardenTag.rawValue,
         {"New Tag", "-", "Rename", "Set Colour", "Move to Parent [Top Level|-|Home|Work]", "-",
          "Delete Tag!"}},
        {"a grandchild: targets indented by depth",
         shedTag.rawValue,
         {"New Tag", "-", "Rename", "Set Colour", "Move to Parent [Top Level|-|Home|   Garden|Work]", "-",
          "Delete Tag!"}},
        {"a mirror row has no menu", QStringLiteral("m:m1"), {}},
        {"an unknown row has no menu", QStringLiteral("nothing"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outlineOf(sidebar->menu(c.key)), c.entries);
    }
    // The submenu and the Delete entry carry the identifiers the views and the menu bar share.
    const QVariantList entries = sidebar->menu(gardenTag.rawValue);
    // Dividers take up positions too: New Tag is 0, the first divider 1, Rename 2, Set Colour 3,
    // Move to Parent 4, the second divider 5 and Delete Tag 6.
    EXPECT_EQ(entries[4].toMap().value(QStringLiteral("identifier")).toString(),
              QStringLiteral("tag-move-to-parent"));
    EXPECT_EQ(entries[6].toMap().value(QStringLiteral("command")).toString(), QStringLiteral("deleteTag"));
}

TEST_F(TagsSidebarModelTest, TheMenusCommandsGoThroughTheCommandLayer) {
    stores->navigation().setExpandedTags({homeTag, gardenTag});
    const QString garden = gardenTag.rawValue;

    // New Tag makes a child of this tag and opens it for renaming.
    published([&] { sidebar->runMenu(garden, QStringLiteral("newTag")); });
    // The new tag's id is not handed back, so it is found by elimination: Garden had one child,
    // Shed, and the other child must be the new one.
    std::optional<Tag> created;
    for (const Tag& tag : store.tags())
        if (tag.parentId == gardenTag && tag.id != shedTag)
            created = tag;
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->name, QStringLiteral("New Tag"));
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::tag(created->id));
    // Cleared so that the next check sees the rename started by its own command and not this one.
    stores->navigation().setRenamingItem(std::nullopt);

    sidebar->runMenu(garden, QStringLiteral("renameTag"));
    EXPECT_EQ(stores->navigation().renamingItem(), SidebarItem::tag(gardenTag));
    EXPECT_TRUE(rowOf(garden).renaming);
    stores->navigation().setRenamingItem(std::nullopt);

    sidebar->runMenu(garden, QStringLiteral("setTagColour"));
    EXPECT_EQ(stores->tags().colourPickerTagId(), gardenTag);

    // Delete Tag only asks; the tag stays.
    sidebar->runMenu(garden, QStringLiteral("deleteTag"));
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(),
              (PendingDialog{PendingDialog::DeleteTag{gardenTag}}));
    EXPECT_TRUE(store.tag(gardenTag).has_value());
    // Has to be cleared here, because the last line of the test expects no dialog and would
    // otherwise find this one.
    stores->navigation().presentation().setPendingDialog(std::nullopt);

    // Move to Parent: under Work, then to the top level, each one undoable step.
    published([&] { sidebar->runMenu(garden, QStringLiteral("moveTag:") + workTag.rawValue.toString()); });
    // The text after the colon is the id of the new parent. Work was folded until now, and the
    // move unfolds it so that Garden stays in sight.
    EXPECT_EQ(store.tag(gardenTag)->parentId, workTag);
    EXPECT_TRUE(stores->navigation().expandedTagIds().contains(workTag));
    published([&] { sidebar->runMenu(garden, QStringLiteral("moveTag:")); });
    // Nothing after the colon means no parent, which puts the tag at the top level.
    EXPECT_EQ(store.tag(gardenTag)->parentId, std::nullopt);
    // A move under its own descendant is refused by the command layer, whatever the menu offered.
    const qint64 before = store.snapshotVersion();
    sidebar->runMenu(garden, QStringLiteral("moveTag:") + shedTag.rawValue.toString());
    // Waits for the store to catch up with the database, so that the equal version below means
    // nothing was written and not that a write is still on its way.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.tag(gardenTag)->parentId, std::nullopt);
    EXPECT_EQ(store.snapshotVersion(), before);
    // Mirror rows and unknown commands do nothing.
    sidebar->runMenu(QStringLiteral("m:m1"), QStringLiteral("deleteTag"));
    sidebar->runMenu(garden, QStringLiteral("explode"));
    // Covers both calls: deleteTag asked through a mirror's key opens no dialog, although the same
    // command on Garden's real row did.
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(), std::nullopt);
}

TEST_F(TagsSidebarModelTest, TheSelectedKeyIsTheSelectedTagsRealRow) {
    // Unfolding Home puts the mirror above the real Work row, so a search that took the first row
    // of the tag would wrongly return m:m1.
    stores->navigation().setExpandedTags({homeTag});
    // With no tag selected the key is an empty string, the same answer as for a selected tag that
    // has no row.
    EXPECT_EQ(sidebar->selectedKey(), QString());
    stores->navigation().selectTag(workTag);
    // Work is shown twice (its mirror under Home); the menu key opens the real row's menu.
    EXPECT_EQ(sidebar->selectedKey(), workTag.rawValue);
    stores->navigation().selectTag(shedTag);
    // Folded away: no row to open a menu under.
    EXPECT_EQ(sidebar->selectedKey(), QString());
}

} // namespace
} // namespace vorlenk::test
