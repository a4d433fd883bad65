// The confirmation a command asked for, over the window's content: the question's title, message and
// buttons, from the window's dialogs. Closing it without a button is the model's to answer. Layout and
// bindings only.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import Vorlenk.Shell

Dialog {
    id: dialog
    required property WorkspaceDialogs dialogs
    objectName: "confirmation"
    anchors.centerIn: parent
    width: Math.min(parent.width - 80, 440)
    modal: true
    // The title may hold a name: drawn by the plain title below, the dialog's own left empty.
    readonly property string heading: dialog.dialogs.title
    header: DialogTitle { text: dialog.heading }
    closePolicy: Popup.CloseOnEscape
    focus: true
    onClosed: dialog.dialogs.dismiss()
    // Each question starts on its message, whichever control had the keys in the one before: the
    // buttons are made anew, and a focus left on one that went would leave the keys on the frame.
    onOpened: dialog.contentItem.forceActiveFocus()

    // Return and Enter press the default button, as in every desktop alert.
    contentItem: Label {
        textFormat: Text.PlainText
        focus: true
        Keys.onReturnPressed: dialog.dialogs.chooseDefault()
        Keys.onEnterPressed: dialog.dialogs.chooseDefault()
        text: dialog.dialogs.message
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: dialog.dialogs.title
        Accessible.description: text
    }
    // The buttons come and go with each question: they sit in a grid of their own, since a layout
    // keeps the buttons a repeater has let go and lays them out again when the dialog next opens.
    // A row of them that would run past the dialog stands one under another instead.
    footer: Item {
        id: answers
        property var widths: []
        readonly property bool stacked: dialog.dialogs.stacksButtons(answers.widths, 24,
                                                                          answers.width - 16)
        implicitHeight: answerGrid.implicitHeight + 16
        function measure() {
            const next = []
            for (let i = 0; i < answerButtons.count; ++i) {
                const button = answerButtons.itemAt(i)
                next.push(button ? button.implicitWidth : 0)
            }
            answers.widths = next
        }

        Grid {
            id: answerGrid
            x: answers.stacked ? 8 : answers.width - 8 - width
            y: 8
            columns: answers.stacked ? 1 : Math.max(1, answerButtons.count)
            spacing: answers.stacked ? 8 : 24
            Repeater {
                id: answerButtons
                model: dialog.dialogs.buttons
                onItemAdded: answers.measure()
                onItemRemoved: answers.measure()

                delegate: Button {
                    required property var modelData
                    required property int index
                    objectName: "confirmation-button-" + index
                    width: answers.stacked ? answers.width - 16 : implicitWidth
                    text: modelData.title
                    highlighted: modelData.role === "destructive" || index === dialog.dialogs.defaultButton
                    Accessible.name: text
                    // Return takes the default button from any of them; Space presses the focused one.
                    Keys.onReturnPressed: dialog.dialogs.chooseDefault()
                    Keys.onEnterPressed: dialog.dialogs.chooseDefault()
                    onClicked: dialog.dialogs.choose(index)
                    onImplicitWidthChanged: answers.measure()
                }
            }
        }
    }
}
