// A project's line in a list of projects.
import QtQuick
import Vorlenk.TaskList

ProjectRow {
    required property TaskListLine line
    entry: line.entry.fields
}
