// The edited task's subtasks: a ring and a borderless title field per row (SubtaskChecklist), nothing at
// all without subtasks. Return, Command-Return and Delete on an empty row go to the checklist; a row
// dragged onto another lands above or below it. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.TaskEditor
import Vorlenk.TaskRow

Column {
    id: root
    property TaskEditor editor: null
    readonly property SubtaskChecklist checklist: editor ? editor.checklist : null
    property string draggedId: ""
    // Subtasks were let go outside the checklist, at that point of the window: the task list that holds
    // the editor takes them.
    signal droppedOutside(var taskIds, point scene)

    visible: checklist !== null && !checklist.isEmpty
    leftPadding: 28
    spacing: 4

    Repeater {
        model: root.checklist
        delegate: Item {
            id: row
            required property string subtaskId
            required property string draft
            required property bool completed
            required property string ringState
            required property string field

            objectName: "subtask-row"
            width: root.width - root.leftPadding
            implicitHeight: Math.max(ring.height, titleField.implicitHeight)
            Accessible.role: Accessible.ListItem
            Accessible.name: draft

            CompletionRing {
                id: ring
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                ringState: row.ringState
                ink: palette.windowText
                doneShown: row.completed ? 1 : 0
                onClicked: root.checklist.toggleComplete(row.subtaskId)
                Accessible.role: Accessible.CheckBox
                // The subtask it completes, as its title field reads it.
                Accessible.name: row.draft !== "" ? row.draft : root.checklist.placeholder
                Accessible.checked: row.completed
                Accessible.onPressAction: root.checklist.toggleComplete(row.subtaskId)
            }

            TextField {
                id: titleField
                objectName: "subtask-title-field"
                anchors.left: ring.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.draft
                placeholderText: root.checklist ? root.checklist.placeholder : ""
                font.strikeout: row.completed
                color: row.completed ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)
                                     : palette.windowText
                background: Item {}
                leftPadding: 0
                topPadding: 1
                bottomPadding: 1
                Accessible.name: root.checklist ? root.checklist.fieldLabel : ""
                onTextEdited: root.checklist.setDraft(row.subtaskId, text)
                onActiveFocusChanged: activeFocus ? root.editor.focusGained(row.field) : root.editor.focusLost(row.field)
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        if (event.modifiers & Qt.ControlModifier)
                            event.accepted = root.checklist.commandReturn(row.subtaskId)
                        else {
                            root.checklist.submit(row.subtaskId)
                            event.accepted = true
                        }
                    } else if (event.key === Qt.Key_Backspace) {
                        event.accepted = root.checklist.deleteBackward(row.subtaskId)
                    }
                }
                Component.onCompleted: if (root.editor.field === row.field) forceActiveFocus()
                Connections {
                    target: root.editor
                    function onFieldChanged() { if (root.editor.field === row.field) titleField.forceActiveFocus() }
                }
            }

            // Dragging a row by its ring's side onto another row reorders.
            DragHandler {
                id: drag
                target: null
                xAxis.enabled: false
                onActiveChanged: {
                    if (active) {
                        root.draggedId = row.subtaskId
                    } else {
                        const point = row.mapToItem(root, drag.centroid.position.x, drag.centroid.position.y)
                        const target = root.childAt(point.x, point.y)
                        if (target && target.subtaskId !== undefined && target.subtaskId !== row.subtaskId) {
                            const local = target.mapFromItem(root, point.x, point.y)
                            root.checklist.dropRow(row.subtaskId, target.subtaskId, local.y < target.height / 2)
                        } else if (!target) {
                            // Out of the checklist: the list around the editor, or the sidebar, takes it.
                            const scene = row.mapToItem(null, drag.centroid.position.x, drag.centroid.position.y)
                            root.droppedOutside([row.subtaskId], scene)
                        }
                        root.draggedId = ""
                    }
                }
            }
        }
    }
}
