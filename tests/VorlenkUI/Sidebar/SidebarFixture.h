#pragma once

#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Sidebar/ListsSidebarModel.h"
#include "support/ModelContract.h"

#include <memory>

namespace vorlenk::test {

// The Lists sidebar of a window over the shell fixture's real workspace file: Inbox "Call the bank" and
// "Water plants", the loose project "Garden" with "Dig the beds", the area "Home" with "Kitchen", and
// "Pay rent" in Today; Saturday 1 June 2024 in Berlin.
class SidebarFixture : public ShellFixture {
public:
    std::unique_ptr<ListsSidebarModel> sidebar;
    std::unique_ptr<QAbstractItemModelTester> contract;

    void SetUp() override {
        ShellFixture::SetUp();
        sidebar = std::make_unique<ListsSidebarModel>(store, stores->navigation(), stores->navigation(),
                                                      stores->navigation(), stores->actions());
        contract = checkContract(&sidebar->rows());
    }
    void TearDown() override {
        contract.reset();
        sidebar.reset();
    }

    using ShellFixture::published;
    // Several writes, then waits until the store shows what `arrived` looks for.
    void published(const std::function<void()>& change, const std::function<bool()>& arrived) {
        change();
        ASSERT_TRUE(waitUntil(arrived));
    }

    NavigationStore& navigation() { return stores->navigation(); }
    WorkspaceActions& actions() { return stores->actions(); }

    // The keys of the rows, top to bottom.
    QStringList keys() const {
        QStringList keys;
        for (const SidebarRow& row : sidebar->rows().rows())
            keys << row.key;
        return keys;
    }
    const SidebarRow& row(const QString& key) const {
        const SidebarRow* found = sidebar->rows().row(key);
        if (!found)
            throw std::runtime_error("no row " + key.toStdString());
        return *found;
    }
    static QString projectKey(const ID<Project>& id) {
        return QStringLiteral("project:") + id.rawValue.toString();
    }
    static QString areaKey(const ID<Area>& id) { return QStringLiteral("area:") + id.rawValue.toString(); }

    Area putArea(const char* id, const char* name, const char* order) {
        Area area;
        area.id = ID<Area>(id);
        area.name = QString::fromUtf8(name);
        area.createdAt = area.updatedAt = at(2024, 1, 1);
        area.order = vorlenk::test::rank(order);
        put(area);
        return area;
    }
    Project putProject(const char* id, const char* name, std::optional<ID<Area>> area, const char* order) {
        Project p = project(id);
        p.name = QString::fromUtf8(name);
        p.areaId = std::move(area);
        p.order = vorlenk::test::rank(order);
        put(p);
        return p;
    }
    Plan putPlan(const char* id, const char* name, bool active, std::vector<ID<TaskItem>> tasks = {}) {
        Plan plan;
        plan.id = ID<Plan>(id);
        plan.name = QString::fromUtf8(name);
        plan.isActive = active;
        plan.taskIds = std::move(tasks);
        plan.sortOrder = ++planOrder_;
        plan.createdAt = plan.updatedAt = at(2024, 1, 1);
        put(plan);
        return plan;
    }

private:
    qint64 planOrder_ = 0;
};

} // namespace vorlenk::test
