// The edited task's tags as chips, each with its remove button, which are the editor's fields too: Tab
// through them keeps the editor open. Made by the editor only while the task has tags.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskEditor

FocusScope {
    id: root
    required property TaskEditor editor

    implicitHeight: chips.implicitHeight
    onActiveFocusChanged: activeFocus ? root.editor.focusGained("tagChips") : root.editor.focusLost("tagChips")
    Flow {
        id: chips
        objectName: "editor-tag-chips"
        width: root.width
        spacing: 4
        Repeater {
            model: root.editor.tagChips
            delegate: TagChip {
                id: tagChip
                required property var modelData
                chip: modelData
                onRemoveClicked: root.editor.removeTag(tagChip.modelData.id)
            }
        }
    }
}
