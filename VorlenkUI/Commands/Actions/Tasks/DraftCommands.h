#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkUI/Commands/Add/TaskDraft.h"

#include <QObject>
#include <optional>

namespace vorlenk {

class CommandContext;
struct DropTarget;
struct Project;
struct Area;
struct SidebarItem;

// The drafts a new task of one window starts from: the page's defaults, the draft for the add control
// let go on the list or the sidebar, and the seed of the new-task form, which the form follows.
class DraftCommands : public QObject {
    Q_OBJECT

public:
    explicit DraftCommands(CommandContext& context, QObject* parent = nullptr);
    ~DraftCommands() override;

    const std::optional<TaskDraft>& newTaskFormSeed() const { return newTaskFormSeed_; }
    void setNewTaskFormSeed(std::optional<TaskDraft> seed);
    // The draft a task created on the page on screen starts from.
    TaskDraft defaultTaskDraft();
    // The Forecast view, or the Upcoming list: pages ordered by date.
    bool isDatedPage();

    // The add control dropped on the list: the draft the new-task form starts from for the drop target;
    // none where a drop gives no draft (a status group, the loose projects, a tag or collection, a row or
    // section the page does not have).
    std::optional<TaskDraft> taskDraft(const DropTarget& target);
    // A drop on a sidebar list, project, area or plan; none for tags and collections.
    std::optional<TaskDraft> taskDraftForSidebarItem(const SidebarItem& item);
    // A new task at the top of the page shown (of the open task page: its first subtask).
    void seedNewTaskAtTop();
    static std::optional<CaptureLocation> captureLocation(const std::optional<ID<Project>>& projectId,
                                                          const std::optional<ID<Area>>& areaId);

signals:
    void newTaskFormSeedChanged();

private:
    CommandContext& context_;
    std::optional<TaskDraft> newTaskFormSeed_;
};

} // namespace vorlenk
