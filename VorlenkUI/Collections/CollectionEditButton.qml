// The Edit Collection… button of the note over a collection without rules.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Collections

Button {
    id: edit
    required property CollectionsContentView content
    objectName: "collection-content-edit"
    text: edit.content.editTitle
    Accessible.name: text
    onClicked: edit.content.editShown()
}
