// A section header's line: the section's header view over the line's entry.
import QtQuick
import Vorlenk.TaskList

SectionHeader {
    required property TaskListLine line
    entry: line.entry.fields
    list: line.list
}
