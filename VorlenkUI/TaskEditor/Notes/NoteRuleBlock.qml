// A rule of a rendered note: a faint line across. Layout only.
import QtQuick

Item {
    width: parent ? parent.width : 0
    implicitHeight: 5
    Rectangle {
        y: 2
        width: parent.width
        height: 1
        color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
    }
}
