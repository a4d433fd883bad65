// The Collections view's sidebar: one row per collection (icon and name), the row context menu with
// Edit Collection… and Delete Collection…, and the empty state with its New Collection button. Layout
// and bindings only: rows, texts and states come from the sidebar model, and every click, drag and key
// goes back to it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Collections
import Vorlenk.Design

FocusScope {
    id: column
    required property CollectionsSidebarModel sidebar
    readonly property color secondaryInk: Chrome.secondary

    // The sidebar is the window's sidebar column: it tells the window when it holds the keyboard, and
    // takes it into its list when the window moves the keyboard here.
    // The page sets the model after making the view: focus can move before it is there.
    onActiveFocusChanged: if (column.sidebar) column.sidebar.columnFocus.isFocused = activeFocus
    Connections {
        target: column.sidebar ? column.sidebar.columnFocus : null
        function onIsFocusedChanged() {
            if (column.sidebar.columnFocus.isFocused && !column.activeFocus && column.visible)
                list.forceActiveFocus()
        }
    }

    ListView {
        id: list
        objectName: "collection-list"
        anchors.fill: parent
        clip: true
        ScrollBar.vertical: ListScrollBar {}
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: false
        model: column.sidebar
        Accessible.role: Accessible.List
        Accessible.name: column.sidebar.accessibleName
        Keys.onPressed: (event) => {
            if (event.modifiers === Qt.NoModifier || event.modifiers === Qt.KeypadModifier)
                event.accepted = column.sidebar.handleKey(event.key)
        }
        // The row being dragged, by position; -1 while none is.
        property int dragFrom: -1

        delegate: Item {
            id: row
            required property int index
            required property string collectionId
            required property string name
            required property string symbol
            required property bool selected
            required property string identifier

            objectName: identifier
            width: ListView.view.width
            height: 28
            Accessible.role: Accessible.ListItem
            Accessible.name: name
            Accessible.selected: selected

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                radius: 6
                color: row.selected ? Qt.rgba(palette.highlight.r, palette.highlight.g,
                                              palette.highlight.b, 0.25) : "transparent"
                border.width: list.dragFrom >= 0 && rowArea.containsMouse && list.dragFrom !== row.index ? 1 : 0
                border.color: palette.highlight
            }
            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                preventStealing: true
                property point pressedAt
                onPressed: (mouse) => {
                    pressedAt = Qt.point(mouse.x, mouse.y)
                    if (mouse.button === Qt.LeftButton)
                        list.dragFrom = -1
                }
                onPositionChanged: (mouse) => {
                    if ((mouse.buttons & Qt.LeftButton) && Math.abs(mouse.y - pressedAt.y) > 6)
                        list.dragFrom = row.index
                }
                onReleased: (mouse) => {
                    if (list.dragFrom >= 0) {
                        const point = mapToItem(list.contentItem, mouse.x, mouse.y)
                        const onto = list.indexAt(point.x, point.y)
                        const from = list.dragFrom
                        list.dragFrom = -1
                        if (onto >= 0)
                            column.sidebar.dropRow(from, onto)
                    }
                }
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton) {
                        rowMenu.collectionId = row.collectionId
                        rowMenu.popup()
                        return
                    }
                    column.sidebar.select(row.collectionId)
                    list.forceActiveFocus()
                }
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 12
                spacing: 8
                SymbolIcon {
                    name: row.symbol
                    size: 16
                    color: palette.windowText
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: Chrome.sidebarRow.pixelSize
                }
            }
        }
    }

    // The context menu of a row: edit first, the destructive delete last.
    Menu {
        id: rowMenu
        objectName: "collection-context-menu"
        property string collectionId: ""
        PlainMenuItem {
            objectName: "collection-menu-edit"
            text: column.sidebar.editTitle
            onTriggered: column.sidebar.editCollection(rowMenu.collectionId)
        }
        MenuSeparator {}
        PlainMenuItem {
            objectName: "collection-menu-delete"
            text: column.sidebar.deleteTitle
            onTriggered: column.sidebar.requestDelete(rowMenu.collectionId)
        }
    }

    ColumnLayout {
        objectName: "collection-list-empty"
        anchors.centerIn: parent
        width: parent.width - 32
        visible: column.sidebar.isEmpty
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: column.sidebar.emptyTitle + ". " + column.sidebar.emptyHint
        SymbolIcon {
            Layout.alignment: Qt.AlignHCenter
            name: column.sidebar.emptySymbol
            size: 28
            color: palette.windowText
            opacity: 0.4
        }
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: column.sidebar.emptyTitle
            font.bold: true
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: column.sidebar.emptyHint
            color: column.secondaryInk
            font.pixelSize: 11
        }
        Button {
            objectName: "collection-list-new"
            Layout.alignment: Qt.AlignHCenter
            text: column.sidebar.newCollectionTitle
            Accessible.name: text
            onClicked: column.sidebar.newCollection()
        }
    }
}
