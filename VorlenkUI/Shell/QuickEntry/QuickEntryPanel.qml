// The quick-entry panel: the capture field, the chips that say what a commit would do, the destination
// picker and Add. Return adds, Ctrl+Return adds and keeps the panel open for the next capture,
// Shift+Return starts another line of an outline, Escape closes. While the
// picker is open the panel grows to hold it. Layout and bindings only; the rules are the model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Shell

Window {
    id: panel
    required property QuickEntryController controller
    required property QuickEntryModel model
    objectName: "quick-entry-panel"
    title: panel.model.title
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: panel.controller.panelWidth
    color: palette.window
    visible: false
    onVisibleChanged: if (visible) panel.reportHeight()

    function reportHeight() {
        const pickerBottom = picker.visible ? picker.y + picker.height + 12 : 0
        panel.controller.contentHeightChanged(Math.max(content.implicitHeight, pickerBottom))
    }

    Pane {
        id: content
        width: parent.width
        // Fills the window when it grew to hold the open picker; the reported height stays the content's.
        height: Math.max(implicitHeight, panel.height)
        padding: 12
        focus: true
        Accessible.name: panel.title
        Keys.onEscapePressed: panel.controller.hide()
        // A frameless panel over other windows: a hairline frame sets it off from whatever lies under it.
        // Its edge is stronger than a surface's within the window.
        background: GlassSurface {
            objectName: "quick-entry-frame"
            shape: "rectangle"
            border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.28)

        }
        onImplicitHeightChanged: panel.reportHeight()
        // The column alone gives the content its size: the drag area beside it only fills it.
        contentWidth: column.implicitWidth
        contentHeight: column.implicitHeight

        // The panel has no title bar: it is dragged by its background, around and between its controls,
        // which take their own presses first.
        WindowDragArea {
            objectName: "quick-entry-drag-area"
            anchors.fill: parent
            anchors.margins: -content.padding
            onMoveStarted: panel.controller.userMoves()
        }

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 8

            // The field grows a line at a time up to its last line, then its text scrolls.
            ScrollView {
                id: fieldScroll
                objectName: "quick-entry-field-scroll"
                Accessible.name: panel.model.title
                Layout.fillWidth: true
                Layout.preferredHeight: panel.controller.fieldHeight(field.contentHeight, lineMetrics.contentHeight)
                contentWidth: availableWidth
                ScrollBar.vertical.policy: panel.controller.fieldScrolls(field.contentHeight, lineMetrics.contentHeight)
                                           ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                TextArea {
                    id: field
                    objectName: "quick-entry-field"
                    textFormat: TextEdit.PlainText
                    font: Chrome.entryTitle
                    leftPadding: 5
                    rightPadding: 5
                    topPadding: 4
                    bottomPadding: 4
                    background: null
                    placeholderText: panel.model.placeholder
                    wrapMode: TextEdit.Wrap
                    text: panel.model.text
                    onTextChanged: if (text !== panel.model.text) panel.model.text = text
                    Accessible.name: panel.model.title
                    Accessible.description: panel.model.placeholder
                    Keys.onReturnPressed: (event) => {
                        if (event.modifiers & Qt.ShiftModifier)
                            event.accepted = false
                        else if (event.modifiers & Qt.ControlModifier)
                            panel.controller.commitKeepingOpen()
                        else
                            panel.controller.commit()
                    }
                    Keys.onEnterPressed: panel.controller.commit()
                    Keys.onEscapePressed: panel.controller.hide()
                    // A capture is one line of words: Tab goes on to the destination and Add, as in any
                    // form, rather than typing a tab into the title.
                    Keys.onTabPressed: field.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                    Keys.onBacktabPressed: field.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Connections {
                        target: panel.model
                        function onFocusTokenChanged() {
                            panel.requestActivate()
                            field.forceActiveFocus()
                        }
                    }
                }
            }
            // One line laid out as the field lays out its text.
            TextEdit {
                id: lineMetrics
                textFormat: TextEdit.PlainText
                visible: false
                font: field.font
                text: "X"
                Accessible.ignored: true
            }

            QuickEntryChips {
                Layout.fillWidth: true
                chips: panel.model.chipList
                onSplitClicked: panel.model.splitPrefill()
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Button {
                    id: destinationButton
                    objectName: "quick-entry-destination"
                    Layout.maximumWidth: panel.width * 0.6
                    flat: true
                    text: panel.model.destinationTitle
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "tray"
                            size: 14
                            color: palette.windowText
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, panel.width * 0.6 - 40)
                            text: destinationButton.text
                            elide: Text.ElideRight
                        }
                    }
                    Accessible.name: panel.model.destinationLabel
                    Accessible.description: panel.model.destinationTitle
                    onClicked: {
                        picker.list = panel.controller.openDestinationPicker()
                        picker.open()
                    }
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "quick-entry-add"
                    text: panel.model.addTitle
                    enabled: panel.model.canCommit
                    highlighted: true
                    Accessible.name: text
                    onClicked: panel.controller.commit()
                }
            }
        }
    }

    QuickEntryDestinationPicker {
        id: picker
        parent: content
        anchorItem: destinationButton
        x: Math.max(0, Math.min(destinationButton.mapToItem(content, 0, 0).x, content.width - width))
        y: destinationButton.mapToItem(content, 0, destinationButton.height).y + 4
        onVisibleChanged: panel.reportHeight()
        onHeightChanged: if (visible) panel.reportHeight()
    }

    // What a commit added, told to assistive technology as an alert before the panel closes.
    Item {
        objectName: "quick-entry-announcement"
        visible: panel.controller.announcement.length > 0
        Accessible.role: Accessible.AlertMessage
        Accessible.name: panel.controller.announcement
    }

    FocusRingLayer {}
}
