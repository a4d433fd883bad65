// One task row: the completion ring, the title line (title, subtask badge and fold, away chip, notes
// badge, then the row's badges and tag chips), the context line under it. While the task is open the
// title is a field: Return saves it, Escape drops it. Layout, bindings and motion only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.TaskRow

Item {
    id: row
    required property var entry
    required property QtObject list
    property bool editing: false
    // Where the trailing badges and chips of the row go.
    default property alias trailingBadges: badges.data

    readonly property real padding: list.compact ? 2 : 5
    readonly property real spacing: list.compact ? 8 : 10
    readonly property real ringSize: list.compact ? 18 : 20
    readonly property real titleSize: list.compact ? 13 : 14
    readonly property real chipSize: list.compact ? 10 : 11
    readonly property color secondary: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.55)

    objectName: "task-row"
    implicitHeight: Math.max(ringSize, textBlock.implicitHeight) + 2 * padding + 8
    Accessible.role: Accessible.ListItem
    Accessible.name: entry.title

    CompletionRing {
        id: ring
        objectName: "completion-ring"
        x: 0
        y: row.padding + 4 + (titleLine.height - height) / 2
        width: row.ringSize
        height: row.ringSize
        ringState: row.entry.ringState
        flagged: row.entry.ringFlagged
        someday: row.entry.ringSomeday
        badge: row.entry.ringBadge
        ink: palette.windowText
        shown: row.entry.ringCompletion
        doneShown: row.entry.ringDone ? 1 : 0
        enabled: row.entry.enabled
        Behavior on shown {
            NumberAnimation { duration: row.list.quickMilliseconds; easing.type: Easing.OutQuad }
        }
        Behavior on doneShown {
            NumberAnimation { duration: row.list.quickMilliseconds; easing.type: Easing.OutQuad }
        }
        onClicked: row.list.toggleComplete(row.entry.id)
        Accessible.role: Accessible.Button
        Accessible.name: row.entry.ringLabel
        Accessible.description: row.entry.ringValue
        Accessible.onPressAction: row.list.toggleComplete(row.entry.id)
    }

    ColumnLayout {
        id: textBlock
        anchors.left: ring.right
        anchors.leftMargin: row.spacing
        anchors.right: parent.right
        y: row.padding + 4
        spacing: 1

        RowLayout {
            id: titleLine
            Layout.fillWidth: true
            spacing: 6

            Label {
                id: title
                objectName: "task-title"
                visible: !row.editing
                // The title takes its width first and is cut only when the line runs out.
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: 24
                Layout.fillWidth: false
                text: row.entry.title
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: row.titleSize
                font.weight: row.entry.titleMedium ? Font.Medium : Font.Normal
                font.strikeout: row.entry.struck
                color: row.entry.titleSecondary ? row.secondary : palette.windowText
                Accessible.name: text
            }

            TextField {
                id: field
                objectName: "task-title-field"
                visible: row.editing
                Layout.fillWidth: true
                text: row.entry.draft
                placeholderText: row.entry.title
                font.pixelSize: row.titleSize
                leftPadding: 2
                topPadding: 0
                bottomPadding: 0
                background: null
                Accessible.name: row.entry.title
                onAccepted: row.list.commitTitle(row.entry.id, text)
                Keys.onEscapePressed: row.list.cancelEdit(row.entry.id)
                Component.onCompleted: if (row.editing) forceActiveFocus()
                onVisibleChanged: if (visible) forceActiveFocus()
            }

            // The subtask badge, then the fold control beside it.
            Label {
                objectName: "badge-subtasks"
                visible: row.entry.subtaskText !== ""
                text: row.entry.subtaskText
                font.pixelSize: row.chipSize
                color: row.secondary
                leftPadding: 6
                rightPadding: 6
                topPadding: 1
                bottomPadding: 1
                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
                }
                Accessible.name: row.entry.subtaskLabel
            }
            ToolButton {
                objectName: "subtask-toggle"
                visible: row.entry.chevronLabel !== ""
                implicitWidth: 16
                implicitHeight: 16
                padding: 0
                text: row.entry.chevronCollapsed ? "\u203A" : "\u2304"
                font.pixelSize: row.chipSize + 1
                font.bold: true
                opacity: 0.6
                onClicked: row.list.toggleCollapse(row.entry.id)
                Accessible.name: row.entry.chevronLabel
            }
            Label {
                objectName: "away-list-chip"
                visible: row.entry.awayText !== ""
                text: row.entry.awayText
                font.pixelSize: row.chipSize
                color: row.secondary
                leftPadding: 6
                rightPadding: 6
                topPadding: 1
                bottomPadding: 1
                background: Rectangle {
                    radius: height / 2
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
                }
                Accessible.name: text
            }
            ToolButton {
                objectName: "badge-notes"
                visible: row.entry.notesShown
                implicitWidth: 18
                implicitHeight: 16
                padding: 0
                text: "\u2261"
                font.pixelSize: row.chipSize + 2
                opacity: 0.6
                onClicked: row.list.revealNotes(row.entry.id)
                Accessible.name: row.entry.notesLabel
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            // The trailing badges, chips and menus of the row's decorations.
            RowLayout {
                id: badges
                objectName: "row-badges"
                spacing: 6

                TaskBadges {
                    visible: !row.editing && row.entry.badges !== undefined && row.entry.badges.length > 0
                    badges: row.entry.badges !== undefined ? row.entry.badges : []
                    fontSize: row.entry.badgeFontSize !== undefined ? row.entry.badgeFontSize : 11
                }
                Repeater {
                    model: row.editing || row.entry.tagChips === undefined ? [] : row.entry.tagChips

                    delegate: TagChip {
                        required property var modelData
                        chip: modelData
                    }
                }
            }
        }

        Label {
            objectName: "task-context"
            visible: row.entry.context !== "" && !row.editing
            Layout.fillWidth: true
            text: row.entry.context
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: row.chipSize
            color: row.secondary
            Accessible.name: text
        }
    }
}
