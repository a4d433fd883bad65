// A combo box on a popover's surface. Its list opens over the window, outside the surface, so the list
// takes the surface's palette.
import QtQuick
import Vorlenk.Design

TransientRowsComboBox {
    id: box
    Component.onCompleted: popup.palette = box.palette
}
