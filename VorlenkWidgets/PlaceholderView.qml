import QtQuick
import Vorlenk.Widgets

// No snapshot to show: the tray symbol over a hint to open the application.
Item {
    id: view
    required property WidgetWindow host
    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 6
        WidgetSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.host.metrics.title2 + 4
            height: width
            name: view.host.content.symbol
            color: Qt.rgba(view.host.ink.r, view.host.ink.g, view.host.ink.b, 0.55)
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.host.content.text
            font.pixelSize: view.host.metrics.footnote
            color: Qt.rgba(view.host.ink.r, view.host.ink.g, view.host.ink.b, 0.55)
        }
    }
}
