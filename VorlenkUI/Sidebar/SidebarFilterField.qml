// The sidebar's collapsible filter: a funnel button while closed, a borderless field with a clear button
// while open. Every change goes to the sidebar's filter, which keeps the text; the sidebar decides what
// it means.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Sidebar

Item {
    id: root
    required property SidebarFilterFieldModel filter
    // The list of rows the field sits in, if any: Shift+Tab from the field's button goes back to the
    // list's current row, which Tab came from (the toolkit's walk back passes over the list itself).
    property ListView rows: null
    implicitHeight: 20

    ToolButton {
        id: openButton
        objectName: "sidebar-filter-button"
        anchors.fill: parent
        visible: !root.filter.isOpen
        padding: 0
        Accessible.name: root.filter.openTitle
        Keys.onBacktabPressed: (event) => {
            const current = root.rows !== null ? root.rows.currentItem : null
            if (current !== null)
                current.forceActiveFocus(Qt.BacktabFocusReason)
            event.accepted = current !== null
        }
        ToolTip.visible: hovered
        ToolTip.text: root.filter.openTitle
        // The icon says what it does beside it: a lone symbol in the band read as nothing in particular.
        contentItem: RowLayout {
            spacing: 6
            PaintedIcon {
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                glyph: "symbol:line.3.horizontal.decrease"
                ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
            }
            Label {
                objectName: "sidebar-filter-label"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.filter.openTitle
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
            }
        }
        background: Item {}
        onClicked: {
            root.filter.open()
            field.forceActiveFocus()
        }
    }

    RowLayout {
        anchors.fill: parent
        visible: root.filter.isOpen
        spacing: 6

        PaintedIcon {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            glyph: "symbol:line.3.horizontal.decrease"
            ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
            Accessible.ignored: true
        }
        TextField {
            id: field
            objectName: "sidebar-filter-field"
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            padding: 0
            background: Item {}
            font: Chrome.sidebarRow
            placeholderTextColor: Chrome.tertiary
            placeholderText: root.filter.prompt
            text: root.filter.text
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.name: root.filter.prompt
            onTextEdited: root.filter.edit(text)
            onActiveFocusChanged: if (!activeFocus && root.filter.isOpen) root.filter.leave()
            // Return or Down opens the first match and hands the keyboard to the rows (the field is one of
            // them: it lets go of its focus, or the list would give it back).
            function submit(event) {
                event.accepted = root.filter.submit()
                if (event.accepted)
                    field.focus = false
            }
            Keys.onReturnPressed: (event) => submit(event)
            Keys.onEnterPressed: (event) => submit(event)
            Keys.onDownPressed: (event) => submit(event)
            Keys.onEscapePressed: (event) => {
                event.accepted = true
                root.filter.escape()
                field.focus = false
            }
        }
        ToolButton {
            objectName: "sidebar-filter-clear"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            padding: 0
            focusPolicy: Qt.NoFocus
            Accessible.name: root.filter.clearTitle
            background: Item {}
            contentItem: PaintedIcon {
                glyph: "symbol:xmark.circle.fill"
                ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.35)
            }
            onClicked: if (root.filter.clear()) field.focus = false
        }
    }
}
