/*
 * Supplies the texts tied to each add command: its raw name, title, optional subtitle, symbol and
 * accessibility identifier. Raw names and symbols come from two lookup tables, titles from a
 * switch through uiText. A new command needs an entry in both tables and a case in the switch.
 */
#include "VorlenkUI/Commands/Add/AddCommand.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// Read in both directions, by toRaw and addCommandFromRaw, so each command and each text may
// appear only once. The size is part of the type and must grow with the enum.
constexpr RawTable<AddCommand, 9> addCommandTexts{{
    {AddCommand::newTask, u"newTask"},
    {AddCommand::inboxTask, u"inboxTask"},
    {AddCommand::newProject, u"newProject"},
    {AddCommand::newArea, u"newArea"},
    {AddCommand::newHeader, u"newHeader"},
    {AddCommand::newTag, u"newTag"},
    {AddCommand::newCollection, u"newCollection"},
    {AddCommand::newPlan, u"newPlan"},
    {AddCommand::newSubtask, u"newSubtask"},
}};

} // namespace

QString toRaw(AddCommand command) {
    return rawOf(addCommandTexts, command);
}

std::optional<AddCommand> addCommandFromRaw(const QString& raw) {
    return fromRawOf(addCommandTexts, raw);
}

// The switch has no default, so a compiler can warn when a command is added without a title.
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
    // Reached only by a value outside the enumerators, which gets an empty title.
    return {};
}

std::optional<QString> addCommandSubtitle(AddCommand command) {
    if (command == AddCommand::inboxTask)
        return uiText("add.inboxTask.subtitle", "Quick Entry");
    return std::nullopt;
}

namespace {

// Symbol names are looked up by command only, never turned back into a command.
constexpr RawTable<AddCommand, 9> addCommandSymbols{{
    {AddCommand::newTask, u"plus.circle"},
    {AddCommand::inboxTask, u"tray.and.arrow.down"},
    {AddCommand::newProject, u"circle.dashed"},
    {AddCommand::newArea, u"square.stack"},
    {AddCommand::newHeader, u"minus"},
    {AddCommand::newTag, u"tag"},
    {AddCommand::newCollection, u"square.stack.3d.up"},
    {AddCommand::newPlan, u"list.star"},
    {AddCommand::newSubtask, u"checklist"},
}};

} // namespace

QString addCommandSymbol(AddCommand command) {
    return rawOf(addCommandSymbols, command);
}

// Built on the raw name and not the translated title, so it is the same in every language: newTask
// gives "add-newTask".
QString addCommandAccessibilityIdentifier(AddCommand command) {
    return QStringLiteral("add-") + toRaw(command);
}

} // namespace vorlenk
