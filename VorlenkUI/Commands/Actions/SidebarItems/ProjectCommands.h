#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/ContentChoices.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>

namespace vorlenk {

class CommandContext;
struct ProjectPatch;
struct SidebarItem;

// The project and area commands of one window: a project's flag, dates, Someday state, review interval,
// completion and details, and making and deleting projects and areas.
class ProjectCommands {
public:
    explicit ProjectCommands(CommandContext& context) : context_(context) {}

    // Projects and areas.
    // Whether it failed (already reported).
    bool updateProject(const ID<Project>& id, const ProjectPatch& patch, const QString& actionName);
    void toggleProjectFlag(const ID<Project>& id);
    // A When day takes the project out of Someday.
    void setProjectWhen(const std::optional<DayDate>& day, const ID<Project>& id);
    void setProjectDeadline(const std::optional<DayDate>& day, const ID<Project>& id);
    // Into Someday drops the When day.
    void toggleProjectSomeday(const ID<Project>& id);
    void setReviewInterval(const std::optional<qint64>& days, const ID<Project>& id);
    // Asks what to do with open tasks, if it has any.
    void requestCompleteProject(const ID<Project>& id);
    void completeProject(const ID<Project>& id, RemainingTasks remaining);
    void reopenProject(const ID<Project>& id);
    void toggleProjectDetails(const ID<Project>& id);
    // Asks first, except for a project without tasks, which goes to the Trash at once.
    void deleteSidebarItem(const SidebarItem& item);
    void trashProject(const ID<Project>& id, TrashContents contents);
    void deleteArea(const ID<Area>& id, DeleteContents contents);
    // An empty area, selected and renamed in place.
    void newArea();

private:
    CommandContext& context_;
};

} // namespace vorlenk
