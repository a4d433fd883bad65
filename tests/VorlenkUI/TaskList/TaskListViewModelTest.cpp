/*
 * Checks a page's task list against a seeded store, from the command to the lines shown. The usual
 * path is: open() builds the view model for a page, a gesture, a drag or a direct write changes
 * the store or the shared navigation, published() waits for the store to tell of it, refresh()
 * brings the lines up to date, and the test reads them from rows(). Changes the list must notice
 * by itself are checked without refresh(). Density and display settings are set globally, so the
 * tests that alter them put them back before they end.
 */
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/TaskList/Drops/ListDropHandling.h"
#include "VorlenkUI/TaskList/ExpandOnDoubleClick.h"
#include "VorlenkUI/TaskList/Project/ProjectHeaderActions.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "VorlenkUI/TaskList/TaskListPageFixture.h"
#include "support/Contrast.h"

#include <QMetaProperty>
#include <cmath>

namespace vorlenk::test {
namespace {

// A page's task list over the command fixture's workspace: the Inbox a, b (flagged), c; the project
// "Plans" with p1, p2 and par (subtasks s1, s2); t1 in Today; and a header and a logged task added here.
class TaskListViewModelTest : public TaskListPageFixture {
public:
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    const ViewPage plans{AppView::lists, SidebarItem::project(ID<Project>("p"))};

    // The base seed comes first because the records added here point at what it writes: hdr and
    // old at the project p, the attachments at t1.
    void seed() override {
        CommandsFixture::seed();
        put(with("hdr", [](TaskItem& t) {
            t.type = TaskType::header, t.projectId = ID<Project>("p"), t.title = QString();
        }));
        // Both completed and logged, so on the project page it belongs to the logged section and
        // not among the open rows. It is the one task counted in the toggle's text, Show 1 logged
        // task.
        put(with("old", [](TaskItem& t) {
            t.projectId = ID<Project>("p"), t.isCompleted = t.isLogged = true,
            t.completedAt = at(2024, 5, 30);
        }));
        Tag errands;
        errands.id = ID<Tag>("errands");
        errands.name = QStringLiteral("Errands");
        errands.createdAt = errands.updatedAt = at(2024, 1, 1);
        put(errands);
        // Due before the day the tests take as today, so its badge turns red. It also carries the
        // tag, which is stored before the task that refers to it.
        put(with("due", [&](TaskItem& t) {
            t.isInToday = true, t.dueDate = DayDate{2024, 5, 30}, t.tagIds = {errands.id};
        }));
        // Its start date has passed and its due date is still ahead: the due badge shows without
        // red and the start date shows nowhere.
        put(with("later", [](TaskItem& t) {
            t.isInToday = true, t.startDate = DayDate{2024, 5, 20}, t.dueDate = DayDate{2024, 6, 20};
        }));
        // Starts after the tests' today and has notes, and where these show depends on the layout.
        // On one line both stand with the title; on two lines the notes join the badges, and with
        // large text the start date does too.
        put(with("soon", [](TaskItem& t) {
            t.isInToday = true, t.startDate = DayDate{2024, 6, 4}, t.notes = QStringLiteral("the long way");
        }));
        // Two records with distinct ids and the same file name, so the count of 2 in the
        // paperclip's label comes from the records and not from the names.
        for (const char* id : {"paper-1", "paper-2"}) {
            Attachment paper;
            paper.id = ID<Attachment>(QString::fromUtf8(id));
            paper.taskId = ID<TaskItem>("t1");
            paper.filename = QStringLiteral("receipt.pdf");
            paper.createdAt = paper.updatedAt = at(2024, 5, 1);
            put(paper);
        }
    }

    // Takes every line in page order, section headings included. An exact comparison therefore
    // suits a page such as the Inbox, which shows no headings here, while the project page is
    // checked with contains().
    static QStringList ids(const TaskListViewModel& list) {
        QStringList found;
        for (const TaskListEntry& entry : list.rows().entries())
            found << entry.id;
        return found;
    }
    // A missing id is recorded as a failure and the first line is returned in its place, so -1
    // does not turn into a huge index; the list must hold at least one line. The reference points
    // into the model's entries, so look the line up again after a change.
    static const TaskListEntry& line(TaskListViewModel& list, const QString& id) {
        const int index = list.rows().indexOf(id);
        EXPECT_GE(index, 0) << id.toStdString();
        return list.rows().entries()[size_t(std::max(index, 0))];
    }
    // The publication is awaited before refresh(), since refreshing earlier could read the state
    // from before the command.
    void refreshed(TaskListViewModel& list, const std::function<void()>& command) {
        published(command);
        list.refresh();
    }
    // An all-day calendar event on Monday, June 3.
    static AgendaRow swimming() {
        AgendaRow swim;
        swim.event.eventIdentifier = QStringLiteral("swim");
        swim.event.id = QStringLiteral("swim@2024-06-03T07:00:00Z");
        swim.event.title = QStringLiteral("Swim");
        swim.event.isAllDay = true;
        swim.day = DayDate{2024, 6, 3};
        swim.timing = AgendaRow::AllDay{};
        return swim;
    }
};

TEST_F(TaskListViewModelTest, APageShowsItsSectionsAndRowsWithTheViewOfEachKind) {
    auto list = open(plans);
    EXPECT_EQ(list->title(), QStringLiteral("Plans"));
    EXPECT_TRUE(list->projectPage());
    EXPECT_FALSE(list->isEmpty());
    const QStringList shown = ids(*list);
    for (const char* id : {"p1", "p2", "par", "s1", "s2", "hdr"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(id))) << id;
    // The stored title is empty. The line shows a placeholder text and flags it as such, so a view
    // can tell it from a title that was typed.
    const TaskListEntry& header = line(*list, QStringLiteral("hdr"));
    EXPECT_EQ(header.kind, TaskListEntry::Kind::header);
    EXPECT_EQ(header.header->title, QStringLiteral("New Header"));
    EXPECT_TRUE(header.header->isPlaceholder);
    const TaskListEntry& parent = line(*list, QStringLiteral("par"));
    EXPECT_EQ(parent.kind, TaskListEntry::Kind::task);
    EXPECT_EQ(parent.row.subtaskText, QStringLiteral("0/2"));
    EXPECT_EQ(parent.row.chevronLabel, QStringLiteral("Collapse subtasks"));
    EXPECT_EQ(parent.ringLabel, QStringLiteral("Mark complete"));
    const TaskListEntry& subtask = line(*list, QStringLiteral("s1"));
    // A subtask is indented and does not accept a task nested under it, so a drop on it cannot
    // open a second level; its parent does accept one.
    EXPECT_EQ(subtask.indent, 30);
    EXPECT_FALSE(subtask.nestable);
    EXPECT_TRUE(parent.nestable);
    EXPECT_EQ(list->rows().indexOf(QStringLiteral("s1")), list->rows().indexOf(QStringLiteral("par")) + 1);
    // The logged section is collapsed: its header shows, its row does not.
    EXPECT_TRUE(shown.contains(QStringLiteral("section:logged"))) << shown.join(u',').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("logged-old")));

    auto inboxList = open(inbox);
    EXPECT_EQ(ids(*inboxList), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(line(*inboxList, QStringLiteral("b")).ring.isFlagged);
    EXPECT_EQ(line(*inboxList, QStringLiteral("b")).ringValue, QStringLiteral("Flagged"));
}

TEST_F(TaskListViewModelTest, TheRingCompletesThroughTheCommandLayerAndTheRowsKeepTheirIdentity) {
    auto list = open(inbox);
    // A model reset makes a view drop its rows and build them again, which loses the state they
    // hold. The ring's change must therefore arrive as dataChanged, and neither completing nor
    // undoing may reset the model.
    int resets = 0;
    int changed = 0;
    QObject::connect(&list->rows(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&list->rows(), &QAbstractItemModel::dataChanged, [&] { ++changed; });
    // Undo brings the step serial back to this value, so it serves twice: after undo() and after
    // the call with an unknown id, which must not add a step.
    const quint64 before = undo.undoStepSerial();
    refreshed(*list, [&] { list->gestures()->toggleComplete(QStringLiteral("a")); });
    EXPECT_TRUE(stored("a").isCompleted);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Complete"));
    // The completed task stays on the page for now, drawn done.
    if (list->rows().indexOf(QStringLiteral("a")) >= 0) {
        EXPECT_EQ(line(*list, QStringLiteral("a")).ring.state, RingState::done);
        EXPECT_EQ(line(*list, QStringLiteral("a")).ringLabel, QStringLiteral("Mark incomplete"));
        EXPECT_GE(changed, 1);
    }
    EXPECT_EQ(resets, 0);
    refreshed(*list, [&] { undo.undo(); });
    EXPECT_FALSE(stored("a").isCompleted);
    EXPECT_EQ(undo.undoStepSerial(), before);
    EXPECT_EQ(ids(*list), QStringList({"a", "b", "c"}));
    EXPECT_EQ(resets, 0);
    // Passive and unknown rows do nothing.
    list->gestures()->toggleComplete(QStringLiteral("nope"));
    EXPECT_EQ(undo.undoStepSerial(), before);
}

// Tasks added to a page and completed one after another stay on it: the page follows each commit from
// the one before, and no row it keeps may hold the snapshot it was first read from, or the page would
// hold one more whole snapshot for every such task.
TEST_F(TaskListViewModelTest, APageFollowingCommitsHoldsNoEarlierSnapshot) {
    auto list = open(inbox);
    // Weak pointers watch the snapshots without keeping them alive, so one expires as soon as its
    // last owner lets go.
    std::vector<std::weak_ptr<const WorkspaceIndexes>> seen{store.sharedIndexes()};
    for (int n = 0; n < 6; ++n) {
        // Each round makes two commits, one to create the task and one to complete it, and notes
        // the snapshot after each. With the one noted at the start that makes 1 + 6 * 2 = 13
        // watched snapshots.
        const TaskItem added = with("added", [&](TaskItem& t) {
            t.id = ID<TaskItem>(QStringLiteral("added-%1").arg(n));
            t.isInInbox = true;
        });
        refreshed(*list, [&] { handler.apply(Mutation::CreateTask{added, std::nullopt}); });
        seen.push_back(store.sharedIndexes());
        refreshed(*list, [&] { handler.apply(Mutation::SetCompleted{{added.id}, true}); });
        seen.push_back(store.sharedIndexes());
    }
    // The last added task must be on the page once. Otherwise the page could have dropped the
    // tasks, held no snapshot through them and passed the check below for nothing.
    EXPECT_EQ(list->rows().linesShowing(ID<TaskItem>("added-5")), 1);
    // What the page lets go of is freed on worker threads.
    const auto held = [&] {
        return std::ranges::count_if(seen, [](const auto& indexes) { return !indexes.expired(); });
    };
    // One of the watched snapshots may stay alive, the newest, which the store itself still holds.
    EXPECT_TRUE(waitUntil([&] { return held() == 1; }, 10000)) << held() << " snapshots held";
}

// A line arriving or leaving above others leaves the lines below as they are: only the line that came
// to stand first, or stopped standing first, in its section is told it changed.
TEST_F(TaskListViewModelTest, ALineArrivingOrLeavingAtTheTopChangesOnlyTheLineThatWasOrBecomesFirst) {
    struct Case {
        const char* name;
        // The cases run in order on one list: the first takes a out of the Inbox, and the second
        // puts it back with an order that sorts it above b.
        std::function<void()> write;
        QStringList after;
        QStringList changed;
    };
    const Case cases[] = {
        {"the first leaves",
         [&] { put(with("a", [](TaskItem& t) { t.isInToday = true; })); },
         {"b", "c"},
         {"b"}},
        {"one arrives on top",
         [&] {
             put(with("a", [](TaskItem& t) {
                 t.isInInbox = true;
                 t.order = LexoRank::fromRaw(QStringLiteral("0|050"));
             }));
         },
         {"a", "b", "c"},
         {"b"}},
    };
    auto list = open(inbox);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList changed;
        // Connected just before the write and released after it, so each case gathers its own
        // changes. The range given by dataChanged includes its last row, and one signal may cover
        // several lines.
        const QMetaObject::Connection counting =
            QObject::connect(&list->rows(), &QAbstractItemModel::dataChanged,
                             [&](const QModelIndex& first, const QModelIndex& last) {
                                 for (int i = first.row(); i <= last.row(); ++i)
                                     changed << list->rows().entries()[size_t(i)].id;
                             });
        refreshed(*list, c.write);
        QObject::disconnect(counting);
        QStringList tasks;
        for (const TaskListEntry& entry : list->rows().entries()) {
            if (entry.kind == TaskListEntry::Kind::task)
                tasks << entry.id;
        }
        EXPECT_EQ(tasks, c.after);
        // The arriving a is not among the changes, since an inserted line is not a changed one. b
        // is told in both cases, once because it gains the first place and once because it loses
        // it.
        EXPECT_EQ(changed, c.changed);
        EXPECT_TRUE(line(*list, c.after.front()).firstInSection);
        EXPECT_FALSE(line(*list, c.after.back()).firstInSection);
    }
}

TEST_F(TaskListViewModelTest, ANewTaskOpensForItsTitleAndTheTitleMakesIt) {
    auto list = open(inbox);
    list->gestures()->newTask();
    ASSERT_TRUE(navigation.expanded.has_value());
    // Kept as a copy, because committing the title clears navigation.expanded and the id is still
    // needed afterwards.
    const QString id = navigation.expanded->rawValue;
    // newTask() marks the task as open at once, but the store may receive it later, so the test
    // waits for it before refreshing.
    ASSERT_TRUE(waitUntil([&] { return store.task(*navigation.expanded).has_value(); }));
    list->refresh();
    EXPECT_EQ(line(*list, id).kind, TaskListEntry::Kind::editor);
    EXPECT_EQ(ids(*list).last(), id);
    refreshed(*list, [&] { list->gestures()->commitTitle(id, QStringLiteral("Buy milk")); });
    EXPECT_EQ(store.task(ID<TaskItem>(id))->title, QStringLiteral("Buy milk"));
    EXPECT_FALSE(navigation.expanded.has_value());
    // The editor stays in its row while it closes; the plain row comes back once the close has played.
    EXPECT_EQ(line(*list, id).kind, TaskListEntry::Kind::editor);
    // Ends the close without waiting for it to play. Until then the line stays an editor even
    // though no task is expanded any more.
    navigation.motionStore.settlePendingEditorClose();
    list->refresh();
    EXPECT_EQ(line(*list, id).kind, TaskListEntry::Kind::task);

    // A new task left without a title goes away.
    list->gestures()->newTask();
    const ID<TaskItem> unnamed = *navigation.expanded;
    ASSERT_TRUE(waitUntil([&] { return store.task(unnamed).has_value(); }));
    list->refresh();
    // Cancelling a task that is still without a title removes it from the store. The removal may
    // arrive later too, hence the wait.
    list->gestures()->cancelEdit(unnamed.rawValue);
    EXPECT_TRUE(waitUntil([&] { return !store.task(unnamed).has_value(); }));
}

// Near a band's edge the zone the pointer had over the same row holds for two points, so the mark does
// not flicker; another row, or a new drag after a drop, starts afresh. (Nestable rows of 30 points:
// before up to 9, after from 21.)
TEST_F(TaskListViewModelTest, TheZoneOverARowHoldsNearItsEdgeWhileThePointerStaysThere) {
    auto list = open(inbox);
    // Each step starts from the zone the one before it left. With edges at 9 and 21 and a slack of
    // 2: 10.5 is under 11, so before holds; 11.5 is past it and gives nest; 7.5 is still above 7,
    // so nest holds; 6.5 gives before. Moving to b forgets this, so 10.5 reads nest straight away,
    // and there 22.5 stays nest while 23.5 passes 23 and gives after.
    const struct {
        const char* row;
        double y;
        const char* zone;
    } steps[] = {{"a", 8, "before"}, {"a", 10.5, "before"}, {"a", 11.5, "nest"},
                 {"a", 7.5, "nest"}, {"a", 6.5, "before"},  {"b", 10.5, "nest"},
                 {"b", 20, "nest"},  {"b", 22.5, "nest"},   {"b", 23.5, "after"}};
    for (const auto& s : steps)
        EXPECT_EQ(list->drag()->dropZone(QString::fromUtf8(s.row), s.y, 30), QString::fromUtf8(s.zone))
            << s.row << " " << s.y;
    EXPECT_EQ(list->drag()->dropZone(QStringLiteral("b"), 18, 30), QStringLiteral("nest"));
    // The drop is onto the row itself, which moves nothing but still clears the held zone. At 22.5
    // the plain edge of 21 then decides and gives after; with nest still held the zone would not
    // change before 23.
    list->drag()->dropRow(QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("after"));
    EXPECT_EQ(list->drag()->dropZone(QStringLiteral("b"), 22.5, 30), QStringLiteral("after"));
}

// A drag carries the selection in page order when the grabbed row is part of it, else the row alone;
// the card under the pointer names the first and counts the rest.
TEST_F(TaskListViewModelTest, ADragCarriesTheSelectionInPageOrder) {
    auto list = open(inbox);
    // Chosen as c then a, yet the drag carries a, c: the selection is a set, and the order is
    // taken from the page.
    navigation.setSelectedTaskIds({ID<TaskItem>("c"), ID<TaskItem>("a")});
    EXPECT_EQ(list->drag()->dragTaskIds(QStringLiteral("c")), (QStringList{"a", "c"}));
    EXPECT_EQ(list->drag()->dragTaskIds(QStringLiteral("b")), (QStringList{"b"}));
    const TaskDragPayload payload = list->drag()->dragPayload(QStringLiteral("c"));
    EXPECT_EQ(payload.titles.size(), 2);
    EXPECT_EQ(payload.titles.front(), store.task(ID<TaskItem>("a"))->title);
    const QVariantMap card = list->drag()->dragCard(QStringLiteral("c"), QString());
    EXPECT_EQ(card.value(QStringLiteral("title")).toString(), payload.titles.front());
    // Two tasks travel and the title names the first, so the badge counts 2 - 1.
    EXPECT_EQ(card.value(QStringLiteral("badge")).toString(), QStringLiteral("+1"));
}

TEST_F(TaskListViewModelTest, DraggingARowMovesItAndADropThatChangesNothingIsNotAccepted) {
    auto list = open(inbox);
    EXPECT_EQ(list->drag()->dropZone(QStringLiteral("a"), 1, 30), QStringLiteral("before"));
    EXPECT_EQ(list->drag()->dropZone(QStringLiteral("a"), 15, 30), QStringLiteral("nest"));
    EXPECT_EQ(list->drag()->dropZone(QStringLiteral("a"), 29, 30), QStringLiteral("after"));
    bool accepted = false;
    refreshed(*list, [&] {
        accepted = list->drag()->dropRow(QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("after"));
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(ids(*list), QStringList({"b", "c", "a"}));
    EXPECT_EQ(list->drag()->lastDropDescription(), QStringLiteral("after:c"));
    // Onto itself, or onto something that is no row: refused.
    EXPECT_FALSE(list->drag()->dropRow(QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("before")));
    EXPECT_FALSE(
        list->drag()->dropRow(QStringLiteral("a"), QStringLiteral("nope"), QStringLiteral("before")));
    // The selection moves together, in page order.
    navigation.selected = taskIdSet({"b", "c"});
    // The page now reads b, c, a. Grabbing c takes the selected b along, and both land after a in
    // page order, which restores a, b, c.
    refreshed(*list, [&] {
        list->drag()->dropRow(QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("after"));
    });
    EXPECT_EQ(ids(*list), QStringList({"a", "b", "c"}));
}

// A row dragged beside a family of subtasks joins the family where its gap opens: after a parent that
// shows its subtasks it lands as the first subtask, after the last subtask as the last one; the rows
// tell assistive technology which of them takes the drop, and how.
TEST_F(TaskListViewModelTest, ARowDroppedBesideAFamilyOfSubtasksLandsWhereItsGapOpens) {
    auto list = open(plans);
    const ID<TaskItem> par("par"), s1("s1"), s2("s2"), p1("p1");
    EXPECT_EQ(line(*list, QStringLiteral("s1")).accessibleValue, QStringLiteral("subtask"));
    EXPECT_EQ(line(*list, QStringLiteral("par")).accessibleValue, QString());
    EXPECT_EQ(line(*list, QStringLiteral("s1")).foldParent, par);

    struct Case {
        const char* name;
        QString over;
        // Measured within a row 40 high: 35 falls in the lower band and 20 in the middle.
        double y;
        // The target and the slot answer different questions: the target is the row and zone the
        // drop is reported for, the slot is the place where the gap opens. Dropping below par
        // opens the gap after par but is reported as before s1, the row it will precede. Below s2
        // the gap opens after s2 and the target becomes after par, a place outside the family.
        DropTarget target;
        DropSlot slot;
        bool landsAsSubtask;
    };
    const Case cases[] = {
        {"after the parent", QStringLiteral("par"), 35, DropTarget{DropTarget::Row{s1, DropZone::before}},
         DropSlot{DropSlot::After{par}}, true},
        // The gap below the last subtask stands between the family and the next row: the top level.
        {"after the last subtask", QStringLiteral("s2"), 35,
         DropTarget{DropTarget::Row{par, DropZone::after}}, DropSlot{DropSlot::After{s2}}, false},
        {"into the parent", QStringLiteral("par"), 20, DropTarget{DropTarget::Row{par, DropZone::nest}},
         DropSlot{DropSlot::After{par}}, true},
        {"after a row without subtasks", QStringLiteral("p2"), 35,
         DropTarget{DropTarget::Row{ID<TaskItem>("p2"), DropZone::after}},
         DropSlot{DropSlot::After{ID<TaskItem>("p2")}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragSession session;
        session.beginTaskDrag({p1}, {});
        // After the session come the grabbed row, the row under the pointer, the pointer's height
        // within that row and the row's own height; the zone is worked out from the last two.
        list->drag()->trackDrag(&session, QStringLiteral("p1"), c.over, c.y, 40, QPointF(0, 0));
        EXPECT_EQ(session.target(), c.target);
        EXPECT_EQ(session.slot(), c.slot);
        EXPECT_EQ(session.landsAsSubtask(), c.landsAsSubtask);
        // Each case in the table targets a row, so the pointer is not null here; a case with
        // another kind of target would need a check first.
        const auto* row = c.target.get<DropTarget::Row>();
        EXPECT_EQ(list->drag()->accessibleValue(&session, row->taskId.rawValue),
                  QStringLiteral("drop-") + toRaw(row->zone));
        // p2 is the target in just one case. In the others it must be given no drop text, or two
        // rows would claim the same drop.
        if (row->taskId != ID<TaskItem>("p2")) {
            EXPECT_EQ(list->drag()->accessibleValue(&session, QStringLiteral("p2")), QString());
        }
        session.endDrag();
    }

    // Let go after the parent: the row becomes its first subtask, above the one that was first.
    DragSession session;
    session.beginTaskDrag({p1}, {});
    list->drag()->trackDrag(&session, QStringLiteral("p1"), QStringLiteral("par"), 35, 40, QPointF(0, 0));
    // dropDragged() is given no row to drop on: it uses the target that trackDrag() left in the
    // session, so tracking must come first.
    refreshed(*list, [&] { EXPECT_TRUE(list->drag()->dropDragged(&session, QStringLiteral("p1"))); });
    const std::optional<TaskItem> dropped = store.task(p1);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->parentId, par);
    const QStringList shown = ids(*list);
    EXPECT_EQ(shown.indexOf(QStringLiteral("p1")), shown.indexOf(QStringLiteral("par")) + 1);
    EXPECT_EQ(shown.indexOf(QStringLiteral("s1")), shown.indexOf(QStringLiteral("p1")) + 1);
}

TEST_F(TaskListViewModelTest, TextFromAnotherApplicationIsPastedAsACopyAndFilesAreNot) {
    auto list = open(inbox);
    struct Case {
        const char* name;
        QString text;
        QList<QUrl> urls;
        // Whether the other application offers to copy. Text offered only as a move is refused,
        // even when the same text would be pasted as a copy.
        bool copy;
        bool accepted;
    };
    // When both are present the web address wins over the text, which is why the word ignored must
    // not turn up as a title at the end. A local file is refused, and so is text made of white
    // space.
    const Case cases[] = {
        {"move offered only", QStringLiteral("alpha"), {}, false, false},
        {"blank text", QStringLiteral("  \n "), {}, true, false},
        {"a file", QString(), {QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))}, true, false},
        {"text", QStringLiteral("alpha\nbeta"), {}, true, true},
        {"web address",
         QStringLiteral("ignored"),
         {QUrl(QStringLiteral("https://example.com/a"))},
         true,
         true},
    };
    qsizetype tasks = store.snapshot().tasks.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 before = undo.undoStepSerial();
        const bool accepted = list->drag()->dropFromOutside(c.text, c.urls, c.copy);
        EXPECT_EQ(accepted, c.accepted);
        if (accepted) {
            // The paste may reach the store later, so the test waits for the count to grow and
            // then takes it as the new base for the next case.
            EXPECT_TRUE(waitUntil([&] { return qsizetype(store.snapshot().tasks.size()) > tasks; }));
            tasks = store.snapshot().tasks.size();
            EXPECT_EQ(undo.undoActionName(), QStringLiteral("Paste Tasks"));
        } else {
            EXPECT_EQ(undo.undoStepSerial(), before);
        }
    }
    pump();
    list->refresh();
    QStringList titles;
    for (const TaskListEntry& entry : list->rows().entries())
        titles << entry.row.title;
    // alpha and beta came in one text of two lines and must have become two tasks.
    EXPECT_TRUE(titles.contains(QStringLiteral("alpha")));
    EXPECT_TRUE(titles.contains(QStringLiteral("beta")));
    EXPECT_TRUE(titles.contains(QStringLiteral("https://example.com/a")));
    EXPECT_FALSE(titles.contains(QStringLiteral("ignored")));
}

TEST_F(TaskListViewModelTest, RenamesTrimAndABlankNameKeepsTheOldOne) {
    auto list = open(plans);
    struct Case {
        const char* name;
        // Typed text is trimmed before it is judged, so three spaces count as blank and leave the
        // stored name alone. The cases share one project, so the second starts from the name the
        // first one kept.
        QString typed;
        const char* project;
    };
    const Case cases[] = {
        {"blank", QStringLiteral("   "), "Plans"},
        {"trimmed", QStringLiteral("  Summer plans "), "Summer plans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->gestures()->renameProject(c.typed);
        pump();
        EXPECT_EQ(store.project(ID<Project>("p"))->name, QString::fromUtf8(c.project));
    }

    // A header is edited in a line kind of its own, headerEditor, where an expanded task would
    // show as an editor.
    navigation.expanded = ID<TaskItem>("hdr");
    list->refresh();
    EXPECT_EQ(line(*list, QStringLiteral("hdr")).kind, TaskListEntry::Kind::headerEditor);
    // A blank name leaves the title as it was, here empty, and still closes the editor, so the
    // header has to be opened again below.
    list->gestures()->renameHeader(QStringLiteral("hdr"), QStringLiteral("  "));
    pump();
    EXPECT_EQ(stored("hdr").title, QString());
    EXPECT_FALSE(navigation.expanded.has_value());
    navigation.expanded = ID<TaskItem>("hdr");
    refreshed(*list,
              [&] { list->gestures()->renameHeader(QStringLiteral("hdr"), QStringLiteral(" Errands ")); });
    EXPECT_EQ(stored("hdr").title, QStringLiteral("Errands"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Rename"));
    EXPECT_EQ(line(*list, QStringLiteral("hdr")).kind, TaskListEntry::Kind::header);
}

TEST_F(TaskListViewModelTest, SelectionFoldsAndTheContextMenuGoThroughTheWindow) {
    auto list = open(plans);
    // The second argument asks to extend the selection: false replaces it, true adds the row or,
    // if it is already in, takes it out. So p1, then p2 with true gives both, and p1 with true
    // again leaves p2.
    list->gestures()->selectRow(QStringLiteral("p1"), false);
    EXPECT_EQ(navigation.selected, taskIdSet({"p1"}));
    EXPECT_TRUE(line(*list, QStringLiteral("p1")).selected);
    list->gestures()->selectRow(QStringLiteral("p2"), true);
    EXPECT_EQ(navigation.selected, taskIdSet({"p1", "p2"}));
    list->gestures()->selectRow(QStringLiteral("p1"), true);
    EXPECT_EQ(navigation.selected, taskIdSet({"p2"}));
    // A section line is no task, so selecting it leaves the selection as it was, although without
    // the extending flag a task row would have replaced it.
    list->gestures()->selectRow(QStringLiteral("section:logged"), false);
    EXPECT_EQ(navigation.selected, taskIdSet({"p2"}));

    // Folding takes the subtask lines out of the model, so s1 has no index any more, and the
    // chevron's label turns to the opposite action. The fold itself is kept in the navigation.
    list->gestures()->toggleCollapse(QStringLiteral("par"));
    EXPECT_TRUE(navigation.foldedTasks.contains(ID<TaskItem>("par")));
    EXPECT_EQ(line(*list, QStringLiteral("par")).row.chevronLabel, QStringLiteral("Expand subtasks"));
    EXPECT_EQ(list->rows().indexOf(QStringLiteral("s1")), -1);

    QStringList menus;
    QObject::connect(list.get(), &TaskListViewModel::contextMenuRequested,
                     [&](const QString& id) { menus << id; });
    list->openContextMenu(QStringLiteral("p2"));
    EXPECT_EQ(menus, QStringList{QStringLiteral("p2")});
}

// The list follows what the window's navigation tells, whatever navigation it is given: a change made
// there, not through the list, reaches the lines.
TEST_F(TaskListViewModelTest, TheListFollowsTheNavigationItIsGiven) {
    auto list = open(plans);
    // None of the changes in this test is followed by refresh(): the setters tell the list
    // themselves. Tests that assign navigation.selected or navigation.expanded directly call
    // refresh() instead.
    navigation.setSelectedTaskIds(taskIdSet({"p2"}));
    EXPECT_TRUE(line(*list, QStringLiteral("p2")).selected);
    EXPECT_FALSE(line(*list, QStringLiteral("p1")).selected);

    navigation.setTasksCollapsed({ID<TaskItem>("par")}, true);
    EXPECT_EQ(list->rows().indexOf(QStringLiteral("s1")), -1);
    navigation.setTasksCollapsed({ID<TaskItem>("par")}, false);
    EXPECT_GE(list->rows().indexOf(QStringLiteral("s1")), 0);

    navigation.setExpandedTaskId(ID<TaskItem>("p1"));
    EXPECT_TRUE(list->editorOpen());
    navigation.setExpandedTaskId(std::nullopt);
    EXPECT_FALSE(list->editorOpen());

    navigation.reveal(ID<TaskItem>("p1"), *plans.pin, std::nullopt);
    EXPECT_EQ(list->revealedLine(), list->rows().indexOf(QStringLiteral("p1")));
    EXPECT_TRUE(list->revealsLine(list->revealedLine()));
}

// The row a changed selection brings into sight: the newly selected row farthest in the direction the
// selection went; nothing when no row became selected.
TEST_F(TaskListViewModelTest, ANewlySelectedRowIsTheOneToBringIntoSight) {
    const struct {
        const char* name;
        std::vector<const char*> before, after;
        // Null where no row became selected. From p1 to p1, p2, par the selection grows downwards
        // and par, its far end, is shown; from par to the same three it grows upwards and p1 is
        // shown.
        const char* shown;
    } cases[] = {
        {"from none", {}, {"p2"}, "p2"},
        {"another row", {"p2"}, {"p1"}, "p1"},
        {"grown downwards", {"p1"}, {"p1", "p2", "par"}, "par"},
        {"grown upwards", {"par"}, {"p1", "p2", "par"}, "p1"},
        {"shrunk", {"p1", "p2"}, {"p1"}, nullptr},
        {"the same", {"p1"}, {"p1"}, nullptr},
    };
    const auto selection = [](const std::vector<const char*>& raw) {
        QStringList list;
        for (const char* id : raw)
            list << QString::fromUtf8(id);
        return taskIdSet(list);
    };
    auto list = open(plans);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting selection is applied and refreshed before the signal is connected, so what
        // is gathered comes from the change to the second selection and nothing else.
        navigation.selected = selection(c.before);
        list->refresh();
        std::vector<int> shown;
        const QMetaObject::Connection told = QObject::connect(list.get(), &TaskListViewModel::selectionMoved,
                                                              [&](int row) { shown.push_back(row); });
        navigation.selected = selection(c.after);
        list->refresh();
        // The cases share the list, and the connection refers to this round's vector, so it must
        // go before the vector does.
        QObject::disconnect(told);
        if (c.shown)
            EXPECT_EQ(shown, std::vector<int>{list->rows().indexOf(QString::fromUtf8(c.shown))});
        else
            EXPECT_TRUE(shown.empty());
    }
}

// The view is told once of each editor that opens, with its line, which it brings into sight.
TEST_F(TaskListViewModelTest, AnEditorThatOpensIsTheLineToBringIntoSightOnce) {
    auto list = open(plans);
    std::vector<int> told;
    // Whether the list already said an editor is open when it asked for the editor's line: bringing the
    // line into sight lays the list out at once, and a line the list takes for a row fades in.
    std::vector<bool> openWhenTold;
    QObject::connect(list.get(), &TaskListViewModel::editorOpened, [&](int row) {
        told.push_back(row);
        openWhenTold.push_back(list->editorOpen());
    });
    // The steps form one sequence. Opening p2 a second time changes nothing and is not told; once
    // p1 has been opened in between, p2 is new again and is told.
    const struct {
        const char* name;
        const char* open;
        bool tells;
    } steps[] = {
        {"an editor opens", "p2", true}, {"the same one again", "p2", false}, {"it closes", nullptr, false},
        {"another opens", "p1", true},   {"the first again", "p2", true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        told.clear();
        navigation.expanded =
            step.open ? std::optional(ID<TaskItem>(QString::fromUtf8(step.open))) : std::nullopt;
        list->refresh();
        const int row = step.open ? list->rows().indexOf(QString::fromUtf8(step.open)) : -1;
        EXPECT_EQ(list->editorRow(), row);
        EXPECT_EQ(told, step.tells ? std::vector<int>{row} : std::vector<int>{});
    }
    // Three of the five steps open an editor, so the signal came three times, each time with
    // editorOpen() already true. The order inside the list's update matters: state first, signal
    // after.
    EXPECT_EQ(openWhenTold, std::vector<bool>(3, true));
}

TEST_F(TaskListViewModelTest, TaskRowsCarryTheirBadgesAndTagChips) {
    auto list = open(ViewPage{AppView::lists, SidebarItem::list(GtdList::today)});
    const struct {
        const char* row;
        QStringList badges;
        QStringList tags;
        // True when one of the badges is tinted red, which is how a passed due date shows.
        bool overdue;
    } cases[] = {
        {"due", {"badge-due"}, {"Errands"}, true},
        // One line: the start date is not in the group; a past one shows nowhere.
        {"later", {"badge-due"}, {}, false},
        // The notes badge sits on the title line instead.
        {"soon", {}, {}, false},
        {"t1", {"badge-attachments"}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The badges are variants holding maps, so each is compared by its objectName; their order
        // in the list counts too.
        const TaskListEntry& entry = line(*list, QString::fromUtf8(c.row));
        QStringList badges;
        bool red = false;
        for (const QVariant& badge : entry.badges) {
            badges << badge.toMap().value(QStringLiteral("objectName")).toString();
            red = red || badge.toMap().value(QStringLiteral("tint")).toString() == QStringLiteral("red");
        }
        EXPECT_EQ(badges, c.badges);
        EXPECT_EQ(red, c.overdue);
        QStringList tags;
        for (const QVariant& chip : entry.tagChips)
            tags << chip.toMap().value(QStringLiteral("name")).toString();
        EXPECT_EQ(tags, c.tags);
        EXPECT_EQ(entry.badgeFontSize, 11);
        // The view's map carries the same lists.
        EXPECT_EQ(entry.toVariant().value(QStringLiteral("badges")).toList(), entry.badges);
        EXPECT_EQ(entry.toVariant().value(QStringLiteral("tagChips")).toList(), entry.tagChips);
    }
}

TEST_F(TaskListViewModelTest, AStartAfterTodayShowsBeforeTheTitleAndThePaperclipOpensTheEditor) {
    auto list = open(ViewPage{AppView::lists, SidebarItem::list(GtdList::today)});
    const auto names = [](const QVariantList& badges) {
        QStringList found;
        for (const QVariant& badge : badges)
            found << badge.toMap().value(QStringLiteral("objectName")).toString();
        return found;
    };
    // Badges that stand before the title are kept in a list of their own, so soon has one here and
    // none among its other badges on this layout.
    EXPECT_EQ(names(line(*list, QStringLiteral("soon")).leadingBadges), QStringList{"badge-defer"});
    // June 4, 2024 is a Tuesday, and this start is given by its weekday instead of its date.
    EXPECT_EQ(line(*list, QStringLiteral("soon")).leadingBadges.front().toMap().value("text").toString(),
              QStringLiteral("Tuesday"));
    EXPECT_TRUE(line(*list, QStringLiteral("later")).leadingBadges.isEmpty());

    // Looked up again at each call, because opening and closing the editor changes the line's
    // values. The paperclip is the first badge of t1 and must exist for front() to be valid.
    const auto paperclip = [&] { return line(*list, QStringLiteral("t1")).badges.front().toMap(); };
    EXPECT_EQ(paperclip().value(QStringLiteral("label")).toString(), QStringLiteral("Show 2 attachments"));
    EXPECT_TRUE(paperclip().value(QStringLiteral("isButton")).toBool());
    // The paperclip works by opening the task's editor, and a second call closes it. Label and
    // tint follow what the navigation says is open, with no refresh() in between.
    list->gestures()->toggleAttachments(QStringLiteral("t1"));
    EXPECT_EQ(navigation.expandedTaskId(), ID<TaskItem>("t1"));
    EXPECT_EQ(paperclip().value(QStringLiteral("label")).toString(), QStringLiteral("Hide 2 attachments"));
    EXPECT_EQ(paperclip().value(QStringLiteral("tint")).toString(), QStringLiteral("accent"));
    list->gestures()->toggleAttachments(QStringLiteral("t1"));
    EXPECT_FALSE(navigation.expandedTaskId().has_value());
    EXPECT_EQ(paperclip().value(QStringLiteral("label")).toString(), QStringLiteral("Show 2 attachments"));
}

TEST_F(TaskListViewModelTest, LayoutContrastAndDensityChangesReachTheRowsAtOnce) {
    auto list = open(ViewPage{AppView::lists, SidebarItem::list(GtdList::today)});
    // Returns a copy of the line as it is at the moment of the call, so a call made after a change
    // shows the new values.
    const auto entry = [&](const char* id) { return line(*list, QString::fromUtf8(id)); };
    const auto variant = [&](const char* id) { return entry(id).toVariant(); };
    EXPECT_EQ(variant("soon").value(QStringLiteral("layout")).toString(), QStringLiteral("singleLine"));
    EXPECT_TRUE(entry("soon").row.notesOnTitleLine);

    // The layout, display and density changes in this test are not followed by refresh(), so the
    // list has to update its lines by itself.
    list->setRowLayout(TaskRowLayout::twoLine);
    EXPECT_EQ(variant("soon").value(QStringLiteral("layout")).toString(), QStringLiteral("twoLine"));
    EXPECT_EQ(variant("due").value(QStringLiteral("secondLine")).toString(), QStringLiteral("chips"));
    EXPECT_EQ(variant("due").value(QStringLiteral("blockPadding")).toDouble(), 6);
    // On two lines the notes join the badges, as a button that reveals them.
    QStringList soonBadges;
    for (const QVariant& badge : entry("soon").badges)
        soonBadges << badge.toMap().value(QStringLiteral("objectName")).toString();
    EXPECT_EQ(soonBadges, QStringList{"badge-notes"});
    EXPECT_TRUE(entry("soon").badges.front().toMap().value(QStringLiteral("isButton")).toBool());
    // Tag chips go with the row whatever its layout.
    EXPECT_EQ(entry("due").tagChips.size(), 1);

    // Large text: the accessibility layout, whatever the list asks; the start date joins the badges.
    DisplayAccessibility::setCurrent({.increaseContrast = true, .largeText = true});
    EXPECT_EQ(variant("soon").value(QStringLiteral("layout")).toString(), QStringLiteral("accessibility"));
    QStringList largeBadges;
    for (const QVariant& badge : entry("soon").badges)
        largeBadges << badge.toMap().value(QStringLiteral("objectName")).toString();
    EXPECT_EQ(largeBadges, (QStringList{"badge-defer", "badge-notes"}));
    EXPECT_TRUE(entry("soon").leadingBadges.isEmpty());
    // Increased contrast: the chip's wash is twice as strong.
    const QColor strong =
        entry("due").tagChips.front().toMap().value(QStringLiteral("restingFill")).value<QColor>();
    // Back to the plain settings: they are set globally, and left in place they would reach the
    // checks below and later tests. The strong colour is read before this line and the plain one
    // after it.
    DisplayAccessibility::setCurrent({});
    const QColor plain =
        entry("due").tagChips.front().toMap().value(QStringLiteral("restingFill")).value<QColor>();
    EXPECT_NEAR(strong.alphaF(), 2 * plain.alphaF(), 0.01);

    // Density is global as well, so normal is put back before the test ends. Compact takes the
    // badge size from 11 to 10.
    setCurrentRowDensity(RowDensity::compact);
    EXPECT_TRUE(list->compact());
    EXPECT_EQ(entry("due").badgeFontSize, 10);
    setCurrentRowDensity(RowDensity::normal);
    EXPECT_FALSE(list->compact());
}

TEST_F(TaskListViewModelTest, TaskAndHeaderRowsBuildTheirContextMenuAndOtherLinesNone) {
    auto list = open(plans);
    RowMenus menus(actions, actions.selection(), actions.flags(), actions.trashing(), actions.moves(),
                   actions.plans(), actions.conversion(), actions.subtasks(), actions.editing(),
                   actions.projects());
    const struct {
        const char* row;
        const char* offers;
    } cases[] = {
        {"p1", "menu-flag"},         {"s1", "menu-flag"}, {"hdr", "menu-rename"},
        {"section:logged", nullptr}, {"gone", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Emptied before each case, so that for a row without a menu an empty list means nothing
        // was built, and for the others the entries are not left over from the row before.
        menus.menu().setEntries({});
        // The returned flag says whether a menu was built. The logged section and an id that is on
        // no line both give false and leave the menu empty.
        EXPECT_EQ(list->buildContextMenu(QString::fromUtf8(c.row), menus), c.offers != nullptr);
        QStringList ids;
        for (const MenuEntry& entry : menus.menu().entries())
            ids << entry.id;
        if (c.offers)
            EXPECT_TRUE(ids.contains(QString::fromUtf8(c.offers))) << ids.join(u',').toStdString();
        else
            EXPECT_TRUE(ids.isEmpty());
    }
    // A header's menu has no task entries.
    list->buildContextMenu(QStringLiteral("hdr"), menus);
    for (const MenuEntry& entry : menus.menu().entries())
        EXPECT_NE(entry.id, QStringLiteral("menu-flag"));
}

TEST_F(TaskListViewModelTest, AProjectGroupsHeaderOpensItsProjectsMenuAndOtherSectionHeadersNone) {
    const ViewPage anytime{AppView::lists, SidebarItem::list(GtdList::anytime)};
    auto list = open(anytime);
    RowMenus menus(actions, actions.selection(), actions.flags(), actions.trashing(), actions.moves(),
                   actions.plans(), actions.conversion(), actions.subtasks(), actions.editing(),
                   actions.projects());
    int groups = 0;
    for (const TaskListEntry& entry : list->rows().entries()) {
        if (entry.kind != TaskListEntry::Kind::section)
            continue;
        SCOPED_TRACE(entry.id.toStdString());
        menus.menu().setEntries({});
        // The project's group is recognised by its heading, the project's name, because its line
        // has the same kind as the other section headings.
        const bool projectGroup = entry.sectionTitle == QStringLiteral("Plans");
        groups += projectGroup ? 1 : 0;
        EXPECT_EQ(list->buildContextMenu(entry.id, menus), projectGroup);
        QStringList ids;
        for (const MenuEntry& built : menus.menu().entries())
            ids << built.id;
        if (projectGroup) {
            for (const char* id : {"menu-toggle-group", "menu-show-project", "menu-complete-project"})
                EXPECT_TRUE(ids.contains(QString::fromUtf8(id))) << id << ' ' << ids.join(u',').toStdString();
        } else {
            EXPECT_TRUE(ids.isEmpty());
        }
    }
    // Guards the loop above: without a heading called Plans the checks of the project's menu would
    // not run and the test would pass for nothing.
    EXPECT_EQ(groups, 1);
    // The project page's own sections (the logged tasks) offer nothing.
    auto project = open(plans);
    menus.menu().setEntries({});
    EXPECT_FALSE(project->buildContextMenu(QStringLiteral("section:logged"), menus));
    EXPECT_TRUE(menus.menu().entries().empty());
}

TEST_F(TaskListViewModelTest, ADoubleClickOpensTheOneSelectedTaskAndOtherSelectionsNothing) {
    auto list = open(plans);
    struct Case {
        const char* name;
        QSet<ID<TaskItem>> selection;
        std::optional<ID<TaskItem>> opened;
    };
    const Case cases[] = {
        {"nothing selected", {}, std::nullopt},
        {"one task", {ID<TaskItem>("p1")}, ID<TaskItem>("p1")},
        {"a subtask", {ID<TaskItem>("s2")}, ID<TaskItem>("s2")},
        {"a header opens its rename", {ID<TaskItem>("hdr")}, ID<TaskItem>("hdr")},
        {"two tasks", {ID<TaskItem>("p1"), ID<TaskItem>("p2")}, std::nullopt},
        {"a task no longer there", {ID<TaskItem>("gone")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.setExpandedTaskId(std::nullopt);
        navigation.setSelectedTaskIds(c.selection);
        // target() looks at the selection alone and gives a task whenever exactly one is selected.
        // expandSelection() asks more: for gone there is a target but no such task, so it returns
        // false and opens nothing.
        EXPECT_EQ(ExpandOnDoubleClick::target(c.selection).has_value(), c.selection.size() == 1);
        EXPECT_EQ(list->gestures()->expandSelection(), c.opened.has_value());
        EXPECT_EQ(navigation.expandedTaskId(), c.opened);
    }
}

TEST_F(TaskListViewModelTest, TheListKeepsToItsColumnAndThePageReadsItsAreasCue) {
    // The column takes the width available up to 1008: 400 stays 400, 1008 fits exactly and 1600
    // is cut to 1008.
    for (const auto& [available, width] : {std::pair{400.0, 400.0}, {1008.0, 1008.0}, {1600.0, 1008.0}})
        EXPECT_EQ(TaskListViewModel::contentWidth(available), width) << available;
    EXPECT_EQ(TaskListViewModel::contentMaxWidth(), 1008);

    // The area is written after the store started, so its own publication is awaited: otherwise each
    // change below would return on the publication before it and the page would read the previous cue.
    Area area;
    published([&] { area = putArea("studio", "Studio"); });
    struct Case {
        const char* name;
        std::optional<QString> cue;
        ViewPage page;
        std::optional<QColor> color;
    };
    const ViewPage studio{AppView::lists, SidebarItem::area(area.id)};
    const ViewPage review{AppView::review, SidebarItem::area(area.id)};
    const ViewPage today{AppView::lists, SidebarItem::list(GtdList::today)};
    // The cue belongs to the area, and the page decides whether it is read: a page pinned to the
    // area has it in both views, while a project outside the area and a GTD list have none
    // although the area's cue is valid. Text that is not a colour in the accepted form gives none
    // as well.
    const Case cases[] = {
        {"the area's page", QStringLiteral("#AA3300"), studio, QColor(0xAA, 0x33, 0x00)},
        // Only "#RRGGBB" is a cue.
        {"no hash", QStringLiteral("aa3300"), studio, std::nullopt},
        {"on the review view", QStringLiteral("#AA3300"), review, QColor(0xAA, 0x33, 0x00)},
        {"a project of no area", QStringLiteral("#AA3300"), plans, std::nullopt},
        {"a GTD list", QStringLiteral("#AA3300"), today, std::nullopt},
        {"no colour", QStringLiteral("rust"), studio, std::nullopt},
        {"no cue", std::nullopt, studio, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the area as first written, so the cue of one case does not linger in the
        // next; a case without a cue clears it.
        Area changed = area;
        changed.cueColor = c.cue;
        published([&] { put(changed); });
        // The publication awaited is the one of this change.
        ASSERT_TRUE(store.area(area.id).has_value());
        ASSERT_EQ(store.area(area.id)->cueColor, c.cue);
        auto list = open(c.page);
        EXPECT_EQ(list->areaCueColor(), c.color);
        EXPECT_EQ(list->hasAreaCue(), c.color.has_value());
    }
}

TEST_F(TaskListViewModelTest, EachKindOfLineReadsItsOwnAccessibleName) {
    // s1 starts after today: grouped by status, it shows under a context row of its parent in Upcoming,
    // while par itself stays an active task row.
    published([&] {
        TaskItem later = *store.task(ID<TaskItem>("s1"));
        later.startDate = DayDate{2024, 6, 5};
        put(later);
    });
    // Set before the page opens, so its sections are built by status from the start. s1 then
    // stands in another section than par, and the context row tells which parent it belongs to.
    navigation.statusGrouped = true;
    auto list = open(plans);
    std::optional<QString> contextRow;
    // The context row's id is not assumed; the row is found by its kind. The check after the loop
    // is an ASSERT because the value is dereferenced in the table below.
    for (const TaskListEntry& entry : list->rows().entries())
        if (entry.kind == TaskListEntry::Kind::contextParent)
            contextRow = entry.id;
    ASSERT_TRUE(contextRow) << ids(*list).join(u',').toStdString();
    struct Case {
        QString row;
        TaskListEntry::Kind kind;
        QString name;
    };
    const std::vector<Case> cases{
        {QStringLiteral("par"), TaskListEntry::Kind::task, QStringLiteral("par")},
        {*contextRow, TaskListEntry::Kind::contextParent, QStringLiteral("In par")},
        {QStringLiteral("s1"), TaskListEntry::Kind::task, QStringLiteral("s1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        const TaskListEntry& entry = line(*list, c.row);
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.accessibleName, c.name);
    }
}

TEST(TaskListEntryTest, PassiveRowsCarryTheirOwnIdentifiers) {
    using Kind = TaskListEntry::Kind;
    // A task and its editor share one identifier, so a lookup by it finds the row whether or not
    // it is being edited. Context and logged rows have identifiers of their own.
    const std::pair<Kind, const char*> cases[] = {
        {Kind::task, "task-row"},
        {Kind::editor, "task-row"},
        {Kind::contextParent, "context-parent-row"},
        {Kind::logged, "logged-task-row"},
    };
    for (const auto& [kind, identifier] : cases) {
        SCOPED_TRACE(identifier);
        TaskListEntry entry;
        entry.kind = kind;
        EXPECT_EQ(TaskListEntry::rowIdentifier(kind), QString::fromUtf8(identifier));
        EXPECT_EQ(entry.toVariant().value(QStringLiteral("rowIdentifier")).toString(),
                  QString::fromUtf8(identifier));
    }
}

TEST_F(TaskListViewModelTest, TheNotesBadgeReadsAsRevealedWhileTheTasksEditorIsOpen) {
    published([&] {
        TaskItem noted = *store.task(ID<TaskItem>("a"));
        noted.notes = QStringLiteral("Ring before noon");
        put(noted);
    });
    auto list = open(inbox);
    // Closed, open, closed again: the last round shows that the accent and the label go back and
    // are not left over from the open editor. The notes badge itself stays through all three.
    for (const bool editing : {false, true, false}) {
        SCOPED_TRACE(editing ? "open" : "closed");
        navigation.setExpandedTaskId(editing ? std::optional(ID<TaskItem>("a")) : std::nullopt);
        list->refresh();
        const QVariantMap row = line(*list, QStringLiteral("a")).toVariant();
        EXPECT_TRUE(row.value(QStringLiteral("notesShown")).toBool());
        EXPECT_EQ(row.value(QStringLiteral("notesAccent")).toBool(), editing);
        EXPECT_EQ(row.value(QStringLiteral("notesLabel")).toString(), editing ? "Hide notes" : "Show notes");
    }
}

TEST_F(TaskListViewModelTest, ARowReturningFromItsEditorHoldsItsDecorationsBackUntilItLands) {
    auto list = open(inbox);
    using Kind = TaskListEntry::Kind;
    // The cases are stages of one close and depend on their order. While the editor closes, the
    // decorations are marked to arrive but have not landed; once the close has played, the plain
    // row is back and they have landed; when the motion store forgets the closed editor, the
    // arriving mark goes and the row is as it was at the start.
    struct Case {
        const char* name;
        std::function<void()> step;
        bool arrives;
        bool landed;
        Kind kind;
    };
    const ID<TaskItem> a("a");
    // The closing editor keeps its row until the close has played.
    const Case cases[] = {
        {"at rest", [] {}, false, true, Kind::task},
        {"its editor closing", [&] { navigation.motionStore.beginEditorClose(a, [] {}); }, true, false,
         Kind::editor},
        {"just closed", [&] { navigation.motionStore.settlePendingEditorClose(); }, true, true, Kind::task},
        {"settled",
         [&] {
             // Waits for the motion store to drop the closed id by itself. ASSERT leaves just this
             // lambda, so after a failure here the checks of the case still run.
             ASSERT_TRUE(waitUntil([&] { return !navigation.motionStore.editorClosedId().has_value(); }));
         },
         false, true, Kind::task},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        list->refresh();
        const TaskListEntry& row = line(*list, QStringLiteral("a"));
        EXPECT_EQ(row.decorationsArrive, c.arrives);
        EXPECT_EQ(row.decorationsLanded, c.landed);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_FALSE(line(*list, QStringLiteral("b")).decorationsArrive);
        EXPECT_EQ(line(*list, QStringLiteral("b")).kind, Kind::task);
    }
}

TEST_F(TaskListViewModelTest, DropDescriptionsNameTheirTarget) {
    struct Case {
        DropTarget target;
        const char* description;
    };
    // The text is made from the kind of target and its details. A row gives its zone and id even
    // when the task is not one of the seeded ones, as with gone. A forecast day ends in the
    // placement, so two drops that differ in it read differently.
    const Case cases[] = {
        {{DropTarget::Row{ID<TaskItem>("p1"), DropZone::nest}}, "nest:p1"},
        {{DropTarget::Row{ID<TaskItem>("gone"), DropZone::before}}, "before:gone"},
        {{DropTarget::Section{QStringLiteral("main")}}, "section:main"},
        {{DropTarget::Sidebar{SidebarItem::list(GtdList::today)}}, "sidebar:list(today)"},
        {{DropTarget::ForecastDay{DayDate{2025, 3, 5}, ForecastPlacement::startOrDue}},
         "day:2025-03-05:startOrDue"},
        {{DropTarget::ForecastDay{DayDate{2025, 3, 5}, ForecastPlacement::due}}, "day:2025-03-05:due"},
        {{DropTarget::StatusGroup{StatusGroupID::someday}}, "group:someday"},
        {{DropTarget::LooseProjects{}}, "sidebar:no-area"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListDropHandling::description(c.target, store), QString::fromUtf8(c.description));
}

TEST_F(TaskListViewModelTest, TheLoggedToggleShowsTheLoggedTasksAndTheProjectCompletesOrReopens) {
    auto list = open(plans);
    const TaskListEntry& logged = line(*list, QStringLiteral("section:logged"));
    // One logged task gives the singular. The text names what a press will do, so it turns to Hide
    // once the tasks are shown.
    EXPECT_EQ(logged.loggedToggle, QStringLiteral("Show 1 logged task"));
    // The toggle's text is the rows' small size, following the density.
    EXPECT_EQ(logged.toVariant().value(QStringLiteral("loggedToggleFontSize")).toDouble(), 11);
    setCurrentRowDensity(RowDensity::compact);
    EXPECT_EQ(line(*list, QStringLiteral("section:logged")).loggedToggleFontSize, 10);
    setCurrentRowDensity(RowDensity::normal);
    list->gestures()->toggleLogged(QStringLiteral("section:logged"));
    // The navigation keeps the project whose logged tasks are shown, not a plain flag, and
    // pressing again clears it.
    EXPECT_EQ(navigation.presentation().loggedTasksShownFor(), ID<Project>("p"));
    EXPECT_EQ(line(*list, QStringLiteral("section:logged")).loggedToggle,
              QStringLiteral("Hide 1 logged task"));
    EXPECT_GE(list->rows().indexOf(QStringLiteral("logged-old")), 0);
    // A logged task's line has the prefix logged- before the task's id. It can be seen but not
    // worked with: it is disabled and faded to 0.6.
    EXPECT_EQ(line(*list, QStringLiteral("logged-old")).kind, TaskListEntry::Kind::logged);
    EXPECT_FALSE(line(*list, QStringLiteral("logged-old")).enabled);
    EXPECT_EQ(line(*list, QStringLiteral("logged-old")).opacity, 0.6);
    list->gestures()->toggleLogged(QStringLiteral("section:logged"));
    EXPECT_EQ(navigation.presentation().loggedTasksShownFor(), std::nullopt);
    EXPECT_EQ(list->rows().indexOf(QStringLiteral("logged-old")), -1);
    // Rows that are no logged section do nothing.
    list->gestures()->toggleLogged(QStringLiteral("p1"));
    EXPECT_EQ(navigation.presentation().loggedTasksShownFor(), std::nullopt);

    // With open tasks the project asks first and changes nothing yet.
    EXPECT_EQ(list->completeTitle(), QStringLiteral("Complete Project…"));
    EXPECT_EQ(list->completeIdentifier(), QStringLiteral("project-complete"));
    // Open tasks remain, so the call raises a dialog and the project stays open. The completion
    // below goes through the project commands instead, with the choice for the remaining tasks
    // given as an argument.
    list->completeOrReopenProject();
    EXPECT_TRUE(navigation.presentation().pendingDialog().has_value());
    EXPECT_FALSE(store.project(ID<Project>("p"))->isCompleted);
    published([&] { actions.projects().completeProject(ID<Project>("p"), RemainingTasks::complete); });
    list->refresh();
    EXPECT_EQ(list->completeTitle(), QStringLiteral("Completed"));
    EXPECT_EQ(list->completeHelp(), QStringLiteral("Reopen Project"));
    EXPECT_EQ(list->completeIdentifier(), QStringLiteral("project-reopen"));
    // The same call reopens a completed project, and that does not wait for an answer: the write
    // is published straight away.
    published([&] { list->completeOrReopenProject(); });
    EXPECT_FALSE(store.project(ID<Project>("p"))->isCompleted);
}

TEST(ProjectHeaderActionsTest, TheButtonFollowsTheProjectAndAMissingProjectHasNone) {
    // Without a project there is no button at all, so a caller must check the result before using
    // it.
    EXPECT_EQ(ProjectHeaderActions::completeButton(std::nullopt), std::nullopt);
    Project project;
    project.isCompleted = true;
    EXPECT_EQ(ProjectHeaderActions::completeButton(project)->identifier, QStringLiteral("project-reopen"));
    // The plural is used for 3 and for 0. The flag says whether the tasks are shown now, and so
    // picks Hide over Show.
    EXPECT_EQ(ProjectHeaderActions::loggedToggleTitle(3, false), QStringLiteral("Show 3 logged tasks"));
    EXPECT_EQ(ProjectHeaderActions::loggedToggleTitle(0, true), QStringLiteral("Hide 0 logged tasks"));
}

TEST(ProjectHeaderActionsTest, TheCompleteButtonReadsOnLightAndDarkWindows) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    light.setColor(QPalette::WindowText, QColor(0x1D, 0x1D, 0x1F));
    light.setColor(QPalette::Highlight, QColor(0x3B, 0x82, 0xF6));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0x8B, 0xFD));
    // A light accent takes black text rather than white.
    QPalette pale = light;
    pale.setColor(QPalette::Highlight, QColor(0xA8, 0xD8, 0xFF));
    Project open;
    Project done;
    done.isCompleted = true;
    const struct {
        const char* name;
        const Project& project;
        bool review;
        const QPalette& palette;
        bool filled;
    } cases[] = {
        {"open, light", open, false, light, true},      {"open, dark", open, false, dark, true},
        {"done, light", done, false, light, true},      {"done, dark", done, false, dark, true},
        {"open, pale accent", open, false, pale, true}, {"review, light", open, true, light, false},
        {"review, dark", done, true, dark, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto button = ProjectHeaderActions::completeButton(c.project);
        ASSERT_TRUE(button);
        const ProjectHeaderActions::ButtonLook look =
            ProjectHeaderActions::look(*button, c.review, c.palette);
        // The ink is judged against what lies behind it: the button's own fill where that is
        // opaque, the window's colour on the review page, where the button has no opaque fill.
        const QColor ground = c.filled ? look.fill : c.palette.color(QPalette::Window);
        // One of the two gives the button its shape: an opaque fill without a border, or a visible
        // border without an opaque fill.
        EXPECT_EQ(look.fill.alpha() == 255, c.filled);
        EXPECT_EQ(look.border.alpha() > 0, !c.filled);
        // The secondary ink of the review page is drawn at 0.55 over the window.
        QColor ink = look.ink;
        if (ink.alphaF() < 1) {
            // Contrast is measured between opaque colours, so the ink is blended over the ground
            // channel by channel: an ink channel of 0 at 0.55 over a ground of 1 gives 0 * 0.55 +
            // 1 * 0.45 = 0.45.
            const double a = ink.alphaF();
            const QColor w = ground;
            ink = QColor::fromRgbF(float(ink.redF() * a + w.redF() * (1 - a)),
                                   float(ink.greenF() * a + w.greenF() * (1 - a)),
                                   float(ink.blueF() * a + w.blueF() * (1 - a)));
        }
        EXPECT_GE(contrast(ink, ground), 3.0)
            << ink.name().toStdString() << " on " << ground.name().toStdString();
        if (c.filled) {
            // A press has to show on a filled button, so its fill grows darker on light and dark
            // windows alike.
            EXPECT_LT(look.pressedFill.lightnessF(), look.fill.lightnessF());
        }
    }
}

TEST(ListDropHandlingTest, DroppedItemsJoinTheirLinesAndLeaveFilesOut) {
    using Item = ListDropHandling::Item;
    struct Case {
        const char* name;
        std::vector<Item> items;
        // Null and empty differ here: with no usable item the result is null, while an empty text
        // gives an empty string. Neither is pasted. Items are joined by a line break, so beta
        // followed by an empty text gives beta and a trailing break, which is still pasted.
        std::optional<QString> text;
        bool pastes;
    };
    const Case cases[] = {
        {"text then address",
         {{std::nullopt, QStringLiteral("alpha")},
          {QUrl(QStringLiteral("https://example.com")), std::nullopt}},
         QStringLiteral("alpha\nhttps://example.com"),
         true},
        {"a file among them",
         {{QUrl::fromLocalFile(QStringLiteral("/home/me/a.pdf")), std::nullopt},
          {std::nullopt, QStringLiteral("beta")}},
         QStringLiteral("beta"),
         true},
        {"only files",
         {{QUrl::fromLocalFile(QStringLiteral("/home/me/a.pdf")), std::nullopt}},
         std::nullopt,
         false},
        {"empty text", {{std::nullopt, QString()}}, QString(), false},
        {"text then empty",
         {{std::nullopt, QStringLiteral("beta")}, {std::nullopt, QString()}},
         QStringLiteral("beta\n"),
         true},
        {"nothing", {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> text = ListDropHandling::droppedText(c.items);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(ListDropHandling::pastes(text), c.pastes);
    }
}

TEST_F(TaskListViewModelTest, TheUpcomingPageShowsCalendarEventsUntilItsLoadedWindowEnds) {
    const AgendaRow swim = swimming();
    const std::map<DayDate, std::vector<AgendaRow>> agenda{{swim.day, {swim}}};
    const auto events = [](const TaskListViewModel& list) {
        QStringList found;
        for (const TaskListEntry& entry : list.rows().entries())
            if (entry.kind == TaskListEntry::Kind::event)
                found << entry.toVariant().value(QStringLiteral("title")).toString();
        return found;
    };
    const struct {
        const char* name;
        GtdList page;
        // The stretch of days the agenda was loaded for. The same agenda is given in each case,
        // yet it makes no line without a window or with one that ended before today.
        std::optional<DayRange> window;
        QStringList shown;
    } cases[] = {
        {"loaded through two weeks",
         GtdList::upcoming,
         DayRange{DayDate{2024, 5, 31}, DayDate{2024, 6, 14}},
         {"Swim"}},
        {"not loaded", GtdList::upcoming, std::nullopt, {}},
        // Loaded on a day before and never since: today lies after its end.
        {"stale window", GtdList::upcoming, DayRange{DayDate{2024, 5, 17}, DayDate{2024, 5, 31}}, {}},
        {"another page", GtdList::today, DayRange{DayDate{2024, 5, 31}, DayDate{2024, 6, 14}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = open(ViewPage{AppView::lists, SidebarItem::list(c.page)});
        list->setCalendarAgenda(agenda, c.window);
        EXPECT_EQ(events(*list), c.shown);
        if (!c.shown.isEmpty()) {
            // this-> is needed because the reference being declared is itself called line and
            // hides the fixture's function.
            const TaskListEntry& line = this->line(*list, QStringLiteral("event:") + swim.id());
            EXPECT_EQ(line.toVariant().value(QStringLiteral("timeText")).toString(),
                      QStringLiteral("All day"));
            EXPECT_FALSE(list->isEmpty());
        }
    }
}

// The line views read the entry's properties where they read its map before: every property named
// like a key of the map holds the key's value, on every kind of line.
TEST_F(TaskListViewModelTest, TheLineViewsReadWhatTheLinesMapHolds) {
    const AgendaRow swim = swimming();
    const QMetaObject& type = TaskListEntryView::staticMetaObject;
    QSet<TaskListEntry::Kind> kinds;
    // Four pages with the same event and layout, so the loop meets different kinds of line; the
    // last check of the test makes sure that the four kinds it names were met.
    for (const ViewPage& page : {inbox, plans, ViewPage{AppView::lists, SidebarItem::list(GtdList::today)},
                                 ViewPage{AppView::lists, SidebarItem::list(GtdList::upcoming)}}) {
        auto list = open(page);
        list->setCalendarAgenda({{swim.day, {swim}}}, DayRange{DayDate{2024, 5, 31}, DayDate{2024, 6, 14}});
        list->setRowLayout(TaskRowLayout::twoLine);
        for (const TaskListEntry& entry : list->rows().entries()) {
            SCOPED_TRACE(entry.id.toStdString());
            kinds.insert(entry.kind);
            const QVariantMap map = entry.toVariant();
            // Read through the model's role, the way a delegate gets it, and not made from the
            // entry here.
            const QVariant value = list->rows().data(list->rows().index(list->rows().indexOf(entry.id)),
                                                     TaskListRows::entryRole);
            ASSERT_TRUE(value.canConvert<TaskListEntryView>());
            const auto view = value.value<TaskListEntryView>();
            // propertyOffset() skips properties inherited from a base gadget. A property whose
            // name is no key of the map is passed over, and so are keys that an event brings
            // itself; the rest must hold the same value as the map.
            for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
                const QMetaProperty property = type.property(i);
                const QString key = QString::fromLatin1(property.name());
                // An event's own values are read from its map.
                if (map.contains(key) && !entry.event.contains(key)) {
                    EXPECT_EQ(property.readOnGadget(&view), map.value(key)) << property.name();
                }
            }
            EXPECT_EQ(view.shaded(), !map.value(QStringLiteral("shade")).toString().isEmpty());
            EXPECT_EQ(view.badgeCount(), entry.badges.size());
            EXPECT_EQ(view.tagChipCount(), entry.tagChips.size());
            EXPECT_EQ(view.leadingBadgeCount(), entry.leadingBadges.size());
            EXPECT_EQ(view.fields(), map);
        }
    }
    // Without this, pages that lost their event line, for example, would let the comparison above
    // pass for a kind of line it did not see.
    for (TaskListEntry::Kind kind : {TaskListEntry::Kind::section, TaskListEntry::Kind::task,
                                     TaskListEntry::Kind::header, TaskListEntry::Kind::event})
        EXPECT_TRUE(kinds.contains(kind)) << TaskListEntry::kindName(kind).toStdString();
}

} // namespace
} // namespace vorlenk::test
