#include "VorlenkUI/Shell/WindowKeyCommands.h"

namespace vorlenk {

qsizetype WindowKeyCommands::targetTaskCount() {
    return qsizetype(stores_.actions().targetTasks().size());
}

void WindowKeyCommands::stepCompletion(bool down) {
    stores_.actions().stepCompletion(down);
}

void WindowKeyCommands::newTask(NewTaskPlace place) {
    stores_.actions().newTask(place == NewTaskPlace::siblingOfSelection
                                  ? NewTaskPlacement{NewTaskPlacement::SiblingOfSelection{}}
                                  : NewTaskPlacement{NewTaskPlacement::BelowSelection{}});
}

void WindowKeyCommands::performVimAction(const VimAction& action) {
    using Kind = VimAction::Kind;
    switch (action.kind) {
    case Kind::go:
        stores_.navigation().showList(action.list);
        return;
    case Kind::showLogbook:
        stores_.navigation().show(AppView::logbook);
        return;
    case Kind::complete: {
        std::vector<ID<TaskItem>> ids;
        for (const TaskItem& task : stores_.actions().targetTasks())
            ids.push_back(task.id);
        if (!ids.empty())
            stores_.actions().setCompleted(ids, true);
        return;
    }
    default:
        // Row selection, columns, moves, areas, new projects and find have no place in the window yet.
        return;
    }
}

} // namespace vorlenk
