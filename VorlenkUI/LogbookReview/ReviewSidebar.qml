// The Review page's sidebar column: the review queue as tinted blocks (a group's header, then its
// projects), the up-to-date note when only upcoming projects are left, the empty state, and the footer
// switch for upcoming projects. Up and down step through the queue; a project's context menu marks it
// reviewed. Everything the rows show and do comes from the sidebar model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.LogbookReview
import Vorlenk.Sidebar

FocusScope {
    id: column
    required property ReviewSidebarModel sidebar
    readonly property color secondaryInk: Chrome.secondary

    objectName: "review-queue"
    Accessible.role: Accessible.Pane
    Accessible.name: sidebar.accessibleName

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    onActiveFocusChanged: column.sidebar.columnFocus.isFocused = activeFocus
    Connections {
        target: column.sidebar.columnFocus
        function onIsFocusedChanged() {
            if (column.sidebar.columnFocus.isFocused && !column.activeFocus && column.visible)
                queue.forceActiveFocus()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Only upcoming projects are left.
        RowLayout {
            objectName: "review-queue-up-to-date"
            Layout.fillWidth: true
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            visible: column.sidebar.upToDateShown
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: column.sidebar.upToDateTitle + ", " + column.sidebar.upToDateHint
            PaintedIcon {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                glyph: "symbol:checkmark.circle.fill"
                ink: "#34C759"
            }
            ColumnLayout {
                spacing: 1
                Label {
                    textFormat: Text.PlainText
                    text: column.sidebar.upToDateTitle
                    font.weight: Font.DemiBold
                }
                Label {
                    textFormat: Text.PlainText
                    text: column.sidebar.upToDateHint
                    font.pixelSize: Chrome.footnote.pixelSize
                    color: column.secondaryInk
                }
            }
            Item { Layout.fillWidth: true }
        }

        ListView {
            id: queue
            objectName: "review-queue-list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            ScrollBar.vertical: ListScrollBar {}
            focus: true
            activeFocusOnTab: true
            model: column.sidebar.rows
            Accessible.role: Accessible.List
            Accessible.name: column.sidebar.accessibleName
            Keys.onUpPressed: column.sidebar.move(-1)
            Keys.onDownPressed: column.sidebar.move(1)

            delegate: Item {
                id: entry
                required property string lineId
                required property var line
                readonly property bool isHeader: line.kind === "header"

                objectName: entry.line.identifier
                width: ListView.view.width
                height: entry.line.gap + (isHeader ? entry.line.height : Math.max(30, content.implicitHeight + 8))
                Accessible.role: isHeader ? Accessible.StaticText : Accessible.ListItem
                Accessible.name: entry.line.accessibleName
                Accessible.selected: entry.line.selected

                // The row's share of its group's block: rounded at the block's top and bottom only.
                Item {
                    id: ground
                    x: 8
                    y: entry.line.gap
                    width: parent.width - 16
                    height: parent.height - entry.line.gap
                    clip: true
                    Accessible.ignored: true
                    Rectangle {
                        x: 0
                        y: entry.line.topRadius > 0 ? 0 : -5
                        width: parent.width
                        height: parent.height + (entry.line.topRadius > 0 ? 0 : 5)
                                + (entry.line.bottomRadius > 0 ? 0 : 5)
                        radius: 5
                        color: Qt.rgba(entry.line.tint.r, entry.line.tint.g, entry.line.tint.b, entry.line.tintOpacity)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 5
                        visible: entry.line.selected
                        color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b,
                                       queue.activeFocus ? 0.30 : 0.18)
                    }
                }

                RowLayout {
                    id: content
                    x: 14
                    y: entry.line.gap
                    width: parent.width - 28
                    height: parent.height - entry.line.gap
                    spacing: entry.isHeader ? 8 : 6

                    PaintedIcon {
                        visible: !entry.isHeader
                        Layout.preferredWidth: 18
                        Layout.preferredHeight: 18
                        ring: true
                        fraction: entry.isHeader ? 0 : entry.line.fraction
                        completed: entry.isHeader ? false : entry.line.completed
                        dark: palette.window.hslLightness < 0.5
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        Layout.leftMargin: entry.isHeader ? 4 : 0
                        text: entry.line.title
                        elide: Text.ElideRight
                        font.weight: entry.isHeader ? Font.DemiBold : Font.Normal
                    }
                    Label {
                        textFormat: Text.PlainText
                        visible: !entry.isHeader
                        text: entry.isHeader ? "" : entry.line.detail
                        color: column.secondaryInk
                        elide: Text.ElideRight
                        Layout.maximumWidth: content.width * 0.45
                        font.pixelSize: Chrome.footnote.pixelSize
                    }
                    SidebarCountPill {
                        visible: entry.isHeader
                        segments: entry.isHeader ? entry.line.pill : []
                        spoken: entry.isHeader ? entry.line.pillText : ""
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    enabled: !entry.isHeader
                    onClicked: (mouse) => {
                        queue.forceActiveFocus()
                        if (mouse.button === Qt.RightButton)
                            rowMenu.popup()
                        else
                            column.sidebar.choose(entry.lineId)
                    }
                }

                Menu {
                    id: rowMenu
                    PlainMenuItem {
                        objectName: entry.isHeader ? "" : entry.line.markIdentifier
                        text: column.sidebar.markReviewedLabel
                        Accessible.name: text
                        onTriggered: column.sidebar.markReviewed(entry.lineId)
                    }
                }
            }
        }

        // The footer: the switch that adds upcoming projects to the queue.
        Pane {
            Layout.fillWidth: true
            leftPadding: 12
            rightPadding: 12
            topPadding: 6
            bottomPadding: 6
            CheckBox {
                id: showUpcoming
                objectName: "review-show-upcoming"
                // A drawn box with the painted check mark.
                indicator: Rectangle {
                    implicitWidth: 14
                    implicitHeight: 14
                    x: showUpcoming.leftPadding
                    y: showUpcoming.topPadding + (showUpcoming.availableHeight - height) / 2
                    radius: 3
                    color: showUpcoming.checked ? palette.highlight : palette.base
                    border.color: showUpcoming.checked ? palette.highlight
                                                       : Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                                 palette.windowText.b, 0.35)
                    SymbolIcon {
                        anchors.centerIn: parent
                        visible: showUpcoming.checked
                        name: "checkmark"
                        size: 10
                        color: palette.highlightedText
                    }
                }
                text: column.sidebar.showUpcomingLabel
                checked: column.sidebar.showsUpcoming
                font.pixelSize: Chrome.footnote.pixelSize
                Accessible.name: text
                onToggled: column.sidebar.setShowsUpcoming(checked)
            }
        }
    }

    // Nothing is due: the empty state over the list; clicks pass through to the list below.
    ColumnLayout {
        objectName: "review-queue-empty"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: column.sidebar.emptyShown
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: column.sidebar.upToDateTitle + ", " + column.sidebar.upToDateHint
        PaintedIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            glyph: "symbol:checkmark.circle"
            ink: column.secondaryInk
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: column.sidebar.upToDateTitle
            font.weight: Font.DemiBold
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: column.sidebar.upToDateHint
            color: column.secondaryInk
        }
    }
}
