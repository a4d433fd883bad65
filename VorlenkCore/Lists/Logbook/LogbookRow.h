#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// One row of the logbook: a logged task or a logged project, whole. The record is shared, never changed:
// a row made from a snapshot's task row holds that row itself, so the rows of a period, its sections and
// the page's lines copy a count each, not a task. Two rows are equal when their records are.
struct LogbookRow {
    std::variant<TaskRows::Row, std::shared_ptr<const Project>> value;

    static LogbookRow task(TaskItem task) { return {std::make_shared<const TaskItem>(std::move(task))}; }
    static LogbookRow task(TaskRows::Row row) { return {std::move(row)}; }
    static LogbookRow project(Project project) {
        return {std::make_shared<const Project>(std::move(project))};
    }

    // "task:<id>" or "project:<id>", the same text as the row's identity elsewhere.
    QString id() const;
    std::optional<QDateTime> completedAt() const;
    const TaskItem* taskValue() const;
    const Project* projectValue() const;

    // The selected rows among those shown, in the shown order, each once; identities of rows no longer
    // shown are ignored.
    static EntitySelection selection(const QSet<QString>& selected, const std::vector<LogbookRow>& rows);

    friend bool operator==(const LogbookRow& a, const LogbookRow& b);
};

} // namespace vorlenk
