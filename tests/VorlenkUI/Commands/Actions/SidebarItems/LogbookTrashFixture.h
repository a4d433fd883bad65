#pragma once

#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {

// Now is 1 June 2024 10:00 UTC. Adds completed tasks: ci in the Inbox (completed exactly a week ago), cy
// in Today (a week and a second ago), cs, a done subtask of the open Inbox task a; completed projects pc
// and pd (pd holding done task cd); trashed tasks x1, x2, x3 (newest first) and trashed project xp.
class LogbookTrash : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        const auto done = [](TaskItem& t, QDateTime when) {
            t.isCompleted = true, t.completion = 1, t.completedAt = when;
        };
        const QDateTime week = at(2024, 5, 25, 10);
        putProject("pc", "Closed", std::nullopt, [](Project& p) {
            p.isCompleted = true;
            p.completedAt = at(2024, 5, 1);
        });
        putProject("pd", "Done", std::nullopt, [](Project& p) {
            p.isCompleted = true;
            p.completedAt = at(2024, 5, 31);
        });
        putProject("xp", "Gone", std::nullopt, [](Project& p) {
            p.isTrashed = true;
            p.trashedAt = at(2024, 6, 1, 9, 0);
        });
        for (const TaskItem& t : {
                 with("ci", [&](TaskItem& t) { t.isInInbox = true, done(t, week); }),
                 with("cy", [&](TaskItem& t) { t.isInToday = true, done(t, week.addSecs(-1)); }),
                 with("cs", [&](TaskItem& t) { t.parentId = ID<TaskItem>("a"), done(t, week); }),
                 with("cd",
                      [&](TaskItem& t) {
                          t.projectId = ID<Project>("pd"), t.isAnytime = true, done(t, week);
                      }),
                 with("x1",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 50);
                      }),
                 with("x2",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 40);
                      }),
                 with("x3",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true,
                          t.rare.edit().trashedAt = at(2024, 6, 1, 9, 30);
                      }),
             })
            put(t);
    }

    static QStringList ids(const EntitySelection& selection) {
        QStringList result;
        for (const ID<TaskItem>& id : selection.tasks)
            result << id.rawValue;
        for (const ID<Project>& id : selection.projects)
            result << QStringLiteral("p:") + id.rawValue.toString();
        return result;
    }

    QStringList trashRowIds() {
        QStringList result;
        for (const TrashRow& row : actions.trashView().trashRows())
            result << row.id();
        return result;
    }
};

} // namespace vorlenk::test
