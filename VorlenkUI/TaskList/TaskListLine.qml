// One line of a task list: a section header or a row, drawn by the view of its kind over the row's
// group shading and selection tint. The line's frame takes the pointer: clicks select, a secondary
// click asks for the row's menu, and a press that moves drags the row. Layout and bindings only.
import QtQuick
import Vorlenk.Design
import Vorlenk.Sidebar
import Vorlenk.TaskEditor
import Vorlenk.TaskList

TaskListLineItem {
    id: line
    required property string rowId
    required property string kind
    required property taskListEntry entry
    required property TaskListViewModel list
    // The list the line sits in, which carries the drag under way.
    required property TaskListHost host

    readonly property bool isRow: kind !== "section"
    objectName: "line-" + rowId
    readonly property real contentHeight: content.item ? (content.item as Item).implicitHeight : 0
    // The window's drag session opens a gap above or below the row where dragged rows would land: room
    // as high as the row itself, holding a faint box (or an accent line while the row is unmeasured).
    readonly property DragSession session: host.session
    readonly property string gapEdge: session !== null && line.isRow
                                      ? (session.gapVersion, list.gapEdge(session, rowId)) : ""
    readonly property real gapHeight: gapEdge !== "" ? contentHeight : 0
    // The room above the content, which pointer positions over the row leave out.
    readonly property real topGap: gapEdge === "top" ? gapHeight : 0
    implicitHeight: contentHeight + gapHeight
    height: implicitHeight
    // Where an opening or closing editor above draws this row meanwhile.
    readonly property ListRowsTable rowsTable: host.rowsTable
    readonly property real motionOffset: rowsTable && rowsTable.frame >= 0 ? rowsTable.offsetOf(line.rowId) : 0
    // A row that changes place while dragged rows move slides from where it stood instead of jumping.
    property real shiftY: 0
    transform: Translate { y: line.motionOffset + line.shiftY }
    property real lastY: NaN
    onYChanged: {
        const dy = y - lastY
        lastY = y
        if (isNaN(dy) || line.session === null || (rowsTable && rowsTable.moving))
            return
        if (!list.easesRowShift(dy, height, line.session.hasRowsInMotion))
            return
        shiftEase.stop()
        shiftY = shiftY - dy
        shiftEase.from = shiftY
        shiftEase.start()
    }
    NumberAnimation {
        id: shiftEase
        target: line
        property: "shiftY"
        to: 0
        duration: 220
        easing.type: Easing.OutQuad
    }
    // The row's height before its editor opened: the editor unfolds from it.
    property real collapsedRowHeight: 0
    onContentHeightChanged: if (kind !== "editor" && contentHeight > 0) collapsedRowHeight = contentHeight

    Accessible.role: isRow ? Accessible.ListItem : Accessible.Heading
    Accessible.name: entry.accessibleName
    Accessible.selected: entry.selected

    // The row's slice of its project group's band, made only on rows in such a group, then the selection
    // tint over it. This and the parts only a drag shows are made by slots at the line's origin, so lines
    // without them bind nothing for them. A slice that goes on into the next row keeps that edge square:
    // its rounded shape reaches past the clip there. The linter of Qt 6.4 sees the ids around a component
    // only in bound ones, and takes Qt.callLater for a value, not a method.
    // qmllint disable
    PartSlot {
        active: line.entry.shaded
        Item {
            id: shade
            objectName: "group-shade"
            clip: true
            x: line.entry.shadeSideInset
            y: line.entry.shadeTop
            width: line.width - 2 * line.entry.shadeSideInset
            height: line.height - line.entry.shadeTop
            readonly property real radius: Math.max(line.entry.shadeTopRadius, line.entry.shadeBottomRadius, 8)
            Rectangle {
                readonly property real above: line.entry.shadeTopRadius === 0 ? shade.radius : 0
                readonly property real below: line.entry.shadeBottomRadius === 0 ? shade.radius : 0
                y: -above
                width: parent.width
                height: parent.height + above + below
                radius: shade.radius
                color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.06)
            }
        }
    }
    // qmllint enable
    // The wash of a status group whose header would take the dragged tasks.
    readonly property bool washed: line.isRow && line.host.washSection !== ""
                                   && line.entry.sectionId === line.host.washSection
    // qmllint disable
    PartSlot {
        id: wash
        active: false
        Rectangle {
            objectName: "group-drop-wash"
            x: 2
            y: -1
            width: line.width - 4
            height: line.height + 2
            radius: 5
            visible: line.washed
            color: Qt.rgba(palette.highlight.r, palette.highlight.g, palette.highlight.b, 0.1)
        }
    }
    // qmllint enable
    onWashedChanged: if (washed) wash.active = true
    // The selection tint, made only on selected lines: the fill reads the window's state and the line's
    // palette, and each line would make both.
    // qmllint disable
    PartSlot {
        active: line.entry.selected
        Rectangle {
            x: 8
            y: line.topGap
            width: line.width - 16
            height: line.contentHeight
            radius: 5
            color: line.list.selectionFill(true, Window.active, palette.highlight, palette.windowText)
        }
    }
    // qmllint enable

    // While its task travels with a drag the row stays as a spacer: its content goes, a faint box keeps
    // its place.
    readonly property bool lifted: line.isRow && line.host.liftedIds.length > 0
                                   && line.host.liftedIds.indexOf(line.entry.taskId) >= 0
    // qmllint disable
    PartSlot {
        id: spacer
        active: false
        Rectangle {
            objectName: "drag-origin-spacer"
            x: content.x - 6
            width: content.width + 12
            y: line.topGap - 1.5
            height: line.contentHeight + 3
            radius: 8
            opacity: line.lifted ? 1 : 0
            visible: opacity > 0
            color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
            border.width: 1
            border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.09)
            Behavior on opacity { NumberAnimation { duration: Interface.lift; easing.type: Easing.OutQuad } }
        }
    }
    // qmllint enable
    onLiftedChanged: if (lifted) spacer.active = true

    // The drop gap's box: it fills the room and fades in; a gap that stands for nesting stays empty.
    // qmllint disable
    PartSlot {
        id: gap
        active: false
        Rectangle {
            objectName: "drop-gap-line"
            readonly property bool line2pt: line.gapEdge !== "" && line.contentHeight <= 0
            readonly property real indent: line.session !== null && line.session.gapIndents ? line.list.gapIndentWidth() : 0
            visible: line.gapEdge !== ""
            x: content.x + indent - (line2pt ? 4 : 6)
            width: content.x + content.width + (line2pt ? 4 : 6) - x
            y: line2pt ? (line.gapEdge === "top" ? 0 : line.height - 2)
                       : (line.gapEdge === "top" ? 0 : line.contentHeight) - 1.5
            height: line2pt ? 2 : line.gapHeight + 3
            radius: line2pt ? 1 : 8
            opacity: line2pt || shownBox ? 1 : 0
            property bool shownBox: false
            readonly property bool wantsBox: visible && line.session !== null && line.session.gapShowsSpacer
            onWantsBoxChanged: Qt.callLater(() => { shownBox = wantsBox })
            Component.onCompleted: if (wantsBox) Qt.callLater(() => { shownBox = wantsBox })
            Behavior on opacity { NumberAnimation { duration: Interface.lift; easing.type: Easing.OutQuad } }
            color: line2pt ? palette.highlight
                           : Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.06)
            border.width: line2pt ? 0 : 1
            border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.09)
            Accessible.ignored: true
        }
    }
    // qmllint enable
    onGapEdgeChanged: if (gapEdge !== "") gap.active = true

    // A row that has just landed from a drop and appears at its new place fades in there.
    readonly property bool landed: line.session !== null && line.isRow && line.session.recentlyDropped.length > 0
                                   && line.session.isRecentlyDropped(line.entry.taskId)
    property bool landedShown: true
    // qmllint disable
    Component.onCompleted: {
        showContent()
        if (landed) { landedShown = false; Qt.callLater(() => { landedShown = true }) }
        // The parts only a drag shows are made the first time the drag needs them on this line and
        // then kept for the motions that end them: most lines never show them.
        wash.active = washed
        spacer.active = lifted
        gap.active = gapEdge !== ""
    }
    // qmllint enable

    Loader {
        id: content
        y: line.topGap
        opacity: line.lifted || !line.landedShown ? 0 : line.entry.opacity
        Behavior on opacity {
            enabled: line.host.draggedRowId !== "" || line.lifted || line.landed
            NumberAnimation { duration: Interface.standard; easing.type: Easing.OutQuad }
        }
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: line.entry.leadingInset + line.entry.indent
        anchors.rightMargin: 16
    }
    // The file of the line's view where it is not a task's row.
    readonly property string viewFile: {
        switch (line.kind) {
        case "section": return "SectionLineContent.qml"
        case "header":
        case "headerEditor": return "HeaderLineContent.qml"
        case "project": return "ProjectLineContent.qml"
        case "ghost": return "GhostLineContent.qml"
        case "event": return "EventLineContent.qml"
        case "editor": return line.host.editorHost ? "EditorLineContent.qml" : ""
        default: return ""
        }
    }
    // The view shown, by its file ("" for the task's row): a view is made once for each change of kind,
    // since the line's start and the change of kind may both ask for it. The loader keeps the last file
    // it was given as its source and would not make it again after a row in between: it is cleared first.
    property string shownFile: "none"
    function showContent() {
        if (shownFile === viewFile)
            return
        shownFile = viewFile
        content.source = ""
        if (viewFile === "")
            content.sourceComponent = taskView
        else
            content.setSource(Qt.resolvedUrl(viewFile), { line: line })
    }
    onViewFileChanged: showContent()

    // A task's row, which most lines show; the line's other kinds have views of their own files, made
    // only on lines of that kind and handed the line (an inline component costs every line that holds
    // it as much as a small item). The linter of Qt 6.4 sees the ids around a component only in bound
    // ones.
    // qmllint disable unqualified
    Component {
        id: taskView
        TaskRow {
            entry: line.entry
            list: line.list
            editing: line.kind === "editor"
            dragging: line.host.draggedRowId !== ""
                      || (line.session !== null && (line.session.draggingTasks || line.session.draggingProjects))
        }
    }
    // qmllint enable unqualified
}
