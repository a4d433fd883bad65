/*
 * Gives a logbook row one interface over the two records it can hold, a task or a project.
 * Identity and completion time are read by visiting the variant, while the typed accessors return
 * null for the other kind, which equality uses to tell the kinds apart. The held pointer must not
 * be null, since the visitors dereference it unchecked.
 */
#include "VorlenkCore/Lists/Logbook/LogbookRow.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Records/RowID.h"

namespace vorlenk {

QString LogbookRow::id() const {
    return std::visit(Overloaded{[](const TaskRows::Row& task) { return RowID::task(task->id).rawValue(); },
                                 [](const std::shared_ptr<const Project>& project) {
                                     return RowID::project(project->id).rawValue();
                                 }},
                      value);
}

std::optional<QDateTime> LogbookRow::completedAt() const {
    return std::visit([](const auto& record) -> std::optional<QDateTime> { return record->completedAt; },
                      value);
}

const TaskItem* LogbookRow::taskValue() const {
    // The returned pointer is borrowed from the shared record, so it must not outlive the last row
    // or other owner holding that record.
    const TaskRows::Row* task = std::get_if<TaskRows::Row>(&value);
    return task ? task->get() : nullptr;
}

const Project* LogbookRow::projectValue() const {
    const std::shared_ptr<const Project>* project = std::get_if<std::shared_ptr<const Project>>(&value);
    return project ? project->get() : nullptr;
}

EntitySelection LogbookRow::selection(const QSet<QString>& selected, const std::vector<LogbookRow>& rows) {
    // The set of selected ids has no order of its own, so the shown order is passed along as a
    // list of raw ids.
    std::vector<QString> order;
    order.reserve(rows.size());
    for (const LogbookRow& row : rows)
        order.push_back(row.id());
    return EntitySelection::fromRawIds(selected, order);
}

bool operator==(const LogbookRow& a, const LogbookRow& b) {
    if (const TaskItem* task = a.taskValue()) {
        const TaskItem* other = b.taskValue();
        return other && *task == *other;
    }
    // Here a holds a project. If b holds a task, its project pointer is null and the rows are
    // unequal, even when both records carry the same raw id.
    const Project* other = b.projectValue();
    return other && *a.projectValue() == *other;
}

} // namespace vorlenk
