// A task row's subtask count, beside its title.
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

RowPill {
    required property TaskRow row
    objectName: "badge-subtasks"
    text: row.entry.subtaskText
    Accessible.name: row.entry.subtaskLabel
}
