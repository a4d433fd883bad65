// A combo box read as one control: its name and the chosen text as its value. The text field its style
// draws the choice in is left out of the accessible tree, where it stood as a nameless text beside it.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

ComboBox {
    id: box
    onContentItemChanged: AccessibleParts.hide(box.contentItem, box)
    Component.onCompleted: AccessibleParts.hide(box.contentItem, box)
}
