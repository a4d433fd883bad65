/*
 * Moves tasks and projects by drops and by direct commands, and checks where they end up, which
 * undo step is recorded, what the toast says and what stays selected. The undo name, toast and
 * selection can be read as soon as a call returns; stored values follow later and are waited for.
 * Tables of drops and moves share one seeded store, so cases that move something undo it for the
 * next. Two tests compare the rows a move remembers with rows listed by hand and rows found by id.
 */
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/DropTarget.h"

namespace vorlenk::test {
namespace {

// Adds area home with project ph ("House"), a plan pl ("Weekend"), project pw outside areas, a header hd
// in project p and someday task sd in p.
class Moves : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        putProject("pw", "Work");
        putPlan("pl", "Weekend");
        const ID<Project> p("p");
        for (const TaskItem& t : {
                 with("hd",
                      [&](TaskItem& t) { t.type = TaskType::header, t.projectId = p, t.title = "Later"; }),
                 with("sd", [&](TaskItem& t) { t.isInSomedayMaybe = true, t.projectId = p; }),
                 with("dl",
                      [](TaskItem& t) {
                          t.title = QStringLiteral("Renew the passport"), t.isAnytime = true;
                          // The forecast cases use 7 June, two days after this deadline and two
                          // days before the start of st below, so each date meets one that
                          // contradicts it.
                          t.dueDate = DayDate{2024, 6, 5};
                      }),
                 with("st",
                      [](TaskItem& t) {
                          t.title = QStringLiteral("Book the ferry"), t.isAnytime = true;
                          t.startDate = DayDate{2024, 6, 9};
                      }),
             })
            put(t);
    }

    // Runs the drop; afterwards undo, redo and undo again must each restore the right state.
    void roundTrip(const std::function<bool()>& applied, const std::function<bool()>& before) {
        // The caller has already made the drop. Each change is waited for before the next undo or
        // redo, and the last undo leaves the store as it was before the drop.
        ASSERT_TRUE(waitUntil(applied));
        undo.undo();
        ASSERT_TRUE(waitUntil(before));
        undo.redo();
        ASSERT_TRUE(waitUntil(applied));
        undo.undo();
        ASSERT_TRUE(waitUntil(before));
    }

    // The words of the toast shown, an undo toast's or a notice's; none when neither shows.
    std::optional<QString> toastText() const {
        // An undo toast takes precedence when both are set, and gives the name of its action as
        // the words.
        if (actions.undoToast())
            return actions.undoToast()->actionName;
        if (actions.statusToast())
            return actions.statusToast()->text;
        return std::nullopt;
    }

    // Membership is read from the plan and not from the task, so comparing tasks would miss it;
    // the answer for a plan the store lacks is false.
    bool planLists(const char* task) {
        const std::optional<Plan> plan = store.plan(ID<Plan>("pl"));
        return plan && plan->contains(ID<TaskItem>(task));
    }
};

// The fields tell three outcomes apart. No undoName means the drop is ignored; an undoName with a
// null applied means the handler refuses it and reports an error; with both set it goes through as
// a single step and is taken through undo and redo.
struct DropCase {
    const char* name;
    SidebarItem page;
    std::vector<ID<TaskItem>> ids;
    DropTarget target;
    // None: the drop changes nothing at all.
    std::optional<const char*> undoName;
    std::function<bool(Moves&)> applied;
    // Three nested rows, or two tasks moved to a list, an area or a plan, clear the selection; a
    // single task keeps it, and so do two dropped on a forecast day.
    bool clearsSelection;
    std::optional<QString> toast;
};

TEST_F(Moves, EachDropTargetMeansOneStep) {
    const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
    const SidebarItem project = SidebarItem::project(ID<Project>("p"));
    const auto row = [](const char* id, DropZone zone) {
        return DropTarget{DropTarget::Row{ID<TaskItem>(id), zone}};
    };
    const auto sidebar = [](SidebarItem item) { return DropTarget{DropTarget::Sidebar{std::move(item)}}; };
    const auto subtasksOf = [](Moves& t, const char* parent) {
        return idsOf(t.store.subtasks(ID<TaskItem>(parent)));
    };
    const std::vector<DropCase> cases{
        {"onto one of the dragged rows", inbox, taskIdList({"a", "b"}), row("b", DropZone::nest),
         std::nullopt, nullptr, false, std::nullopt},
        // Nested tasks keep the order they were dragged in, not their manual order.
        {"three nested", inbox, taskIdList({"c", "a", "t1"}), row("b", DropZone::nest), "Make Subtask",
         [&](Moves& t) {
             return subtasksOf(t, "b") == QStringList{"c", "a", "t1"};
         },
         true, std::nullopt},
        {"three nested, last first", inbox, taskIdList({"t1", "c", "a"}), row("b", DropZone::nest),
         "Make Subtask",
         [&](Moves& t) {
             return subtasksOf(t, "b") == QStringList{"t1", "c", "a"};
         },
         true, std::nullopt},
        {"one nested keeps the selection", inbox, taskIdList({"c"}), row("b", DropZone::nest), "Make Subtask",
         [&](Moves& t) { return subtasksOf(t, "b") == QStringList{"c"}; }, false, std::nullopt},
        {"below a subtask joins its parent", project, taskIdList({"p1"}), row("s1", DropZone::after),
         "Make Subtask",
         [&](Moves& t) {
             // p1 takes the place right below s1, ahead of s2, and becomes a child of par, which
             // the drop itself did not name.
             return subtasksOf(t, "par") == QStringList{"s1", "p1", "s2"};
         },
         false, std::nullopt},
        {"above a row in a section", inbox, taskIdList({"c"}), row("a", DropZone::before), "Move",
         [&](Moves& t) { return idsOf(t.actions.pages().listModel().tasks()).first() == "c"; }, false,
         std::nullopt},
        {"a row the page does not show", inbox, taskIdList({"c"}), row("p1", DropZone::after), std::nullopt,
         nullptr, false, std::nullopt},
        {"a section that is not there", inbox, taskIdList({"c"}), DropTarget{DropTarget::Section{"nope"}},
         std::nullopt, nullptr, false, std::nullopt},
        {"two on Anytime", inbox, taskIdList({"a", "c"}), sidebar(SidebarItem::list(GtdList::anytime)),
         "Move to Anytime", [](Moves& t) { return t.stored("a").isAnytime && t.stored("c").isAnytime; }, true,
         QStringLiteral("Moved 2 tasks to Anytime")},
        {"one on a project", inbox, taskIdList({"a"}), sidebar(SidebarItem::project(ID<Project>("ph"))),
         "Move to House", [](Moves& t) { return t.stored("a").projectId == ID<Project>("ph"); }, false,
         QStringLiteral("Moved task to House")},
        {"a deleted project", inbox, taskIdList({"a"}), sidebar(SidebarItem::project(ID<Project>("gone"))),
         "Move to ", nullptr, false, std::nullopt},
        {"two on an area", inbox, taskIdList({"a", "b"}), sidebar(SidebarItem::area(ID<Area>("home"))),
         "Move to Home", [](Moves& t) { return t.stored("b").areaId == ID<Area>("home"); }, true,
         QStringLiteral("Moved 2 tasks to Home")},
        {"a plan, headers left out", project, taskIdList({"hd", "p1", "p2"}),
         sidebar(SidebarItem::plan(ID<Plan>("pl"))), "Add 2 to Weekend",
         [](Moves& t) { return t.planLists("p1") && t.planLists("p2"); }, true, std::nullopt},
        {"a tag", inbox, taskIdList({"a", "b"}), sidebar(SidebarItem::tag(ID<Tag>("x"))), std::nullopt,
         nullptr, false, std::nullopt},
        {"a forecast day plotting deadlines", inbox, taskIdList({"a"}),
         DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 7}, ForecastPlacement::due}}, "Set Deadline",
         [](Moves& t) {
             // The same day sets the deadline here and the start in the next case: the placement
             // decides which date is written, and the other stays empty.
             return t.stored("a").dueDate == DayDate{2024, 6, 7} && !t.stored("a").startDate;
         },
         false, std::nullopt},
        {"a forecast day plotting starts", inbox, taskIdList({"a"}),
         DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 7}, ForecastPlacement::startOrDue}},
         "Set Defer Date",
         [](Moves& t) {
             return t.stored("a").startDate == DayDate{2024, 6, 7} && !t.stored("a").dueDate;
         },
         false, std::nullopt},
        {"a forecast day after a deadline, plotting starts", inbox, taskIdList({"dl"}),
         DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 7}, ForecastPlacement::startOrDue}},
         "Set Defer Date",
         [](Moves& t) {
             // A start of 7 June after a deadline of 5 June is let through with both dates kept;
             // the toast tells the user of the conflict.
             return t.stored("dl").startDate == DayDate{2024, 6, 7} &&
                    t.stored("dl").dueDate == DayDate{2024, 6, 5};
         },
         false, QStringLiteral("“Renew the passport” now starts after its deadline")},
        {"two on a forecast day before their starts, plotting deadlines", inbox, taskIdList({"st", "a"}),
         DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 7}, ForecastPlacement::due}}, "Set Deadline",
         [](Moves& t) {
             // Of the two, a has no start that could clash, so the toast names just st, which
             // starts on 9 June, two days after the new deadline.
             return t.stored("st").dueDate == DayDate{2024, 6, 7};
         },
         false, QStringLiteral("“Book the ferry” now starts after its deadline")},
        {"the Someday status group", project, taskIdList({"p1"}),
         DropTarget{DropTarget::StatusGroup{StatusGroupID::someday}}, "Move to Someday",
         [](Moves& t) { return t.stored("p1").isInSomedayMaybe; }, false, std::nullopt},
        {"loose projects take no tasks", inbox, taskIdList({"a"}), DropTarget{DropTarget::LooseProjects{}},
         std::nullopt, nullptr, false, std::nullopt},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        // One row is selected whatever is dragged, so a kept selection has size 1 and a cleared
        // one is empty.
        navigation.selected = {c.ids.front()};
        // Clears what the case before may have left, which could otherwise pass for this drop's
        // own toast or error.
        actions.setStatusToast(std::nullopt);
        actions.setUndoToast(std::nullopt);
        actions.setLastError(QString());
        // The last dragged task stands for the whole drop. In the plan case that is p2, a task
        // that is added, and not the header hd, which is left out.
        const TaskItem before = stored(c.ids.back().rawValue.toUtf8().constData());
        const quint64 step = undo.undoStepSerial();
        actions.moves().dropTasks(c.ids, c.target);
        if (!c.undoName) {
            EXPECT_EQ(undo.undoStepSerial(), step);
            EXPECT_EQ(navigation.selected.size(), 1);
            EXPECT_FALSE(toastText());
            continue;
        }
        EXPECT_EQ(navigation.selected.isEmpty(), c.clearsSelection);
        EXPECT_EQ(toastText(), c.toast);
        if (!c.applied) {
            // Refused by the handler: reported, no step, no notice.
            EXPECT_EQ(undo.undoStepSerial(), step);
            EXPECT_FALSE(actions.lastError().isEmpty());
            continue;
        }
        EXPECT_NE(undo.undoStepSerial(), step);
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        // Parent, status, project, area, dates and plan are compared at once, so an undo that
        // restores some of them and forgets another fails here.
        roundTrip([&] { return c.applied(*this); },
                  [&] {
                      const TaskItem now = stored(c.ids.back().rawValue.toUtf8().constData());
                      return now.parentId == before.parentId && now.statusFlags() == before.statusFlags() &&
                             now.projectId == before.projectId && now.areaId == before.areaId &&
                             now.startDate == before.startDate && now.dueDate == before.dueDate &&
                             planLists(c.ids.back().rawValue.toUtf8().constData()) == false;
                  });
    }
}

TEST_F(Moves, UpcomingAsksForADateAndMovesNothing) {
    navigation.selected = taskIdSet({"a"});
    // The direct call answers false for Upcoming. After the drop the "when" popover is open with a
    // as its target, since a day has to be chosen before the task can go there.
    EXPECT_FALSE(actions.moves().moveTasksToList(taskIdList({"a"}), GtdList::upcoming));
    actions.moves().dropTasks(taskIdList({"a"}),
                              DropTarget{DropTarget::Sidebar{SidebarItem::list(GtdList::upcoming)}});
    EXPECT_EQ(navigation.presentationStore.activePopover(),
              std::optional<EditorPopover>(
                  EditorPopover{EditorPopover::Kind::when, ID<TaskItem>("a"), taskIdList({"a"})}));
    EXPECT_FALSE(toastText());

    // Touch surfaces confirm a move as the desktop does.
    actions.setUsesTouchSurfaces(true);
    actions.moves().dropTasks(taskIdList({"a"}),
                              DropTarget{DropTarget::Sidebar{SidebarItem::list(GtdList::today)}});
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Today"));
    EXPECT_EQ(toastText(), QStringLiteral("Moved task to Today"));
}

// A move remembers the rows shown just above the first task it moved and just below the last, which the
// keys go on from while those tasks stay selected; nothing when the page showed none of them.
TEST_F(Moves, AMoveRemembersTheRowsAroundThePlaceItsTasksLeft) {
    struct Case {
        const char* name;
        QStringList moved;
        // False is not the same as two empty neighbours: a place can be remembered with no row on
        // either side.
        bool remembered;
        std::optional<ID<TaskItem>> before;
        std::optional<ID<TaskItem>> after;
    };
    // The inbox shows a, b and c in this order. Moving b leaves a before and c after; moving a and
    // c together leaves neither, because b lies between them and not above the first or below the
    // last.
    const std::vector<Case> cases{
        {"one in the middle", {"b"}, true, ID<TaskItem>("a"), ID<TaskItem>("c")},
        {"the first", {"a"}, true, std::nullopt, ID<TaskItem>("b")},
        {"the last two", {"b", "c"}, true, ID<TaskItem>("a"), std::nullopt},
        {"the first and the last", {"a", "c"}, true, std::nullopt, std::nullopt},
        {"one the page does not show", {"t1"}, false, std::nullopt, std::nullopt},
    };
    navigation.select(SidebarItem::list(GtdList::inbox));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets pending events run, so the page shows the rows the last undo brought back before
        // the next move looks at them.
        pump();
        std::vector<ID<TaskItem>> ids;
        for (const QString& id : c.moved)
            ids.emplace_back(id);
        ASSERT_TRUE(actions.moves().assignTasksToProject(ids, ID<Project>("pw")));
        const auto& place = actions.moves().leftPlace();
        ASSERT_EQ(place.has_value(), c.remembered);
        if (place) {
            EXPECT_EQ(place->moved, taskIdSet(c.moved));
            EXPECT_EQ(place->before, c.before);
            EXPECT_EQ(place->after, c.after);
        }
        // The place is checked before the undo, and the undo is waited for, so the next case finds
        // the inbox whole.
        undo.undo();
        ASSERT_TRUE(waitUntil([&] {
            return std::ranges::none_of(c.moved, [&](const QString& id) {
                return stored(id.toUtf8().constData()).projectId == ID<Project>("pw");
            });
        }));
    }
}

// The moved rows are told apart by their place in the store's snapshot: on each page the rows remembered
// around a move are those a reading of every shown row's id finds, for each task row moved alone and for
// all of them at once.
TEST_F(Moves, AMoveRemembersTheRowsItsIdsFindOnEachPage) {
    // The same walk, with each row told by its task's id.
    const auto readById = [&](const std::vector<ID<TaskItem>>& ids) {
        // leftPlaceOn walks the page and asks the given test which rows were moved. Giving it one
        // that compares ids keeps the walk the same and changes only how rows are recognised, so a
        // difference points to the recognition.
        return MoveCommands::leftPlaceOn(
            *actions.pages().sharedListModel(), QSet<ID<TaskItem>>(ids.begin(), ids.end()),
            [&](const ListRow& row) { return std::ranges::find(ids, row.taskItem()->id) != ids.end(); });
    };
    const std::vector<SidebarItem> pages{SidebarItem::list(GtdList::inbox), SidebarItem::list(GtdList::today),
                                         SidebarItem::list(GtdList::anytime),
                                         SidebarItem::project(ID<Project>("p"))};
    for (const SidebarItem& page : pages) {
        navigation.select(page);
        pump();
        std::vector<ID<TaskItem>> shown;
        for (const ListModel::Section& section : actions.pages().sharedListModel()->sections)
            for (const ListRow& row : section.rows)
                if (row.is<ListRow::Task>())
                    shown.push_back(row.taskItem()->id);
        // With no rows the moves below would hold one empty list, and ids.front() on it is
        // undefined behaviour.
        ASSERT_FALSE(shown.empty());
        // Three shown rows give four moves, each row alone and then all three at once.
        std::vector<std::vector<ID<TaskItem>>> moves;
        for (const ID<TaskItem>& id : shown)
            moves.push_back({id});
        moves.push_back(shown);
        for (const std::vector<ID<TaskItem>>& ids : moves) {
            SCOPED_TRACE(ids.front().rawValue.toStdString() + " of " + std::to_string(ids.size()));
            pump();
            // Read before the move, while the page still shows the rows in their old places.
            const std::optional<MoveCommands::LeftPlace> expected = readById(ids);
            ASSERT_TRUE(actions.moves().assignTasksToProject(ids, ID<Project>("pw")));
            const auto& place = actions.moves().leftPlace();
            ASSERT_EQ(place.has_value(), expected.has_value());
            if (place) {
                EXPECT_EQ(place->moved, expected->moved);
                EXPECT_EQ(place->before, expected->before);
                EXPECT_EQ(place->after, expected->after);
            }
            undo.undo();
            // The next move reads the page again, so the tasks have to be out of pw first.
            ASSERT_TRUE(waitUntil([&] {
                return std::ranges::none_of(ids, [&](const ID<TaskItem>& id) {
                    const std::optional<TaskItem> task = store.task(id);
                    return task && task->projectId == ID<Project>("pw");
                });
            }));
        }
    }
}

TEST_F(Moves, TargetsMoveAndSayWhere) {
    // The targets are the selected rows, and these moves keep them selected, so each move below
    // acts on the same two tasks.
    navigation.selected = taskIdSet({"a", "b"});
    EXPECT_TRUE(actions.moves().canMoveTargets());
    actions.moves().moveTargetsToList(GtdList::today);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Today"));
    EXPECT_EQ(toastText(), QStringLiteral("Moved 2 tasks to Today"));
    actions.moves().moveTargetsToProject(ID<Project>("pw"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Work"));
    EXPECT_EQ(toastText(), QStringLiteral("Moved 2 tasks to Work"));
    actions.moves().moveTargetsToArea(ID<Area>("home"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Home"));
    EXPECT_EQ(toastText(), QStringLiteral("Moved 2 tasks to Home"));
    // Unlike dropping two tasks on a list or an area, moving the targets keeps them selected.
    EXPECT_EQ(navigation.selected.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return stored("b").areaId == ID<Area>("home"); }));
    navigation.selected.clear();
    EXPECT_FALSE(actions.moves().canMoveTargets());
}

TEST_F(Moves, ProjectsDroppedOnTheSidebar) {
    struct Case {
        const char* name;
        std::vector<ID<Project>> ids;
        DropTarget target;
        QStringList steps;
    };
    const auto sidebar = [](SidebarItem item) { return DropTarget{DropTarget::Sidebar{std::move(item)}}; };
    // Two projects go into an area in one step but onto a plan in two. The area case stays a
    // single step although ph is in home already and just pw changes place. Nothing is recorded
    // for a project that is in place, an unknown one, or a list as the target.
    const std::vector<Case> cases{
        {"already in the area", {ID<Project>("ph")}, sidebar(SidebarItem::area(ID<Area>("home"))), {}},
        {"gone, to loose projects", {ID<Project>("gone")}, DropTarget{DropTarget::LooseProjects{}}, {}},
        {"into an area",
         {ID<Project>("pw"), ID<Project>("ph")},
         sidebar(SidebarItem::area(ID<Area>("home"))),
         {"Move Projects"}},
        {"out of areas", {ID<Project>("ph")}, DropTarget{DropTarget::LooseProjects{}}, {"Move Projects"}},
        {"two on a plan, one step each",
         {ID<Project>("pw"), ID<Project>("ph")},
         sidebar(SidebarItem::plan(ID<Plan>("pl"))),
         {"Add to Weekend", "Add to Weekend"}},
        {"a list takes no projects", {ID<Project>("pw")}, sidebar(SidebarItem::list(GtdList::today)), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 step = undo.undoStepSerial();
        // The version of the published snapshot is noted before the drop, so a later one shows
        // that the change has arrived without naming what changed.
        const qint64 version = store.snapshotVersion();
        actions.moves().dropProjectsOnSidebar(c.ids, c.target);
        if (c.steps.isEmpty()) {
            EXPECT_EQ(undo.undoStepSerial(), step);
            continue;
        }
        EXPECT_EQ(undo.undoActionName(), c.steps.last());
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > version; }));
        pump();
        // Counting undoes the steps as well, which is why the seeded places hold again after the
        // loop.
        EXPECT_EQ(undoStepsSince(step), c.steps.size());
        pump();
    }
    EXPECT_EQ(store.project(ID<Project>("ph"))->areaId, ID<Area>("home"));
    EXPECT_FALSE(store.project(ID<Project>("pw"))->areaId);
    EXPECT_TRUE(store.plan(ID<Plan>("pl"))->projectIds.empty());
}

TEST_F(Moves, RenamingAHeaderClosesItsEditor) {
    struct Case {
        const char* typed;
        QString title;
        bool renames;
    };
    // The cases build on each other: blanks keep Later, Soon is stored trimmed, and typing Soon
    // once more matches the stored title and makes no step.
    for (const Case& c :
         std::vector<Case>{{"  ", "Later", false}, {" Soon ", "Soon", true}, {"Soon", "Soon", false}}) {
        SCOPED_TRACE(c.typed);
        navigation.expanded = ID<TaskItem>("hd");
        const quint64 step = undo.undoStepSerial();
        actions.headings().renameHeader(ID<TaskItem>("hd"), QString::fromUtf8(c.typed));
        // The editor closes even when nothing is renamed, so closing cannot depend on a step being
        // made.
        EXPECT_FALSE(navigation.expanded);
        EXPECT_EQ(undo.undoStepSerial() != step, c.renames);
        ASSERT_TRUE(waitUntil([&] { return stored("hd").title == c.title; }));
    }
    // The last step is still the one from the second case, as the third added none.
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Rename"));
}

} // namespace
} // namespace vorlenk::test
