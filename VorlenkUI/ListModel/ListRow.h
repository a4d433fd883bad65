#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// One row of a list page. Its id is what views, selection and drops know the row by: the task's id for
// task, header, ghost-parent and subtask rows, "project-<id>", "context-<section>-<task>", "logged-<task>",
// or the projected occurrence's id.
struct ListRow {
    struct Task {
        TaskItem task;
        bool operator==(const Task&) const = default;
    };
    struct Header {
        TaskItem task;
        bool operator==(const Header&) const = default;
    };
    struct ProjectRow {
        Project project;
        bool operator==(const ProjectRow&) const = default;
    };
    // A parent shown above subtasks that belong to the section although the parent does not.
    struct GhostParent {
        TaskItem task;
        bool operator==(const GhostParent&) const = default;
    };
    // A parent shown only for context; the scope is the id of the section holding the row, so one
    // parent in two sections makes two rows.
    struct ContextParent {
        TaskItem task;
        QString scope;
        bool operator==(const ContextParent&) const = default;
    };
    struct Subtask {
        TaskItem task;
        bool operator==(const Subtask&) const = default;
    };
    struct Logged {
        TaskItem task;
        bool operator==(const Logged&) const = default;
    };
    struct Ghost {
        SeriesGhost ghost;
        bool operator==(const Ghost&) const = default;
    };

    std::variant<Task, Header, ProjectRow, GhostParent, ContextParent, Subtask, Logged, Ghost> value;

    static ListRow task(TaskItem task) { return {Task{std::move(task)}}; }
    static ListRow header(TaskItem task) { return {Header{std::move(task)}}; }
    static ListRow project(Project project) { return {ProjectRow{std::move(project)}}; }
    static ListRow ghostParent(TaskItem task) { return {GhostParent{std::move(task)}}; }
    static ListRow contextParent(TaskItem task, QString scope) {
        return {ContextParent{std::move(task), std::move(scope)}};
    }
    static ListRow subtask(TaskItem task) { return {Subtask{std::move(task)}}; }
    static ListRow logged(TaskItem task) { return {Logged{std::move(task)}}; }
    static ListRow ghost(SeriesGhost ghost) { return {Ghost{std::move(ghost)}}; }

    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

    QString id() const;
    // The task a command can act on: task, header, ghost-parent and subtask rows only.
    const TaskItem* taskItem() const;
    std::optional<TaskItem> taskItemValue() const;
    bool isSubtask() const { return is<Subtask>(); }

    bool operator==(const ListRow&) const = default;
};

// By case and id: rows equal as values always share both.
size_t qHash(const ListRow& row, size_t seed = 0);

} // namespace vorlenk
