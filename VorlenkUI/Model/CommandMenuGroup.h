#pragma once

#include <array>

namespace vorlenk {

// The menu a command belongs to; the keyboard shortcuts sheet groups its rows by it.
enum class CommandMenuGroup {
    application,
    file,
    edit,
    view,
    task,
    tag,
    review,
    logbook,
    trash,
    collection,
    help
};

inline constexpr std::array<CommandMenuGroup, 11> allCommandMenuGroups{
    CommandMenuGroup::application, CommandMenuGroup::file,    CommandMenuGroup::edit,
    CommandMenuGroup::view,        CommandMenuGroup::task,    CommandMenuGroup::tag,
    CommandMenuGroup::review,      CommandMenuGroup::logbook, CommandMenuGroup::trash,
    CommandMenuGroup::collection,  CommandMenuGroup::help};

} // namespace vorlenk
