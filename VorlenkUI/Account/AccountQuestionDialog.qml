// The account's question or failure over the window's content; closing it without a button answers it
// as Cancel would. Layout and bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account

Dialog {
    id: accountQuestion
    // None without an account store.
    required property AccountDialogs dialogs
    objectName: "accountDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 80, 520)
    modal: true
    title: accountQuestion.dialogs ? accountQuestion.dialogs.title : ""
    closePolicy: Popup.CloseOnEscape
    focus: true
    onClosed: {
        if (accountQuestion.dialogs && accountQuestion.dialogs.presented)
            accountQuestion.dialogs.dismiss()
    }

    // Return and Enter press the default button, the safe answer, as in the confirmation.
    contentItem: Label {
        textFormat: Text.PlainText
        focus: true
        Keys.onReturnPressed: accountQuestion.dialogs.chooseDefault()
        Keys.onEnterPressed: accountQuestion.dialogs.chooseDefault()
        text: accountQuestion.dialogs ? accountQuestion.dialogs.message : ""
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: accountQuestion.title
        Accessible.description: text
    }
    // In a row of their own, as the confirmation's.
    footer: RowLayout {
        spacing: 8

        Item {
            Layout.fillWidth: true
        }
        Row {
            Layout.margins: 8
            spacing: 24
            Repeater {
                model: accountQuestion.dialogs ? accountQuestion.dialogs.buttons : []

                delegate: Button {
                    required property var modelData
                    required property int index
                    objectName: "accountDialog-button-" + index
                    text: modelData.title
                    highlighted: index === accountQuestion.dialogs.defaultButton
                    Accessible.name: text
                    onClicked: accountQuestion.dialogs.choose(index)
                }
            }
        }
    }
}
