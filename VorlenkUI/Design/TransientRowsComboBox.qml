// A combo box whose list holds its rows only while it is open. Rows a closed list kept were destroyed
// with the combo box after its list had gone, which, with a screen reader listening, ended the program
// as the combo box went (a popover closed, a rule removed, a pane left).
// In a form whose Return takes its default button, passesReturn hands Return and Enter on as
// returnPassed while the list is closed: the combo box would keep them for itself and do nothing. An
// open list still picks its entry with them.
import QtQuick
import QtQuick.Controls

ComboBox {
    id: box
    property bool passesReturn: false
    signal returnPassed()
    Component.onCompleted: popup.contentItem.model = Qt.binding(() => box.popup.visible ? box.delegateModel : null)

    function passReturn(event: KeyEvent) {
        event.accepted = box.passesReturn && !box.popup.visible
        if (event.accepted)
            box.returnPassed()
    }
    Keys.onReturnPressed: (event) => box.passReturn(event)
    Keys.onEnterPressed: (event) => box.passReturn(event)
}
