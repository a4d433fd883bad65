// The Trash view's content: the trashed rows of the shown band, each a task with the subtasks trashed
// with it or a project, with their marks, titles, where they lived and when they go for good; the
// selection bar over them while rows are selected; or the empty state. Clicks select rows, the context
// menu restores or deletes, Delete asks to delete the selection for good. Every rule is the page
// model's; this view lays out and forwards.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.RowParts
import Vorlenk.Trash

FocusScope {
    id: pageView
    required property TrashPage page
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.6)
    readonly property color tertiaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                 palette.windowText.b, 0.4)

    objectName: "trash-content"
    Accessible.role: Accessible.Pane
    Accessible.name: page.accessibleName

    // The bar and the list keep to the content column, which the list holds the keyboard focus of.
    ArchiveListChrome {
        anchors.fill: parent
        columnWidth: pageView.page.columnWidth
        focusTarget: list
        keyboardFocused: pageView.page.keyboardFocused
        onKeyboardFocusReported: (focused) => pageView.page.keyboardFocused = focused

        // The selection bar, pinned above the rows while rows are selected.
        Pane {
            id: bar
            objectName: "trash-selection-bar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: pageView.page.barShown
            height: visible ? implicitHeight : 0
            leftPadding: 12
            rightPadding: 12
            topPadding: 6
            bottomPadding: 6
            Accessible.role: Accessible.ToolBar
            Accessible.name: pageView.page.selectedCountText

            RowLayout {
                anchors.fill: parent
                spacing: 12
                Label {
                    objectName: "trash-selection-count"
                    textFormat: Text.PlainText
                    text: pageView.page.selectedCountText
                    color: pageView.secondaryInk
                }
                Button {
                    id: restoreButton
                    objectName: "trash-bulk-restore"
                    text: pageView.page.restoreTitle
                    readonly property string symbol: pageView.page.restoreSymbol
                    enabled: pageView.page.bulkEnabled
                    Accessible.name: text
                    onClicked: pageView.page.restoreSelection()
                    contentItem: Row {
                        spacing: 6
                        opacity: restoreButton.enabled ? 1 : 0.5
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: restoreButton.symbol
                            size: restoreButton.font.pixelSize
                            color: palette.buttonText
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: restoreButton.text
                            font: restoreButton.font
                        }
                    }
                }
                Button {
                    id: deleteButton
                    objectName: "trash-bulk-delete"
                    text: pageView.page.deleteTitle
                    readonly property string symbol: pageView.page.deleteSymbol
                    enabled: pageView.page.bulkEnabled
                    Accessible.name: text
                    onClicked: pageView.page.deleteSelection()
                    contentItem: Row {
                        spacing: 6
                        opacity: deleteButton.enabled ? 1 : 0.5
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: deleteButton.symbol
                            size: deleteButton.font.pixelSize
                            color: palette.buttonText
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            text: deleteButton.text
                            font: deleteButton.font
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "trash-selection-cancel"
                    text: pageView.page.cancelTitle
                    flat: true
                    Accessible.name: text
                    onClicked: pageView.page.cancelSelection()
                }
            }
        }

        ListView {
            id: list
            objectName: "trash-list"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            anchors.topMargin: 8
            visible: pageView.page.emptyState === ""
            clip: true
            ScrollBar.vertical: ListScrollBar {}
            focus: true
            activeFocusOnTab: true
            model: pageView.page.rows
            Accessible.role: Accessible.List
            Accessible.name: pageView.page.accessibleName
            Keys.onDeletePressed: pageView.page.deleteSelection()
            Keys.onUpPressed: pageView.page.step(-1)
            Keys.onDownPressed: pageView.page.step(1)
            Keys.onPressed: (event) => {
                if (event.key === Qt.Key_Backspace) {
                    pageView.page.deleteSelection()
                    event.accepted = true
                } else if (event.key === Qt.Key_Menu && list.currentItem !== null) {
                    list.openMenuOnSelection()
                    event.accepted = true
                }
            }
            // The context menu key opens the menu of the first selected row.
            function openMenuOnSelection() {
                for (let i = 0; i < list.count; ++i) {
                    const item = list.itemAtIndex(i)
                    if (item !== null && item.line.selected) {
                        rowMenu.lineId = item.lineId
                        rowMenu.popup(item, 24, item.height / 2)
                        return
                    }
                }
            }

            delegate: Item {
                id: entry
                required property string lineId
                required property var line

                objectName: line.identifier + "-" + lineId
                width: ListView.view.width
                height: parts.implicitHeight + 2 * pageView.page.verticalInset
                Accessible.role: Accessible.ListItem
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
                // The row separator.
                Rectangle {
                    anchors.bottom: parent.bottom
                    x: pageView.page.leadingInset
                    width: parent.width - x - 16
                    height: 1
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
                }
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: (mouse) => {
                        list.forceActiveFocus()
                        if (mouse.button === Qt.RightButton) {
                            rowMenu.lineId = entry.lineId
                            rowMenu.popup()
                        } else {
                            pageView.page.click(entry.lineId, mouse.modifiers)
                        }
                    }
                }

                ColumnLayout {
                    id: parts
                    x: pageView.page.leadingInset - 20
                    y: pageView.page.verticalInset
                    width: parent.width - x - 20
                    spacing: 2

                    Repeater {
                        model: entry.line.parts
                        delegate: RowLayout {
                            id: part
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.leftMargin: modelData.indent
                            spacing: 8
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.accessibleName

                            RowLeadingSymbol {
                                Layout.alignment: Qt.AlignTop
                                name: part.modelData.symbol
                                ink: pageView.secondaryInk
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 1
                                RowLayout {
                                    spacing: 6
                                    Label {
                                        objectName: "trash-row-title"
                                        Layout.fillWidth: true
                                        text: part.modelData.title
                                        textFormat: Text.PlainText
                                        font.strikeout: part.modelData.struck
                                        elide: Text.ElideRight
                                    }
                                    RowPill {
                                        visible: part.modelData.logged
                                        text: pageView.page.loggedPill
                                    }
                                }
                                RowCaption {
                                    objectName: "trash-row-breadcrumb"
                                    Layout.fillWidth: true
                                    visible: part.modelData.breadcrumb !== ""
                                    text: part.modelData.breadcrumb
                                    opacity: part.modelData.breadcrumbOpacity
                                }
                                Label {
                                    objectName: "trash-row-meta"
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    visible: part.modelData.meta !== ""
                                    text: part.modelData.meta
                                    color: pageView.tertiaryInk
                                    elide: Text.ElideRight
                                    font.pixelSize: Chrome.footnote.pixelSize
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A row's context menu: the row becomes the selection unless it already belongs to it.
    Menu {
        id: rowMenu
        objectName: "trash-row-menu"
        property string lineId: ""
        PlainMenuItem {
            objectName: "trash-menu-restore"
            text: pageView.page.restoreTitle
            onTriggered: pageView.page.restoreRow(rowMenu.lineId)
        }
        MenuSeparator {}
        PlainMenuItem {
            objectName: "trash-menu-delete"
            text: pageView.page.deleteTitle
            onTriggered: pageView.page.deleteRow(rowMenu.lineId)
        }
    }

    // Nothing to list: an empty band or an empty Trash.
    ColumnLayout {
        objectName: pageView.page.emptyIdentifier
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        visible: pageView.page.emptyState !== ""
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: pageView.page.emptyTitle + ", " + pageView.page.emptyDescription
        PaintedIcon {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            glyph: pageView.page.emptyGlyph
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
            text: pageView.page.emptyDescription
            color: pageView.secondaryInk
        }
    }
}
