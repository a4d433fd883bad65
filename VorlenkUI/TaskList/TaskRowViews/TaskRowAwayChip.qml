// The list a task row's task is away in, beside its title.
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

RowPill {
    required property TaskRow row
    objectName: "away-list-chip"
    text: row.entry.awayText
}
