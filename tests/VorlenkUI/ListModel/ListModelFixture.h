/*
 * Turns list models into short strings and fills the small workspace that the list model tests
 * build pages from. SetUp writes the records through put and then loads store, and page hands that
 * store to ListModel::make. The clock is a manual one set to a fixed moment, so today is the same
 * day in every run. The render functions nest, one line per section and one word per row, and
 * expected strings in the tests rely on their exact spacing and flag order.
 */
#pragma once

#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace vorlenk::test {

// A section on one line: "id kind key flags: rows". Flags: c collapsed, r row context, d group drops,
// v= view list, s= status group, n= matching count. Rows: a task by id, "#" a header, "^" a ghost
// parent, ">" a subtask, other cases by their row id.
inline QString renderRow(const ListRow& row) {
    // Header, absent parent and subtask rows carry the bare task id, as a task row does, so the
    // prefix tells them apart. Other cases have a distinct id already, such as "logged-done1" or
    // "ghost:daily:2024-06-02".
    if (row.is<ListRow::Header>())
        return u'#' + row.id();
    if (row.is<ListRow::AbsentParent>())
        return u'^' + row.id();
    if (row.is<ListRow::Subtask>())
        return u'>' + row.id();
    return row.id();
}

inline QString renderKind(const ListModel::SectionKind& kind) {
    using K = ListModel::SectionKind;
    if (kind.is<K::Flat>())
        return QStringLiteral("flat");
    if (kind.is<K::TodayDue>())
        return QStringLiteral("todayDue");
    if (const auto* k = kind.get<K::ProjectGroup>())
        return QStringLiteral("project:") + k->project.id.rawValue.toString();
    if (const auto* k = kind.get<K::AreaGroup>())
        return QStringLiteral("area:") + k->area.id.rawValue.toString();
    if (const auto* k = kind.get<K::DateGroup>())
        return QStringLiteral("date:") + k->bucket.id();
    if (kind.is<K::LooseTags>())
        return QStringLiteral("looseTags");
    if (kind.is<K::Overdue>())
        return QStringLiteral("overdue");
    if (const auto* k = kind.get<K::StatusGroup>())
        return QStringLiteral("status:") + toRaw(k->group);
    // LoggedTasks is what remains at this point and get is dereferenced on that assumption, so a
    // kind added to SectionKind needs its own branch above this line.
    return QStringLiteral("logged:") + kind.get<K::LoggedTasks>()->projectId.rawValue;
}

inline std::string renderSection(const ListModel::Section& section) {
    // The letters are joined in the order c, r, d, and the later parts bring their own leading
    // space: an inbox section with row context that takes drops gives "rd v=inbox".
    QString flags;
    if (section.isCollapsed)
        flags += u'c';
    if (section.showsRowContext)
        flags += u'r';
    if (section.acceptsGroupDrops)
        flags += u'd';
    if (section.viewList)
        flags += QStringLiteral(" v=") + toRaw(*section.viewList);
    if (section.statusGroup)
        flags += QStringLiteral(" s=") + toRaw(*section.statusGroup);
    if (section.matchingCount)
        flags += QStringLiteral(" n=") + QString::number(*section.matchingCount);
    QStringList rows;
    for (const ListRow& row : section.rows)
        rows << renderRow(row);
    // Separators stay even when a part is empty. A section without flags has " : " before its
    // rows, and one without rows ends in ": ", so expected strings must keep that trailing space.
    return (section.id + u' ' + renderKind(section.kind) + u' ' + section.containerKey.description() + u' ' +
            flags + QStringLiteral(": ") + rows.join(u' '))
        .toStdString();
}

inline std::vector<std::string> render(const ListModel& model) {
    std::vector<std::string> lines;
    for (const ListModel::Section& section : model.sections)
        lines.push_back(renderSection(section));
    return lines;
}

// The rows of every section, "section: rows", without the section's other fields.
inline std::vector<std::string> renderRows(const ListModel& model) {
    std::vector<std::string> lines;
    for (const ListModel::Section& section : model.sections) {
        QStringList rows;
        for (const ListRow& row : section.rows)
            rows << renderRow(row);
        lines.push_back((section.id + QStringLiteral(": ") + rows.join(u' ')).toStdString());
    }
    return lines;
}

inline QSet<ID<TaskItem>> taskIds(std::initializer_list<const char*> raw) {
    QSet<ID<TaskItem>> ids;
    for (const char* id : raw)
        ids.insert(ID<TaskItem>(id));
    return ids;
}

// Saturday 1 June 2024 in Berlin. Areas home and work; projects p-loose (no area), p-home (home) and
// p-work (work); tag t1; collections c-flag (flagged tasks, icon "Star") and c-broken (unreadable rules);
// plan pl-1; a daily series in p-loose whose occurrence of today is written. Tasks are ranked in the
// order they are listed here.
class ListModelFixture : public ::testing::Test, protected WorkspaceFixture {
protected:
    // Declared ahead of store because members are initialised in declaration order and store is
    // given this clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    WorkspaceStore store{database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock};
    int nextRank = 0;
    // Every task as written, templates included.
    std::map<QString, TaskItem> written;

    // Ranks the new task behind those made before it and then applies edit, so an edit may still
    // replace the rank.
    TaskItem with(const char* id, const std::function<void(TaskItem&)>& edit) {
        TaskItem t = task(id);
        // Starting at 100 keeps three digits for up to 900 tasks, so ranks compared as text follow
        // the numbers: "0|100", "0|101", "0|102". Counting from 0 would put "0|10" before "0|2".
        t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(100 + nextRank++));
        edit(t);
        return t;
    }

    static Area areaNamed(const char* id, const char* name, const char* order) {
        Area a;
        a.id = ID<Area>(id);
        a.name = QString::fromUtf8(name);
        a.order = rank(order);
        a.createdAt = at(2024, 1, 1);
        a.updatedAt = a.createdAt;
        return a;
    }

    // A null area leaves areaId as project() set it, which is how p-loose ends up outside the
    // areas.
    static Project projectIn(const char* id, const char* name, const char* area, const char* order) {
        Project p = project(id);
        p.name = QString::fromUtf8(name);
        if (area)
            p.areaId = ID<Area>(area);
        p.order = rank(order);
        return p;
    }

    // std::nullopt stands for no selected page, for which the tests expect the rows of the inbox.
    ListModel page(const std::optional<SidebarItem>& item, const ListModel::ViewState& state = {}) {
        return ListModel::make(item, state, store);
    }

    static ListModel::ViewState flaggedOnly() {
        ListModel::ViewState state;
        state.filters.flaggedOnly = true;
        return state;
    }

    static ListModel::ViewState grouped() {
        ListModel::ViewState state;
        state.statusGrouped = true;
        return state;
    }

    void SetUp() override {
        put(areaNamed("home", "Home", "0|a"));
        put(areaNamed("work", "Work", "0|b"));
        put(projectIn("p-loose", "Loose", nullptr, "0|a"));
        put(projectIn("p-home", "House", "home", "0|b"));
        put(projectIn("p-work", "Office", "work", "0|c"));
        Tag t1;
        t1.id = ID<Tag>("t1");
        t1.name = QStringLiteral("Errands");
        t1.createdAt = t1.updatedAt = at(2024, 1, 1);
        put(t1);

        const ID<Project> pLoose("p-loose");
        const ID<Project> pHome("p-home");
        const ID<Project> pWork("p-work");
        const ID<TaskItem> par("par");
        // The series starts a month before today, so it is already running; with today's
        // occurrence written, its next open day is 2 June.
        RecurrenceRule daily;
        daily.rruleString = QStringLiteral("FREQ=DAILY");
        daily.dtstart = DayDate{2024, 5, 1};
        // The elements of a braced list are evaluated left to right, so the calls of with take
        // their ranks in the order written here.
        for (const TaskItem& t : {
                 with("in1", [](TaskItem& t) { t.isInInbox = true; }),
                 with("in2", [](TaskItem& t) { t.isInInbox = true, t.tagIds = {ID<Tag>("t1")}; }),
                 with("any-loose", [](TaskItem& t) { t.isAnytime = true, t.isFlagged = true; }),
                 with("any-p", [&](TaskItem& t) { t.isAnytime = true, t.projectId = pLoose; }),
                 with("any-home", [](TaskItem& t) { t.isAnytime = true, t.areaId = ID<Area>("home"); }),
                 with("hdr", [&](TaskItem& t) { t.type = TaskType::header, t.projectId = pHome; }),
                 with("par",
                      [&](TaskItem& t) {
                          t.isAnytime = true, t.projectId = pHome, t.tagIds = {ID<Tag>("t1")};
                      }),
                 with("sub1", [&](TaskItem& t) { t.parentId = par, t.projectId = pHome; }),
                 with("sub2",
                      [&](TaskItem& t) {
                          // sub2 is in Today and flagged while its parent is neither, so the Today
                          // page and the flagged collection show par as an absent parent.
                          t.parentId = par, t.projectId = pHome, t.isInToday = true, t.isFlagged = true;
                      }),
                 with("today1", [](TaskItem& t) { t.isInToday = true; }),
                 with("due1",
                      [](TaskItem& t) {
                          t.isAnytime = true, t.dueDate = DayDate{2024, 6, 1};
                      }),
                 with("up1",
                      [](TaskItem& t) {
                          t.startDate = DayDate{2024, 6, 3}, t.areaId = ID<Area>("work");
                      }),
                 with("some1", [&](TaskItem& t) { t.isInSomedayMaybe = true, t.projectId = pHome; }),
                 with("wait1", [&](TaskItem& t) { t.isWaitingFor = true, t.projectId = pWork; }),
                 with("del1", [](TaskItem& t) { t.isDelegated = true; }),
                 with("done1",
                      [&](TaskItem& t) {
                          t.projectId = pHome, t.isCompleted = t.isLogged = true,
                          t.completedAt = at(2024, 5, 30);
                      }),
                 with("daily",
                      [&](TaskItem& t) {
                          t.isTemplate = true, t.rare.edit().recurrence = daily, t.projectId = pLoose;
                      }),
                 with("daily-1",
                      [&](TaskItem& t) {
                          // templateId and occurrenceDate tie this task to the 1 June slot of
                          // daily and mark that day as written.
                          t.rare.edit().templateId = ID<TaskItem>("daily"),
                          t.rare.edit().occurrenceDate = DayDate{2024, 6, 1}, t.dueDate = DayDate{2024, 6, 1},
                          t.projectId = pLoose;
                      }),
             }) {
            written[t.id.rawValue] = t;
            put(t);
        }

        TaskCollection flagged;
        flagged.id = ID<TaskCollection>("c-flag");
        flagged.name = QStringLiteral("Flagged");
        flagged.icon = QStringLiteral("Star");
        flagged.filterRulesJSON =
            QStringLiteral(R"({"rules":[{"field":"flagged","operator":"equals","value":true}]})");
        flagged.createdAt = flagged.updatedAt = at(2024, 1, 1);
        put(flagged);
        // Copied from flagged to take over its timestamps, so the id has to be replaced before
        // put. The rule names a field but has no operator or value, and the collection's page is
        // expected to have no sections.
        TaskCollection broken = flagged;
        broken.id = ID<TaskCollection>("c-broken");
        broken.name = QStringLiteral("Broken");
        broken.icon = QStringLiteral("no-such-icon");
        broken.filterRulesJSON = QStringLiteral(R"({"rules":[{"field":"x"}]})");
        put(broken);

        Plan plan;
        plan.id = ID<Plan>("pl-1");
        plan.name = QStringLiteral("Weekend");
        // Together with p-home below, the plan covers a task without area or project, one in an
        // area, one in a project and a whole project, which gives its page four sections.
        plan.taskIds = {ID<TaskItem>("in1"), ID<TaskItem>("any-home"), ID<TaskItem>("any-p")};
        plan.projectIds = {pHome};
        plan.createdAt = plan.updatedAt = at(2024, 1, 1);
        put(plan);

        // Runs after the last put, so tests find the complete workspace in store.
        store.sweepTrashAndLoad();
    }
};

} // namespace vorlenk::test
