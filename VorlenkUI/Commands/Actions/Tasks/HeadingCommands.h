#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QString>

namespace vorlenk {

class CommandContext;
class EditingCommands;
struct TaskItem;

// The headers of a project or area page in one window: making one and naming it in place.
class HeadingCommands {
public:
    HeadingCommands(CommandContext& context, EditingCommands& editing)
        : context_(context), editing_(editing) {}

    // Headers live on project and area pages only.
    bool canAddHeader();
    // Below the last selected row, else at the end; its title is typed in the inline editor.
    void newHeader();
    // A blank name keeps the title; the editor closes either way.
    void renameHeader(const ID<TaskItem>& id, const QString& title);

private:
    CommandContext& context_;
    EditingCommands& editing_;
};

} // namespace vorlenk
