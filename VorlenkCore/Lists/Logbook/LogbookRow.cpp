#include "VorlenkCore/Lists/Logbook/LogbookRow.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Records/RowID.h"

namespace vorlenk {

QString LogbookRow::id() const {
    return std::visit(
        Overloaded{[](const TaskItem& task) { return RowID::task(task.id).rawValue(); },
                   [](const Project& project) { return RowID::project(project.id).rawValue(); }},
        value);
}

std::optional<QDateTime> LogbookRow::completedAt() const {
    return std::visit([](const auto& record) -> std::optional<QDateTime> { return record.completedAt; },
                      value);
}

EntitySelection LogbookRow::selection(const QSet<QString>& selected, const std::vector<LogbookRow>& rows) {
    std::vector<QString> order;
    order.reserve(rows.size());
    for (const LogbookRow& row : rows)
        order.push_back(row.id());
    return EntitySelection::fromRawIds(selected, order);
}

} // namespace vorlenk
