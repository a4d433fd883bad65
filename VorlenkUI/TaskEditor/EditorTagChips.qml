// The edited task's tags as chips, each with its remove button. Made by the editor only while the task
// has tags.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskEditor

Flow {
    id: root
    required property TaskEditor editor

    objectName: "editor-tag-chips"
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
