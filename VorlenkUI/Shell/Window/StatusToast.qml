// A passing notice. Each new notice (a new serial, even with the text of the last one) arrives afresh:
// it fades in and, unless the desktop reduces motion, rises from the bottom edge; it leaves the same way
// when the model clears it. Clicks pass through to the window below.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design

GlassSurface {
    id: toast
    property string text
    property int serial: 0
    property int shownSerial: 0
    readonly property int travel: Interface.reduceMotion ? 0 : 20

    visible: opacity > 0
    opacity: 0
    objectName: "status-toast"
    implicitWidth: label.width + 28
    implicitHeight: label.implicitHeight + 16
    shape: "capsule"
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text
    transform: Translate { id: shift }

    // The text and the serial change together; follow them once both are in.
    // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
    // qmllint disable
    onTextChanged: Qt.callLater(follow)
    onSerialChanged: Qt.callLater(follow)
    // qmllint enable
    function follow() {
        if (text.length === 0) {
            if (opacity > 0 && !leave.running) {
                arrive.stop()
                leave.restart()
            }
            return
        }
        label.text = text
        if (serial !== shownSerial) {
            shownSerial = serial
            leave.stop()
            arrive.restart()
        }
    }

    ParallelAnimation {
        id: arrive
        NumberAnimation { target: toast; property: "opacity"; from: 0; to: 1; duration: Interface.standard }
        NumberAnimation {
            target: shift; property: "y"; from: toast.travel; to: 0
            duration: Interface.standard; easing.type: Easing.OutCubic
        }
    }
    ParallelAnimation {
        id: leave
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: Interface.standard }
        NumberAnimation {
            target: shift; property: "y"; to: toast.travel
            duration: Interface.standard; easing.type: Easing.OutCubic
        }
    }

    // Its shadow: black at 12 %, blurred over 8 points, 2 points down.
    SoftShadow {
        objectName: "status-toast-shadow"
        z: -1
        x: -inset
        y: -inset
        width: toast.width + 2 * inset
        height: toast.height + 2 * inset
        inset: 10
        cornerRadius: toast.height / 2
        blurRadius: 8
        offsetY: 2
        color: Qt.rgba(0, 0, 0, 0.12)
    }

    Label {
        id: label
        objectName: "status-toast-text"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 480)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: palette.windowText
    }
}
