/*
 * Tests the quick find store against the fixture's workspace, from the typed text to the view that
 * opens. The text gives hits, the hits give items with headings, the arrows move an index over the
 * hits, and activating one navigates and closes the panel. Hits are kept for one pair of text and
 * workspace version and searched again when either changes. Writes to the workspace reach the
 * store later, so a test that changes data waits before it reads the hits. Closing is the common
 * way back to a known state, since it clears both text and selection.
 */
#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"
#include "VorlenkUI/QuickFind/QuickFindFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

using QuickFindStoreTest = QuickFindFixture;

// Fits live tasks only: the same task id is prefixed "logged:" when the hit comes from the logbook
// and "trashed:" when it comes from the trash.
QString taskHit(const ID<TaskItem>& id) {
    return QStringLiteral("task:") + id.rawValue.toString();
}

// The index is 0 even though there are no hits, so it cannot tell whether something is selected.
// Only selectedHit answers that.
TEST_F(QuickFindStoreTest, ANewStoreIsClosedAndEmpty) {
    EXPECT_FALSE(quickFind->isPresented());
    EXPECT_EQ(quickFind->query(), QString());
    EXPECT_EQ(quickFind->selectedIndex(), 0);
    EXPECT_TRUE(quickFind->hits().empty());
    EXPECT_TRUE(quickFind->items().empty());
    EXPECT_TRUE(quickFind->isQueryEmpty());
    EXPECT_FALSE(quickFind->selectedHit());
}

// Case is ignored, and descriptions are searched as well as names: "smart collections" finds a
// view and "someday/maybe" a list by their descriptions. A blank next to a word has to match too.
// So " bank" loses the tags that begin with the word, and "bank " keeps only "Bank holiday", where
// a blank follows it.
TEST_F(QuickFindStoreTest, AQueryFindsItsHitsSectionBySection) {
    const QString bankTagHit = QStringLiteral("tag:") + bankTag.rawValue.toString();
    const QString holidayHit = QStringLiteral("tag:") + holiday.rawValue.toString();
    const struct {
        const char* query;
        QStringList hits;
        // Blank is not the same as no hits: "zzz" finds nothing, yet its text is not blank, which
        // is how the panel can tell its two messages apart.
        bool blank;
    } cases[] = {
        {"", {}, true},
        {"   ", {}, true},
        {"\n\t", {}, true},
        {"zzz", {}, false},
        {"bank", {taskHit(bank), bankTagHit, holidayHit}, false},
        {"BANK", {taskHit(bank), bankTagHit, holidayHit}, false},
        // Blanks around a query that is not blank stay part of it.
        {" bank", {taskHit(bank)}, false},
        {"bank ", {holidayHit}, false},
        {"garden",
         {QStringLiteral("project:") + garden.rawValue.toString(),
          QStringLiteral("trashed-project:") + oldPlan.rawValue.toString()},
         false},
        {"today", {"list:today"}, false},
        {"trash", {"view:6"}, false},
        {"beans", {QStringLiteral("logged:") + beans.rawValue.toString()}, false},
        {"lamp", {QStringLiteral("trashed:") + lamp.rawValue.toString()}, false},
        {"weekly", {QStringLiteral("collection:") + weekly.rawValue.toString()}, false},
        {"home", {QStringLiteral("area:") + home.rawValue.toString()}, false},
        {"smart collections", {"view:4"}, false},
        {"someday/maybe", {"list:someday_maybe"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        quickFind->setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(ids(quickFind->hits()), c.hits);
        EXPECT_EQ(quickFind->isQueryEmpty(), c.blank);
    }
}

// A hit item holds its index among the hits, with headings not counted. For "bank" the items run
// heading, 0, heading, 1, 2, so the fourth item has index 1.
TEST_F(QuickFindStoreTest, EachRunOfOneSectionIsLedByOneHeading) {
    const struct {
        const char* query;
        QStringList items;
        std::vector<int> indexes;
    } cases[] = {
        {"zzz", {}, {}},
        {"bank",
         {"header-tasks", taskHit(bank), "header-tags", QStringLiteral("tag:") + bankTag.rawValue.toString(),
          QStringLiteral("tag:") + holiday.rawValue.toString()},
         {-1, 0, -1, 1, 2}},
        {"garden",
         {"header-projects", QStringLiteral("project:") + garden.rawValue.toString(), "header-trash",
          QStringLiteral("trashed-project:") + oldPlan.rawValue.toString()},
         {-1, 0, -1, 1}},
        // Logged and trashed hits stand under their own headings after the live ones.
        {"an", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        quickFind->setQuery(QString::fromUtf8(c.query));
        const std::vector<QuickFindItem> items = quickFind->items();
        // This text matches in many sections, so the rules for headings are checked instead of a
        // fixed list. The empty columns of its table row are not compared.
        if (QLatin1String(c.query) == QLatin1String("an")) {
            // Every heading once per run, in section order, never two in a row.
            std::optional<QuickFindSection> last;
            // Remembers whether the item before was a heading. Two in a row would mean a section
            // without hits.
            bool heading = false;
            for (const QuickFindItem& item : items) {
                if (const auto* header = std::get_if<QuickFindItem::Header>(&item.value)) {
                    EXPECT_FALSE(heading) << item.id().toStdString();
                    if (last) {
                        // Strictly rising values mean that no section comes twice and none is out
                        // of order. The check relies on the enum values standing in display order.
                        EXPECT_LT(int(*last), int(header->section));
                    }
                    last = header->section;
                    heading = true;
                } else {
                    const auto& hit = std::get<QuickFindItem::Hit>(item.value);
                    // Also fails for a hit ahead of the first heading, since an empty optional
                    // equals no section.
                    EXPECT_EQ(quickFindSection(hit.hit), last);
                    heading = false;
                }
            }
            // Without this an empty list would pass, as the loop above would check nothing.
            EXPECT_FALSE(items.empty());
            continue;
        }
        QStringList got;
        std::vector<int> indexes;
        for (const QuickFindItem& item : items) {
            got << item.id();
            const auto* hit = std::get_if<QuickFindItem::Hit>(&item.value);
            // -1 is the table's own mark for a heading, which has no index among the hits.
            indexes.push_back(hit ? hit->index : -1);
        }
        EXPECT_EQ(got, c.items);
        EXPECT_EQ(indexes, c.indexes);
    }
}

// The index stays within 0 and the last hit, and at 0 when there are none. A step too far lands on
// the end instead of being ignored: with three hits, 5 from the first gives 2, and -7 from the
// second gives 0.
TEST_F(QuickFindStoreTest, TheArrowsMoveTheSelectionClampedToTheHits) {
    const struct {
        const char* query;
        std::vector<int> moves;
        std::vector<int> indexes;
    } cases[] = {
        // Three hits.
        {"bank", {1, 1, 1, 1}, {1, 2, 2, 2}},
        {"bank", {-1}, {0}},
        {"bank", {1, -1, -1}, {1, 0, 0}},
        {"bank", {5}, {2}},
        {"bank", {1, -7}, {1, 0}},
        // Two hits.
        {"garden", {1, 1, 1}, {1, 1, 1}},
        // None.
        {"zzz", {1}, {0}},
        {"zzz", {-1}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        // Needed between cases because many use the same text, and setting the same text again
        // keeps the selection. The second case would otherwise start at index 2, where the first
        // ended.
        quickFind->close();
        quickFind->setQuery(QString::fromUtf8(c.query));
        std::vector<int> indexes;
        for (const int move : c.moves) {
            quickFind->move(move);
            indexes.push_back(quickFind->selectedIndex());
        }
        EXPECT_EQ(indexes, c.indexes);
        // There is a selected hit exactly when there are hits at all, whatever the index says.
        EXPECT_EQ(quickFind->selectedHit().has_value(), !quickFind->hits().empty());
        if (const auto selected = quickFind->selectedHit()) {
            EXPECT_EQ(selected->id(), quickFind->hits()[size_t(quickFind->selectedIndex())].id());
            EXPECT_TRUE(quickFind->isSelected(*selected));
            // One hit alone may answer as selected, so the ids within a result have to differ from
            // each other.
            for (const QuickFindHit& hit : quickFind->hits())
                EXPECT_EQ(quickFind->isSelected(hit), hit.id() == selected->id());
        }
    }
}

// Whether the text is new is judged as Unicode text. A composed é and an e followed by a combining
// accent count as the same text, so the selection stays, while a trailing blank makes a new text
// and brings it back to 0.
TEST_F(QuickFindStoreTest, ANewTextBringsTheSelectionBackToTheFirstHit) {
    // Two tags with the accented word are added so that this search has a second hit to select.
    put(makeTag(ID<Tag>("6b0f4c1e-0000-4000-8000-000000000021"), "Caf\u00e9 one"));
    put(makeTag(ID<Tag>("6b0f4c1e-0000-4000-8000-000000000022"), "Caf\u00e9 two"));
    quickFind->setQuery(QStringLiteral("caf\u00e9"));
    // The text is set once, and the hits are read again on each try until both new tags are found.
    ASSERT_TRUE(waitUntil([&] { return quickFind->hits().size() == 2; }));
    const struct {
        const char* name;
        QString first;
        QString second;
        bool keeps;
    } cases[] = {
        {"a further character", QStringLiteral("ban"), QStringLiteral("bank"), false},
        {"a character less", QStringLiteral("bank"), QStringLiteral("ban"), false},
        {"a trailing space", QStringLiteral("bank"), QStringLiteral("bank "), false},
        {"another text", QStringLiteral("bank"), QStringLiteral("zzz"), false},
        {"the same text again", QStringLiteral("bank"), QStringLiteral("bank"), true},
        {"the same text in another normal form", QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quickFind->close();
        quickFind->setQuery(c.first);
        quickFind->move(1);
        // Without a second hit the selection would stay at 0, and the cases that expect it back at
        // 0 would prove nothing. The message lists the hits found.
        ASSERT_EQ(quickFind->selectedIndex(), 1) << ids(quickFind->hits()).join(u' ').toStdString();
        quickFind->setQuery(c.second);
        // The text is kept as last typed, even when its new form counts as equal and the selection
        // does not move.
        EXPECT_EQ(quickFind->query(), c.second);
        EXPECT_EQ(quickFind->selectedIndex(), c.keeps ? 1 : 0);
    }
}

// Opening, directly or by toggle, keeps the text and selection already there. Closing clears both,
// even when the panel is not up.
TEST_F(QuickFindStoreTest, OpeningAndClosingClearTheTextAndTheSelection) {
    const struct {
        const char* name;
        bool presentedBefore;
        std::function<void(QuickFindStore&)> act;
        bool presented;
        QString query;
        int selected;
    } cases[] = {
        {"open keeps what was typed", false, [](QuickFindStore& s) { s.open(); }, true, "bank", 1},
        {"open when open changes nothing", true, [](QuickFindStore& s) { s.open(); }, true, "bank", 1},
        {"toggle opens a closed panel", false, [](QuickFindStore& s) { s.toggle(); }, true, "bank", 1},
        {"toggle closes an open one and clears it", true, [](QuickFindStore& s) { s.toggle(); }, false, "",
         0},
        {"close clears", true, [](QuickFindStore& s) { s.close(); }, false, "", 0},
        {"close when closed still clears", false, [](QuickFindStore& s) { s.close(); }, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quickFind->close();
        quickFind->setQuery(QStringLiteral("bank"));
        // Moves off 0, so that a cleared selection can be told from one that was kept.
        quickFind->move(1);
        // Opened last, which does not disturb the text and selection set above, so both kinds of
        // case start alike except for the panel.
        if (c.presentedBefore)
            quickFind->open();
        c.act(*quickFind);
        EXPECT_EQ(quickFind->isPresented(), c.presented);
        EXPECT_EQ(quickFind->query(), c.query);
        EXPECT_EQ(quickFind->selectedIndex(), c.selected);
    }
}

// Of the four moves two change the index: -1 is held at 0, 1 gives 1, 5 is held at 2, and the last
// 1 stays there. The repeated open and the repeated text are silent as well.
TEST_F(QuickFindStoreTest, ObserversHearOnlyRealChanges) {
    SignalCount presented(quickFind.get(), &QuickFindStore::presentedChanged);
    SignalCount query(quickFind.get(), &QuickFindStore::queryChanged);
    SignalCount selected(quickFind.get(), &QuickFindStore::selectedIndexChanged);
    quickFind->open();
    quickFind->open();
    quickFind->setQuery(QStringLiteral("bank"));
    quickFind->setQuery(QStringLiteral("bank"));
    quickFind->move(-1);
    quickFind->move(1);
    quickFind->move(5);
    quickFind->move(1);
    EXPECT_EQ(presented.count(), 1);
    EXPECT_EQ(query.count(), 1);
    EXPECT_EQ(selected.count(), 2);
    // Text, selection and panel all differ from their cleared state at this point, so closing adds
    // one signal to each count.
    quickFind->close();
    EXPECT_EQ(presented.count(), 2);
    EXPECT_EQ(query.count(), 2);
    EXPECT_EQ(selected.count(), 3);
}

// Searches are counted through the intervals that the store records, as the hits themselves look
// the same whether kept or searched anew.
TEST_F(QuickFindStoreTest, TheHitsAreSearchedOncePerTextAndWorkspaceVersion) {
    const auto searches = [] {
        return IntervalRecorder::shared().intervalsNamed(QStringLiteral("quickFind.results")).size();
    };
    // The recorder is shared, so earlier tests may have left intervals in it. Only the difference
    // from this start counts.
    const size_t start = searches();
    quickFind->setQuery(QStringLiteral("bank"));
    EXPECT_EQ(quickFind->hits().size(), 3u);
    EXPECT_EQ(quickFind->items().size(), 5u);
    // The answers are dropped on purpose: these calls only show that hits, items and selection all
    // draw on one search.
    quickFind->selectedHit();
    quickFind->isSelected(quickFind->hits().front());
    EXPECT_EQ(searches(), start + 1);
    // Another text, then back: one entry is kept, so both are searched.
    quickFind->setQuery(QStringLiteral("bank "));
    quickFind->hits();
    quickFind->setQuery(QStringLiteral("bank"));
    quickFind->hits();
    EXPECT_EQ(searches(), start + 3);
    // A new workspace version searches again with the same text, and finds the change.
    SignalCount results(quickFind.get(), &QuickFindStore::resultsChanged);
    // The new task's title contains "bank" and the text stays the same, so the three hits become
    // four through the workspace alone.
    published([&] {
        TaskItem more = task("6b0f4c1e-0000-4000-8000-000000000020");
        more.title = QStringLiteral("Ring the bank again");
        more.isInInbox = true;
        put(more);
    });
    EXPECT_GE(results.count(), 1);
    EXPECT_EQ(quickFind->hits().size(), 4u);
    quickFind->hits();
    // One more than before: the new version is searched once, however often its hits are asked
    // for.
    EXPECT_EQ(searches(), start + 4);
}

// When the hits shrink under an unchanged text, the index is left where it was, and an index past
// the end must read as no selection. The two rounds show that either arrow brings it back into
// range.
TEST_F(QuickFindStoreTest, ASelectionBeyondAShrunkListSelectsNothingUntilTheNextArrow) {
    for (const int arrow : {1, -1}) {
        SCOPED_TRACE(arrow);
        quickFind->close();
        // The names are written back because the round before renamed both tags.
        put(makeTag(bankTag, "Bank"));
        put(makeTag(holiday, "Bank holiday", bankTag));
        ASSERT_TRUE(waitUntil([&] {
            // Set inside the wait because closing has cleared the text. Setting the same text on
            // later tries changes nothing.
            quickFind->setQuery(QStringLiteral("bank"));
            return quickFind->hits().size() == 3;
        }));
        quickFind->open();
        quickFind->move(2);
        // Neither new name contains "bank", so only the task is left as a hit.
        put(makeTag(bankTag, "Money"));
        put(makeTag(holiday, "Holiday", bankTag));
        // Each write is its own snapshot: wait for both.
        ASSERT_TRUE(waitUntil([&] { return quickFind->hits().size() == 1; }));
        // Index 2 now lies past the single hit. Reading it unchecked would leave the list.
        EXPECT_EQ(quickFind->selectedIndex(), 2);
        EXPECT_FALSE(quickFind->selectedHit());
        for (const QuickFindHit& hit : quickFind->hits())
            EXPECT_FALSE(quickFind->isSelected(hit));
        const AppView shown = stores->navigation().shownView();
        // With no selected hit this must do nothing at all: the panel stays up, the text stays,
        // and no view changes.
        quickFind->activate();
        EXPECT_TRUE(quickFind->isPresented());
        EXPECT_EQ(quickFind->query(), QStringLiteral("bank"));
        EXPECT_EQ(stores->navigation().shownView(), shown);
        // With one hit the only valid index is 0, so the step down and the step up both end there.
        quickFind->move(arrow);
        EXPECT_EQ(quickFind->selectedIndex(), 0);
        ASSERT_TRUE(quickFind->selectedHit());
        EXPECT_EQ(quickFind->selectedHit()->id(), taskHit(bank));
    }
}

// The index in the table counts hits and not lines: for "bank" 2 is the holiday tag, and for
// "garden" 1 is the trashed project. A sidebar item is expected only where the lists view opens.
TEST_F(QuickFindStoreTest, OpeningAHitShowsItClosesThePanelAndSelectsALoggedRow) {
    NavigationStore& navigation = stores->navigation();
    const struct {
        const char* name;
        const char* query;
        int index;
        AppView view;
        std::optional<SidebarItem> item;
        // One set of row ids for each selection sent to the logbook, so sending it twice would
        // fail as well.
        std::vector<QSet<QString>> logbook;
    } cases[] = {
        {"a task in a project", "dig", 0, AppView::lists, SidebarItem::project(garden), {}},
        {"a task in a list", "pay rent", 0, AppView::lists, SidebarItem::list(GtdList::today), {}},
        {"a view", "trash", 0, AppView::trash, std::nullopt, {}},
        {"a list", "today", 0, AppView::lists, SidebarItem::list(GtdList::today), {}},
        {"an area", "home", 0, AppView::lists, SidebarItem::area(home), {}},
        {"a tag", "bank", 2, AppView::tags, std::nullopt, {}},
        {"a logged task",
         "beans",
         0,
         AppView::logbook,
         std::nullopt,
         {{QStringLiteral("task:") + beans.rawValue.toString()}}},
        {"a trashed project", "garden", 1, AppView::trash, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No case opens the forecast, so starting there shows that each one really changes the
        // view.
        navigation.show(AppView::forecast);
        // The record is shared by the cases, so what the logged task leaves would otherwise count
        // against the next one.
        logbookSelections.clear();
        quickFind->open();
        quickFind->setQuery(QString::fromUtf8(c.query));
        quickFind->move(c.index);
        ASSERT_TRUE(quickFind->selectedHit());
        quickFind->activate();
        EXPECT_FALSE(quickFind->isPresented());
        EXPECT_EQ(quickFind->query(), QString());
        EXPECT_EQ(quickFind->selectedIndex(), 0);
        EXPECT_EQ(navigation.shownView(), c.view);
        if (c.item) {
            EXPECT_EQ(navigation.currentItem(), c.item);
        }
        EXPECT_EQ(logbookSelections, c.logbook);
    }
    // The tag and trash selections outlast the cases that made them, so both are read once at the
    // end. The trashed row's id starts with "project:", while the hit's own id starts with
    // "trashed-project:".
    EXPECT_EQ(navigation.selectedTagId(), holiday);
    EXPECT_EQ(navigation.selectedTrashRowIds(),
              (QSet<QString>{QStringLiteral("project:") + oldPlan.rawValue.toString()}));
}

TEST_F(QuickFindStoreTest, AClickedHitOpensWhateverIsSelected) {
    quickFind->open();
    quickFind->setQuery(QStringLiteral("bank"));
    // Copied out of the list, because opening a hit clears the text and with it the hits.
    const QuickFindHit clicked = quickFind->hits()[0];
    // Selects the holiday tag while the clicked hit is the task. Opening the selected one by
    // mistake would show the tags view.
    quickFind->move(2);
    quickFind->activate(clicked);
    EXPECT_FALSE(quickFind->isPresented());
    EXPECT_EQ(stores->navigation().shownView(), AppView::lists);
    // The task opens in the list it belongs to, here the inbox, and is selected there.
    EXPECT_EQ(stores->navigation().currentItem(), SidebarItem::list(GtdList::inbox));
    EXPECT_TRUE(stores->navigation().selectedTaskIds().contains(bank));
}

// These texts are searched, so a change of wording can change what a query finds. The numbers are
// the views' ids and return in their hits: Trash is "6" here and "view:6" as a hit.
TEST_F(QuickFindStoreTest, TheCatalogueNamesEveryViewAndListInOrder) {
    QStringList views;
    for (const QuickFindEntry& entry : QuickFindStore::viewEntries())
        views << entry.id + u'|' + entry.name + u'|' + entry.description;
    EXPECT_EQ(views, (QStringList{"0|Lists|Areas, projects and GTD lists", "1|Tags|Browse by tag",
                                  "2|Forecast|Calendar view", "3|Review|Project review",
                                  "4|Collections|Smart collections", "5|Logbook|Completed tasks",
                                  "6|Trash|Deleted tasks and projects"}));
    // List entries are identified by their enum value, so only name and description are compared
    // here.
    QStringList lists;
    for (const QuickFindListEntry& entry : QuickFindStore::listEntries())
        lists << entry.name + u'|' + entry.description;
    EXPECT_EQ(lists,
              (QStringList{"Inbox|Unprocessed tasks", "Today|Tasks to do today", "Upcoming|Tasks with dates",
                           "Anytime|Tasks to do anytime", "Someday|Tasks for someday/maybe",
                           "Waiting For|Tasks waiting on others", "Delegated|Tasks delegated to others"}));
}

// Text and workspace version both have to match for kept hits to be used again. Two normal forms
// of one text share an entry, but "bank" and "Bank" do not, although the search gives both the
// same hits. The blank in "bank " must count, because it changes the hits.
TEST_F(QuickFindStoreTest, TheCacheKeyComparesTextsAsUnicodeText) {
    using Key = QuickFindStore::HitsKey;
    const struct {
        Key a;
        Key b;
        bool equal;
    } cases[] = {
        {{"bank", 1}, {"bank", 1}, true},
        {{"bank", 1}, {"bank", 2}, false},
        {{"bank", 1}, {"bank ", 1}, false},
        {{"bank", 1}, {"Bank", 1}, false},
        {{QStringLiteral("caf\u00e9"), 3}, {QStringLiteral("cafe\u0301"), 3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.query.toStdString() + " / " + c.b.query.toStdString());
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

} // namespace
} // namespace vorlenk::test
