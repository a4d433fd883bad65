#pragma once

#include "VorlenkUI/Commands/DropTarget.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace vorlenk {

class WorkspaceStore;

// The task list's reading of drops: the short description of a drop target that the "dragdrop" log
// and the drop diagnostics show, and the text that items dropped from another application paste.
struct ListDropHandling {
    // One dropped item as another application offers it.
    struct Item {
        std::optional<QUrl> url{};
        std::optional<QString> text{};
    };

    // "before:<title>", "nest:…", "after:…" (the id when the task is gone), "section:<id>",
    // "sidebar:<item>", "day:<yyyy-mm-dd>:<due|startOrDue>", "group:<group>", "sidebar:no-area".
    static QString description(const DropTarget& target, const WorkspaceStore& store);
    // The lines of the dropped items joined with "\n": a URL's text, else the item's text (an empty text
    // too); a local file contributes nothing, since a file is no task. None when no item gave a line.
    static std::optional<QString> droppedText(const std::vector<Item>& items);
    // Whether the text of a drop from another application makes tasks: not blank.
    static bool pastes(const std::optional<QString>& text);
};

} // namespace vorlenk
