#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// Which changes a window confirms with a toast, and in which words; the same whichever way the command
// came (a drop, the menu bar, a row's menu, a key, the move sheet). A change that sends tasks or projects
// somewhere else is confirmed, in the past tense, with what went where: tasks to another list, a project
// or an area; tasks, projects or logged rows into the Trash; rows put back from the Trash. An edit whose
// result stays in view toasts nothing. The command shows the words in its undo toast, which goes as soon
// as the change stops being the newest step (undone, or another change on top).
struct ChangeToast {
    // Tasks moved to a list, a project or an area, named as the destination is named.
    struct Moved {
        qint64 tasks = 0;
        QString destination;
        bool operator==(const Moved&) const = default;
    };
    // Into the Trash. `projectName` names the project when it went alone.
    struct Trashed {
        qint64 tasks = 0;
        qint64 projects = 0;
        QString projectName;
        bool operator==(const Trashed&) const = default;
    };
    // Put back from the Trash, named as Trashed is.
    struct Restored {
        qint64 tasks = 0;
        qint64 projects = 0;
        QString projectName;
        bool operator==(const Restored&) const = default;
    };
    using Change = std::variant<Moved, Trashed, Restored>;

    // The toast's words; none when nothing went anywhere or the destination has no name to give.
    static std::optional<QString> text(const Change& change);
};

} // namespace vorlenk
