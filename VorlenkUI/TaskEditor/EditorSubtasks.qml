// The edited task's subtasks; subtasks dragged out of them go to the list that holds the editor. Made by
// the editor only while the task has subtasks.
import QtQuick
import Vorlenk.TaskEditor

SubtaskChecklistView {
    id: root
    required property TaskEditorView view

    onDroppedOutside: (taskIds, scene) => root.view.subtasksDroppedOutside(taskIds, scene)
}
