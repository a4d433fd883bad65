/*
 * Stores a plan as one row, with its task and project lists packed into JSON columns instead of
 * link tables. decode and encode must use the JSON helpers for the same two fields.
 */
#include "VorlenkCore/Database/Rows/PlanRow.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

const QString TableRecord<Plan>::table = Plan::tableName;
const QStringList TableRecord<Plan>::primaryKey{Plan::Field::id};

Plan TableRecord<Plan>::decode(const Row& row) {
    using namespace RowColumns;
    using Field = Plan::Field;
    Plan plan;
    plan.id = required<ID<Plan>>(row, Field::id);
    plan.name = required<QString>(row, Field::name);
    plan.glyph = optional<QString>(row, Field::glyph);
    // The options are already JSON text and pass through as a plain string, neither parsed nor
    // checked here.
    plan.optionsJSON = required<QString>(row, Field::optionsJSON);
    // Plans are ordered by a plain integer, unlike areas and projects, which use ranks.
    plan.sortOrder = required<qint64>(row, Field::sortOrder);
    plan.isActive = required<bool>(row, Field::isActive);
    // Only identifiers are restored; whether those tasks still exist is not checked. Each list is
    // one column, so adding a single id rewrites the whole list.
    plan.taskIds = requiredJson<std::vector<ID<TaskItem>>>(row, Field::taskIds);
    plan.projectIds = requiredJson<std::vector<ID<Project>>>(row, Field::projectIds);
    plan.createdAt = required<QDateTime>(row, Field::createdAt);
    plan.updatedAt = required<QDateTime>(row, Field::updatedAt);
    return plan;
}

void TableRecord<Plan>::encode(const Plan& plan, RowValues& values) {
    using Field = Plan::Field;
    values.set(Field::id, plan.id)
        .set(Field::name, plan.name)
        .set(Field::glyph, plan.glyph)
        .set(Field::optionsJSON, plan.optionsJSON)
        .set(Field::sortOrder, plan.sortOrder)
        .set(Field::isActive, plan.isActive)
        .setJson(Field::taskIds, plan.taskIds)
        .setJson(Field::projectIds, plan.projectIds)
        .set(Field::createdAt, plan.createdAt)
        .set(Field::updatedAt, plan.updatedAt);
}

} // namespace vorlenk
