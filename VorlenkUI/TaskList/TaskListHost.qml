// What a task list's lines share with the list they sit in: the window's maker of editors, the sidebar
// and drag session the list works with, and the row drag under way, which a line starts and ends here.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Sidebar
import Vorlenk.TaskEditor

Item {
    id: listHost
    // The window's maker of inline editors; without one the open row edits only its title.
    property TaskEditorHost editorHost: null
    // The editor lines' views, one kept for the next editor the list opens.
    readonly property EditorViewKeeper editorViews: EditorViewKeeper {
        TaskEditorView {
            host: listHost.editorHost
        }
    }
    // The window's Lists sidebar, which takes dragged tasks on its lists, areas and projects: asked with
    // the pointer in window coordinates, and told when a drag begins (with the tasks it carries) and when
    // Escape cancels it.
    property ListsSidebar sidebarTarget: null
    // The window's one drag session, which the sidebar shares: rows lift, gaps open and drops land
    // through it. Without a sidebar the list keeps its drag to itself.
    readonly property DragSession session: sidebarTarget !== null ? sidebarTarget.sidebar.drag : null
    // The tasks travelling with the drag under way, whose rows stand as spacers meanwhile.
    property var dragOrigins: []
    readonly property var liftedIds: session !== null ? session.origins : dragOrigins
    // The row being dragged, while a drag is on, with its title and the pointer in this item.
    property string draggedRowId: ""
    property string dragTitle: ""
    property point dragPoint: Qt.point(0, 0)
    // The mouse area of the row being dragged, which the session's drag-end watch follows.
    property Item dragPointer: null
    // The status group whose rows are washed while its header would take the dragged tasks.
    property string washSection: ""
    // The list as an opening editor's motion reads it and moves its rows.
    property ListRowsTable rowsTable: null
    // A line's drag was let go at this point of this item.
    signal dragFinished(real x, real y)
    // Subtasks dragged out of the open editor's checklist were let go at this point of the window.
    signal subtasksDropped(var taskIds, point scene)
}
