// The open task's inline editor, from the window's maker of editors; it unfolds from the row's height
// before it opened.
import QtQuick
import Vorlenk.TaskEditor
import Vorlenk.TaskList

TaskEditorView {
    required property TaskListLine line
    host: line.host.editorHost
    taskId: line.entry.taskId
    startHeight: line.collapsedRowHeight
    onSubtasksDroppedOutside: (taskIds, scene) => line.host.subtasksDropped(taskIds, scene)
}
