// A one-line task row's tag chips, on its title line.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

Row {
    id: chips
    required property TaskRow row
    spacing: 6
    opacity: row.decorationsOpacity

    Repeater {
        model: chips.row.entry.tagChips

        delegate: TagChip {
            required property var modelData
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            chip: modelData
        }
    }
}
