import QtQuick
import Vorlenk.Widgets

// No snapshot to show: the tray symbol over a hint to open the application.
Item {
    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 6
        WidgetSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            width: metrics.title2 + 4
            height: width
            name: content.symbol
            color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: content.text
            font.pixelSize: metrics.footnote
            color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
        }
    }
}
