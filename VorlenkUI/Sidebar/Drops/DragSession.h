#pragma once

#include "VorlenkCore/Gtd/Drops/DropSlot.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Sidebar/Drops/AddDragState.h"
#include "VorlenkUI/Sidebar/Drops/SidebarDragState.h"
#include "VorlenkUI/Sidebar/Drops/SidebarDropRows.h"
#include "VorlenkUI/Sidebar/Drops/TagDragPayload.h"
#include "VorlenkUI/Sidebar/Drops/TagDropTarget.h"
#include "VorlenkUI/Sidebar/Drops/TouchDragLift.h"

#include <QObject>
#include <QPointF>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;

namespace vorlenk {

class WorkspaceStore;

// The window's drag state: the tasks or projects of an in-window drag, the drop target under the pointer
// and the sidebar's position-steered drag. Setters tell observers only of a real change. Drags that come
// from outside the window carry their identifiers as drag data of the application's two drag types.
// Main thread only.
class DragSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool draggingProjects READ draggingProjects NOTIFY changed FINAL)
    Q_PROPERTY(bool draggingTasks READ draggingTasks NOTIFY changed FINAL)
    // Task ids of the rows lifted out of their list (they stand as spacers) and of the rows that have just
    // landed (they fade in at their new place).
    Q_PROPERTY(QStringList origins READ originList NOTIFY originsChanged FINAL)
    Q_PROPERTY(QStringList recentlyDropped READ recentlyDroppedList NOTIFY recentlyDroppedChanged)
    // Bumped on every change of what the rows' drop gaps show (slot, target, nesting, landing).
    Q_PROPERTY(int gapVersion READ gapVersion NOTIFY gapChanged FINAL)
    Q_PROPERTY(bool gapShowsSpacer READ gapShowsSpacer NOTIFY gapChanged FINAL)
    Q_PROPERTY(bool gapIndents READ gapIndents NOTIFY gapChanged FINAL)
    // The drop would land among subtasks: a gap by a subtask row stands at the subtask's inset, else at
    // the top level's.
    Q_PROPERTY(bool landsAsSubtask READ landsAsSubtask NOTIFY gapChanged FINAL)
    Q_PROPERTY(bool hasRowsInMotion READ hasRowsInMotion NOTIFY motionChanged FINAL)
    Q_PROPERTY(bool showsDropDiagnostics READ showsDropDiagnostics CONSTANT FINAL)

public:
    // The tasks type carries a task drag's JSON record (TaskDragPayload); identifiers one per line are
    // read too.
    static inline const QString taskType = QStringLiteral("application/x-vorlenk.tasks");
    static inline const QString projectType = QStringLiteral("application/x-vorlenk.projects");
    // Tag targets take only this type: tasks dragged over the tag outline find no target there.
    static inline const QString tagType = QStringLiteral("application/x-vorlenk.tag");

    // A drop whose rows have not appeared at their new place yet.
    struct Landing {
        std::optional<DropSlot> slot;
        QSet<ID<TaskItem>> ids;
        bool nests = false;
        bool operator==(const Landing&) const = default;
    };
    // The mouse as the drag-end watch reads it: whether the button that started the drag is still down,
    // and where the pointer is (any fixed coordinate space).
    struct PointerProbe {
        std::function<bool()> buttonDown;
        std::function<QPointF()> position;
    };

    // A new landing settles after this long unless a snapshot settles it first; landed rows stay marked
    // for the linger.
    static constexpr int landingDelayMs = 400;
    static constexpr int recentlyDroppedMs = 500;
    // A proposed slot must be this far (horizontal plus vertical) from where the slot last changed.
    static constexpr double gapAnchorDistance = 8;
    // The watch lifts the rows once the pointer is this far from the start, polls at this interval and
    // ends an abandoned drag this long after the button came up.
    static constexpr double liftDistance = 6;
    static constexpr int watchPollMs = 20;
    static constexpr int releaseGraceMs = 300;

    explicit DragSession(QObject* parent = nullptr);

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

    // The row a finger-driven drag lifts, drawn by a touch layout; the desktop's drags are the pointer's
    // and never set it. Every write brings `isTouchDragging` in step, also a write of an equal lift, which
    // does not notify `touchLiftChanged`. Untouched by `endDrag`.
    const std::optional<TouchDragLift>& touchLift() const { return touchLift_; }
    void setTouchLift(std::optional<TouchDragLift> lift);
    bool isTouchDragging() const { return isTouchDragging_; }

    const std::optional<AddDragState>& addDrag() const { return addDrag_; }
    void setAddDrag(std::optional<AddDragState> state);
    // Tasks, projects or a tag are on the move.
    bool isDragging() const { return payload_ || projectPayload_ || tagPayload_; }

    // Clears the payloads, the targets, the slot and the travellers, the sidebar drag and the add button's
    // drag, and stops the drag-end watch. The lifted rows stay lifted while a landing is pending.
    void endDrag();

    // Starts a drag of tasks: the travellers are the tasks and the given subtasks; slot, anchor and
    // nesting start afresh; other payloads and the target go.
    void beginTaskDrag(std::vector<ID<TaskItem>> ids, const std::vector<ID<TaskItem>>& subtasks);
    // What lies under the pointer. A slot change within `gapAnchorDistance` of the last change is dropped
    // whole (target included), so the gap does not hop between neighbours on a small move.
    void updateTarget(std::optional<DropTarget> target, std::optional<DropSlot> slot, QPointF point,
                      bool landsAsSubtask);
    // A header or another fixed place under the pointer: its target at once, with no gap and no nesting.
    void targetFixed(std::optional<DropTarget> target);
    // The slot a row reports: the current slot when the proposed one opens the gap right above the row
    // and that is where the gap stands, so a gap above a row is never re-proposed under another name.
    std::optional<DropSlot> stableSlot(std::optional<DropSlot> proposed,
                                       const std::optional<ID<TaskItem>>& rowAbove, const QString& sectionId,
                                       bool isFirstInSection) const;
    // A task drop performed: the rows stay lifted and the gap open at the landing slot until
    // `settleLanding` (the next snapshot, or `landingDelayMs`).
    void land(const std::vector<ID<TaskItem>>& ids);
    // Ends a pending landing: the lifted rows come back and the dropped ones are recently dropped.
    Q_INVOKABLE void settleLanding();
    // Whether the task landed from a drop within the last moments (its row fades in where it landed).
    Q_INVOKABLE bool isRecentlyDropped(const QString& taskId) const {
        return wasRecentlyDropped(ID<TaskItem>(taskId));
    }
    // Watches the mouse of a task drag: lifts the travellers once the pointer moved `liftDistance`, and
    // ends the drag `releaseGraceMs` after the button came up when no drop ended it first.
    void watchDragEnd(QSet<ID<TaskItem>> ids, QPointF start, PointerProbe probe);
    bool watchingDragEnd() const { return watch_.isActive(); }

    const std::optional<DropSlot>& slot() const { return slot_; }
    bool landsAsSubtask() const { return landsAsSubtask_; }
    bool keepsNestGap() const { return keepsNestGap_; }
    const std::optional<QPointF>& gapAnchor() const { return gapAnchor_; }
    const std::optional<Landing>& landing() const { return landing_; }
    const QSet<ID<TaskItem>>& travellers() const { return travellers_; }
    const QSet<ID<TaskItem>>& origins() const { return origins_; }
    void setOrigins(QSet<ID<TaskItem>> ids);
    const QSet<ID<TaskItem>>& recentlyDroppedIds() const { return recentlyDropped_; }
    // Not observed: the row and zone last resolved under the pointer, for the next resolution's
    // hysteresis.
    std::optional<std::pair<ID<TaskItem>, DropZone>> lastRowZone;

    // What the rows' drop gaps show.
    std::optional<DropSlot> gapSlot() const;
    bool gapShowsSpacer() const;
    bool gapIndents() const;
    std::optional<DropGapEdge> gapEdge(const ID<TaskItem>& row, const QString& sectionId,
                                       bool isFirstInSection) const;
    bool hasRowsInMotion() const { return !origins_.isEmpty() || landing_ || !recentlyDropped_.isEmpty(); }
    bool wasRecentlyDropped(const ID<TaskItem>& id) const { return recentlyDropped_.contains(id); }
    bool isOrigin(const ID<TaskItem>& id) const { return origins_.contains(id); }
    // The zone of a row target over that row; none otherwise.
    std::optional<DropZone> zoneForRow(const ID<TaskItem>& id) const;
    // Whether every dragged task may become a subtask of the parent (a new task for a drag of none).
    bool canNestDraggedTasks(const TaskItem& parent, const WorkspaceStore& store, const QDateTime& now) const;

    // "--drop-spike" among the launch arguments: task drops in a list are described, not performed.
    void applyLaunchArguments(const QStringList& arguments);
    bool showsDropDiagnostics() const { return showsDropDiagnostics_; }
    const std::optional<QString>& lastDropDescription() const { return lastDropDescription_; }
    void setLastDropDescription(std::optional<QString> text);

    QStringList originList() const;
    QStringList recentlyDroppedList() const;
    int gapVersion() const { return gapVersion_; }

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
    void touchLiftChanged();
    void isTouchDraggingChanged();
    void originsChanged();
    void recentlyDroppedChanged();
    void gapChanged();
    void motionChanged();
    void lastDropDescriptionChanged();

private:
    std::optional<std::vector<ID<TaskItem>>> payload_;
    std::optional<std::vector<ID<Project>>> projectPayload_;
    std::optional<DropTarget> target_;
    std::optional<SidebarDragState> sidebarDrag_;
    std::optional<TagDragPayload> tagPayload_;
    std::optional<TagDropTarget> tagTarget_;
    std::optional<AddDragState> addDrag_;
    std::optional<TouchDragLift> touchLift_;
    bool isTouchDragging_ = false;
    SidebarDropRows sidebarRows_;

    void setSlot(std::optional<DropSlot> slot);
    void setGapAnchor(std::optional<QPointF> anchor);
    void setLandsAsSubtask(bool value);
    void setKeepsNestGap(bool value);
    void setLanding(std::optional<Landing> landing);
    void setRecentlyDropped(QSet<ID<TaskItem>> ids);
    void pollWatch();
    void bumpGap();

    std::optional<DropSlot> slot_;
    bool landsAsSubtask_ = false;
    bool keepsNestGap_ = false;
    std::optional<QPointF> gapAnchor_;
    std::optional<Landing> landing_;
    QSet<ID<TaskItem>> travellers_;
    QSet<ID<TaskItem>> origins_;
    QSet<ID<TaskItem>> recentlyDropped_;
    bool showsDropDiagnostics_ = false;
    std::optional<QString> lastDropDescription_;
    int gapVersion_ = 0;
    QTimer landingTimer_;
    QTimer recentlyDroppedTimer_;
    // The drag-end watch: its poll, and the grace after the button came up.
    QTimer watch_;
    QTimer watchGrace_;
    QSet<ID<TaskItem>> watched_;
    QPointF watchStart_;
    PointerProbe probe_;
};

} // namespace vorlenk
