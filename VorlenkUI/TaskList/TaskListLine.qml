// One line of a task list: a section header or a row, drawn by the view of its kind over the row's
// group shading and selection tint. The line's frame takes the pointer: clicks select, a secondary
// click asks for the row's menu, and a press that moves drags the row. Layout and bindings only.
import QtQuick
import Vorlenk.Design
import Vorlenk.Sidebar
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
                                      ? (session.gapVersion, list.drag.gapEdge(session, rowId)) : ""
    readonly property real gapHeight: gapEdge !== "" ? contentHeight : 0
    // The room above the content, which pointer positions over the row leave out.
    readonly property real topGap: gapEdge === "top" ? gapHeight : 0
    implicitHeight: contentHeight + gapHeight
    height: implicitHeight
    // The row's height before its editor opened: the editor unfolds from it.
    property real collapsedRowHeight: 0
    onContentHeightChanged: if (kind !== "editor" && contentHeight > 0) collapsedRowHeight = contentHeight

    Accessible.role: isRow ? Accessible.ListItem : Accessible.Heading
    Accessible.name: line.entryName
    // That the row is a subtask, or where a drop over it would go while a drag targets it.
    Accessible.description: line.isRow
                            ? (session !== null ? session.gapVersion : 0, list.drag.accessibleValue(session, rowId))
                            : ""
    Accessible.selected: line.entrySelected
    // The row the keyboard acts on holds the list's keyboard, so that it is the focused object a screen
    // reader reads; the keys still reach the window's handlers, which the row leaves them to. Its selected
    // wash shows the focus, not the ring.
    focus: list.keyRowId === rowId
    FocusRing.enabled: false

    // A subtask row fades and rises as its parent folds or unfolds.
    readonly property real foldProgress: line.entryFoldParent !== ""
                                         ? list.subtaskFoldProgress(line.entryFoldParent, list.foldFrame) : 1

    // The row's slice of its project group's band, the selection tint over it and the parts only a drag
    // shows are the line frame's decorations, made only on lines that show them.
    // The wash of a status group whose header would take the dragged tasks.
    readonly property bool washed: line.isRow && line.host.washSection !== ""
                                   && line.entrySectionId === line.host.washSection
    onWashedChanged: if (washed) keepWash()
    // While its task travels with a drag the row stays as a spacer: its content goes, a faint box keeps
    // its place.
    readonly property bool lifted: line.isRow && line.host.liftedIds.length > 0
                                   && line.host.liftedIds.indexOf(line.entry.taskId) >= 0
    onLiftedChanged: if (lifted) keepSpacer()

    // The drop gap's box, made the first time the line opens a gap.
    onGapEdgeChanged: if (gapEdge !== "") keepGap()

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
        if (washed)
            keepWash()
        if (lifted)
            keepSpacer()
        if (gapEdge !== "")
            keepGap()
    }
    // qmllint enable

    Loader {
        id: content
        objectName: "task-list-line-content"
        y: line.topGap + line.list.foldOffset(line.foldProgress)
        opacity: line.lifted || !line.landedShown ? 0 : line.entryOpacity * line.list.foldOpacity(line.foldProgress)
        Behavior on opacity {
            enabled: line.host.draggedRowId !== "" || line.lifted || line.landed
            NumberAnimation { duration: Interface.standard; easing.type: Easing.OutQuad }
        }
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: line.entryInset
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
