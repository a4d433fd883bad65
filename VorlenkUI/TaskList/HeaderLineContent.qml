// A project header's line, its title a field while the header is open.
import QtQuick
import Vorlenk.TaskList

HeaderRow {
    required property TaskListLine line
    entry: line.entry.fields
    list: line.list
    editing: line.kind === "headerEditor"
}
