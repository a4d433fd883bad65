// One task row: the completion ring and the title, with the parts only some rows show (badges, pills,
// chips, the context, the title's field while the row is open) made by the row's frame from their own
// files and placed by it. While the task is open the title is a field: Return saves it, Escape drops it.
// Bindings and motion only.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Design
import Vorlenk.TaskList
import Vorlenk.TaskRow

TaskRowItem {
    id: row
    // A task or project is being dragged in the window: the schedule button stays down.
    property bool dragging: false

    // Its appearance, completion and done disc follow the entry from the row's frame; these ease them.
    CompletionRing {
        id: ring
        objectName: "completion-ring"
        Behavior on shown {
            NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad }
        }
        Behavior on doneShown {
            NumberAnimation { duration: Interface.quick; easing.type: Easing.OutQuad }
        }
        onClicked: row.list.gestures.toggleComplete(row.entry.id)
        Accessible.role: Accessible.Button
        Accessible.name: row.entry.ringLabel
        Accessible.description: row.entry.ringValue
        Accessible.onPressAction: row.list.gestures.toggleComplete(row.entry.id)
    }

    // Its text, face and ink follow the entry from the row's frame.
    Text {
        id: title
        objectName: "task-title"
        // Cut at its end on one line; the row wraps it at large text sizes.
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.name: row.entry.title
    }

    // The schedule button in the gutter and the start-date popover it opens under itself (the row frame's
    // `schedule`, not on the open row nor on rows that take no gestures) are made the first time the
    // pointer comes over the row (or the popover is opened otherwise) and then kept: most rows on screen
    // are never pointed at, and the part costs more to make than the rest of the row.
    // This handler tells the row's part where the pointer is from its first move over the row: the part's
    // own handler, made later, learns of a pointer already over the row only when it next moves, and
    // would miss it leaving before that. Told twice afterwards, the part keeps the same state.
    HoverHandler {
        onPointChanged: if (hovered && row.schedule !== null) row.schedule.pointerMoved(point.position.x)
        onHoveredChanged: {
            row.pointerOver(hovered)
            if (!hovered && row.schedule !== null)
                row.schedule.pointerLeft()
        }
    }
    // The row's accessibility action "Schedule" while the part is not made yet.
    Item {
        anchors.fill: parent
        visible: row.schedule !== null && !row.scheduleMade
        Accessible.role: Accessible.Row
        Accessible.name: row.schedule !== null ? row.schedule.scheduleLabel : ""
        Accessible.onPressAction: if (row.schedule !== null) row.schedule.openSchedule()
    }
}
