// A dialog's title as the style draws one, in plain text. A dialog whose title may hold a person's name
// leaves its own title empty and draws this one: the style's title reads its text as markup.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Label {
    id: heading
    // The dialog is named by its title, as the style's own title names it.
    function nameDialog() {
        if (heading.parent)
            AccessibleParts.name(heading.parent, heading.text, heading)
    }
    onTextChanged: heading.nameDialog()
    onParentChanged: heading.nameDialog()

    textFormat: Text.PlainText
    visible: heading.text !== ""
    elide: Label.ElideRight
    font.bold: true
    padding: 6
    background: Rectangle {
        x: 1
        y: 1
        width: parent.width - 2
        height: parent.height - 1
        color: heading.palette.window
        radius: 2
    }
}
