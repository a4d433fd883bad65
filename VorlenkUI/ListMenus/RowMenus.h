#pragma once

#include "VorlenkUI/ListMenus/MenuModel.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class ConversionCommands;
class EditingCommands;
class FlagCommands;
class MoveCommands;
class MoveToTrashCommands;
class PlanCommands;
class ProjectCommands;
class SelectionCommands;
class SubtaskCommands;

// Where the rows of a window open their context menus: each call builds the menu afresh into the one
// menu model the window's menu view shows. Main thread only.
class RowMenus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(vorlenk::MenuModel* menu READ menuObject CONSTANT)

public:
    // The topics are those the menus' entries act through.
    RowMenus(CommandContext& context, SelectionCommands& selection, FlagCommands& flags,
             MoveToTrashCommands& trashing, MoveCommands& moves, PlanCommands& plans,
             ConversionCommands& conversion, SubtaskCommands& subtasks, EditingCommands& editing,
             ProjectCommands& projects, QObject* parent = nullptr);

    MenuModel& menu() { return menu_; }
    MenuModel* menuObject() { return &menu_; }

    // A task row of the page (none: the page on screen).
    void openTaskMenu(const ID<TaskItem>& taskId, const std::optional<ViewPage>& page = std::nullopt);
    void openHeaderMenu(const ID<TaskItem>& headerId);
    void openGroupHeaderMenu(const ID<Project>& projectId, bool isCollapsed);
    // The Task menu's and a sidebar project's add-to-plan menus, as menus of their own.
    void openAddToPlanMenu(const std::optional<std::vector<ID<TaskItem>>>& targets = std::nullopt);
    void openAddProjectToPlanMenu(const ID<Project>& projectId);
    void openMoveToMenu(const std::optional<std::vector<ID<TaskItem>>>& targets = std::nullopt);

    Q_INVOKABLE void openTaskMenu(const QString& taskId) { openTaskMenu(ID<TaskItem>(taskId)); }
    Q_INVOKABLE void openHeaderMenu(const QString& headerId) { openHeaderMenu(ID<TaskItem>(headerId)); }
    Q_INVOKABLE void openGroupHeaderMenu(const QString& projectId, bool isCollapsed) {
        openGroupHeaderMenu(ID<Project>(projectId), isCollapsed);
    }

private:
    CommandContext& context_;
    SelectionCommands& selection_;
    FlagCommands& flags_;
    MoveToTrashCommands& trashing_;
    MoveCommands& moves_;
    PlanCommands& plans_;
    ConversionCommands& conversion_;
    SubtaskCommands& subtasks_;
    EditingCommands& editing_;
    ProjectCommands& projects_;
    MenuModel menu_;
};

} // namespace vorlenk
