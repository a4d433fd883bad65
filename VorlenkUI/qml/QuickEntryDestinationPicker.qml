// The quick-entry panel's destination picker: the lists, areas and projects of the picker list, one
// click (or the arrow keys and Return) to pick, Escape to close. A long list puts a filter field above
// the rows, which takes the keyboard: typing filters, the arrows and Return still drive the list.
// Layout and bindings only.
import QtQuick
import QtQuick.Controls

Popup {
    id: picker
    property QtObject list: null
    signal chosen()

    objectName: "quick-entry-destination-picker"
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

    Connections {
        target: picker.list
        function onPicked() { picker.chosen(); picker.close() }
        function onCloseRequested() { picker.close() }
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
            objectName: "picker-filter"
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
            objectName: "quick-entry-destination-list"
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
                required property string symbol
                required property bool isHeading
                required property bool separatorAbove
                required property int fill
                required property real leadingInset
                width: ListView.view.width
                height: (isHeading ? 22 : 26) + (separatorAbove ? 9 : 0)
                objectName: "quick-entry-destination-row-" + index
                Accessible.role: isHeading ? Accessible.Heading : Accessible.MenuItem
                Accessible.name: title

                Rectangle {
                    visible: row.separatorAbove
                    x: 6
                    y: 4
                    width: parent.width - 12
                    height: 1
                    color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.12)
                }
                Rectangle {
                    x: 0
                    y: row.separatorAbove ? 9 : 0
                    width: parent.width
                    height: parent.height - y
                    radius: 5
                    color: row.fill === 2 ? palette.highlight
                         : row.fill === 1 ? Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.08)
                         : "transparent"
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: row.leadingInset
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.symbol
                            size: 13
                            color: row.fill === 2 ? palette.highlightedText : palette.highlight
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            width: Math.min(implicitWidth, picker.width - row.leadingInset - 36)
                            font.pixelSize: row.isHeading ? 11 : 13
                            font.bold: row.isHeading
                            opacity: row.isHeading ? 0.6 : 1
                            color: row.fill === 2 ? palette.highlightedText : palette.windowText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !row.isHeading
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
