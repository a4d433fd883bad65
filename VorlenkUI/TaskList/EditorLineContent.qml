// The open task's inline editor, on the view the list hands its editor line and takes back as the line
// goes; the editor unfolds from the row's height before it opened.
import QtQuick
import Vorlenk.TaskEditor
import Vorlenk.TaskList

Item {
    id: slot
    required property TaskListLine line
    property TaskEditorView view: null
    implicitHeight: view ? view.implicitHeight : 0

    Component.onCompleted: view = line.host.editorViews.show(slot, line.entry.taskId, line.collapsedRowHeight)
    Component.onDestruction: line.host.editorViews.giveBack(view)
    Connections {
        target: slot.view
        function onSubtasksDroppedOutside(taskIds: var, scene: point) { slot.line.host.subtasksDropped(taskIds, scene) }
    }
}
