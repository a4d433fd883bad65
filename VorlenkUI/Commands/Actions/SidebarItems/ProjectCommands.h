#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/ContentChoices.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <optional>

namespace vorlenk {

class CommandContext;
struct ProjectPatch;

// The project and area commands of one window: a project's flag, dates, Someday state, review interval,
// completion and details, making areas and deleting them (moving a project to the Trash is
// MoveToTrashCommands').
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
    void deleteArea(const ID<Area>& id, DeleteContents contents);
    // An empty area, selected and renamed in place.
    void newArea();

private:
    CommandContext& context_;
};

} // namespace vorlenk
