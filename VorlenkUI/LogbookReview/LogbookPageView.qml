// The Logbook page's content: the logged rows of the period under their date headers, each with its
// mark, title, where it came from and when it was completed; projects and parent tasks unfold the tasks
// they involved. Clicks select rows, Delete moves the selection to the Trash. Every rule is the page
// model's; this view lays out and forwards.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.LogbookReview
import Vorlenk.RowParts

FocusScope {
    id: pageView
    required property LogbookPage page
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.6)
    readonly property color tertiaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                 palette.windowText.b, 0.4)

    objectName: "logbook-content"
    Accessible.role: Accessible.Pane
    Accessible.name: page.accessibleName

    // The list keeps to the content column and holds its keyboard focus.
    ArchiveListChrome {
        anchors.fill: parent
        columnWidth: pageView.page.columnWidth
        focusTarget: list
        keyboardFocused: pageView.page.keyboardFocused
        onKeyboardFocusReported: (focused) => pageView.page.keyboardFocused = focused

        ListView {
            id: list
            objectName: "logbook-list"
            anchors.fill: parent
            anchors.topMargin: 8
            visible: !pageView.page.emptyShown
            clip: true
            focus: true
            activeFocusOnTab: true
            model: pageView.page.rows
            Accessible.role: Accessible.List
            Accessible.name: pageView.page.accessibleName
            ScrollBar.vertical: ListScrollBar {}
            Keys.onDeletePressed: pageView.page.deleteSelection()
            // A row a search or a link revealed comes into sight in the middle of the list, and once more
            // after the lines around it have their heights.
            function revealWaiting() {
                if (!list.visible || list.height <= 0)
                    return
                const line = pageView.page.takeRevealedLine()
                if (line < 0)
                    return
                list.positionViewAtIndex(line, ListView.Center)
                // qmllint disable
                Qt.callLater(() => {
                    if (line < list.count)
                        list.positionViewAtIndex(line, ListView.Center)
                })
                // qmllint enable
            }
            Connections {
                target: pageView.page
                function onLineRevealed() { list.revealWaiting() }
            }
            onHeightChanged: revealWaiting()
            onVisibleChanged: revealWaiting()
            Component.onCompleted: revealWaiting()
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Backspace) {
                    pageView.page.deleteSelection()
                    event.accepted = true
                    return
                }
                // A page of rows is as many as the list shows at the rows' usual height.
                const reached = pageView.page.moveByKey(event.key, event.modifiers,
                                                        Math.floor(list.height / 44))
                if (reached >= 0) {
                    list.positionViewAtIndex(reached, ListView.Contain)
                    event.accepted = true
                }
            }

            delegate: Item {
                id: entry
                required property string lineId
                required property var line
                readonly property bool isHeader: line.kind === "header"

                objectName: line.identifier
                width: ListView.view.width
                height: column.implicitHeight + (isHeader ? 12 : 2 * pageView.page.verticalInset)
                Accessible.role: isHeader ? Accessible.StaticText : Accessible.ListItem
                Accessible.name: line.accessibleName
                Accessible.selected: line.selected

                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    radius: 6
                    visible: entry.line.selected
                    color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b,
                                   list.activeFocus ? 0.22 : 0.14)
                }
                // The row separator under a row.
                Rectangle {
                    visible: !entry.isHeader
                    anchors.bottom: parent.bottom
                    x: pageView.page.leadingInset
                    width: parent.width - x - 16
                    height: 1
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !entry.isHeader
                    onClicked: (mouse) => {
                        list.forceActiveFocus()
                        pageView.page.click(entry.lineId, mouse.modifiers)
                    }
                }

                ColumnLayout {
                    id: column
                    x: entry.isHeader ? pageView.page.leadingInset - 12 : pageView.page.leadingInset - 20
                    y: entry.isHeader ? 12 : pageView.page.verticalInset
                    width: parent.width - x - 20
                    spacing: 4

                    // A date section's title and count.
                    RowLayout {
                        visible: entry.isHeader
                        spacing: 6
                        Label {
                            text: entry.line.title
                            textFormat: Text.PlainText
                            font.weight: Font.DemiBold
                            font.pixelSize: Chrome.detail.pixelSize
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: entry.isHeader ? entry.line.count : ""
                            color: pageView.secondaryInk
                            font.pixelSize: Chrome.footnote.pixelSize
                        }
                    }

                    RowLayout {
                        visible: !entry.isHeader
                        Layout.fillWidth: true
                        spacing: 8
                        // The fold of a project or parent task; an empty slot keeps the marks in line.
                        ToolButton {
                            objectName: "logbook-row-disclosure"
                            Layout.preferredWidth: 12
                            Layout.preferredHeight: 16
                            padding: 0
                            visible: !entry.isHeader
                            enabled: entry.isHeader ? false : entry.line.unfoldable
                            opacity: enabled ? 1 : 0
                            Accessible.name: entry.isHeader ? "" : entry.line.foldLabel
                            contentItem: RowDisclosureChevron {
                                isCollapsed: entry.isHeader || !entry.line.expanded
                                ink: pageView.secondaryInk
                            }
                            onClicked: pageView.page.toggle(entry.lineId)
                        }
                        RowLeadingSymbol {
                            name: entry.line.kind === "project" ? "circle.circle" : "checkmark.circle"
                            ink: pageView.secondaryInk
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 1
                            Label {
                                objectName: "logbook-row-title"
                                Layout.fillWidth: true
                                text: entry.line.title
                                textFormat: Text.PlainText
                                color: pageView.secondaryInk
                                elide: Text.ElideRight
                            }
                            RowCaption {
                                objectName: "logbook-row-breadcrumb"
                                Layout.fillWidth: true
                                visible: !entry.isHeader && entry.line.context !== ""
                                text: entry.isHeader ? "" : entry.line.context
                            }
                        }
                        Label {
                            objectName: "logbook-row-completed"
                            textFormat: Text.PlainText
                            visible: !entry.isHeader && entry.line.time !== ""
                            text: entry.isHeader ? "" : entry.line.time
                            color: pageView.secondaryInk
                            font.pixelSize: Chrome.footnote.pixelSize
                        }
                    }

                    // What an unfolded project or parent task involved.
                    ColumnLayout {
                        objectName: "logbook-manifest"
                        visible: !entry.isHeader && entry.line.expanded
                        Layout.fillWidth: true
                        Layout.leftMargin: 32
                        spacing: 2
                        Repeater {
                            model: entry.isHeader ? [] : entry.line.manifest
                            delegate: RowLayout {
                                id: manifestLine
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 6
                                Accessible.role: Accessible.StaticText
                                Accessible.name: modelData.title
                                PaintedIcon {
                                    Layout.preferredWidth: 10
                                    Layout.preferredHeight: 10
                                    glyph: "symbol:checkmark"
                                    ink: pageView.tertiaryInk
                                }
                                Label {
                                    text: manifestLine.modelData.title
                                    textFormat: Text.PlainText
                                    color: pageView.secondaryInk
                                    elide: Text.ElideRight
                                    font.pixelSize: Chrome.footnote.pixelSize
                                }
                                Label {
                                    objectName: "logbook-manifest-out-of-range"
                                    textFormat: Text.PlainText
                                    visible: manifestLine.modelData.outOfRange
                                    text: pageView.page.outOfRangeText
                                    color: pageView.tertiaryInk
                                    font.pixelSize: Chrome.caption.pixelSize
                                }
                                Item { Layout.fillWidth: true }
                                Label {
                                    textFormat: Text.PlainText
                                    text: manifestLine.modelData.time
                                    color: pageView.tertiaryInk
                                    font.pixelSize: Chrome.caption.pixelSize
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Nothing logged in the period.
    ColumnLayout {
        objectName: "logbook-empty"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        visible: pageView.page.emptyShown
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: pageView.page.emptyTitle + ", " + pageView.page.emptyHint
        PaintedIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            glyph: "symbol:book"
            ink: pageView.tertiaryInk
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: pageView.page.emptyTitle
            font.weight: Font.DemiBold
            font.pixelSize: Chrome.heading.pixelSize
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: pageView.page.emptyHint
            color: pageView.secondaryInk
        }
    }
}
