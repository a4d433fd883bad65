// The repeat chip of a task of a running series: the repeat symbol and the series summary in a grey
// capsule. It gives up width first in a crowded row: its summary is cut at its end.
import QtQuick
import QtQuick.Layouts
import Vorlenk.Design

Rectangle {
    id: root
    property string summary
    property string label
    property real fontSize: 11
    property color textColor: "gray"
    property color fillColor: "#1a000000"

    objectName: "badge-repeat"
    implicitWidth: content.implicitWidth + 10
    implicitHeight: content.implicitHeight
    radius: height / 2
    color: fillColor
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.ignored: false

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        spacing: 3

        SymbolIcon {
            name: "repeat"
            size: root.fontSize
            color: root.textColor
            Accessible.ignored: true
        }
        Text {
            textFormat: Text.PlainText
            visible: root.summary !== ""
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            text: root.summary
            font.pixelSize: root.fontSize
            color: root.textColor
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
