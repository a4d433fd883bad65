#pragma once

#include "VorlenkCore/Dates/DeferPreset.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <QVariantList>
#include <array>
#include <functional>
#include <variant>
#include <vector>

namespace vorlenk {

class CommandContext;
class EditingCommands;

// One start-date preset tile of the When popover's grid.
struct DeferPresetTile {
    DeferPreset preset;
    const char* symbol;
    const char* key;
    const char* englishDefault;
};

// The one-click choices of the When popover: the Today row, the grid of four start-date presets and the
// toggle between Someday and Anytime. They act on saved tasks through the command layer, or on a task
// not saved yet through its owner's closures, and call `onDone` (which closes the popover) after every
// action, also when nothing was written. The toggle's words follow the tasks' status at every read.
class DeferPresetSection {
public:
    enum class Part { today, grid, somedayToggle };
    struct Tasks {
        std::vector<ID<TaskItem>> ids;
    };
    struct Draft {
        bool isSomeday = false;
        std::function<void(DeferPreset)> apply;
        std::function<void()> toggle;
    };
    using Source = std::variant<Tasks, Draft>;

    // The grid's tiles, in order; pickDate has none.
    static const std::array<DeferPresetTile, 4>& tiles();
    static QString tileTitle(const char* key);
    // One entry per tile: preset (raw), title, symbol, identifier ("preset-" + raw).
    static QVariantList tileRows();
    static QString todayTitle();

    DeferPresetSection(CommandContext& context, EditingCommands& editing, Source source,
                       std::function<void()> onDone);

    void applyPreset(DeferPreset preset) const;
    void toggleSomeday() const;
    // Whether the toggle offers Anytime: every existing task is in Someday, and one exists at least.
    bool isSomeday() const;
    QString toggleTitle() const;
    // The toggle's icon: a system symbol for Anytime, the drawn telescope for Someday.
    QString toggleSymbol() const;

private:
    CommandContext& context_;
    EditingCommands& editing_;
    Source source_;
    std::function<void()> onDone_;
};

} // namespace vorlenk
