// The second line of a two-line task row: the context, with the badges beside it while both fit and
// under it otherwise; or the context, then the tag chips and badges; or those alone.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Vorlenk.RowParts
import Vorlenk.TaskList

GridLayout {
    id: secondLine
    required property TaskRow row
    objectName: "task-second-line"
    opacity: row.decorationsOpacity
    readonly property string shows: row.entry.secondLine
    readonly property bool besideContext: shows === "contextWithBadges"
        && row.list.contextFitsBesideBadges(width, secondContext.implicitWidth, chipLine.implicitWidth)
    columns: besideContext ? 3 : 1
    columnSpacing: 6
    rowSpacing: 2

    RowCaption {
        id: secondContext
        objectName: "task-context"
        visible: secondLine.shows !== "chips"
        Layout.fillWidth: !secondLine.besideContext
        Layout.maximumWidth: secondLine.besideContext ? implicitWidth : -1
        text: secondLine.row.entry.context
    }
    Item {
        visible: secondLine.besideContext
        Layout.fillWidth: true
        Layout.minimumWidth: 8
    }
    RowLayout {
        id: chipLine
        objectName: "task-chip-line"
        visible: secondLine.shows !== "context"
        spacing: 6

        Repeater {
            model: secondLine.row.entry.tagChips

            delegate: TagChip {
                required property var modelData
                chip: modelData
            }
        }
        TaskBadges {
            visible: secondLine.row.entry.badgeCount > 0
            badges: secondLine.row.entry.badges
            fontSize: secondLine.row.entry.badgeFontSize
            onToggled: (kind) => secondLine.row.badgeToggled(kind)
        }
    }
}
