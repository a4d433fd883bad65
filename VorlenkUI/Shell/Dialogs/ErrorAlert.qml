// The window's one error alert: the error's title and text and OK. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Shell

Dialog {
    id: alert
    required property WindowNoticesModel notices
    objectName: "errorAlert"
    anchors.centerIn: Overlay.overlay
    // A fixed width: the wrapped message would otherwise size the dialog that sizes it.
    width: Math.min(Overlay.overlay.width - 80, 440)
    modal: true
    title: alert.notices.errorTitle
    closePolicy: Popup.CloseOnEscape
    focus: true
    onClosed: alert.notices.dismissError()

    // Return and Enter press OK, as in every desktop alert; Escape closes it as well.
    contentItem: Label {
        textFormat: Text.PlainText
        focus: true
        Keys.onReturnPressed: alert.notices.dismissError()
        Keys.onEnterPressed: alert.notices.dismissError()
        text: alert.notices.errorText
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.notices.errorTitle
        Accessible.description: text
    }
    footer: DialogButtonBox {
        Button {
            objectName: "errorAlert-ok"
            text: alert.notices.errorOk
            Accessible.name: text
            // The linter of Qt 6.4 does not see the roles the box takes from its extension namespace.
            // qmllint disable
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            // qmllint enable
        }
    }
}
