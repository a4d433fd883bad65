// The badges at the far edge of a one-line task row's title line.
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

TaskBadges {
    required property TaskRow row
    objectName: "row-badges"
    opacity: row.decorationsOpacity
    badges: row.entry.badges
    fontSize: row.entry.badgeFontSize
    onToggled: (kind) => row.badgeToggled(kind)
}
