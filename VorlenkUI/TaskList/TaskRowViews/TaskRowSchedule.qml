// A task row's schedule button in the gutter and the start-date popover it opens under itself, laid
// over the row.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Popovers
import Vorlenk.RowParts
import Vorlenk.TaskList

TaskRowPopovers {
    id: popovers
    required property TaskRow row
    width: row.width
    height: row.height
    popovers: row.schedule
    gutterOffset: row.list.schedules.gutterOffset(row.list.compact)
    buttonHeight: row.list.schedules.buttonHeight(row.list.compact)
    secondaryInk: palette.windowText
    dragging: row.dragging
    scheduleItem: Item {
        implicitWidth: 268
        implicitHeight: childrenRect.height
        Repeater {
            model: popovers.open && popovers.row.list.schedules.content !== null
                   ? [popovers.row.list.schedules.content] : []
            delegate: DateFieldPopover {
                required property DateFieldContent modelData
                width: 268
                content: modelData
            }
        }
    }
}
