// One section of a settings pane: an optional header, its rows, and an optional footnote under them.
// Layout only.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design

ColumnLayout {
    id: section
    property string header: ""
    property string footer: ""
    property string footerName: ""
    default property alias rows: body.data

    Layout.fillWidth: true
    spacing: 6

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: section.header.length > 0
        text: section.header
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Frame {
        Layout.fillWidth: true
        padding: 10
        ColumnLayout {
            id: body
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 8
        }
    }
    Label {
        objectName: section.footerName
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: section.footer.length > 0
        text: section.footer
        wrapMode: Text.Wrap
        font.pixelSize: Chrome.caption2.pixelSize
        opacity: 0.7
        Accessible.name: text
    }
}
