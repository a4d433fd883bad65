// The delete-plan confirmation while PlanDialogs has a deletion pending: Delete Plan deletes only the
// plan; Cancel, Escape or a click outside delete nothing and clear the request.
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.ListMenus

Dialog {
    id: root
    required property PlanDialogs dialogs

    objectName: "plan-delete-dialog"
    modal: true
    visible: dialogs.isDeletePending
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 380
    // The title may hold a name: drawn by the plain title below, the dialog's own left empty.
    readonly property string heading: dialogs.deleteTitle
    header: DialogTitle { text: root.heading }
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (root.dialogs.isDeletePending) root.dialogs.cancelDelete()

    contentItem: Label {
        textFormat: Text.PlainText
        text: root.dialogs.deleteMessage
        wrapMode: Text.WordWrap
    }
    footer: DialogButtonBox {
        Button {
            objectName: "plan-delete-cancel"
            text: root.dialogs.deleteCancelTitle
            // The linter of Qt 6.4 does not see the roles the box takes from its extension namespace.
            // qmllint disable
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            // qmllint enable
            onClicked: root.dialogs.cancelDelete()
        }
        Button {
            objectName: "plan-delete-confirm"
            text: root.dialogs.deleteConfirmTitle
            // qmllint disable
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            // qmllint enable
            onClicked: root.dialogs.confirmDelete()
        }
    }
}
