#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/SharedTask.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"

#include <QString>
#include <memory>
#include <optional>
#include <variant>

namespace vorlenk {

// One row of a list page. Its id is what views, selection and drops know the row by: the task's id for
// task, header, absent-parent and subtask rows, "project-<id>", "context-<section>-<task>", "logged-<task>",
// or the projected occurrence's id.
struct ListRow {
    struct Task {
        SharedTask shared;
        const TaskItem& task() const { return *shared; }
        bool operator==(const Task&) const = default;
    };
    struct Header {
        SharedTask shared;
        const TaskItem& task() const { return *shared; }
        bool operator==(const Header&) const = default;
    };
    // A record held once and shared by every copy of the row, compared by value: a page's rows stay small
    // however big the records they show.
    template <class Record> class Shared {
    public:
        explicit Shared(Record record) : record_(std::make_shared<const Record>(std::move(record))) {}
        const Record& operator*() const { return *record_; }
        friend bool operator==(const Shared& a, const Shared& b) {
            return a.record_ == b.record_ || *a.record_ == *b.record_;
        }

    private:
        std::shared_ptr<const Record> record_;
    };

    struct ProjectRow {
        Shared<Project> shared;
        const Project& project() const { return *shared; }
        bool operator==(const ProjectRow&) const = default;
    };
    // A parent shown above subtasks that belong to the section although the parent does not.
    struct AbsentParent {
        SharedTask shared;
        const TaskItem& task() const { return *shared; }
        bool operator==(const AbsentParent&) const = default;
    };
    // A parent shown only for context; the scope is the id of the section holding the row, so one
    // parent in two sections makes two rows. Both are held once and shared by every copy of the row, so
    // a row of this case is no wider than a task row.
    struct ContextParent {
        struct Held {
            SharedTask shared;
            QString scope;
            bool operator==(const Held&) const = default;
        };
        Shared<Held> held;
        const SharedTask& shared() const { return (*held).shared; }
        const QString& scope() const { return (*held).scope; }
        const TaskItem& task() const { return *shared(); }
        bool operator==(const ContextParent&) const = default;
    };
    struct Subtask {
        SharedTask shared;
        const TaskItem& task() const { return *shared; }
        bool operator==(const Subtask&) const = default;
    };
    struct Logged {
        SharedTask shared;
        const TaskItem& task() const { return *shared; }
        bool operator==(const Logged&) const = default;
    };
    struct Ghost {
        Shared<SeriesGhost> shared;
        const SeriesGhost& ghost() const { return *shared; }
        bool operator==(const Ghost&) const = default;
    };

    std::variant<Task, Header, ProjectRow, AbsentParent, ContextParent, Subtask, Logged, Ghost> value;

    // Task rows share the task they are given; a plain task becomes a shared row of its own.
    static ListRow task(SharedTask task) { return {Task{std::move(task)}}; }
    static ListRow header(SharedTask task) { return {Header{std::move(task)}}; }
    static ListRow project(Project project) { return {ProjectRow{Shared<Project>(std::move(project))}}; }
    static ListRow absentParent(SharedTask task) { return {AbsentParent{std::move(task)}}; }
    static ListRow contextParent(SharedTask task, QString scope) {
        return {ContextParent{Shared<ContextParent::Held>({std::move(task), std::move(scope)})}};
    }
    static ListRow subtask(SharedTask task) { return {Subtask{std::move(task)}}; }
    static ListRow logged(SharedTask task) { return {Logged{std::move(task)}}; }
    static ListRow ghost(SeriesGhost ghost) { return {Ghost{Shared<SeriesGhost>(std::move(ghost))}}; }

    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }
    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }

    QString id() const;
    // The task a command can act on: task, header, absent-parent and subtask rows only.
    const TaskItem* taskItem() const;
    // The shared row of that task, for a row built from it; null for the other cases.
    const SharedTask* sharedTask() const;
    std::optional<TaskItem> taskItemValue() const;
    bool isSubtask() const { return is<Subtask>(); }

    bool operator==(const ListRow&) const = default;
};

// A long page holds a row for each of its tasks: no case makes every row wider than a shared task.
static_assert(sizeof(ListRow) <= 3 * sizeof(void*));

// By case and id: rows equal as values always share both.
size_t qHash(const ListRow& row, size_t seed = 0);

} // namespace vorlenk
