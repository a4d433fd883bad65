// A place beside a task list that takes the list's dragged rows (the Forecast page's day strip), asked
// with the pointer in window coordinates, the list's model and the dragged row. A place says where in
// the window it takes them (the list's model finds whether the pointer is there), follows the pointer,
// takes the rows or not, and hears that the drag is gone; this one takes nothing, and each place answers
// for itself.
import QtQuick
import Vorlenk.TaskList

FocusScope {
    function sceneArea(): rect { return Qt.rect(0, 0, 0, 0) }
    function hover(scenePoint: point, list: TaskListViewModel, rowId: string) {}
    function drop(scenePoint: point, list: TaskListViewModel, rowId: string): bool { return false }
    function leave() {}
}
