#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Sidebar/SidebarMenuEntry.h"

#include <functional>
#include <vector>

namespace vorlenk {

class EditorNavigation;
class NavigationFolds;
class NavigationSelection;
class WorkspaceActions;
class WorkspaceStore;

// The context menus of the Lists sidebar and what their items do. Each menu is built from the stores at
// the moment it opens; each command reads the stores again when it runs, and goes through the command
// layer or the window's navigation. Deletions and completions that need a decision only ask the window.
struct SidebarMenus {
    // Rename, New Task Here, Add to Plan, Move to Area, Convert to Task, Complete Project…, Move to Trash…
    static std::vector<SidebarMenuEntry> project(const WorkspaceStore& store, const Project& project);
    // Rename, New Project in Area, Cue Colour…, Focus on Area / Exit Area Focus, Expand All Areas,
    // Collapse All Areas, Delete…
    static std::vector<SidebarMenuEntry> area(const WorkspaceStore& store, const NavigationFolds& folds,
                                              const Area& area);
    // Today, the plans with the one in the slot checked, New Plan…, and for a plan in the slot Edit Plan…,
    // Clear Plan and Delete Plan…
    static std::vector<SidebarMenuEntry> todaySlot(const WorkspaceStore& store);

    // Runs a command of a project's menu; unknown commands do nothing.
    static void runProject(const QString& command, const ID<Project>& project, WorkspaceActions& actions,
                           NavigationSelection& selection, EditorNavigation& editor);
    // `showCuePicker` opens the row's cue picker.
    static void runArea(const QString& command, const ID<Area>& area, WorkspaceActions& actions,
                        NavigationSelection& selection, NavigationFolds& folds,
                        const std::function<void()>& showCuePicker);
    static void runTodaySlot(const QString& command, WorkspaceActions& actions);
};

} // namespace vorlenk
