// A one-line notice under the attachment strip: a warning symbol, the text as given, and Dismiss.
import QtQuick
import Vorlenk.Design

Row {
    id: banner
    property string text: ""
    property string dismissLabel: ""
    property color warningInk: "orange"

    signal dismissed()

    spacing: 4
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: "exclamationmark.triangle"
        size: 10
        color: banner.warningInk
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: banner.text
        textFormat: Text.PlainText
        font: Chrome.footnote
        color: Chrome.secondary
    }
    FlatButton {
        objectName: banner.objectName + "-dismiss"
        anchors.verticalCenter: parent.verticalCenter
        text: banner.dismissLabel
        font: Chrome.footnote
        onClicked: banner.dismissed()
    }
}
