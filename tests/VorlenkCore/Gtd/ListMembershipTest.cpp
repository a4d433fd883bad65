/*
 * Checks which GTD lists a task appears in on a given day, mostly through tables of cases that
 * pair a small edit of a blank task with the expected lists. The main test runs each case through
 * the set, the single-list query and the bit mask of ListMembership, so the three answers must
 * agree. Two further tests cover tasks that only a due date holds in Today, and subtasks whose
 * parent was not found. The day and the due-soon window are passed in as arguments, so results do
 * not depend on the clock.
 */
#include "VorlenkCore/Gtd/ListMembership.h"

#include "VorlenkCore/Records/TaskItem.h"

#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// The literal dates in the rows are chosen around this day, for example 11 March as tomorrow and 9
// March as yesterday, so moving it means moving them too.
const DayDate membershipToday{2024, 3, 10};

DayDate day(qint64 year, qint64 month, qint64 d) {
    return DayDate{year, month, d};
}

// Walks allGtdLists instead of the set, because QSet has no fixed iteration order; equal sets
// therefore give equal text, and a failure prints list names. An empty set gives an empty string.
std::string listNames(const QSet<GtdList>& lists) {
    QStringList names;
    for (const GtdList list : allGtdLists) {
        if (lists.contains(list))
            names.append(toRaw(list));
    }
    return names.join(u',').toStdString();
}

// Rows fill this by position, and most stop after expected and take the defaults below. A new
// field belongs at the end with a default, or the existing rows would shift.
struct Case {
    const char* name;
    std::function<void(TaskItem&)> shape;
    QSet<GtdList> expected;
    // Left null, the lookup gets no parent at all, even when the task carries a parentId.
    std::function<void(TaskItem&)> shapeParent = nullptr;
    DayDate on = membershipToday;
    // The rows that rely on this default fix it at one day: due on 11 March counts as Today on 10
    // March, due on 12 March does not.
    qint64 dueSoonDays = ListMembership::defaultDueSoonDays;
};

} // namespace

TEST(ListMembershipTest, ListsOfATaskFollowItsFlagsDatesAndContainer) {
    using L = GtdList;
    // Neighbouring rows often differ in a single field, so the change in expected lists shows what
    // that field does. When adding a rule, add the row just inside it and the row just outside it.
    const std::vector<Case> cases = {
        {"bare task is in the inbox", [](TaskItem&) {}, {L::inbox}},
        {"bare task due today is in inbox and today",
         [](TaskItem& t) { t.dueDate = membershipToday; },
         {L::inbox, L::today}},
        {"inbox flag wins over a project",
         [](TaskItem& t) {
             // A project normally keeps a task out of the Inbox; the explicit flag overrides that.
             t.isInInbox = true;
             t.projectId = "p";
         },
         {L::inbox}},
        {"due tomorrow is due soon", [](TaskItem& t) { t.dueDate = day(2024, 3, 11); }, {L::inbox, L::today}},
        {"due the day after is not", [](TaskItem& t) { t.dueDate = day(2024, 3, 12); }, {L::inbox}},
        {"overdue counts", [](TaskItem& t) { t.dueDate = day(2024, 3, 1); }, {L::inbox, L::today}},
        {"window 0 takes only today",
         [](TaskItem& t) { t.dueDate = day(2024, 3, 11); },
         {L::inbox},
         nullptr,
         membershipToday,
         0},
        {"window across the year end",
         [](TaskItem& t) { t.dueDate = day(2025, 1, 1); },
         {L::inbox, L::today},
         nullptr,
         day(2024, 12, 31)},
        {"start today is in today, not the inbox",
         [](TaskItem& t) { t.startDate = membershipToday; },
         {L::today}},
        {"completed and overdue without flag is not in today",
         [](TaskItem& t) {
             // An open task due on 1 March would be in Today. Completion cancels that and also the
             // implicit Anytime that the project would give, so nothing is left.
             t.isCompleted = true;
             t.dueDate = day(2024, 3, 1);
             t.projectId = "p";
         },
         {}},
        {"completed with today flag stays in today",
         [](TaskItem& t) {
             t.isCompleted = true;
             t.isInToday = true;
         },
         {L::today}},
        {"start tomorrow with anytime flag is only upcoming",
         [](TaskItem& t) {
             // The future start suppresses the Anytime flag, while in the next rows the Today and
             // Someday flags survive one and are listed beside Upcoming.
             t.isAnytime = true;
             t.startDate = day(2024, 3, 11);
         },
         {L::upcoming}},
        {"start tomorrow with today flag is in today and upcoming",
         [](TaskItem& t) {
             t.isInToday = true;
             t.startDate = day(2024, 3, 11);
         },
         {L::today, L::upcoming}},
        {"someday flag and start next week",
         [](TaskItem& t) {
             t.isInSomedayMaybe = true;
             t.startDate = day(2024, 3, 17);
         },
         {L::someday, L::upcoming}},
        {"project, past start, no flags is anytime",
         [](TaskItem& t) {
             // Implicit Anytime needs a container. The next row has the same past start without
             // one and ends in no list, since a start date also keeps a task out of the Inbox.
             t.projectId = "p";
             t.startDate = day(2024, 3, 1);
         },
         {L::anytime}},
        {"past start without container is in no list",
         [](TaskItem& t) { t.startDate = day(2024, 3, 1); },
         {}},
        {"completed in a project is not anytime",
         [](TaskItem& t) {
             t.isCompleted = true;
             t.areaId = "a";
         },
         {}},
        {"completed with anytime flag is anytime",
         [](TaskItem& t) {
             // Completion blocks only the implicit Anytime of the previous row; the explicit flag
             // still counts.
             t.isCompleted = true;
             t.areaId = "a";
             t.isAnytime = true;
         },
         {L::anytime}},
        {"inbox flag blocks implicit anytime",
         [](TaskItem& t) {
             t.isInInbox = true;
             t.areaId = "a";
         },
         {L::inbox}},
        {"waiting and delegated flags alone decide",
         [](TaskItem& t) {
             // The project and the completed state are set to show that they neither add a list
             // nor remove one here.
             t.isWaitingFor = true;
             t.isDelegated = true;
             t.projectId = "p";
             t.isCompleted = true;
         },
         {L::waitingFor, L::delegated}},
        {"header is in no list",
         [](TaskItem& t) {
             // The Today flag would otherwise list the task, so the empty result must come from
             // the type. The template, logged and trashed rows use a flag in the same way.
             t.type = TaskType::header;
             t.isInToday = true;
         },
         {}},
        {"template is in no list",
         [](TaskItem& t) {
             t.isTemplate = true;
             t.isInInbox = true;
         },
         {}},
        {"logged task is in no list",
         [](TaskItem& t) {
             t.isLogged = true;
             t.isInInbox = true;
         },
         {}},
        {"trashed task is in no list",
         [](TaskItem& t) {
             t.isTrashed = true;
             t.isInToday = true;
         },
         {}},
        {"subtask without placement is in no list even when due",
         [](TaskItem& t) {
             // A task without a parent and with this due date is in Inbox and Today. For a subtask
             // the due date is not enough; it takes a flag or a start date, as the rows below
             // show.
             t.parentId = "parent";
             t.dueDate = membershipToday;
         },
         {}},
        {"subtask with today flag is in today",
         [](TaskItem& t) {
             t.parentId = "parent";
             t.isInToday = true;
         },
         {L::today}},
        {"subtask whose parent is trashed is in no list",
         [](TaskItem& t) {
             t.parentId = "parent";
             t.isInToday = true;
         },
         {},
         [](TaskItem& p) { p.isTrashed = true; }},
        {"subtask whose parent is logged is in no list",
         [](TaskItem& t) {
             // A logged parent hides the subtask, whereas the same subtask under a completed
             // parent stays in Today in the next row.
             t.parentId = "parent";
             t.startDate = membershipToday;
         },
         {},
         [](TaskItem& p) { p.isLogged = true; }},
        {"subtask with a start date and a completed parent",
         [](TaskItem& t) {
             t.parentId = "parent";
             t.startDate = membershipToday;
         },
         {L::today},
         [](TaskItem& p) { p.isCompleted = true; }},
    };
    for (const Case& c : cases) {
        TaskItem task;
        task.id = "t";
        c.shape(task);
        // Owns the parent for the whole iteration, so the pointer taken from it below stays valid
        // through the calls.
        std::optional<TaskItem> parent;
        if (c.shapeParent) {
            parent = TaskItem{};
            parent->id = "parent";
            c.shapeParent(*parent);
        }
        const TaskItem* parentPointer = parent ? &*parent : nullptr;
        const auto lists = ListMembership::lists(task, parentPointer, c.on, c.dueSoonDays);
        EXPECT_EQ(listNames(lists), listNames(c.expected)) << c.name;
        // Asks about each list separately, so a wrong extra list is caught as well as one left
        // out.
        for (const GtdList list : allGtdLists) {
            EXPECT_EQ(ListMembership::contains(task, list, parentPointer, c.on, c.dueSoonDays),
                      lists.contains(list))
                << c.name << " " << toRaw(list).toStdString();
            // The masked value is reduced to bool first, because a nonzero bit need not compare
            // equal to true.
            EXPECT_EQ(bool(ListMembership::listBits(task, parentPointer, c.on, c.dueSoonDays) &
                           ListMembership::bit(list)),
                      lists.contains(list))
                << c.name << " " << toRaw(list).toStdString();
        }
    }
}

// A true result means the due date is the sole reason for being in Today. A flag, a start today or
// completion makes it false, even if the task is due.
TEST(ListMembershipTest, TodayDueOnlyMarksTasksHeldOnlyByTheirDueDate) {
    struct DueCase {
        const char* name;
        std::function<void(TaskItem&)> shape;
        bool expected;
    };
    const std::vector<DueCase> cases = {
        {"due tomorrow", [](TaskItem& t) { t.dueDate = day(2024, 3, 11); }, true},
        {"overdue", [](TaskItem& t) { t.dueDate = day(2024, 3, 1); }, true},
        {"due later", [](TaskItem& t) { t.dueDate = day(2024, 3, 12); }, false},
        {"no due date", [](TaskItem&) {}, false},
        {"starts today and due",
         [](TaskItem& t) {
             t.startDate = membershipToday;
             t.dueDate = membershipToday;
         },
         false},
        {"today flag and due",
         [](TaskItem& t) {
             t.isInToday = true;
             t.dueDate = membershipToday;
         },
         false},
        {"completed and due",
         [](TaskItem& t) {
             t.isCompleted = true;
             t.dueDate = membershipToday;
         },
         false},
        {"started yesterday and due",
         [](TaskItem& t) {
             // A start on 9 March no longer places the task in Today on 10 March, so the due date
             // is again the only reason.
             t.startDate = day(2024, 3, 9);
             t.dueDate = membershipToday;
         },
         true},
    };
    for (const DueCase& c : cases) {
        TaskItem task;
        c.shape(task);
        // The window of 1 reaches 11 March, which is why "due tomorrow" is true and "due later",
        // on 12 March, is false.
        EXPECT_EQ(ListMembership::isTodayDueOnly(task, membershipToday, 1), c.expected) << c.name;
    }
}

TEST(ListMembershipTest, SubtaskWithoutParentFoundIsJudgedByItself) {
    TaskItem task;
    // The id is set but the pointer passed below is null, which stands for a parent that could not
    // be looked up. That alone must not make the task ineligible.
    task.parentId = "missing";
    // Gives the subtask a placement of its own; without one it would be in no list, parent or not.
    task.isWaitingFor = true;
    EXPECT_TRUE(ListMembership::isListEligible(task, nullptr));
    EXPECT_EQ(ListMembership::lists(task, nullptr, membershipToday, 1), QSet<GtdList>{GtdList::waitingFor});
}
