// The fold control beside a task row's subtask count.
import QtQuick
import QtQuick.Controls
import Vorlenk.RowParts
import Vorlenk.TaskList

ToolButton {
    id: fold
    required property TaskRow row
    objectName: "subtask-toggle"
    implicitWidth: 16
    implicitHeight: 16
    padding: 0
    contentItem: RowDisclosureChevron {
        isCollapsed: fold.row.entry.chevronCollapsed
        size: fold.row.chipSize
    }
    background: null
    onClicked: row.list.gestures.toggleCollapse(row.entry.id)
    Accessible.name: row.entry.chevronLabel
}
