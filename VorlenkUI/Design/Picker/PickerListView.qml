// The list of choices inside a picker surface: a filter field once the list is long, then the rows,
// each with a check on the selected one, an optional dot and the title, indented by its depth. Arrow
// keys and Return drive the list (or the field, which keeps them while typing filters); the list
// reports picks and close requests to its host. Layout and bindings only; the rules are PickerList's.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Item {
    id: view
    property PickerList list: null
    // The name the rows' list goes by, for views and tests that look it up.
    property string listName: "picker-list"

    readonly property real inset: 6
    implicitWidth: list ? list.width : 0
    implicitHeight: 2 * inset + (filter.visible ? filter.height + inset : 0) + rows.height
    Accessible.role: Accessible.List
    Accessible.name: list ? list.label : ""

    // Starts afresh each time its surface opens: no query, the keyboard in the field or the list.
    function begin() {
        filter.text = ""
        if (filter.visible)
            filter.forceActiveFocus()
        else
            rows.forceActiveFocus()
        if (list && list.selectedRow >= 0)
            rows.positionViewAtIndex(list.selectedRow, ListView.Center)
    }

    TextField {
        id: filter
        objectName: "picker-filter"
        visible: view.list !== null && view.list.showsFilter
        x: view.inset
        y: view.inset
        width: view.implicitWidth - 2 * view.inset
        leftPadding: 8
        rightPadding: 8
        topPadding: 5
        bottomPadding: 5
        color: PickerSurfaceInk.ink
        placeholderText: view.list ? view.list.filterPlaceholder : ""
        placeholderTextColor: PickerSurfaceInk.placeholderInk
        background: Rectangle {
            radius: 6
            color: PickerSurfaceInk.fieldFill
        }
        Accessible.name: view.list ? view.list.label : ""
        onTextEdited: view.list.query = text
        onAccepted: view.list.accept()
        Keys.onPressed: (event) => {
            if (event.key !== Qt.Key_Escape && view.list && view.list.handleKey(event.key))
                event.accepted = true
        }
    }

    ListView {
        id: rows
        objectName: view.listName
        x: view.inset
        y: filter.visible ? filter.y + filter.height + view.inset : view.inset
        width: view.implicitWidth - 2 * view.inset
        height: Math.min(contentHeight, 420)
        clip: true
        ScrollBar.vertical: ListScrollBar {}
        spacing: 1
        focus: !filter.visible
        model: view.list
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: view.list ? view.list.highlighted : -1
        highlightFollowsCurrentItem: false
        ScrollIndicator.vertical: ScrollIndicator {}
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
        Keys.onPressed: (event) => {
            if (view.list && view.list.handleKey(event.key))
                event.accepted = true
        }
        delegate: Item {
            id: row
            required property int index
            required property string title
            required property string symbol
            required property bool isHeading
            required property bool isSelected
            required property bool separatorAbove
            required property bool hasDot
            required property color dot
            required property bool secondary
            required property int fill
            required property real leadingInset
            width: ListView.view.width
            height: (isHeading ? 22 : 24) + (separatorAbove ? 7 : 0)
            objectName: isHeading ? "picker-heading" : "picker-entry"
            Accessible.role: isHeading ? Accessible.Heading : Accessible.Button
            Accessible.name: title
            Accessible.selected: isSelected

            Rectangle {
                visible: row.separatorAbove
                x: 6
                y: 3
                width: parent.width - 12
                height: 1
                color: PickerSurfaceInk.stroke
            }
            Rectangle {
                y: row.separatorAbove ? 7 : 0
                width: parent.width
                height: parent.height - y
                radius: 6
                color: PickerSurfaceInk.rowFill(row.fill === 2, row.fill === 1)
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: row.leadingInset
                    spacing: 7
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.isHeading
                        text: "✓"
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: PickerSurfaceInk.highlightFill
                        opacity: row.isSelected ? 1 : 0
                        Accessible.ignored: true
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.hasDot
                        width: 9
                        height: 9
                        radius: 4.5
                        color: row.dot
                        Accessible.ignored: true
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: row.symbol
                        size: 13
                        color: row.fill === 2 ? "#ffffff" : PickerSurfaceInk.highlightFill
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        width: Math.min(implicitWidth, row.width - row.leadingInset - 50)
                        font.pixelSize: row.isHeading ? 11 : 13
                        font.bold: row.isHeading
                        color: row.fill === 2 ? "#ffffff" : PickerSurfaceInk.ink
                        opacity: row.isHeading || row.secondary ? 0.6 : 1
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !row.isHeading
                    hoverEnabled: true
                    onEntered: row.ListView.view.model.hoverEnter(row.index)
                    onExited: row.ListView.view.model.hoverLeave(row.index)
                    onClicked: row.ListView.view.model.pick(row.index)
                }
            }
        }
    }
}
