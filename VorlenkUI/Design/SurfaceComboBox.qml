// A combo box on a popover's surface. Its list opens over the window, outside the surface, so the list
// takes the surface's palette. The list holds its rows only while it is open: rows a closed list kept
// were destroyed with the combo box after its list had gone, which, with a screen reader listening,
// ended the program as the popover closed.
import QtQuick
import QtQuick.Controls

ComboBox {
    id: box
    Component.onCompleted: {
        popup.palette = box.palette
        popup.contentItem.model = Qt.binding(() => box.popup.visible ? box.delegateModel : null)
    }
}
