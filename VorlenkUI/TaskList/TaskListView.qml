// A list page's task list: one line per section header and row, kept by identity across updates, with
// its empty hint, drops from other applications and undo. Layout and bindings only: every text, state
// and rule comes from the page's task list model.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.TaskEditor

Item {
    id: taskList
    required property QtObject list
    property bool shown: false
    // The window's maker of inline editors; without one the open row edits only its title.
    property QtObject editorHost: null
    // The row being dragged, while a drag is on.
    property string draggedRowId: ""
    property string dragTitle: ""
    property point dragPoint: Qt.point(0, 0)
    // A place beside the list that takes dragged rows (the Forecast page's day strip): asked with the
    // pointer in window coordinates, the list's model and the dragged row; `over` says whether the
    // pointer is on it, `drop` whether it took the rows, `leave` that the drag is gone.
    property QtObject outsideTarget: null

    // Lines in the list's content, found by the pointer's place in this item.
    function lineAt(x, y) {
        const point = mapToItem(rows.contentItem, x, y)
        const index = rows.indexAt(point.x, point.y)
        return index < 0 ? null : rows.itemAtIndex(index)
    }
    function finishDrag(x, y) {
        const line = lineAt(x, y)
        const scene = mapToItem(null, x, y)
        if (outsideTarget !== null && draggedRowId !== "" && outsideTarget.over(scene)) {
            outsideTarget.drop(scene, list, draggedRowId)
        } else if (line !== null && draggedRowId !== "") {
            const local = mapToItem(line, x, y)
            list.dropRow(draggedRowId, line.rowId, list.dropZone(line.rowId, local.y, line.height))
        } else if (draggedRowId !== "") {
            list.dropOnList(draggedRowId)
        }
        draggedRowId = ""
        hoverLine = null
        hoverHint = ""
    }
    // Where the dragged row would land: the line under the pointer and the model's hint for it.
    property Item hoverLine: null
    property string hoverHint: ""
    onDraggedRowIdChanged: if (draggedRowId === "" && outsideTarget !== null) outsideTarget.leave()
    onDragPointChanged: {
        if (draggedRowId === "")
            return
        if (outsideTarget !== null) {
            const scene = mapToItem(null, dragPoint.x, dragPoint.y)
            if (outsideTarget.over(scene)) {
                outsideTarget.hover(scene, list, draggedRowId)
                hoverLine = null
                hoverHint = ""
                return
            }
            outsideTarget.leave()
        }
        const line = lineAt(dragPoint.x, dragPoint.y)
        if (line === null) {
            hoverLine = null
            hoverHint = ""
            return
        }
        const local = mapToItem(line, dragPoint.x, dragPoint.y)
        hoverLine = line
        hoverHint = list.dropHint(draggedRowId, line.rowId, list.dropZone(line.rowId, local.y, line.height))
    }

    // The row at the top is remembered once a scroll comes to rest and as the page leaves the screen, and
    // a page built again opens where it stood, once its rows are laid out.
    property bool restoring: false
    function rememberTop() {
        if (taskList.list === null || restoring || rows.height <= 0)
            return
        const index = rows.indexAt(rows.width / 2, Math.max(rows.contentY, 0) + 1)
        if (index >= 0)
            taskList.list.rememberTopRow(index)
    }
    function tryRestore() {
        if (!restoring || taskList.list === null || rows.height <= 0)
            return
        const index = taskList.list.restoreTopIndex()
        if (index < 0 || index >= rows.count)
            return
        restoring = false
        if (index > 0)
            rows.positionViewAtIndex(index, ListView.Beginning)
    }
    Timer {
        id: scrollRest
        interval: 150
        onTriggered: taskList.rememberTop()
    }
    onShownChanged: if (!shown) rememberTop()
    Component.onDestruction: rememberTop()
    Component.onCompleted: {
        restoring = true
        Qt.callLater(tryRestore)
    }

    // The list the keyboard lands on when the page is switched to from another page.
    readonly property alias listView: rows

    ListView {
        id: rows
        objectName: "task-list"
        // The column keeps to its widest at the page's leading edge; the wash behind fills the page.
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: taskList.list ? taskList.list.contentWidth(parent.width) : parent.width
        anchors.topMargin: 4
        clip: true
        model: taskList.list ? taskList.list.rows : null
        reuseItems: false
        boundsBehavior: Flickable.StopAtBounds
        interactive: taskList.draggedRowId === ""
        // The list as an opening editor's motion reads it and moves its rows.
        property ListRowsTable rowsTable: ListRowsTable { view: rows }
        onCountChanged: Qt.callLater(taskList.tryRestore)
        onHeightChanged: Qt.callLater(taskList.tryRestore)
        onContentYChanged: if (!taskList.restoring) scrollRest.restart()
        activeFocusOnTab: true
        Accessible.role: Accessible.List
        Accessible.name: taskList.list ? taskList.list.title : ""
        ScrollBar.vertical: ScrollBar {}

        // A project page's details band sits above its rows and scrolls with them.
        header: Item {
            width: ListView.view.width
            implicitHeight: detailsLoader.item ? detailsLoader.item.implicitHeight + 8 : 0
            height: implicitHeight
            Loader {
                id: detailsLoader
                x: 12
                width: parent.width - 24
                active: taskList.list !== null && taskList.list.projectDetails !== null
                sourceComponent: ProjectDetailsView {
                    details: taskList.list.projectDetails
                }
            }
        }

        delegate: TaskListLine {
            width: ListView.view.width
            list: taskList.list
            host: taskList
        }

        // Rows move into place instead of jumping; lines that come and go fade. While an editor's motion
        // carries the rows, it alone moves them.
        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Interface.quick }
        }
        displaced: Transition {
            enabled: !rows.rowsTable.moving
            NumberAnimation { property: "y"; duration: Interface.quick; easing.type: Easing.OutQuad }
        }
        move: Transition {
            enabled: !rows.rowsTable.moving
            NumberAnimation { property: "y"; duration: Interface.quick; easing.type: Easing.OutQuad }
        }

        // Below the last row: a double-click makes a new task.
        footer: Item {
            width: ListView.view.width
            height: 120
            objectName: "task-list-space"
            // Below the last line: the row above the click is the last one, so the task goes at the end.
            TapHandler {
                onDoubleTapped: taskList.list.newTaskInSpace(rows.count - 1)
            }
        }
    }

    // The empty page: its title and how to add a task; a double-click adds one.
    Column {
        objectName: "task-list-empty"
        anchors.centerIn: rows
        visible: taskList.list !== null && taskList.list.showsEmptyHint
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
            onDoubleTapped: taskList.list.newTaskInSpace(-1)
        }
    }

    // The drop mark: a line above or below a row, or a frame around a row or header that takes the drop.
    Rectangle {
        id: dropMark
        objectName: "drop-mark"
        readonly property bool framed: taskList.hoverHint === "nest" || taskList.hoverHint === "section"
        readonly property point origin: taskList.hoverLine
            ? taskList.hoverLine.mapToItem(taskList, 0, 0) : Qt.point(0, 0)
        visible: taskList.draggedRowId !== "" && taskList.hoverLine !== null && taskList.hoverHint !== ""
        x: 12
        width: taskList.width - 24
        y: !taskList.hoverLine ? 0 : framed ? origin.y
            : taskList.hoverHint === "before" ? origin.y - 1 : origin.y + taskList.hoverLine.height - 1
        height: !taskList.hoverLine ? 0 : framed ? taskList.hoverLine.height : 2
        radius: framed ? 6 : 1
        color: framed ? "transparent" : palette.highlight
        border.width: framed ? 2 : 0
        border.color: palette.highlight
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
