// A list page's task list: one line per section header and row, kept by identity across updates, with
// its empty hint, drops from other applications and undo. Layout and bindings only: every text, state
// and rule comes from the page's task list model.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.TaskEditor
import Vorlenk.TaskList

TaskListHost {
    id: taskList
    required property TaskListViewModel list
    property bool shown: false
    // A place beside the list that takes dragged rows (the Forecast page's day strip).
    property ListDropPlace outsideTarget: null
    rowsTable: rows.rowsTable
    onDragFinished: (x, y) => finishDrag(x, y)
    onSubtasksDropped: (taskIds, scene) => dropTasksAt(taskIds, scene)
    // A drop's rows appear at their new place once the list shows the snapshot that moved them. Heard
    // only while rows are in motion: every other snapshot would call the handler for nothing.
    Connections {
        target: taskList.list
        enabled: taskList.session !== null && taskList.session.hasRowsInMotion
        function onSnapshotShown() {
            if (taskList.session !== null)
                taskList.session.settleLanding()
        }
    }

    // Lines in the list's content, found by the pointer's place in this item.
    function lineAt(x, y) {
        const point = mapToItem(rows.contentItem, x, y)
        const index = rows.indexAt(point.x, point.y)
        return index < 0 ? null : rows.itemAtIndex(index) as TaskListLine
    }
    // The subtask row of an open editor's checklist under a window point, with the point's height over
    // it; null elsewhere.
    function findSubtask(item, scene) {
        if (!item.visible)
            return null
        if (item.objectName === "subtask-row" && item.subtaskId !== undefined) {
            const p = item.mapFromItem(null, scene.x, scene.y)
            if (p.x >= 0 && p.y >= 0 && p.x < item.width && p.y < item.height)
                return { item: item, id: item.subtaskId, y: p.y, height: item.height }
            return null
        }
        for (let i = 0; i < item.children.length; ++i) {
            const found = findSubtask(item.children[i], scene)
            if (found !== null)
                return found
        }
        return null
    }
    // The pointer at a point of this item as the list's model reads it to say where a drag lands: in
    // the window, with where the sidebar and the place beside the list lie, the line under it and the
    // open editor's subtask row under it (each with its item, for the marks).
    function dragPointAt(x, y) {
        const scene = mapToItem(null, x, y)
        const line = lineAt(x, y)
        const none = Qt.rect(0, 0, 0, 0)
        return {
            scene: scene,
            window: Qt.size(Window.width, Window.height),
            sidebar: sidebarTarget !== null ? sidebarTarget.sceneArea() : none,
            dropPlace: outsideTarget !== null ? outsideTarget.sceneArea() : none,
            scrolled: rows.contentY,
            line: line === null ? null : {
                item: line, rowId: line.rowId, editor: line.kind === "editor", y: mapToItem(line, x, y).y,
                height: line.height, topGap: line.topGap, contentHeight: line.contentHeight
            },
            subtask: line !== null && line.kind === "editor" ? findSubtask(line, scene) : null
        }
    }
    property var hoverSubtask: null
    // Tasks dragged out of the open editor's checklist let go at a window point: on the sidebar, or on
    // a line of this list. True when something took them.
    function dropTasksAt(taskIds, scene) {
        const local = mapFromItem(null, scene.x, scene.y)
        const point = dragPointAt(local.x, local.y)
        if (list.drag.tasksDragTarget(point).place === "sidebar") {
            sidebarTarget.begin(taskIds)
            return sidebarTarget.drop(scene)
        }
        return list.drag.letGoTasks(taskIds, point)
    }
    function finishDrag(x, y) {
        const point = dragPointAt(x, y)
        hoverSubtask = null
        const landed = list.drag.letGoDrag(session, draggedRowId, point).place
        if (landed === "sidebar")
            sidebarTarget.drop(point.scene)
        else if (landed === "dropPlace")
            outsideTarget.drop(point.scene, list, draggedRowId)
        draggedRowId = ""
        hoverLine = null
        hoverHint = ""
    }
    // Where the dragged row would land: the line under the pointer and the model's hint for it.
    property TaskListLine hoverLine: null
    property string hoverHint: ""
    onHoverLineChanged: washSection = hoverLine !== null && draggedRowId !== ""
                                      ? list.drag.washedSection(draggedRowId, hoverLine.rowId) : ""
    // Escape while a row is dragged: the drag ends where it started and nothing changes.
    function cancelDrag() {
        draggedRowId = ""
        hoverSubtask = null
        hoverLine = null
        hoverHint = ""
    }
    Shortcut {
        enabled: taskList.draggedRowId !== ""
        sequence: "Escape"
        onActivated: taskList.cancelDrag()
    }
    onDraggedRowIdChanged: {
        if (draggedRowId === "") {
            dragOrigins = []
            if (outsideTarget !== null)
                outsideTarget.leave()
            if (sidebarTarget !== null)
                sidebarTarget.cancel()
            return
        }
        const ids = list.drag.dragTaskIds(draggedRowId)
        if (session !== null)
            list.drag.beginDrag(session, draggedRowId, dragPointer)
        else
            dragOrigins = ids
        dragCard = list.drag.dragCard(draggedRowId, dragTitle)
        if (sidebarTarget !== null)
            sidebarTarget.begin(ids)
    }
    onDragPointChanged: trackDragPoint()
    // Held near the list's top or bottom edge, a dragged row scrolls the list frame by frame, and the
    // rows that pass under the pointer open their gaps as if the pointer had moved over them.
    Timer {
        id: dragScroll
        interval: taskList.list !== null ? taskList.list.drag.dragScrollFrameMs() : 16
        repeat: true
        running: taskList.draggedRowId !== "" && taskList.list !== null
        onTriggered: {
            const pointer = taskList.mapToItem(rows, taskList.dragPoint.x, taskList.dragPoint.y)
            const step = taskList.list.drag.dragScrollStep(pointer.y, rows.height, rows.contentY, rows.originY,
                                                      rows.contentHeight)
            if (step === 0)
                return
            rows.contentY += step
            // The dragged row's line holds the pointer: the list keeps it made however far it scrolls.
            const reach = Math.ceil(Math.abs(rows.contentY - startY) + rows.height)
            if (reach > rows.cacheBuffer)
                rows.cacheBuffer = reach
            taskList.trackDragPoint()
        }
        property real startY: 0
        onRunningChanged: {
            if (running)
                startY = rows.contentY
            else if (rows.cacheBuffer > 320)
                rows.cacheBuffer = 320
        }
    }
    function trackDragPoint() {
        if (draggedRowId === "")
            return
        const point = dragPointAt(dragPoint.x, dragPoint.y)
        const target = list.drag.dragTarget(session, point)
        // Out of the window the drag becomes the desktop's, for other programs to take as text.
        if (target.place === "desktop") {
            const rowId = draggedRowId
            cancelDrag()
            list.drag.dragOut(rowId)
            return
        }
        // The places the pointer left hear it first, the one it is over after the list's session did.
        if (sidebarTarget !== null && target.place !== "sidebar")
            sidebarTarget.leave()
        if (outsideTarget !== null && target.place !== "sidebar" && target.place !== "dropPlace")
            outsideTarget.leave()
        const hint = list.drag.followDrag(session, draggedRowId, point)
        if (target.place === "sidebar")
            sidebarTarget.hover(point.scene)
        else if (target.place === "dropPlace")
            outsideTarget.hover(point.scene, list, draggedRowId)
        hoverSubtask = target.place === "subtask" ? { item: point.subtask.item, zone: target.zone } : null
        const overLine = target.place === "line" || target.place === "session"
        hoverLine = overLine ? point.line.item : null
        hoverHint = overLine ? hint : ""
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
        // A page opened to reveal a task opens at that task instead.
        if (revealShown())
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
    // The task the window reveals comes into sight once the list shows its line.
    function revealShown() {
        const line = taskList.list !== null && rows.height > 0 ? taskList.list.revealedLine() : -1
        if (line < 0)
            return false
        restoring = false
        // In the middle of the list, and once more after the lines around it have their heights.
        rows.positionViewAtIndex(line, ListView.Center)
        // qmllint disable
        Qt.callLater(() => {
            const settled = taskList.list !== null ? taskList.list.revealedLine() : -1
            if (settled >= 0)
                rows.positionViewAtIndex(settled, ListView.Center)
        })
        // qmllint enable
        return true
    }
    onShownChanged: {
        if (!shown)
            rememberTop()
        else
            revealShown()
    }
    Component.onDestruction: rememberTop()
    Component.onCompleted: {
        restoring = true
        // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
        // qmllint disable
        Qt.callLater(tryRestore)
        // qmllint enable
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
        // The first frame makes only the rows on screen; the rows just past its edges follow after it.
        cacheBuffer: 0
        CacheBufferFill {
            view: rows
            shown: taskList.shown
        }
        boundsBehavior: Flickable.StopAtBounds
        interactive: taskList.draggedRowId === ""
        // The list as an opening editor's motion reads it and moves its rows.
        property ListRowsTable rowsTable: ListRowsTable { view: rows }
        // qmllint disable
        onCountChanged: Qt.callLater(taskList.tryRestore)
        onHeightChanged: Qt.callLater(taskList.tryRestore)
        // qmllint enable
        onContentYChanged: if (!taskList.restoring) scrollRest.restart()
        activeFocusOnTab: true
        // The arrows and the page keys move the selection through the window's keys, not the list's own
        // current item, which nothing shows.
        keyNavigationEnabled: false
        // Nor has the list a current line: a list view hands its current line the keyboard as rows come
        // and go, which took it from a new task's title for the line the selection had just left.
        currentIndex: -1
        Accessible.role: Accessible.List
        Accessible.name: taskList.list ? taskList.list.accessibleName : ""
        // The list is the window's content column: it tells the window when it holds the keyboard, and
        // takes it when the window moves the keyboard here or an editor closing gives it back.
        onActiveFocusChanged: if (taskList.list) taskList.list.keyboardFocused = activeFocus
        Connections {
            target: taskList.list
            function onKeyboardFocusedChanged() {
                if (!taskList.list.keyboardFocused || rows.activeFocus || !taskList.visible)
                    return
                // A menu opened over a closing editor keeps the keyboard until it closes.
                if (PopupFocus.holdsKeyboard(rows))
                    taskList.list.keyboardFocused = false
                else
                    rows.forceActiveFocus()
            }
            // A row the keys select comes into sight. Done here, when the model says so, and never by a
            // delegate as it is made: delegates are made while the list lays itself out, and moving the
            // list from there lets go of rows that layout still holds.
            function onSelectionMoved(row) {
                if (taskList.list.revealsLine(row))
                    taskList.revealShown()
                else if (rows.activeFocus)
                    rows.positionViewAtIndex(row, ListView.Contain)
            }
            // An editor opening on a line out of sight: its line comes into sight, and the opening
            // motion keeps the editor there as it unfolds, as it does for a line already on screen.
            function onEditorOpened(row) {
                if (row === rows.count - 1)
                    // The list's foot comes with it, so that the add button floats clear of the editor.
                    rows.positionViewAtEnd()
                else
                    rows.positionViewAtIndex(row, ListView.Contain)
            }
        }
        Component.onCompleted: if (taskList.list) taskList.list.viewShown()
        ScrollBar.vertical: ListScrollBar {}

        // The header, the lines and the footer are components of the list, and the details band a
        // Loader's: a Loader of Qt 6.4 cannot make a bound component, and the linter of Qt 6.4 sees the
        // ids around a component only in bound ones.
        // qmllint disable unqualified
        // A project page's details band sits above its rows and scrolls with them.
        header: Item {
            width: ListView.view.width
            implicitHeight: detailsLoader.item ? (detailsLoader.item as Item).implicitHeight + 8 : 0
            height: implicitHeight
            // Its view is read the first time a project page shows, not with every list's view.
            Loader {
                id: detailsLoader
                readonly property QtObject details: taskList.list !== null ? taskList.list.projectDetails : null
                x: 12
                width: parent.width - 24
                function follow() {
                    if (details === null)
                        source = ""
                    else if (item === null)
                        setSource(ViewAddresses.address("projectDetailsView"), { details: details })
                }
                onDetailsChanged: follow()
                Component.onCompleted: follow()
                Binding {
                    target: detailsLoader.item
                    when: detailsLoader.item !== null && detailsLoader.details !== null
                    restoreMode: Binding.RestoreNone
                    property: "details"
                    value: detailsLoader.details
                }
            }
        }

        delegate: TaskListLine {
            width: ListView.view.width
            list: taskList.list
            host: taskList
        }
        // qmllint enable unqualified

        // Rows move into place instead of jumping; lines that come and go fade. While an editor's motion
        // carries the rows, it alone moves them; while an editor is open, the rows below follow its card
        // at once. The list keeps a line where a running transition of its own sent it, so a line it
        // eases while the card grows (a subtask added in the editor) would stay over the line above.
        // The transitions stay enabled and take no time instead: the list picks a line's transition when
        // its rows change and runs it at its next layout, and one disabled in between (an editor opened
        // with the row it adds) leaves the list a transition it cannot run.
        readonly property bool editorOpen: taskList.list !== null && taskList.list.editorOpen
        readonly property bool eases: !rowsTable.moving && !editorOpen
        add: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: rows.editorOpen ? 0 : Interface.quick }
        }
        displaced: Transition {
            NumberAnimation {
                property: "y"; duration: rows.eases ? Interface.quick : 0; easing.type: Easing.OutQuad
            }
        }
        move: Transition {
            NumberAnimation {
                property: "y"; duration: rows.eases ? Interface.quick : 0; easing.type: Easing.OutQuad
            }
        }

        // Below the last row: a double-click makes a new task.
        footer: Item {
            width: ListView.view.width
            height: 120
            objectName: "task-list-space"
            // Below the last line: the row above the click is the last one, so the task goes at the end.
            // qmllint disable unqualified
            TapHandler {
                onDoubleTapped: taskList.list.gestures.newTaskInSpace(rows.count - 1)
            }
            // qmllint enable unqualified
        }
    }

    // The keyboard's ring around the list while it holds the keyboard and no row of it is selected; a
    // selected row's strong wash shows the focus otherwise.
    Rectangle {
        objectName: "task-list-focus-ring"
        anchors.fill: rows
        anchors.margins: 2
        visible: taskList.list !== null && taskList.list.showsFocusRing && rows.activeFocus
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: palette.highlight
        Accessible.ignored: true
    }

    // The empty page: its icon, its title and how to add a task; a double-click adds one. It takes the
    // keyboard (Tab reaches it, and it shows its ring), and Ctrl+V pastes tasks onto the empty page.
    FocusScope {
        id: emptyHint
        objectName: "task-list-empty"
        anchors.centerIn: rows
        width: emptyColumn.implicitWidth + 24
        height: emptyColumn.implicitHeight + 16
        // It fades in and out; gone, it is out of the way of the keyboard and the pointer.
        opacity: taskList.list !== null && taskList.list.showsEmptyHint ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation {
                duration: Interface.emptyHintFade
                easing.type: Easing.InOutQuad
            }
        }
        activeFocusOnTab: true
        // It draws its own ring, whatever brought the keyboard.
        FocusRing.enabled: false
        Accessible.role: Accessible.StaticText
        Accessible.name: taskList.list ? taskList.list.title + ". " + taskList.list.emptyHint : ""
        Keys.onPressed: (event) => {
            if (event.matches(StandardKey.Paste)) {
                taskList.list.gestures.pasteClipboard()
                event.accepted = true
            }
        }

        Rectangle {
            objectName: "task-list-empty-focus"
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: palette.highlight
            visible: emptyHint.activeFocus
        }
        Column {
            id: emptyColumn
            anchors.centerIn: parent
            spacing: 6
            PaintedIcon {
                objectName: "task-list-empty-icon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                glyph: taskList.list ? taskList.list.emptyGlyph : ""
                ink: palette.windowText
                opacity: 0.55
            }
            Label {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: taskList.list ? taskList.list.title : ""
                font.pixelSize: 17
                font.bold: true
                opacity: 0.55
            }
            Label {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: taskList.list ? taskList.list.emptyHint : ""
                opacity: 0.55
            }
        }
        TapHandler {
            onTapped: emptyHint.forceActiveFocus()
            onDoubleTapped: taskList.list.gestures.newTaskInSpace(-1)
        }
    }

    // The drop mark: a line above or below a row, or a frame around a row or header that takes the drop.
    Rectangle {
        id: dropMark
        objectName: "drop-mark"
        readonly property bool framed: taskList.hoverHint === "nest" || taskList.hoverHint === "section"
        readonly property point origin: taskList.hoverLine
            ? taskList.hoverLine.mapToItem(taskList, 0, 0) : Qt.point(0, 0)
        visible: taskList.hoverLine !== null && taskList.hoverHint !== ""
                 && ((taskList.draggedRowId !== "" && (framed || taskList.session === null))
                     || taskList.projectOver)
        x: 12
        width: taskList.width - 24
        y: !taskList.hoverLine ? 0 : framed ? origin.y + taskList.hoverLine.topGap - 1.5
            : taskList.hoverHint === "before" ? origin.y - 1 : origin.y + taskList.hoverLine.height - 1
        height: !taskList.hoverLine ? 0 : framed ? taskList.hoverLine.contentHeight + 3 : 2
        radius: framed ? 6 : 1
        color: framed ? "transparent" : palette.highlight
        border.width: framed ? 2 : 0
        border.color: palette.highlight
    }

    // The line between two subtasks of the open editor where a dragged row would land.
    Rectangle {
        objectName: "subtask-drop-mark"
        readonly property point origin: taskList.hoverSubtask !== null
            ? taskList.hoverSubtask.item.mapToItem(taskList, 0, 0) : Qt.point(0, 0)
        visible: taskList.draggedRowId !== "" && taskList.hoverSubtask !== null
        x: origin.x
        width: taskList.hoverSubtask !== null ? taskList.hoverSubtask.item.width : 0
        height: 2
        radius: 1
        y: taskList.hoverSubtask === null ? 0
           : taskList.hoverSubtask.zone === "before" ? origin.y - 2 : origin.y + taskList.hoverSubtask.item.height
        color: palette.highlight
    }

    // What the pointer carries while a row is dragged: a card with an empty check circle, the first
    // dragged task's title and, when more travel with it, a badge counting them. Its left edge sits 18
    // points left of the pointer (6 of them its shadow's margin) and it is centred on the pointer.
    property var dragCard: ({ title: "", badge: "" })
    // Made the first time a row is dragged and kept from then on: most lists are never dragged from, and
    // every page built ahead would otherwise hold a card of its own. It follows the pointer over the whole
    // window, the sidebar included, so it is drawn in the window's overlay above every other part.
    KeptLoader {
        id: cardLayer
        parent: Overlay.overlay
        // Above the popups, under the focus ring.
        z: 100000
        wanted: taskList.draggedRowId !== ""
        visible: taskList.draggedRowId !== ""
        // The pointer in the overlay's frame, which is the window's.
        readonly property point pointer: taskList.mapToItem(null, taskList.dragPoint.x, taskList.dragPoint.y)
        // qmllint disable unqualified
        sourceComponent: Item {
            id: card
            objectName: "drag-card"
            readonly property bool dark: palette.window.hslLightness < 0.5
            visible: taskList.draggedRowId !== ""
            x: cardLayer.pointer.x - 12
            y: cardLayer.pointer.y - height / 2
            width: cardRow.implicitWidth + 20
            height: 30
            Accessible.ignored: true
            // Its soft shadow, in a margin of 6 points around the card.
            SoftShadow {
                x: -inset
                y: -inset
                width: parent.width + 2 * inset
                height: parent.height + 2 * inset
                inset: 6
                cornerRadius: 8
                blurRadius: 4
                offsetY: 1
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: card.dark ? Qt.rgba(0.17, 0.17, 0.17, 1) : "white"
                border.width: 1
                border.color: card.dark ? Qt.rgba(1, 1, 1, 0.14) : Qt.rgba(0, 0, 0, 0.14)
            }
            Row {
                id: cardRow
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 7
                    color: "transparent"
                    border.width: 1.5
                    border.color: card.dark ? Qt.rgba(1, 1, 1, 0.45) : Qt.rgba(0, 0, 0, 0.45)
                }
                Label {
                    objectName: "drag-card-title"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: taskList.dragCard.title
                    color: card.dark ? "white" : "black"
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, 320)
                }
                Rectangle {
                    objectName: "drag-card-badge"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: taskList.dragCard.badge !== ""
                    width: badgeLabel.implicitWidth + 12
                    height: badgeLabel.implicitHeight + 2
                    radius: height / 2
                    color: palette.highlight
                    // Made the first time a drag carries several rows: hidden, the count would still load a
                    // face nothing else on a list's first frame draws.
                    KeptLoader {
                        id: badgeLabel
                        wanted: parent.visible
                        anchors.centerIn: parent
                        sourceComponent: Label {
                            objectName: "drag-card-count"
                            textFormat: Text.PlainText
                            text: taskList.dragCard.badge
                            font.pixelSize: Chrome.detail.pixelSize
                            font.weight: Font.DemiBold
                            color: "white"
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    // The drop diagnostics' line at the list's foot, made only for a run that shows them: a hidden line
    // still loads its monospace face, a face nothing else on a list's first frame draws.
    Loader {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        active: taskList.list !== null && taskList.list.drag.showsDropDiagnostics
        // qmllint disable unqualified
        sourceComponent: Label {
            objectName: "drop-result"
            textFormat: Text.PlainText
            padding: 4
            text: taskList.list !== null ? taskList.list.drag.dropResult : ""
            font.family: "monospace"
            font.pixelSize: Chrome.detail.pixelSize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // qmllint enable unqualified
    }

    // A project dragged from the Lists sidebar becomes a task where it is let go: beside a row, atop a
    // section, or at the page's default place over the list's space.
    property bool projectOver: false
    DropArea {
        objectName: "task-list-project-drop"
        anchors.fill: parent
        keys: ["projects"]
        enabled: taskList.session !== null && taskList.list !== null
        function follow(drag) {
            const line = taskList.lineAt(drag.x, drag.y)
            taskList.hoverLine = line
            taskList.hoverHint = line === null ? "" : taskList.list.drag.trackProjectDrag(
                taskList.session, line.rowId, mapToItem(line, drag.x, drag.y).y - line.topGap, line.contentHeight)
        }
        onEntered: (drag) => {
            drag.accepted = taskList.session.draggingProjects
            taskList.projectOver = drag.accepted
            if (drag.accepted)
                follow(drag)
        }
        onPositionChanged: (drag) => follow(drag)
        onExited: {
            taskList.projectOver = false
            taskList.hoverLine = null
            taskList.hoverHint = ""
        }
        onDropped: (drop) => {
            const line = taskList.lineAt(drop.x, drop.y)
            const done = taskList.list.drag.dropDraggedProjects(
                taskList.session, line === null ? "" : line.rowId,
                line === null ? 0 : mapToItem(line, drop.x, drop.y).y - line.topGap,
                line === null ? 0 : line.contentHeight)
            taskList.projectOver = false
            taskList.hoverLine = null
            taskList.hoverHint = ""
            if (done)
                drop.accept(Qt.MoveAction)
            else
                drop.accepted = false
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
            if (taskList.list.drag.dropFromOutside(drop.hasText ? drop.text : "", drop.hasUrls ? drop.urls : [], copy))
                drop.accept(Qt.CopyAction)
            else
                drop.accepted = false
        }
    }
}
