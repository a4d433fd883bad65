// One system symbol from the resources, drawn in one ink at a square size. Draws nothing without a name.
import QtQuick
import Qt5Compat.GraphicalEffects

Item {
    id: root
    property string name
    property color color: "black"
    property real size: 11

    implicitWidth: name === "" ? 0 : size
    implicitHeight: name === "" ? 0 : size
    visible: name !== ""

    Image {
        id: image
        anchors.fill: parent
        source: root.name === "" ? "" : "qrc:/vorlenk/symbols/" + root.name + ".svg"
        sourceSize: Qt.size(Math.ceil(root.size * 2), Math.ceil(root.size * 2))
        smooth: true
        visible: false
    }
    ColorOverlay {
        anchors.fill: image
        source: image
        color: root.color
    }
}
