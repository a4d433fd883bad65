#include "VorlenkUI/Commands/Add/AddCommand.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString toRaw(AddCommand command) {
    switch (command) {
    case AddCommand::newTask:
        return QStringLiteral("newTask");
    case AddCommand::inboxTask:
        return QStringLiteral("inboxTask");
    case AddCommand::newProject:
        return QStringLiteral("newProject");
    case AddCommand::newArea:
        return QStringLiteral("newArea");
    case AddCommand::newHeader:
        return QStringLiteral("newHeader");
    case AddCommand::newTag:
        return QStringLiteral("newTag");
    case AddCommand::newCollection:
        return QStringLiteral("newCollection");
    case AddCommand::newPlan:
        return QStringLiteral("newPlan");
    case AddCommand::newSubtask:
        return QStringLiteral("newSubtask");
    }
    return {};
}

std::optional<AddCommand> addCommandFromRaw(const QString& raw) {
    for (const AddCommand command : allAddCommands)
        if (toRaw(command) == raw)
            return command;
    return std::nullopt;
}

QString addCommandTitle(AddCommand command) {
    switch (command) {
    case AddCommand::newTask:
        return uiText("command.newTask", "New Task");
    case AddCommand::inboxTask:
        return uiText("add.inboxTask", "Inbox Task");
    case AddCommand::newProject:
        return uiText("command.newProject", "New Project");
    case AddCommand::newArea:
        return uiText("command.newArea", "New Area");
    case AddCommand::newHeader:
        return uiText("command.newHeader", "New Header");
    case AddCommand::newTag:
        return uiText("command.newTag", "New Tag");
    case AddCommand::newCollection:
        return uiText("command.newCollection", "New Collection\u2026");
    case AddCommand::newPlan:
        return uiText("add.newPlan", "New Plan");
    case AddCommand::newSubtask:
        return uiText("add.newSubtask", "New Subtask");
    }
    return {};
}

std::optional<QString> addCommandSubtitle(AddCommand command) {
    if (command == AddCommand::inboxTask)
        return uiText("add.inboxTask.subtitle", "Quick Entry");
    return std::nullopt;
}

QString addCommandSymbol(AddCommand command) {
    switch (command) {
    case AddCommand::newTask:
        return QStringLiteral("plus.circle");
    case AddCommand::inboxTask:
        return QStringLiteral("tray.and.arrow.down");
    case AddCommand::newProject:
        return QStringLiteral("circle.dashed");
    case AddCommand::newArea:
        return QStringLiteral("square.stack");
    case AddCommand::newHeader:
        return QStringLiteral("minus");
    case AddCommand::newTag:
        return QStringLiteral("tag");
    case AddCommand::newCollection:
        return QStringLiteral("square.stack.3d.up");
    case AddCommand::newPlan:
        return QStringLiteral("list.star");
    case AddCommand::newSubtask:
        return QStringLiteral("checklist");
    }
    return {};
}

QString addCommandAccessibilityIdentifier(AddCommand command) {
    return QStringLiteral("add-") + toRaw(command);
}

} // namespace vorlenk
