// A task row's tag chips and badges flowing under its title at large text sizes.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.RowParts
import Vorlenk.TaskList

Flow {
    id: flow
    required property TaskRow row
    objectName: "task-flow"
    spacing: 4

    Repeater {
        id: flowChips
        model: flow.row.entry.tagChips

        delegate: TagChip {
            required property var modelData
            chip: modelData
        }
    }
    // Flow tops its items; the badges sit centred on the chips' line instead.
    Item {
        visible: flow.row.entry.badgeCount > 0
        implicitWidth: flowBadges.implicitWidth
        implicitHeight: Math.max(flowBadges.implicitHeight,
                                 flowChips.count > 0 && flowChips.itemAt(0) ? flowChips.itemAt(0).height : 0)

        TaskBadges {
            id: flowBadges
            anchors.verticalCenter: parent.verticalCenter
            badges: flow.row.entry.badges
            fontSize: flow.row.entry.badgeFontSize
            onToggled: (kind) => flow.row.badgeToggled(kind)
        }
    }
}
