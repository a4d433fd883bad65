#pragma once

#include "VorlenkUI/LiveWorkspaceFixture.h"
#include "VorlenkUI/Model/KeyedRows.h"

namespace vorlenk::test {

// The Trash view's models over the live workspace, with the window's real navigation. Saturday 1 June
// 2024, 10:00 UTC; the store hears of day changes and the handler records undo steps. The standard trash,
// newest first:
// - task par "Pack boxes", trashed 9:50 with its subtasks k1 (completed) and k2 in one batch;
// - project xp "Shed" in area Home, trashed 9:00 with its tasks xt "Paint" and xu "Fix roof" in one batch;
// - task old "Old note", completed and logged, of the live project Garden, trashed 20 May;
// - task gone, trashed exactly 30 days ago (past the retention);
// - task nodate, untitled, in area Home, without a trash time.
// A suite may seed something else instead.
class TrashFixture : public LiveWorkspaceFixture<> {
public:
    TrashFixture() : LiveWorkspaceFixture({.followsDayChanges = true, .recordsUndo = true}) {}

    void seed() override { seedStandardTrash(); }

    TaskItem trashedTask(const char* id, const char* title, std::optional<QDateTime> when,
                         const std::function<void(TaskItem&)>& edit = {}) {
        TaskItem t = task(id);
        t.title = QString::fromUtf8(title);
        t.isInInbox = true;
        t.isTrashed = true;
        t.rare.set(&TaskRareFields::trashedAt, std::move(when));
        if (edit)
            edit(t);
        put(t);
        return t;
    }

    void seedStandardTrash() {
        Area home;
        home.id = ID<Area>("ar");
        home.name = QStringLiteral("Home");
        home.createdAt = home.updatedAt = at(2024, 1, 1);
        put(home);
        Project garden = project("pg");
        garden.name = QStringLiteral("Garden");
        put(garden);
        Project shed = project("xp");
        shed.name = QStringLiteral("Shed");
        shed.areaId = home.id;
        shed.isTrashed = true;
        shed.trashedAt = at(2024, 6, 1, 9);
        shed.trashedBatchId = QStringLiteral("b1");
        put(shed);
        const QDateTime nine = at(2024, 6, 1, 9);
        for (const auto& [id, title] : {std::pair{"xt", "Paint"}, std::pair{"xu", "Fix roof"}})
            trashedTask(id, title, nine, [&](TaskItem& t) {
                t.isInInbox = false, t.isAnytime = true, t.projectId = shed.id;
                t.rare.set(&TaskRareFields::trashedBatchId, QStringLiteral("b1"));
            });
        const QDateTime ten = at(2024, 6, 1, 9, 50);
        trashedTask("par", "Pack boxes", ten,
                    [](TaskItem& t) { t.rare.edit().trashedBatchId = QStringLiteral("b2"); });
        trashedTask("k1", "Tape", ten, [](TaskItem& t) {
            t.isInInbox = false, t.parentId = ID<TaskItem>("par"),
            t.rare.edit().trashedBatchId = QStringLiteral("b2");
            t.isCompleted = true, t.completion = 1, t.completedAt = at(2024, 6, 1, 8);
        });
        trashedTask("k2", "Labels", ten.addSecs(-60), [](TaskItem& t) {
            t.isInInbox = false, t.parentId = ID<TaskItem>("par"),
            t.rare.edit().trashedBatchId = QStringLiteral("b2");
        });
        trashedTask("old", "Old note", at(2024, 5, 20, 0), [&](TaskItem& t) {
            t.isInInbox = false, t.isAnytime = true, t.projectId = garden.id;
            t.isCompleted = true, t.completion = 1, t.completedAt = at(2024, 5, 19), t.isLogged = true;
        });
        trashedTask("gone", "Gone", at(2024, 5, 2, 10));
        trashedTask("nodate", "", std::nullopt, [&](TaskItem& t) { t.areaId = home.id; });
    }

    // Whether the task is listed in the Trash (the store's task lookup knows live tasks only).
    bool inTrash(const char* id) const {
        for (const TaskItem& t : store.visibleTrashedTasks())
            if (t.id.rawValue == QLatin1String(id))
                return true;
        return false;
    }

    static QVariantMap line(const KeyedRows& rows, const QString& id) {
        const int at = rows.indexOf(id);
        EXPECT_GE(at, 0) << id.toStdString();
        return at < 0 ? QVariantMap() : rows.lines()[size_t(at)].values;
    }
};

} // namespace vorlenk::test
