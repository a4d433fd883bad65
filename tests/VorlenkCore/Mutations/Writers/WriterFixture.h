/*
 * Adds builders, seeding helpers and shared checks for the writer tests on top of MutationFixture.
 * The static builders only make values, so a test still has to seed them, parents and owners
 * included. The checks work on the same handler and database as the test that calls them.
 */
#pragma once

#include "../MutationFixture.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"

#include <QSet>

namespace vorlenk::test {

// The handler fixture with the rows the task and project writers need.
class WriterFixture : public MutationFixture {
public:
    using MutationFixture::project;
    using MutationFixture::seed;
    using MutationFixture::task;

    // Clears the inbox flag because the task lives under its parent. It sets no project, so a test
    // that needs one must assign it.
    static TaskItem subtask(const char* id, const char* parent) {
        TaskItem item = task(id);
        item.isInInbox = false;
        item.parentId = ID<TaskItem>(parent);
        return item;
    }

    static Reminder reminder(const char* id, const char* taskId) {
        return Reminder{ID<Reminder>(id), ID<TaskItem>(taskId), at(20), std::nullopt, false, at(1), at(1)};
    }

    static Area area(const char* id) {
        Area item;
        item.id = ID<Area>(id);
        item.name = QStringLiteral("Area");
        item.createdAt = at(1);
        item.updatedAt = at(1);
        return item;
    }

    // The default stands for an attachment the server already has. Pass SyncState::created for one
    // that is still only local.
    void seedAttachment(const char* id, const char* taskId, SyncState state = SyncState::synced) {
        Attachment attachment;
        attachment.id = ID<Attachment>(id);
        attachment.taskId = ID<TaskItem>(taskId);
        attachment.filename = QStringLiteral("scan.pdf");
        attachment.createdAt = at(1);
        attachment.updatedAt = at(1);
        seed(attachment, state);
    }

    int rowCount(const QString& table) { return int(dump()[table].size()); }

    // Records a failure for a missing row but returns an empty task, so the calling test goes on
    // instead of dereferencing nothing.
    TaskItem storedTask(const char* id) {
        const auto row = stored(ID<TaskItem>(id));
        EXPECT_TRUE(row) << id;
        return row ? row->model : TaskItem{};
    }

    // Every row the change set reports as written carries the mutation's stamp and a pending sync state.
    static void expectStamped(const ChangeSet& changes, const QDateTime& now) {
        // A generic lambda, because the snapshot lists hold different row types.
        const auto check = [&](const auto& snapshots) {
            for (const auto& snapshot : snapshots) {
                // A snapshot without a row stands for one that is no longer there, so it has no
                // stamp to check.
                if (!snapshot.row)
                    continue;
                SCOPED_TRACE(snapshot.id.rawValue.toStdString());
                EXPECT_EQ(snapshot.row->sync.locallyModifiedAt, now);
                EXPECT_NE(snapshot.row->sync.syncState, SyncState::synced);
            }
        };
        check(changes.after);
        check(changes.projectsAfter);
        check(changes.areasAfter);
        check(changes.remindersAfter);
    }

    // Name the expected error as the template argument. An exception of another type is not caught
    // here and fails the test by itself.
    template <class Case> void expectRefused(const Mutation& mutation) {
        const DatabaseDump original = dump();
        try {
            handler.apply(mutation);
            ADD_FAILURE() << "applied " << mutation.caseName().toStdString();
        } catch (const MutationError& error) {
            EXPECT_TRUE(error.is<Case>()) << error.what();
        }
        EXPECT_EQ(dump(), original);
    }
};

} // namespace vorlenk::test
