/*
 * Checks how a workspace snapshot becomes search entries, how two lists of entries are compared,
 * and how a row identity is split back into a kind and an id. An identity is the kind, a colon and
 * the raw id; the comparison reports it for deleted rows, and the parser reads the same form. One
 * test builds its snapshot by hand to reach the odd combinations, another reads it from the
 * fixture's database.
 */
#include "VorlenkCore/Integration/SpotlightIndexPlan.h"

#include "../ReadModel/WorkspaceFixture.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::WorkspaceFixture;

namespace {

Area area(const char* id, const char* name) {
    Area area;
    area.id = ID<Area>(id);
    area.name = QString::fromUtf8(name);
    area.createdAt = WorkspaceFixture::at(2024, 1, 1);
    area.updatedAt = area.createdAt;
    return area;
}

Tag tag(const char* id, const char* name) {
    Tag tag;
    tag.id = ID<Tag>(id);
    tag.name = QString::fromUtf8(name);
    return tag;
}

// The pointer refers into the caller's vector, so that vector must outlive it and stay unchanged.
// A missing id gives null, which callers must check before use.
const SpotlightEntry* find(const std::vector<SpotlightEntry>& entries, const QString& id) {
    for (const SpotlightEntry& entry : entries) {
        if (entry.uniqueId == id)
            return &entry;
    }
    return nullptr;
}

} // namespace

TEST(SpotlightIndexPlanTest, EntriesOfOpenTasksAndProjects) {
    WorkspaceSnapshot snapshot;
    snapshot.areas = {area("home", "Home")};
    snapshot.tags = {tag("g1", "errand"), tag("g2", "phone")};
    Project inArea = WorkspaceFixture::project("p");
    inArea.name = QStringLiteral("Garden");
    inArea.areaId = ID<Area>("home");
    inArea.notes = QStringLiteral("soil");
    // The entry's description is taken from the notes, here "soil"; this field must not reach it.
    inArea.description = QStringLiteral("never shown");
    // A someday project keeps its entry, whereas the completed and the trashed one below get none.
    Project someday = WorkspaceFixture::project("someday");
    someday.isSomedayMaybe = true;
    Project done = WorkspaceFixture::project("done");
    done.isCompleted = true;
    Project trashed = WorkspaceFixture::project("trashedProject");
    trashed.isTrashed = true;
    snapshot.projects = {inArea, someday, done, trashed};

    TaskItem inProject = WorkspaceFixture::task("inProject");
    inProject.projectId = ID<Project>("p");
    // The project's area takes precedence over the task's own: the expected keyword is Home, from
    // project p, although the task names another area.
    inProject.areaId = ID<Area>("elsewhere");
    // A tag id without a tag in the snapshot is skipped, and the remaining names keep the order of
    // this list.
    inProject.tagIds = {ID<Tag>("g1"), ID<Tag>("missing"), ID<Tag>("g2")};
    TaskItem inAreaOnly = WorkspaceFixture::task("inArea");
    inAreaOnly.areaId = ID<Area>("home");
    inAreaOnly.notes = QString();
    TaskItem lostProject = WorkspaceFixture::task("lostProject");
    // No project with this id exists, so the task falls back to its own area and still gets the
    // keyword Home.
    lostProject.projectId = ID<Project>("gone");
    lostProject.areaId = ID<Area>("home");
    lostProject.notes = QStringLiteral("  ");
    // Trashing a project does not hide its tasks: this one is expected among the entries even
    // though its project is not.
    TaskItem underTrashed = WorkspaceFixture::task("underTrashed");
    underTrashed.projectId = ID<Project>("trashedProject");
    snapshot.tasks = {inProject, inAreaOnly, lostProject, underTrashed};
    // Each of these tasks differs from an open one in a single trait, named by its id, so if one
    // of the exclusions stopped working its id would turn up in the list below.
    for (const char* id : {"completed", "logged", "trashed", "template", "header"}) {
        TaskItem closed = WorkspaceFixture::task(id);
        const QString name = QString::fromUtf8(id);
        closed.isCompleted = name == QStringLiteral("completed");
        closed.isLogged = name == QStringLiteral("logged");
        closed.isTrashed = name == QStringLiteral("trashed");
        closed.isTemplate = name == QStringLiteral("template");
        closed.type = name == QStringLiteral("header") ? TaskType::header : TaskType::task;
        snapshot.tasks.push_back(closed);
    }

    const auto entries = SpotlightIndexPlan::entries(snapshot, QStringLiteral("qa"));
    std::vector<QString> ids;
    for (const SpotlightEntry& entry : entries)
        ids.push_back(entry.uniqueId);
    // Tasks come first and projects second, each group in snapshot order. The vector comparison
    // checks that order as well as the selection.
    EXPECT_EQ(ids, (std::vector<QString>{"task:inProject", "task:inArea", "task:lostProject",
                                         "task:underTrashed", "project:p", "project:someday"}));

    struct Case {
        const char* id;
        QStringList keywords;
        std::optional<QString> description;
    };
    // Keywords run from project name to area name to tags. Notes that are absent or empty give no
    // description, but notes of two spaces are passed on untrimmed.
    const std::vector<Case> cases = {
        {"task:inProject", {"Garden", "Home", "errand", "phone"}, std::nullopt},
        {"task:inArea", {"Home"}, std::nullopt},
        {"task:lostProject", {"Home"}, QStringLiteral("  ")},
        {"project:p", {"Home"}, QStringLiteral("soil")},
        {"project:someday", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const SpotlightEntry* entry = find(entries, QString::fromUtf8(c.id));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->keywords, c.keywords);
        EXPECT_EQ(entry->description, c.description);
        EXPECT_EQ(entry->domain, QStringLiteral("qa"));
    }
}

TEST(SpotlightIndexPlanTest, EntriesOfAWorkspaceFile) {
    WorkspaceFixture fixture;
    TaskItem task = WorkspaceFixture::task("t");
    task.title = QStringLiteral("Buy milk");
    fixture.put(task);
    fixture.put(WorkspaceFixture::project("p"));
    // The snapshot is returned by value from the read, so it can be used after the connection has
    // been handed back.
    const WorkspaceSnapshot snapshot =
        fixture.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
    const auto entries = SpotlightIndexPlan::entries(snapshot, QStringLiteral("prod"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].title, QStringLiteral("Buy milk"));
    EXPECT_EQ(entries[0].contentModified, task.updatedAt);
    EXPECT_EQ(entries[1].kind, SpotlightEntry::Kind::project);
}

TEST(SpotlightIndexPlanTest, Diff) {
    const SpotlightEntry a{SpotlightEntry::Kind::task,      "task:a", "prod", "A", {}, {},
                           WorkspaceFixture::at(2024, 1, 1)};
    SpotlightEntry renamed = a;
    renamed.title = QStringLiteral("A2");
    SpotlightEntry touched = a;
    // One second on the modification date is enough to make an entry count as changed, even with
    // equal texts.
    touched.contentModified = a.contentModified.addSecs(1);
    const SpotlightEntry b{
        SpotlightEntry::Kind::project, "project:b", "prod", "B", {}, {}, a.contentModified};
    struct Case {
        const char* label;
        std::vector<SpotlightEntry> previous;
        std::vector<SpotlightEntry> current;
        std::vector<SpotlightEntry> upserts;
        std::vector<QString> deletions;
    };
    // Upserts carry the full current entry, deletions just the identity. Repeated rows are not
    // merged: two copies of a that disappear give "task:a" twice.
    const std::vector<Case> cases = {
        {"same", {a, b}, {a, b}, {}, {}},
        {"title changed", {a, b}, {renamed, b}, {renamed}, {}},
        {"only the modification date", {a}, {touched}, {touched}, {}},
        {"gone", {a, b}, {b}, {}, {"task:a"}},
        {"gone twice", {a, a}, {}, {}, {"task:a", "task:a"}},
        {"new", {}, {a}, {a}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto changes = SpotlightIndexPlan::diff(c.previous, c.current);
        EXPECT_EQ(changes.upserts, c.upserts);
        EXPECT_EQ(changes.deletions, c.deletions);
    }
}

TEST(SpotlightIndexPlanTest, ParsesRowIdentities) {
    using Parsed = SpotlightEntry::Parsed;
    struct Case {
        const char* text;
        std::optional<Parsed> parsed;
    };
    // The split is at the first colon, so "task:a:b" has the id "a:b". An unknown kind, an empty
    // id or a missing colon gives no result.
    const std::vector<Case> cases = {
        {"task:abc", Parsed{SpotlightEntry::Kind::task, "abc"}},
        {"project:p1", Parsed{SpotlightEntry::Kind::project, "p1"}},
        {"task:a:b", Parsed{SpotlightEntry::Kind::task, "a:b"}},
        {"area:x", std::nullopt},
        {"tag:x", std::nullopt},
        {"task:", std::nullopt},
        {"task", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpotlightEntry::parse(QString::fromUtf8(c.text)), c.parsed);
    }
    EXPECT_EQ(spotlightKindFromRaw(u"project"), SpotlightEntry::Kind::project);
    // Kind names are matched with their case, so a capital letter is enough to be refused.
    EXPECT_EQ(spotlightKindFromRaw(u"Task"), std::nullopt);
}
