// A row's count pill: number segments in one capsule (overdue in red in front of the total), spoken as
// one text. Absent when the model gives no segments.
pragma ComponentBehavior: Bound
import QtQuick
import Vorlenk.Design

Rectangle {
    id: pill
    property var segments: []
    property string spoken: ""

    visible: segments.length > 0
    implicitWidth: visible ? numbers.implicitWidth : 0
    implicitHeight: visible ? numbers.implicitHeight : 0
    radius: height / 2
    color: palette.base
    border.color: Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.15)
    border.width: 1
    clip: true
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    Row {
        id: numbers
        Repeater {
            model: pill.segments
            delegate: Row {
                id: part
                required property var modelData
                required property int index
                Rectangle {
                    visible: part.index > 0
                    width: 1
                    height: number.height
                    color: pill.border.color
                }
                Rectangle {
                    id: segment
                    width: number.width
                    height: number.height
                    // The capsule's ends are round: the first and last segments round their outer side.
                    radius: (part.index === 0 || part.index === pill.segments.length - 1) ? height / 2 : 0
                    Rectangle {
                        visible: pill.segments.length > 1 && segment.radius > 0
                        x: part.index === 0 ? parent.width / 2 : 0
                        width: parent.width / 2
                        height: parent.height
                        color: parent.color
                    }
                    color: part.modelData.kind === "overdue" ? Qt.rgba(0.9, 0.2, 0.2, 0.7)
                         : part.modelData.kind === "highlight" ? Qt.rgba(palette.highlight.r, palette.highlight.g,
                                                                    palette.highlight.b, 0.25)
                         : "transparent"
                    Text {
                        id: number
                        leftPadding: 6
                        rightPadding: 6
                        topPadding: 2
                        bottomPadding: 2
                        text: part.modelData.text
                        font: Chrome.countPill
                        color: part.modelData.kind === "overdue" ? "white"
                             : part.modelData.kind === "highlight" ? palette.windowText
                             : Qt.rgba(palette.windowText.r, palette.windowText.g, palette.windowText.b, 0.6)
                    }
                }
            }
        }
    }
}
