// The undo toast: a capsule that says what was just done, with Undo and, for a change of one
// occurrence, the follow-up that carries it to the future ones. It hugs its content, comes and goes
// with a fade (and a slide from the bottom edge unless motion is reduced), and a newer notice replaces
// the older in place. Its wait and every text are the model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Interactions

Item {
    id: root
    required property UndoToastModel toast

    implicitWidth: capsule.implicitWidth + 32
    implicitHeight: capsule.implicitHeight
    visible: capsule.opacity > 0
    objectName: "undo-toast-host"

    GlassSurface {
        id: capsule
        objectName: "undo-toast"
        anchors.horizontalCenter: parent.horizontalCenter
        implicitWidth: row.implicitWidth + 32
        implicitHeight: row.implicitHeight + 20
        width: implicitWidth
        height: implicitHeight
        shape: "capsule"
        opacity: root.toast.shown ? 1 : 0
        y: root.toast.shown || !root.toast.movesOnEdge ? 0 : root.height + 24
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.toast.announcement

        Behavior on opacity {
            NumberAnimation { duration: root.toast.animationMilliseconds }
        }
        Behavior on y {
            enabled: root.toast.movesOnEdge
            NumberAnimation { duration: root.toast.animationMilliseconds; easing.type: Easing.OutCubic }
        }
        // A notice arriving comes at its own width while it fades in, which spares it a frame-by-frame
        // resize of its capsule; only one replacing a notice fully shown eases from the older one's
        // width, and a leaving one shrinks as it fades.
        Behavior on width {
            enabled: !root.toast.shown || capsule.opacity === 1
            NumberAnimation { duration: root.toast.animationMilliseconds; easing.type: Easing.OutCubic }
        }

        // The shadow under the capsule, black at 12 %.
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: 2
            anchors.bottomMargin: -2
            radius: parent.radius
            color: Qt.rgba(0, 0, 0, 0.12)
        }

        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 12

            Label {
                objectName: "undo-toast-title"
                textFormat: Text.PlainText
                Layout.maximumWidth: 360
                text: root.toast.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.name: text
            }
            Button {
                objectName: "toast-follow-up-button"
                visible: root.toast.showsFollowUp
                flat: true
                text: root.toast.followUpTitle
                font.weight: Font.DemiBold
                Accessible.name: text
                onClicked: root.toast.followUp()
            }
            Button {
                objectName: "undo-toast-button"
                visible: root.toast.showsUndo
                flat: true
                text: root.toast.undoTitle
                font.weight: Font.DemiBold
                Accessible.name: text
                onClicked: root.toast.undo()
            }
        }
    }
}
