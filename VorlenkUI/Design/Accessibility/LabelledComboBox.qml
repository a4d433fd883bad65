// A combo box read as one control: its name and the chosen text as its value. The text field its style
// draws the choice in is left out of the accessible tree, where it stood as a nameless text beside it.
// Its list holds its rows only while open, as every combo box of the program's.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Design

TransientRowsComboBox {
    id: box
    onContentItemChanged: AccessibleParts.hide(box.contentItem, box)
    Component.onCompleted: AccessibleParts.hide(box.contentItem, box)
    // A choice may be named outside the program (an outside list's name): drawn as plain text.
    delegate: PlainMenuItem {
        required property var model
        required property int index
        width: ListView.view.width
        text: box.textRole ? (Array.isArray(box.model) ? model.modelData[box.textRole] : model[box.textRole])
                           : model.modelData
        font.weight: box.currentIndex === index ? Font.DemiBold : Font.Normal
        highlighted: box.highlightedIndex === index
        hoverEnabled: box.hoverEnabled
    }
}
