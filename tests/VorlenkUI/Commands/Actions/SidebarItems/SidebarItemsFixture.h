#pragma once

#include "VorlenkUI/Commands/CollectionEditorCommitting.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {

// The editor sheet's answer, as its model would give it.
class CommittedEditor : public CollectionEditorCommitting {
public:
    CollectionEditorTarget editing;
    std::optional<Mutation> answer;
    CollectionEditorTarget target() const override { return editing; }
    std::optional<Mutation> commit(const QDateTime&) override { return answer; }
};

// Adds collections c1, c2, c3 in that order, area home ("Home", cue "red") holding project ph ("House"),
// an unnamed project pu and an unnamed area au.
class SidebarItems : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        qint64 order = 0;
        for (const char* id : {"c1", "c2", "c3"}) {
            TaskCollection collection;
            collection.id = ID<TaskCollection>(id);
            collection.name = QString::fromUtf8(id).toUpper();
            collection.sortOrder = order++;
            collection.createdAt = collection.updatedAt = at(2024, 1, 1);
            put(collection);
        }
        Area home = putArea("home", "Home");
        home.cueColor = QStringLiteral("red");
        put(home);
        putArea("au", "");
        putProject("ph", "House", ID<Area>("home"));
        putProject("pu", "");
    }

    QStringList collectionOrder() {
        QStringList ids;
        for (const TaskCollection& collection : store.collections())
            ids << collection.id.rawValue;
        return ids;
    }

    static TaskCollection newCollection(const char* id, const char* name) {
        TaskCollection collection;
        collection.id = ID<TaskCollection>(id);
        collection.name = QString::fromUtf8(name);
        collection.createdAt = collection.updatedAt = at(2024, 6, 1);
        return collection;
    }
};

} // namespace vorlenk::test
