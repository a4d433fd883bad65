/*
 * Adds rows to the shell's workspace that are logged, trashed, completed or nested, so that
 * searches meet items in those states. The rows are put before the base set-up runs, and the
 * quick-find store is created after it, from the shell's store and reveal action. Tear-down goes
 * the other way round. The fixed ids let a test compare the hits, turned into strings by ids, with
 * the rows it expects.
 */
#pragma once

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkUI/QuickFind/QuickFindStore.h"
#include "VorlenkUI/Shell/ShellFixture.h"

#include <QStringList>

namespace vorlenk::test {

// The shell's workspace and, besides it: the logged task "Plant beans", the trashed task "Broken lamp",
// the completed and trashed project "Old garden plan", the tag "Bank" with its child "Bank holiday",
// and the collection "Weekly" with the star icon. A quick-find store of its own records the Logbook rows
// it asks to select.
class QuickFindFixture : public ShellFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> beans{"6b0f4c1e-0000-4000-8000-000000000010"};
    static inline const ID<TaskItem> lamp{"6b0f4c1e-0000-4000-8000-000000000011"};
    static inline const ID<Project> oldPlan{"6b0f4c1e-0000-4000-8000-000000000012"};
    static inline const ID<Tag> bankTag{"6b0f4c1e-0000-4000-8000-000000000013"};
    static inline const ID<Tag> holiday{"6b0f4c1e-0000-4000-8000-000000000014"};
    static inline const ID<TaskCollection> weekly{"6b0f4c1e-0000-4000-8000-000000000015"};

    // One entry for each call of the selection callback, in call order, so a test can check both
    // how often rows were selected and which.
    std::vector<QSet<QString>> logbookSelections;
    std::unique_ptr<QuickFindStore> quickFind;

    // Without a parent the tag is a top-level one.
    static Tag makeTag(const ID<Tag>& id, const char* name, std::optional<ID<Tag>> parent = std::nullopt) {
        Tag made;
        made.id = id;
        made.name = QString::fromUtf8(name);
        made.parentId = std::move(parent);
        made.createdAt = made.updatedAt = at(2024, 1, 1);
        return made;
    }

    void SetUp() override {
        // The UTF-8 bytes are a temporary, so the pointer is valid only until this statement ends.
        TaskItem planted = task(beans.rawValue.toUtf8().constData());
        planted.title = QStringLiteral("Plant beans");
        planted.projectId = garden;
        planted.isCompleted = true;
        planted.completion = 1;
        planted.completedAt = at(2024, 5, 20);
        // Logged is a flag apart from completed, so the row sets both.
        planted.isLogged = true;
        put(planted);
        TaskItem broken = task(lamp.rawValue.toUtf8().constData());
        broken.title = QStringLiteral("Broken lamp");
        broken.isInInbox = true;
        broken.isTrashed = true;
        // For a task the trash time sits among the rare fields; for the project below it is a
        // plain member.
        broken.rare.set(&TaskRareFields::trashedAt, at(2024, 5, 30));
        put(broken);
        Project plan = project(oldPlan.rawValue.toUtf8().constData());
        plan.name = QStringLiteral("Old garden plan");
        plan.isCompleted = true;
        plan.completedAt = at(2024, 5, 1);
        plan.isTrashed = true;
        plan.trashedAt = at(2024, 5, 30);
        put(plan);
        put(makeTag(bankTag, "Bank"));
        // The parent tag is put first, so the child refers to a row that is already there.
        put(makeTag(holiday, "Bank holiday", bankTag));
        TaskCollection collection;
        collection.id = weekly;
        collection.name = QStringLiteral("Weekly");
        collection.icon = QStringLiteral("star");
        collection.createdAt = collection.updatedAt = at(2024, 1, 1);
        put(collection);
        ShellFixture::SetUp();
        quickFind = std::make_unique<QuickFindStore>(
            store, stores->actions().reveal(),
            [this](const QSet<QString>& rows) { logbookSelections.push_back(rows); });
    }

    void TearDown() override {
        // The store was built on the shell's store and reveal action, so it goes before the base
        // takes the shell down.
        quickFind.reset();
        ShellFixture::TearDown();
    }

    // Keeps the order of the hits and any duplicates, so comparing the lists checks the ranking
    // too.
    static QStringList ids(const std::vector<QuickFindHit>& hits) {
        QStringList out;
        for (const QuickFindHit& hit : hits)
            out << hit.id();
        return out;
    }
};

} // namespace vorlenk::test
