#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The creation commands the window's add control offers, in the order its menus list them. Each has
// a title (and Inbox Task a subtitle), a system symbol and an accessibility identifier "add-<raw>".
enum class AddCommand {
    newTask,
    inboxTask,
    newProject,
    newArea,
    newHeader,
    newTag,
    newCollection,
    newPlan,
    newSubtask
};

inline constexpr std::array<AddCommand, 9> allAddCommands{
    AddCommand::newTask,       AddCommand::inboxTask, AddCommand::newProject,
    AddCommand::newArea,       AddCommand::newHeader, AddCommand::newTag,
    AddCommand::newCollection, AddCommand::newPlan,   AddCommand::newSubtask};

// "newTask", "inboxTask", …: the case name.
QString toRaw(AddCommand command);
// Exact match only: another letter case or the empty text gives none.
std::optional<AddCommand> addCommandFromRaw(const QString& raw);
QString addCommandTitle(AddCommand command);
// Only Inbox Task has one: it opens the quick-entry panel.
std::optional<QString> addCommandSubtitle(AddCommand command);
QString addCommandSymbol(AddCommand command);
QString addCommandAccessibilityIdentifier(AddCommand command);

inline size_t qHash(AddCommand command, size_t seed = 0) {
    return static_cast<size_t>(command) ^ seed;
}

} // namespace vorlenk
