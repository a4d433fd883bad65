import QtQuick
import QtQuick.Layouts
import Vorlenk.Widgets

// One calendar event: its colour bar, its time and its title.
RowLayout {
    id: eventLine
    required property WidgetWindow host
    required property var event
    spacing: 6
    height: eventLine.host.metrics.eventLine

    Rectangle {
        Layout.preferredWidth: 3
        Layout.preferredHeight: 12
        radius: 1.5
        color: eventLine.event.hasColor ? eventLine.event.color : eventLine.host.accent
    }
    Text {
        textFormat: Text.PlainText
        text: eventLine.event.time
        font.pixelSize: eventLine.host.metrics.caption
        color: Qt.rgba(eventLine.host.ink.r, eventLine.host.ink.g, eventLine.host.ink.b, 0.55)
    }
    Text {
        Layout.fillWidth: true
        text: eventLine.event.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: eventLine.host.metrics.caption
        color: eventLine.host.ink
    }
}
