// The delete-plan confirmation while PlanDialogs has a deletion pending: Delete Plan deletes only the
// plan; Cancel, Escape or a click outside delete nothing and clear the request.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Dialog {
    id: root
    required property QtObject dialogs

    objectName: "plan-delete-dialog"
    modal: true
    visible: dialogs.isDeletePending
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 380
    title: dialogs.deleteTitle
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (root.dialogs.isDeletePending) root.dialogs.cancelDelete()

    contentItem: Label {
        text: root.dialogs.deleteMessage
        wrapMode: Text.WordWrap
    }
    footer: DialogButtonBox {
        Button {
            objectName: "plan-delete-cancel"
            text: root.dialogs.deleteCancelTitle
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            onClicked: root.dialogs.cancelDelete()
        }
        Button {
            objectName: "plan-delete-confirm"
            text: root.dialogs.deleteConfirmTitle
            DialogButtonBox.buttonRole: DialogButtonBox.DestructiveRole
            onClicked: root.dialogs.confirmDelete()
        }
    }
}
