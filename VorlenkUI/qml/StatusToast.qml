// A passing notice; shown while the model has a text.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

Rectangle {
    id: toast
    property alias text: label.text

    visible: opacity > 0
    opacity: text.length > 0 ? 1 : 0
    objectName: "status-toast"
    implicitWidth: label.width + 28
    implicitHeight: label.implicitHeight + 16
    radius: height / 2
    color: palette.toolTipBase
    border.color: palette.mid
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Behavior on opacity {
        NumberAnimation {
            duration: Interface.reduceMotion ? 0 : 200
        }
    }

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 480)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: palette.toolTipText
    }
}
