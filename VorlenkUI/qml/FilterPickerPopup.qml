// The list of a filter bar's pull-down picker: its entries (indent, colour dot, group separators, a
// check at the current choice), one click or the arrow keys and Return to pick, Escape to close; a long
// list puts a filter field above the rows. Layout and bindings only: the list model decides.
import QtQuick
import QtQuick.Controls

Popup {
    id: picker
    property QtObject list: null

    objectName: "filter-picker"
    padding: 4
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: list ? list.width : 0
    height: (filter.visible ? filter.height + 6 : 0) + Math.min(rows.contentHeight, 420) + topPadding + bottomPadding

    background: Rectangle {
        color: palette.window
        radius: 6
        border.width: 1
        border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.18)
    }

    onOpened: {
        filter.text = ""
        if (filter.visible)
            filter.forceActiveFocus()
        else
            rows.forceActiveFocus()
    }

    contentItem: Column {
        spacing: 6

        TextField {
            id: filter
            objectName: "filter-picker-field"
            visible: picker.list !== null && picker.list.showsFilter
            width: parent.width
            leftPadding: 8
            rightPadding: 8
            topPadding: 5
            bottomPadding: 5
            placeholderText: picker.list ? picker.list.filterPlaceholder : ""
            background: Rectangle {
                radius: 6
                color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
            }
            Accessible.name: picker.list ? picker.list.label : ""
            onTextEdited: picker.list.query = text
            Keys.onPressed: (event) => {
                if (event.key !== Qt.Key_Escape && picker.list && picker.list.handleKey(event.key))
                    event.accepted = true
            }
        }

        ListView {
            id: rows
            objectName: "filter-picker-list"
            width: parent.width
            height: Math.min(contentHeight, 420)
            clip: true
            focus: !filter.visible
            model: picker.list
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: picker.list ? picker.list.label : ""
            Keys.onPressed: (event) => {
                if (picker.list && picker.list.handleKey(event.key))
                    event.accepted = true
            }
            delegate: Item {
                id: row
                required property int index
                required property string title
                required property color dot
                required property bool hasDot
                required property bool isSelected
                required property bool separatorAbove
                required property int fill
                required property real leadingInset
                width: ListView.view.width
                height: 26 + (separatorAbove ? 9 : 0)
                objectName: "filter-picker-row-" + index
                Accessible.role: Accessible.MenuItem
                Accessible.name: title
                Accessible.checked: isSelected

                Rectangle {
                    visible: row.separatorAbove
                    x: 6
                    y: 4
                    width: parent.width - 12
                    height: 1
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.12)
                }
                Rectangle {
                    y: row.separatorAbove ? 9 : 0
                    width: parent.width
                    height: parent.height - y
                    radius: 5
                    color: row.fill === 2 ? palette.highlight
                         : row.fill === 1 ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
                         : "transparent"
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 6
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.isSelected ? "checkmark" : ""
                            size: 11
                            color: row.fill === 2 ? palette.highlightedText : palette.windowText
                        }
                        Item {
                            visible: !row.isSelected
                            width: 11
                            height: 1
                        }
                        Item {
                            width: row.leadingInset
                            height: 1
                        }
                        Rectangle {
                            visible: row.hasDot
                            anchors.verticalCenter: parent.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: row.dot
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            width: Math.min(implicitWidth, picker.width - row.leadingInset - 50)
                            font.pixelSize: 13
                            color: row.fill === 2 ? palette.highlightedText : palette.windowText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: picker.list.hoverEnter(row.index)
                        onExited: picker.list.hoverLeave(row.index)
                        onClicked: picker.list.pick(row.index)
                    }
                }
            }
        }
    }
}
