// The quick-find card over the whole window: a search field, a divider, then the start hint, the
// results under their headings or "No results". Layout, bindings and motion only: every text, state,
// size and action comes from the panel model. A click outside the card or Escape closes it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.QuickFind

Item {
    id: root
    required property QuickFindPanelModel panel
    readonly property bool presented: panel.presented
    readonly property bool dark: palette.window.hslLightness < 0.5
    readonly property color secondaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                  palette.windowText.b, 0.6)
    readonly property color tertiaryInk: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                                 palette.windowText.b, 0.4)
    readonly property color separator: Qt.rgba(palette.windowText.r, palette.windowText.g,
                                               palette.windowText.b, 0.15)
    // Where the keyboard was before the panel took it; it goes back there when the panel closes.
    property Item focusBefore: null

    objectName: "quick-find-overlay"
    visible: opacity > 0
    // Bound once the panel is complete, so a panel made as it is first presented fades in as well.
    opacity: 0
    Behavior on opacity {
        NumberAnimation {
            duration: Interface.reduceMotion ? 0 : root.panel.motionMilliseconds
            easing.type: Easing.OutQuad
        }
    }

    // A panel made as it is first presented hears that too, as its presence is bound.
    onPresentedChanged: {
        if (presented) {
            focusBefore = Window.activeFocusItem
            // It comes down into place as it fades in; it leaves by fading alone.
            slideIn.from = Interface.reduceMotion ? 0 : -root.panel.enterOffset
            slideIn.restart()
            field.forceActiveFocus()
            // Again once the window has settled, so the field keeps the keyboard. (qmllint of Qt 6.4
            // takes Qt.callLater for a value, not a method.)
            // qmllint disable
            Qt.callLater(() => { if (root.presented) field.forceActiveFocus() })
            // qmllint enable
        } else if (field.activeFocus && focusBefore) {
            focusBefore.forceActiveFocus()
        }
    }
    Component.onCompleted: opacity = Qt.binding(() => root.presented ? 1 : 0)

    Keys.onEscapePressed: root.panel.close()

    // The backdrop: invisible, but a click on it closes the panel.
    MouseArea {
        objectName: "quick-find-backdrop"
        anchors.fill: parent
        enabled: root.presented
        Accessible.ignored: true
        onClicked: root.panel.close()
    }

    // A soft shadow under the card.
    Rectangle {
        x: card.x - 4
        y: card.y + 8
        width: card.width + 8
        height: card.height + 4
        radius: card.radius + 4
        color: Qt.rgba(0, 0, 0, root.dark ? 0.35 : 0.12)
    }

    GlassSurface {
        id: card
        property real offset
        NumberAnimation on offset {
            id: slideIn
            running: false
            to: 0
            duration: Interface.reduceMotion ? 0 : root.panel.motionMilliseconds
            easing.type: Easing.OutQuad
        }

        objectName: "quick-find"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.panel.cardTop + offset
        width: root.panel.cardWidth
        height: column.implicitHeight
        shape: "rounded"
        corner: root.panel.cornerRadius
        Accessible.role: Accessible.Pane
        Accessible.name: root.panel.fieldLabel

        // Clicks on the card stay on the card.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                spacing: 8

                PaintedIcon {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    glyph: "symbol:magnifyingglass"
                    ink: root.secondaryInk
                    dark: root.dark
                }
                TextField {
                    id: field
                    objectName: "quick-find-field"
                    Layout.fillWidth: true
                    background: null
                    padding: 0
                    font.pixelSize: 18
                    placeholderText: root.panel.placeholder
                    text: root.panel.query
                    onTextEdited: root.panel.query = text
                    Accessible.name: root.panel.fieldLabel
                    // The highlighted result, read as the field's description: the reader hears it change
                    // while the field keeps the focus.
                    Accessible.description: root.panel.selectedName
                    // The field never sees these keys: they move and open the selection.
                    Keys.onUpPressed: (event) => { root.panel.moveUp(); event.accepted = true }
                    Keys.onDownPressed: (event) => { root.panel.moveDown(); event.accepted = true }
                    Keys.onReturnPressed: (event) => { root.panel.activateSelected(); event.accepted = true }
                    Keys.onEnterPressed: (event) => { root.panel.activateSelected(); event.accepted = true }
                    Keys.onEscapePressed: (event) => { root.panel.close(); event.accepted = true }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: root.separator
            }

            // The start state and the no-results state share one layout.
            ColumnLayout {
                objectName: "quick-find-state"
                visible: !root.panel.showsResults
                Layout.fillWidth: true
                Layout.topMargin: 28
                Layout.bottomMargin: 28
                spacing: 6
                Accessible.role: Accessible.StaticText
                Accessible.name: root.panel.stateTitle
                Accessible.description: root.panel.stateHint

                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.panel.stateTitle
                    color: root.secondaryInk
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.panel.stateHint
                    font.pixelSize: 12
                    color: root.tertiaryInk
                }
            }

            ListView {
                id: results
                objectName: "quick-find-results"
                visible: root.panel.showsResults
                Layout.fillWidth: true
                // Padding 8 below the last line; taller lists scroll.
                readonly property real fullHeight: contentHeight + bottomMargin
                Layout.preferredHeight: visible ? Math.min(fullHeight, root.panel.resultsMaxHeight) : 0
                bottomMargin: 8
                clip: true
                model: root.panel
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ListScrollBar {
                    policy: results.fullHeight > root.panel.resultsMaxHeight ? ScrollBar.AlwaysOn
                                                                              : ScrollBar.AlwaysOff
                }
                Accessible.role: Accessible.List
                Accessible.name: root.panel.fieldLabel

                delegate: QuickFindRow {
                    width: ListView.view.width
                    panel: ListView.view.model
                }
            }
            Connections {
                target: root.panel
                function onSelectionMoved(row) { results.positionViewAtIndex(row, ListView.Center) }
            }
        }
    }
}
