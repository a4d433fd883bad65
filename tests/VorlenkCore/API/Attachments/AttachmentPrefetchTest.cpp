/*
 * Checks the two static steps that choose which attachments to download ahead of use. `targets`
 * filters attachments by the state of the task or project that owns them, and `within` then cuts a
 * list down to what the byte budget still allows. Both get the date, time and sizes as arguments,
 * so no clock, database or server takes part. The builders at the top make records that do not
 * qualify by themselves, and each case changes only what it is about.
 */
#include "VorlenkCore/API/Attachments/AttachmentPrefetch.h"

#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {

namespace {

// A fixed instant, with `today` as its UTC calendar day. Both are passed to `targets`, and they
// must be changed together or the start and due cases stop agreeing with the window cases.
const QDateTime now(QDate(2024, 5, 10), QTime(12, 0), QTimeZone::utc());
const DayDate today{2024, 5, 10};

// The last change lies 8 days back, one day outside the 7-day window, so a plain task is stale and
// becomes a target only through what `shape` sets.
TaskItem task(const char* id, const std::function<void(TaskItem&)>& shape = nullptr) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromLatin1(id);
    t.createdAt = now.addDays(-30);
    t.updatedAt = now.addDays(-8);
    if (shape) {
        shape(t);
    }
    return t;
}

Project project(const char* id, const std::function<void(Project&)>& shape = nullptr) {
    Project p;
    p.id = ID<Project>(id);
    p.name = QString::fromLatin1(id);
    p.createdAt = now.addDays(-30);
    p.updatedAt = now.addDays(-8);
    if (shape) {
        shape(p);
    }
    return p;
}

// An empty `taskId` or `projectId` leaves that owner unset, and `uploaded` false leaves `remoteId`
// unset, which is what makes a file impossible to fetch.
Attachment of(const char* id, std::optional<const char*> taskId, std::optional<const char*> projectId = {},
              qint64 size = 10, bool uploaded = true) {
    Attachment a;
    a.id = ID<Attachment>(id);
    if (uploaded) {
        a.remoteId = QStringLiteral("r-%1").arg(id);
    }
    if (taskId) {
        a.taskId = ID<TaskItem>(*taskId);
    }
    if (projectId) {
        a.projectId = ID<Project>(*projectId);
    }
    a.filename = QStringLiteral("%1.txt").arg(id);
    a.size = size;
    return a;
}

std::vector<QString> idsOf(const std::vector<Attachment>& attachments) {
    std::vector<QString> ids;
    for (const Attachment& a : attachments) {
        ids.push_back(a.id.rawValue);
    }
    return ids;
}

} // namespace

TEST(AttachmentPrefetchTest, TargetsAreTheUploadedFilesOfCurrentWork) {
    const std::vector<TaskItem> tasks{
        task("stale"),
        task("flagged", [](TaskItem& t) { t.isFlagged = true; }),
        task("today", [](TaskItem& t) { t.isInToday = true; }),
        task("starts today", [](TaskItem& t) { t.startDate = today; }),
        task("due tomorrow", [](TaskItem& t) { t.dueDate = today.addingDays(1); }),
        task("due in two days", [](TaskItem& t) { t.dueDate = today.addingDays(2); }),
        task("changed 7 days ago", [](TaskItem& t) { t.updatedAt = now.addDays(-7); }),
        task("changed just before the window",
             [](TaskItem& t) { t.updatedAt = now.addDays(-7).addMSecs(-1); }),
        task("completed",
             [](TaskItem& t) {
                 // The flag alone would make this task current, so the case proves that completion
                 // wins over it. The logged, trashed and done project entries are built the same
                 // way.
                 t.isFlagged = true;
                 t.isCompleted = true;
             }),
        task("logged",
             [](TaskItem& t) {
                 t.isFlagged = true;
                 t.isLogged = true;
             }),
        task("trashed",
             [](TaskItem& t) {
                 t.isFlagged = true;
                 t.isTrashed = true;
             }),
    };
    const std::vector<Project> projects{
        project("quiet"),
        project("flagged project", [](Project& p) { p.isFlagged = true; }),
        project("recent project", [](Project& p) { p.updatedAt = now.addDays(-1); }),
        project("due project", [](Project& p) { p.dueDate = today; }),
        project("done project",
                [](Project& p) {
                    p.isFlagged = true;
                    p.isCompleted = true;
                }),
    };

    struct Case {
        Attachment attachment;
        bool target;
    };
    // The edges are deliberate: a change exactly 7 days old counts and one a millisecond older
    // does not. An attachment naming an unknown task is refused even though its project is
    // flagged, so the task decides whenever there is one. A due date makes a task current but not
    // a project.
    const std::vector<Case> cases{
        {of("a-stale", "stale"), false},
        {of("a-flagged", "flagged"), true},
        {of("a-not-uploaded", "flagged", {}, 10, false), false},
        {of("a-today", "today"), true},
        {of("a-starts", "starts today"), true},
        {of("a-due-soon", "due tomorrow"), true},
        {of("a-due-later", "due in two days"), false},
        {of("a-window", "changed 7 days ago"), true},
        {of("a-before-window", "changed just before the window"), false},
        {of("a-completed", "completed"), false},
        {of("a-logged", "logged"), false},
        {of("a-trashed", "trashed"), false},
        {of("a-unknown-task", "nobody", "flagged project"), false},
        {of("a-quiet", {}, "quiet"), false},
        {of("a-flagged-project", {}, "flagged project"), true},
        {of("a-recent-project", {}, "recent project"), true},
        {of("a-due-project", {}, "due project"), false},
        {of("a-done-project", {}, "done project"), false},
        {of("a-unknown-project", {}, "nowhere"), false},
        {of("a-no-owner", {}), false},
    };
    std::vector<Attachment> attachments;
    std::vector<QString> expected;
    // Expected ids are gathered in case order, so the comparison also requires `targets` to keep
    // the order of its input.
    for (const Case& c : cases) {
        attachments.push_back(c.attachment);
        if (c.target) {
            expected.push_back(c.attachment.id.rawValue);
        }
    }
    // The final 1 is the due-soon reach in days: tomorrow is inside it, two days ahead is not.
    EXPECT_EQ(idsOf(AttachmentPrefetch::targets(attachments, tasks, projects, today, now, 1)), expected);
    // The due-soon window is the caller's.
    EXPECT_EQ(idsOf(AttachmentPrefetch::targets({of("a-due-later", "due in two days")}, tasks, projects,
                                                today, now, 2)),
              std::vector<QString>{"a-due-later"});
}

TEST(AttachmentPrefetchTest, TargetsFitTheBudgetLeftFirstFitInOrder) {
    // Names the files s0, s1 and so on by position, so a case can state the taken ones by index.
    auto sized = [](std::initializer_list<qint64> sizes) {
        std::vector<Attachment> list;
        int n = 0;
        for (const qint64 size : sizes) {
            list.push_back(of(QStringLiteral("s%1").arg(n++).toLatin1().constData(), "t", {}, size));
        }
        return list;
    };
    struct Case {
        const char* name;
        qint64 budget;
        qint64 used;
        std::vector<Attachment> targets;
        std::vector<QString> taken;
    };
    // With 100 allowed and 40 used, 60 is left: 50 fits, then 30 and 20 do not fit in the
    // remaining 10. For 70, 30, 30 the first is skipped and the other two fill the 60 exactly.
    // Empty files are taken even after s0 has used the last 10, but not when nothing was left at
    // the start. A size of -50 is skipped without widening the room, otherwise the last file of 1
    // would be taken after the 100.
    const std::vector<Case> cases{
        {"prefix fits", 100, 40, sized({50, 30, 20}), {"s0"}},
        {"skips one too large", 100, 40, sized({70, 30, 30}), {"s1", "s2"}},
        {"budget used up", 100, 100, sized({0, 1}), {}},
        {"over budget", 100, 150, sized({0}), {}},
        {"empty files always fit", 100, 90, sized({10, 0, 5, 0}), {"s0", "s1", "s3"}},
        {"unknown sizes never fit", 100, 0, sized({-50, 100, 1}), {"s1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(AttachmentPrefetch::within(c.budget, c.used, c.targets)), c.taken);
    }
}

} // namespace vorlenk
