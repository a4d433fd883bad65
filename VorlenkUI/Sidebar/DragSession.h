#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Sidebar/AddDragState.h"
#include "VorlenkUI/Sidebar/SidebarDragState.h"
#include "VorlenkUI/Sidebar/SidebarDropRows.h"
#include "VorlenkUI/Sidebar/TagDragPayload.h"
#include "VorlenkUI/Sidebar/TagDropTarget.h"

#include <QObject>
#include <optional>
#include <vector>

class QMimeData;

namespace vorlenk {

// The window's drag state: the tasks or projects of an in-window drag, the drop target under the pointer
// and the sidebar's position-steered drag. Setters tell observers only of a real change. Drags that come
// from outside the window carry their identifiers as drag data of the application's two drag types.
// Main thread only.
class DragSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool draggingProjects READ draggingProjects NOTIFY changed)
    Q_PROPERTY(bool draggingTasks READ draggingTasks NOTIFY changed)

public:
    // The tasks type carries a task drag's JSON record (TaskDragPayload); identifiers one per line are
    // read too.
    static inline const QString taskType = QStringLiteral("application/x-vorlenk.tasks");
    static inline const QString projectType = QStringLiteral("application/x-vorlenk.projects");
    // Tag targets take only this type: tasks dragged over the tag outline find no target there.
    static inline const QString tagType = QStringLiteral("application/x-vorlenk.tag");

    using QObject::QObject;

    const std::optional<std::vector<ID<TaskItem>>>& payload() const { return payload_; }
    void setPayload(std::optional<std::vector<ID<TaskItem>>> ids);
    const std::optional<std::vector<ID<Project>>>& projectPayload() const { return projectPayload_; }
    void setProjectPayload(std::optional<std::vector<ID<Project>>> ids);
    const std::optional<DropTarget>& target() const { return target_; }
    void setTarget(std::optional<DropTarget> target);
    const std::optional<SidebarDragState>& sidebarDrag() const { return sidebarDrag_; }
    void setSidebarDrag(std::optional<SidebarDragState> state);
    // Not observed.
    SidebarDropRows& sidebarRows() { return sidebarRows_; }

    bool draggingProjects() const { return projectPayload_.has_value(); }
    bool draggingTasks() const { return payload_.has_value(); }
    const std::optional<TagDragPayload>& tagPayload() const { return tagPayload_; }
    // Starts a tag drag: holds the tag and clears every other payload and target.
    void beginTagDrag(TagDragPayload payload);
    const std::optional<TagDropTarget>& tagTarget() const { return tagTarget_; }
    void setTagTarget(std::optional<TagDropTarget> target);

    const std::optional<AddDragState>& addDrag() const { return addDrag_; }
    void setAddDrag(std::optional<AddDragState> state);
    // Tasks, projects or a tag are on the move.
    bool isDragging() const { return payload_ || projectPayload_ || tagPayload_; }

    // Clears the payloads, the targets, the sidebar drag and the add button's drag.
    void endDrag();

    // Drag data of the application's types: identifiers one per line.
    static QByteArray encode(const QStringList& ids);
    // The project identifiers a drag from elsewhere carries; none (and a logged warning) when it offers
    // no project data or the data holds no identifier.
    static std::optional<std::vector<ID<Project>>> loadProjects(const QMimeData* data);
    static std::optional<std::vector<ID<TaskItem>>> loadTasks(const QMimeData* data);

signals:
    void changed();
    void targetChanged();
    void sidebarDragChanged();
    void tagDragChanged();
    void addDragChanged();

private:
    std::optional<std::vector<ID<TaskItem>>> payload_;
    std::optional<std::vector<ID<Project>>> projectPayload_;
    std::optional<DropTarget> target_;
    std::optional<SidebarDragState> sidebarDrag_;
    std::optional<TagDragPayload> tagPayload_;
    std::optional<TagDropTarget> tagTarget_;
    std::optional<AddDragState> addDrag_;
    SidebarDropRows sidebarRows_;
};

} // namespace vorlenk
