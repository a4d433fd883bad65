#pragma once

#include "VorlenkCore/DeepLinks/OpenRequest.h"
#include "VorlenkCore/Lists/Find/QuickFindHit.h"

#include <QString>
#include <optional>

namespace vorlenk {

class CommandContext;
struct TaskItem;

// Showing an item where it lives in one window: a quick find hit, a deep link or another outside request.
class RevealCommands {
public:
    explicit RevealCommands(CommandContext& context) : context_(context) {}

    // Switches to the view that shows the hit, makes it visible and selects it. A found logged task
    // answers its Logbook row, which the caller selects on the Logbook page; every other hit none.
    std::optional<QString> openQuickFindHit(const QuickFindHit& hit);
    // Shows the task on the page it lives on (the Logbook for a logged one), clearing filters that hide it.
    void revealTask(const TaskItem& task);
    // Shows the Logbook, widening its period when the task's completion falls outside it; the task's row.
    QString revealInLogbook(const TaskItem& task);
    // The window's list filters go when they hide the task; filters it passes stay.
    void clearFiltersHiding(const TaskItem& task);
    // A deep link or another outside request. An item that no longer exists is only logged. A task since
    // logged opens in the Logbook and its row is answered.
    std::optional<QString> open(const OpenRequest& request);

private:
    CommandContext& context_;
};

} // namespace vorlenk
