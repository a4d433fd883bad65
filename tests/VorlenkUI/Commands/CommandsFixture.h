#pragma once

#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkUI/Commands/TestNavigation.h"
#include "VorlenkUI/LiveWorkspaceFixture.h"
#include "support/StoreCaughtUp.h"

#include <QStringList>

namespace vorlenk::test {

// A window's command layer over the live workspace, with the tests' navigation double; the handler
// records undo steps. Saturday 1 June 2024. The workspace, ranked in this order: Inbox a, b (flagged), c;
// project p with anytime tasks p1, p2 and par, whose subtasks are s1 and s2; t1 in Today.
class CommandsFixture : public LiveWorkspaceFixture<TestNavigation> {
public:
    CommandsFixture() : LiveWorkspaceFixture({.recordsUndo = true}) {}

    // The rows every test starts from; a suite may write more before the store starts.
    void seed() override {
        const ID<Project> p("p");
        Project project = WorkspaceFixture::project("p");
        project.name = QStringLiteral("Plans");
        project.order = rank("0|a");
        put(project);
        for (const TaskItem& t : {
                 with("a", [](TaskItem& t) { t.isInInbox = true; }),
                 with("b", [](TaskItem& t) { t.isInInbox = true, t.isFlagged = true; }),
                 with("c", [](TaskItem& t) { t.isInInbox = true; }),
                 with("p1", [&](TaskItem& t) { t.isAnytime = true, t.projectId = p; }),
                 with("p2", [&](TaskItem& t) { t.isAnytime = true, t.projectId = p; }),
                 with("par", [&](TaskItem& t) { t.isAnytime = true, t.projectId = p; }),
                 with("s1", [&](TaskItem& t) { t.parentId = ID<TaskItem>("par"), t.projectId = p; }),
                 with("s2", [&](TaskItem& t) { t.parentId = ID<TaskItem>("par"), t.projectId = p; }),
                 with("t1", [](TaskItem& t) { t.isInToday = true; }),
             })
            put(t);
    }

    // Rows a suite adds in its seed(), created on 1 January 2024.
    Area putArea(const char* id, const char* name) {
        Area area;
        area.id = ID<Area>(id);
        area.name = QString::fromUtf8(name);
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        put(area);
        return area;
    }
    Project putProject(const char* id, const char* name, std::optional<ID<Area>> areaId = std::nullopt,
                       const std::function<void(Project&)>& edit = {}) {
        Project added = project(id);
        added.name = QString::fromUtf8(name);
        added.areaId = std::move(areaId);
        if (edit)
            edit(added);
        put(added);
        return added;
    }
    Plan putPlan(const char* id, const char* name, std::vector<ID<TaskItem>> taskIds = {}) {
        Plan plan;
        plan.id = ID<Plan>(id);
        plan.name = QString::fromUtf8(name);
        plan.taskIds = std::move(taskIds);
        plan.createdAt = plan.updatedAt = at(2024, 1, 1);
        put(plan);
        return plan;
    }

    // How many undo steps were made on top of the one that was on top when its serial was `before`: they
    // are undone, newest first, until that step is on top again (ten at most). Serials identify steps;
    // they do not count them.
    int undoStepsSince(quint64 before) {
        int count = 0;
        while (undo.undoStepSerial() != before && undo.canUndo() && count < 10) {
            undo.undo();
            ++count;
        }
        return count;
    }
    // Waits until the store has published every write made so far (see storeCaughtUp).
    void pump() { ASSERT_TRUE(storeCaughtUp(store, *database)); }

    TaskItem stored(const char* id) {
        std::optional<TaskItem> found = store.task(ID<TaskItem>(id));
        EXPECT_TRUE(found.has_value()) << id;
        return found.value_or(TaskItem{});
    }

    static QStringList idsOf(const std::vector<TaskItem>& tasks) {
        QStringList ids;
        for (const TaskItem& t : tasks)
            ids << t.id.rawValue;
        return ids;
    }

    static std::vector<ID<TaskItem>> taskIdList(std::initializer_list<const char*> raw) {
        std::vector<ID<TaskItem>> ids;
        for (const char* id : raw)
            ids.emplace_back(id);
        return ids;
    }

    static QSet<ID<TaskItem>> taskIdSet(const QStringList& raw) {
        QSet<ID<TaskItem>> ids;
        for (const QString& id : raw)
            ids.insert(ID<TaskItem>(id));
        return ids;
    }
};

} // namespace vorlenk::test
