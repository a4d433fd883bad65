#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// One row of the logbook: a logged task or a logged project, whole.
struct LogbookRow {
    std::variant<TaskItem, Project> value;

    static LogbookRow task(TaskItem task) { return {std::move(task)}; }
    static LogbookRow project(Project project) { return {std::move(project)}; }

    // "task:<id>" or "project:<id>", the same text as the row's identity elsewhere.
    QString id() const;
    std::optional<QDateTime> completedAt() const;
    const TaskItem* taskValue() const { return std::get_if<TaskItem>(&value); }
    const Project* projectValue() const { return std::get_if<Project>(&value); }

    // The selected rows among those shown, in the shown order, each once; identities of rows no longer
    // shown are ignored.
    static EntitySelection selection(const QSet<QString>& selected, const std::vector<LogbookRow>& rows);

    bool operator==(const LogbookRow&) const = default;
};

} // namespace vorlenk
