#pragma once

#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <memory>

namespace vorlenk::test {

// A page's task list over the command fixture's workspace, opened as the window's chosen page so the
// command layer acts on it.
class TaskListPageFixture : public CommandsFixture {
public:
    std::unique_ptr<TaskListViewModel> open(const ViewPage& page) {
        navigation.selections.insert(AppView::lists, *page.pin);
        return std::make_unique<TaskListViewModel>(page, actions);
    }

    // The header line of the page's status group.
    static QString groupLine(const TaskListViewModel& list, StatusGroupID group) {
        for (const ListModel::Section& section : list.listModel().sections)
            if (section.statusGroup == group)
                return QStringLiteral("section:") + section.id;
        ADD_FAILURE() << "no group " << toRaw(group).toStdString();
        return {};
    }
};

} // namespace vorlenk::test
