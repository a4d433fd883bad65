// A task row's start after today, before its title.
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

TaskBadges {
    required property TaskRow row
    objectName: "title-defer"
    opacity: row.decorationsOpacity
    badges: row.entry.leadingBadges
    fontSize: row.entry.badgeFontSize
}
