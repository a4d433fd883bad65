// A combo box whose list holds its rows only while it is open. Rows a closed list kept were destroyed
// with the combo box after its list had gone, which, with a screen reader listening, ended the program
// as the combo box went (a popover closed, a rule removed, a pane left).
import QtQuick
import QtQuick.Controls

ComboBox {
    id: box
    Component.onCompleted: popup.contentItem.model = Qt.binding(() => box.popup.visible ? box.delegateModel : null)
}
