import QtQuick
import QtQuick.Layouts

// One calendar event: its colour bar, its time and its title.
RowLayout {
    id: eventLine
    required property var event
    spacing: 6
    height: metrics.eventLine

    Rectangle {
        Layout.preferredWidth: 3
        Layout.preferredHeight: 12
        radius: 1.5
        color: eventLine.event.hasColor ? eventLine.event.color : accent
    }
    Text {
        text: eventLine.event.time
        font.pixelSize: metrics.caption
        color: Qt.rgba(ink.r, ink.g, ink.b, 0.55)
    }
    Text {
        Layout.fillWidth: true
        text: eventLine.event.title
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: metrics.caption
        color: ink
    }
}
