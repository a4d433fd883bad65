#pragma once

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/ListChrome/FilterStripMetrics.h"
#include "VorlenkUI/LiveWorkspaceFixture.h"

namespace vorlenk::test {

// A window's list chrome over the live workspace, with the window's real navigation. Saturday 1 June
// 2024. The workspace: tags Work (red) and Home;
// the area Life with project Garden (in it) and project Loose (no area); the area Job with project
// Office; Inbox tasks a (flagged, Work), b (Home), c, d (overdue); Garden's g1 (Work) and Office's o1.
class ListChromeFixture : public LiveWorkspaceFixture<> {
public:
    Tag putTag(const char* id, const char* name, std::optional<QString> color = std::nullopt) {
        Tag tag;
        tag.id = ID<Tag>(id);
        tag.name = QString::fromUtf8(name);
        tag.customColor = std::move(color);
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        return tag;
    }
    Area putArea(const char* id, const char* name, const char* rank) {
        Area area;
        area.id = ID<Area>(id);
        area.name = QString::fromUtf8(name);
        area.order = LexoRank::fromRaw(QString::fromUtf8(rank));
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        put(area);
        return area;
    }
    Project putProject(const char* id, const char* name, const char* rank,
                       std::optional<ID<Area>> areaId = std::nullopt) {
        Project added = project(id);
        added.name = QString::fromUtf8(name);
        added.order = LexoRank::fromRaw(QString::fromUtf8(rank));
        added.areaId = std::move(areaId);
        put(added);
        return added;
    }

    void seed() override {
        putTag("work", "Work", QStringLiteral("#FF0000"));
        putTag("home", "Home");
        putArea("life", "Life", "0|a");
        putArea("job", "Job", "0|b");
        putProject("garden", "Garden", "0|a", ID<Area>("life"));
        putProject("loose", "Loose", "0|b");
        putProject("office", "Office", "0|c", ID<Area>("job"));
        put(with("a",
                 [](TaskItem& t) { t.isInInbox = true, t.isFlagged = true, t.tagIds = {ID<Tag>("work")}; }));
        put(with("b", [](TaskItem& t) { t.isInInbox = true, t.tagIds = {ID<Tag>("home")}; }));
        put(with("c", [](TaskItem& t) { t.isInInbox = true; }));
        put(with("d", [](TaskItem& t) { t.isInInbox = true, t.dueDate = DayDate{2024, 5, 20}; }));
        put(with("g1", [](TaskItem& t) {
            t.isAnytime = true, t.projectId = ID<Project>("garden"), t.tagIds = {ID<Tag>("work")};
        }));
        put(with("o1", [](TaskItem& t) { t.isAnytime = true, t.projectId = ID<Project>("office"); }));
    }

    void SetUp() override {
        FilterStripMetrics::resetForTesting();
        LiveWorkspaceFixture::SetUp();
    }
    void TearDown() override { FilterStripMetrics::resetForTesting(); }
};

} // namespace vorlenk::test
