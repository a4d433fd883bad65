// The sidebar's collapsible filter: a funnel button while closed, a borderless field with a clear button
// while open. Every change goes to the sidebar, which keeps the text and decides what it means.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Sidebar

Item {
    id: filter
    required property QtObject sidebar
    implicitHeight: 20

    ToolButton {
        id: openButton
        objectName: "sidebar-filter-button"
        anchors.fill: parent
        visible: !filter.sidebar.filterOpen
        padding: 0
        Accessible.name: filter.sidebar.texts.filterOpen
        ToolTip.visible: hovered
        ToolTip.text: filter.sidebar.texts.filterOpen
        // The icon says what it does beside it: a lone symbol in the band read as nothing in particular.
        contentItem: Item {
            SidebarIcon {
                id: filterIcon
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                glyph: "symbol:line.3.horizontal.decrease"
                ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
            }
            Label {
                objectName: "sidebar-filter-label"
                anchors.left: filterIcon.right
                anchors.leftMargin: 6
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: filter.sidebar.texts.filterOpen
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
            }
        }
        background: Item {}
        onClicked: {
            filter.sidebar.openFilter()
            field.forceActiveFocus()
        }
    }

    RowLayout {
        anchors.fill: parent
        visible: filter.sidebar.filterOpen
        spacing: 6

        SidebarIcon {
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
            placeholderText: filter.sidebar.texts.filterPrompt
            text: filter.sidebar.filterText
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.name: filter.sidebar.texts.filterPrompt
            onTextEdited: filter.sidebar.editFilter(text)
            onActiveFocusChanged: if (!activeFocus && filter.sidebar.filterOpen) filter.sidebar.filterFocusLost()
            Keys.onEscapePressed: (event) => {
                event.accepted = true
                filter.sidebar.escapeFilter()
                field.focus = false
            }
        }
        ToolButton {
            objectName: "sidebar-filter-clear"
            Layout.preferredWidth: 20
            Layout.preferredHeight: 20
            padding: 0
            focusPolicy: Qt.NoFocus
            Accessible.name: filter.sidebar.texts.filterClear
            background: Item {}
            contentItem: SidebarIcon {
                glyph: "symbol:xmark.circle.fill"
                ink: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.35)
            }
            onClicked: if (filter.sidebar.clearFilter()) field.focus = false
        }
    }
}
