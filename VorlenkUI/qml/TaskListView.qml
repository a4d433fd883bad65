// A list page's task list: one line per section header and row, kept by identity across updates, with
// its empty hint, drops from other applications and undo. Layout and bindings only: every text, state
// and rule comes from the page's task list model.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Item {
    id: taskList
    required property QtObject list
    property bool shown: false
    // The row being dragged, while a drag is on.
    property string draggedRowId: ""
    property string dragTitle: ""
    property point dragPoint: Qt.point(0, 0)

    // Lines in the list's content, found by the pointer's place in this item.
    function lineAt(x, y) {
        const point = mapToItem(rows.contentItem, x, y)
        const index = rows.indexAt(point.x, point.y)
        return index < 0 ? null : rows.itemAtIndex(index)
    }
    function finishDrag(x, y) {
        const line = lineAt(x, y)
        if (line !== null && draggedRowId !== "") {
            const local = mapToItem(line, x, y)
            list.dropRow(draggedRowId, line.rowId, list.dropZone(line.rowId, local.y, line.height))
        }
        draggedRowId = ""
    }

    Shortcut {
        enabled: taskList.shown && taskList.list !== null
        sequences: [StandardKey.Undo]
        onActivated: taskList.list.undo()
    }
    Shortcut {
        enabled: taskList.shown && taskList.list !== null
        sequences: [StandardKey.Redo]
        onActivated: taskList.list.redo()
    }

    ListView {
        id: rows
        objectName: "task-list"
        anchors.fill: parent
        anchors.topMargin: 4
        clip: true
        model: taskList.list ? taskList.list.rows : null
        reuseItems: false
        boundsBehavior: Flickable.StopAtBounds
        interactive: taskList.draggedRowId === ""
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: taskList.list ? taskList.list.title : ""
        ScrollBar.vertical: ScrollBar {}

        delegate: TaskListLine {
            width: ListView.view.width
            list: taskList.list
            host: taskList
        }

        // Rows move into place instead of jumping; lines that come and go fade.
        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Interface.quick }
        }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: Interface.quick; easing.type: Easing.OutQuad }
        }
        move: Transition {
            NumberAnimation { property: "y"; duration: Interface.quick; easing.type: Easing.OutQuad }
        }

        // Below the last row: a double-click makes a new task.
        footer: Item {
            width: ListView.view.width
            height: 120
            objectName: "task-list-space"
            TapHandler {
                onDoubleTapped: taskList.list.newTask()
            }
        }
    }

    // The empty page: its title and how to add a task; a double-click adds one.
    Column {
        objectName: "task-list-empty"
        anchors.centerIn: parent
        visible: taskList.list !== null && taskList.list.isEmpty
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: taskList.list ? taskList.list.title + ". " + taskList.list.emptyHint : ""

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: taskList.list ? taskList.list.title : ""
            font.pixelSize: 17
            font.bold: true
            opacity: 0.55
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: taskList.list ? taskList.list.emptyHint : ""
            opacity: 0.55
        }
        TapHandler {
            onDoubleTapped: taskList.list.newTask()
        }
    }

    // What the pointer carries while a row is dragged.
    Rectangle {
        visible: taskList.draggedRowId !== ""
        x: taskList.dragPoint.x + 12
        y: taskList.dragPoint.y - height / 2
        width: Math.min(dragLabel.implicitWidth + 20, taskList.width * 0.6)
        height: dragLabel.implicitHeight + 10
        radius: height / 2
        color: palette.highlight
        opacity: 0.9
        Label {
            id: dragLabel
            anchors.centerIn: parent
            width: parent.width - 20
            elide: Text.ElideRight
            text: taskList.dragTitle
            color: palette.highlightedText
        }
    }

    // Text and web addresses from another application become tasks, as a copy; anything else is refused.
    DropArea {
        anchors.fill: parent
        keys: ["text/plain", "text/uri-list"]
        onEntered: (drag) => {
            drag.accepted = (drag.hasText || drag.hasUrls) && (drag.supportedActions & Qt.CopyAction)
        }
        onDropped: (drop) => {
            const copy = (drop.supportedActions & Qt.CopyAction) !== 0
            if (taskList.list.dropFromOutside(drop.hasText ? drop.text : "", drop.hasUrls ? drop.urls : [], copy))
                drop.accept(Qt.CopyAction)
            else
                drop.accepted = false
        }
    }
}
