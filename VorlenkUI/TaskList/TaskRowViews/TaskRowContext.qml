// Where a one-line task row's task sits, under its title.
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

RowCaption {
    required property TaskRow row
    objectName: "task-context"
    opacity: row.decorationsOpacity
    text: row.entry.context
}
