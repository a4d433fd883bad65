// A one-line task row's tag chips, on its title line: the first `shown` of them, as many as the row's
// frame leaves room for beside the whole title.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

Row {
    id: chips
    objectName: "row-tag-chips"
    required property TaskRow row
    spacing: 6
    opacity: row.decorationsOpacity
    property int shown: 1000

    Repeater {
        model: chips.row.entry.tagChips

        delegate: TagChip {
            required property var modelData
            required property int index
            visible: index < chips.shown
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            chip: modelData
        }
    }
}
