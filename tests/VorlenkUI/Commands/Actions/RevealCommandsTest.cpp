/*
 * Opens Quick Find hits and open requests through the reveal commands and checks where the window
 * ends up: view, sidebar item, selection, unfolded areas and filters. A hit carries a copy of the
 * record it found, while an open request carries only an id or a destination, so its target may be
 * gone by the time it is opened. Both calls return a row id when the target is a logged task and
 * nothing in the other cases here. The two table tests share one window between their rows and
 * call reset before each of them.
 */
#include "VorlenkUI/Commands/Actions/RevealCommands.h"

#include "VorlenkCore/Lists/Logbook/LogbookRow.h"
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "support/LogCapture.h"

namespace vorlenk::test {
namespace {

// Adds area home (folded in the sidebar) with project ph ("House") and its unflagged task hi; tags g1 >
// g2 > g3; collection co; logged task lg completed a year ago and ln completed this week; trashed task tx
// with its subtask txs; trashed project xp.
class QuickFindOpen : public CommandsFixture {
public:
    void seed() override {
        // The base records are needed too: rows below open its tasks b and t1.
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        putProject("xp", "Gone", std::nullopt, [](Project& p) {
            p.isTrashed = true;
            p.trashedAt = at(2024, 5, 30);
        });
        // A chain of three, so that opening the lowest tag has two ancestors to expand and not
        // just a parent.
        put(tag("g1", std::nullopt));
        put(tag("g2", ID<Tag>("g1")));
        put(tag("g3", ID<Tag>("g2")));
        TaskCollection collection;
        collection.id = ID<TaskCollection>("co");
        collection.name = QStringLiteral("Errands");
        collection.createdAt = collection.updatedAt = at(2024, 1, 1);
        put(collection);
        // The two logged tasks differ only in their date, which is what lets one fall outside the
        // Logbook's weekly period and the other inside it.
        const auto logged = [](TaskItem& t, QDateTime when) {
            t.isInInbox = true, t.isCompleted = true, t.completion = 1, t.completedAt = when,
            t.isLogged = true;
        };
        for (const TaskItem& t : {
                 // Unflagged and inside the folded area, so opening this one task tests both the
                 // clearing of filters and the unfolding.
                 with("hi", [](TaskItem& t) { t.isAnytime = true, t.projectId = ID<Project>("ph"); }),
                 with("lg", [&](TaskItem& t) { logged(t, at(2023, 6, 1)); }),
                 with("ln", [&](TaskItem& t) { logged(t, at(2024, 5, 31)); }),
                 with("tx",
                      [](TaskItem& t) {
                          // A task keeps its trash date in rare and has to go through edit() to
                          // write it, unlike a project, where it is a plain field.
                          t.isInInbox = true, t.isTrashed = true, t.rare.edit().trashedAt = at(2024, 5, 30);
                      }),
                 with("txs",
                      [](TaskItem& t) {
                          t.parentId = ID<TaskItem>("tx"), t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 5, 30);
                      }),
             })
            put(t);
        navigation.foldedAreas = {ID<Area>("home")};
    }

    // Uses the id as the name as well. Without a parent the tag stands at the top level.
    static Tag tag(const char* id, std::optional<ID<Tag>> parent) {
        Tag made;
        made.id = ID<Tag>(id);
        made.name = QString::fromUtf8(id);
        made.parentId = std::move(parent);
        made.createdAt = made.updatedAt = at(2024, 1, 1);
        return made;
    }

    // The record as the snapshot holds it, wherever it is listed.
    std::shared_ptr<const TaskItem> snapshotTask(const char* id) {
        // Open, logged and trashed tasks are held in separate lists, so all three are searched.
        // The result is a copy and stays valid when the store moves on to another snapshot.
        const WorkspaceSnapshot& snapshot = store.snapshot();
        for (const auto* list : {&snapshot.tasks, &snapshot.loggedTasks, &snapshot.trashedTasks})
            for (const TaskItem& t : *list)
                if (t.id.rawValue == QLatin1String(id))
                    return std::make_shared<const TaskItem>(t);
        // Notes the failure and goes on with an empty record, because the fatal assertions of
        // GoogleTest can't be used in a function that returns a value.
        ADD_FAILURE() << "no task " << id;
        return std::make_shared<const TaskItem>();
    }
    std::shared_ptr<const Project> snapshotProject(const char* id) {
        // One list is enough here: trashed projects stay among the others, which is how xp is
        // found.
        for (const Project& p : store.snapshot().projects)
            if (p.id.rawValue == QLatin1String(id))
                return std::make_shared<const Project>(p);
        ADD_FAILURE() << "no project " << id;
        return std::make_shared<const Project>();
    }

    // Back to the Inbox with nothing chosen, unfiltered, the area folded again.
    void reset() {
        // Covers every field that a row sets beforehand or checks afterwards. A row that touches
        // another one needs it added here, or its state leaks into the rows that follow.
        navigation.view = AppView::lists;
        navigation.selections.clear();
        navigation.selected.clear();
        navigation.revealed.reset();
        navigation.expandedTags.clear();
        navigation.trashSelected.clear();
        navigation.listFilters = ListFilters::none();
        navigation.logbookFilter = LogbookDateFilter::all;
        navigation.foldedAreas = {ID<Area>("home")};
    }
};

// One Quick Find hit and the window it must lead to. The hit is made by a function of the fixture,
// so the record is copied from the store when the row runs.
struct HitCase {
    const char* name;
    std::function<QuickFindHit(QuickFindOpen&)> hit;
    // Window state set before the hit is opened.
    std::function<void(TestNavigation&)> before;
    AppView view;
    // Without a value the sidebar item is not checked, unlike the answer below, which is compared
    // for every row.
    std::optional<SidebarItem> item;
    std::optional<QString> answer;
    std::function<void(TestNavigation&)> check;
};

TEST_F(QuickFindOpen, EachHitShowsItsViewAndSelectsIt) {
    // Lives outside the table because several rows refer to it, both to set the filters and to
    // check that they are unchanged.
    const ListFilters flaggedOnly = [] {
        ListFilters filters;
        filters.flaggedOnly = true;
        return filters;
    }();
    // Makes a hit for a view from its id, which is matched as a number: "4" leads to the
    // collections, while "9" and "trash" match no view and leave the window on the Inbox that
    // reset chose.
    const auto view = [](const char* id) {
        return [id](QuickFindOpen&) { return QuickFindHit{QuickFindHit::View{QuickFindEntry{id, "", ""}}}; };
    };
    const std::vector<HitCase> cases{
        {"a view by its number", view("4"), nullptr, AppView::collections, std::nullopt, std::nullopt,
         nullptr},
        {"a view number no view has", view("9"), nullptr, AppView::lists, SidebarItem::list(GtdList::inbox),
         std::nullopt, nullptr},
        {"a view named, not numbered", view("trash"), nullptr, AppView::lists,
         SidebarItem::list(GtdList::inbox), std::nullopt, nullptr},
        {"a list",
         [](QuickFindOpen&) {
             // The row starts on the Forecast, so the hit has to change the view as well as the
             // list.
             return QuickFindHit{QuickFindHit::List{QuickFindListEntry{GtdList::today, "Today", ""}}};
         },
         [](TestNavigation& n) { n.view = AppView::forecast; }, AppView::lists,
         SidebarItem::list(GtdList::today), std::nullopt, nullptr},
        {"a project in a folded area",
         [](QuickFindOpen& t) {
             // The project's area is folded in the sidebar. Opening must unfold it, or the
             // selected row would be out of sight.
             return QuickFindHit{QuickFindHit::ProjectHit{t.snapshotProject("ph"), {}}};
         },
         [](TestNavigation& n) { n.view = AppView::tags; }, AppView::lists,
         SidebarItem::project(ID<Project>("ph")), std::nullopt,
         [](TestNavigation& n) { EXPECT_FALSE(n.foldedAreas.contains(ID<Area>("home"))); }},
        {"an area",
         [](QuickFindOpen& t) {
             return QuickFindHit{
                 QuickFindHit::AreaHit{std::make_shared<const Area>(*t.store.area(ID<Area>("home")))}};
         },
         nullptr, AppView::lists, SidebarItem::area(ID<Area>("home")), std::nullopt, nullptr},
        {"a tag three levels deep",
         [](QuickFindOpen& t) {
             // The ancestors come with the hit, nearest first: g2, then g1.
             return QuickFindHit{QuickFindHit::TagHit{
                 std::make_shared<const Tag>(*t.store.tag(ID<Tag>("g3"))), {ID<Tag>("g2"), ID<Tag>("g1")}}};
         },
         nullptr, AppView::tags, SidebarItem::tag(ID<Tag>("g3")), std::nullopt,
         [](TestNavigation& n) {
             // Only the two ancestors are expanded. The tag g3 itself is selected but not opened
             // up.
             EXPECT_EQ(n.expandedTags, (QSet<ID<Tag>>{ID<Tag>("g1"), ID<Tag>("g2")}));
         }},
        {"a collection",
         [](QuickFindOpen& t) {
             return QuickFindHit{QuickFindHit::CollectionHit{
                 std::make_shared<const TaskCollection>(*t.store.collection(ID<TaskCollection>("co")))}};
         },
         nullptr, AppView::collections, SidebarItem::collection(ID<TaskCollection>("co")), std::nullopt,
         nullptr},
        {"a task logged last year widens the Logbook's period",
         [](QuickFindOpen& t) {
             // Completed on 1 June 2023, so the weekly period set below would leave the task out
             // of the Logbook. The period has to go to all before the returned row can be found
             // there.
             return QuickFindHit{QuickFindHit::LoggedTask{t.snapshotTask("lg"), {}}};
         },
         [](TestNavigation& n) { n.logbookFilter = LogbookDateFilter::thisWeek; }, AppView::logbook,
         std::nullopt, QStringLiteral("task:lg"),
         [](TestNavigation& n) { EXPECT_EQ(n.logbookFilter, LogbookDateFilter::all); }},
        {"a task logged this week keeps the period",
         [](QuickFindOpen& t) {
             // The counterpart to the row above: completed on 31 May 2024, the task is already
             // within the week, and a period that shows it must not be changed.
             return QuickFindHit{QuickFindHit::LoggedTask{t.snapshotTask("ln"), {}}};
         },
         [](TestNavigation& n) { n.logbookFilter = LogbookDateFilter::thisWeek; }, AppView::logbook,
         std::nullopt, QStringLiteral("task:ln"),
         [](TestNavigation& n) { EXPECT_EQ(n.logbookFilter, LogbookDateFilter::thisWeek); }},
        {"a trashed task with a subtask",
         [](QuickFindOpen& t) {
             // The subtask txs is in the trash too, but only the row of tx may end up selected.
             return QuickFindHit{QuickFindHit::TrashedTask{t.snapshotTask("tx"), {}}};
         },
         nullptr, AppView::trash, std::nullopt, std::nullopt,
         [](TestNavigation& n) {
             // The selection holds row ids, not task ids. They are made by TrashRow here as well,
             // and a task with nothing but its id set is enough for that.
             TaskItem tx;
             tx.id = ID<TaskItem>("tx");
             EXPECT_EQ(n.trashSelected, QSet<QString>{TrashRow::task(tx).id()});
         }},
        {"a trashed project",
         [](QuickFindOpen& t) {
             return QuickFindHit{QuickFindHit::TrashedProject{t.snapshotProject("xp"), {}}};
         },
         nullptr, AppView::trash, std::nullopt, std::nullopt,
         [](TestNavigation& n) {
             Project xp;
             xp.id = ID<Project>("xp");
             EXPECT_EQ(n.trashSelected, QSet<QString>{TrashRow::project(xp).id()});
         }},
        {"a task hidden by the filters clears them",
         [](QuickFindOpen& t) {
             return QuickFindHit{QuickFindHit::Task{t.snapshotTask("hi"), {}}};
         },
         [&](TestNavigation& n) {
             // hi is not flagged, so with this filter its own project page would not list it.
             // Opening drops the filters altogether, then selects the task and marks it as
             // revealed.
             n.listFilters = flaggedOnly;
             n.view = AppView::forecast;
         },
         AppView::lists, SidebarItem::project(ID<Project>("ph")), std::nullopt,
         [](TestNavigation& n) {
             EXPECT_FALSE(n.listFilters.isActive());
             EXPECT_EQ(n.selected, QSet<ID<TaskItem>>{ID<TaskItem>("hi")});
             EXPECT_EQ(n.revealed, std::optional(ID<TaskItem>("hi")));
             EXPECT_FALSE(n.foldedAreas.contains(ID<Area>("home")));
         }},
        {"a task the filters let through keeps them",
         [](QuickFindOpen& t) {
             // b is flagged and passes the filter, so there is no reason to clear it. Together
             // with the row above this shows that filters go only when they stand in the way.
             return QuickFindHit{QuickFindHit::Task{t.snapshotTask("b"), {}}};
         },
         [&](TestNavigation& n) { n.listFilters = flaggedOnly; }, AppView::lists,
         SidebarItem::list(GtdList::inbox), std::nullopt,
         [&](TestNavigation& n) {
             EXPECT_EQ(n.listFilters, flaggedOnly);
             EXPECT_EQ(n.selected, QSet<ID<TaskItem>>{ID<TaskItem>("b")});
         }},
        {"a task in Today",
         [](QuickFindOpen& t) {
             // The page follows from where the task is listed: t1 is in Today, so the window
             // leaves the Inbox.
             return QuickFindHit{QuickFindHit::Task{t.snapshotTask("t1"), {}}};
         },
         nullptr, AppView::lists, SidebarItem::list(GtdList::today), std::nullopt, nullptr},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        if (c.before)
            c.before(navigation);
        // Taken after the row's own preparation, so that the comparison at the end covers nothing
        // but the opening.
        const quint64 step = undo.undoStepSerial();
        EXPECT_EQ(actions.reveal().openQuickFindHit(c.hit(*this)), c.answer);
        EXPECT_EQ(navigation.view, c.view);
        if (c.item) {
            EXPECT_EQ(navigation.currentItem(), c.item);
        }
        if (c.check)
            c.check(navigation);
        // Opening never writes.
        EXPECT_EQ(undo.undoStepSerial(), step);
    }
}

// A request made from an id or a destination, the window it leads to and the log line it may
// cause. For a target that can't be opened, view and item are those the window had before.
struct OpenCase {
    const char* name;
    OpenRequest request;
    AppView view;
    std::optional<SidebarItem> item;
    std::optional<QString> answer;
    // The line logged for an item that is gone; the window stays as it was.
    std::optional<QString> logged;
};

// Because a request holds only an id, the record is looked up on opening and its present state
// decides: lg has been logged since and opens in the Logbook. tx is still in the trash but is
// treated like a task that no longer exists, down to the same kind of log line.
TEST_F(QuickFindOpen, DeepLinksOpenWhatStillExists) {
    const std::vector<OpenCase> cases{
        {"an open task", OpenRequest::task(ID<TaskItem>("hi")), AppView::lists,
         SidebarItem::project(ID<Project>("ph")), std::nullopt, std::nullopt},
        {"a task logged since", OpenRequest::task(ID<TaskItem>("lg")), AppView::logbook, std::nullopt,
         QStringLiteral("task:lg"), std::nullopt},
        {"a task deleted since", OpenRequest::task(ID<TaskItem>("gone")), AppView::tags,
         SidebarItem::tag(ID<Tag>("g1")), std::nullopt, QStringLiteral("Open: task not found gone")},
        {"a trashed task is not opened", OpenRequest::task(ID<TaskItem>("tx")), AppView::tags,
         SidebarItem::tag(ID<Tag>("g1")), std::nullopt, QStringLiteral("Open: task not found tx")},
        {"a project", OpenRequest::project(ID<Project>("ph")), AppView::lists,
         SidebarItem::project(ID<Project>("ph")), std::nullopt, std::nullopt},
        {"a project deleted since", OpenRequest::project(ID<Project>("gone")), AppView::tags,
         SidebarItem::tag(ID<Tag>("g1")), std::nullopt, QStringLiteral("Open: project not found gone")},
        {"an area", OpenRequest::area(ID<Area>("home")), AppView::lists, SidebarItem::area(ID<Area>("home")),
         std::nullopt, std::nullopt},
        {"an area deleted since", OpenRequest::area(ID<Area>("gone")), AppView::tags,
         SidebarItem::tag(ID<Tag>("g1")), std::nullopt, QStringLiteral("Open: area not found gone")},
        {"a list", OpenRequest::list(GtdList::someday), AppView::lists, SidebarItem::list(GtdList::someday),
         std::nullopt, std::nullopt},
        {"the Logbook", OpenRequest::logbook(), AppView::logbook, std::nullopt, std::nullopt, std::nullopt},
        {"the Forecast", OpenRequest::forecast(), AppView::forecast, std::nullopt, std::nullopt,
         std::nullopt},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        const LogCapture log;
        // Start on a tag, so a request that opens nothing visibly leaves the window alone.
        navigation.view = AppView::tags;
        navigation.select(SidebarItem::tag(ID<Tag>("g1")));
        // The answer is empty for a missing target just as for most that are found, so only the
        // log line and the unchanged window tell the two apart.
        EXPECT_EQ(actions.reveal().open(c.request), c.answer);
        EXPECT_EQ(navigation.view, c.view);
        if (c.item) {
            EXPECT_EQ(navigation.currentItem(), c.item);
        }
        // Compares the whole list, so a missing target must log exactly one line, and a row that
        // opens something must log none.
        EXPECT_EQ(log.containing(QStringLiteral("Open: ")),
                  c.logged ? QStringList{QStringLiteral("vorlenk.actions: ") + *c.logged} : QStringList{});
    }
}

} // namespace
} // namespace vorlenk::test
