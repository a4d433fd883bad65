#pragma once

#include "VorlenkUI/ListMenus/GhostMenu.h"

#include <QObject>

namespace vorlenk {

class CommandContext;
class SeriesCommands;

// The two further pages of a projected occurrence's menu: the month calendar that moves the occurrence,
// opened on its slot's month with the slot marked and free to change month, and the repeat editor of
// the occurrence's series template. A picked day, and the repeat editor's save, stop, delete and cancel,
// answer to the menu, which closes itself as it decides. The menu owns what is made; none for the action
// list or when the series template is gone.
struct GhostMenuPages {
    static QObject* make(CommandContext& context, SeriesCommands& series, GhostMenu& menu,
                         GhostMenuState::Page page);
};

} // namespace vorlenk
