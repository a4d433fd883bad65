// The delete-account sheet: the warning, the timing, feedback and the confirmation word, or the
// outcome once the deletion was accepted. Layout and bindings only; texts and states are the sheet
// model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Settings

Popup {
    id: popup
    required property DeleteAccountSheetModel sheet
    objectName: "delete-account-sheet"
    modal: true
    visible: true
    anchors.centerIn: parent
    width: parent ? parent.width - 16 : 444
    padding: 16
    closePolicy: popup.sheet.isDismissible ? Popup.CloseOnEscape : Popup.NoAutoClose

    contentItem: SheetContent {
        sheet: popup.sheet
        ink: popup.palette.windowText
        onCloseRequested: popup.close()
    }

    // The sheet's content is a component of its own: the feedback field's height reads the field by its
    // id, and an id inside the popup's own content would build that content at once instead of deferred.
    component SheetContent: ColumnLayout {
        id: content
        required property DeleteAccountSheetModel sheet
        required property color ink
        signal closeRequested()
        spacing: 12

        Label {
            textFormat: Text.PlainText
            text: content.sheet.title
            font.bold: true
            font.pixelSize: Chrome.heading.pixelSize
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: !content.sheet.hasOutcome
            enabled: !content.sheet.isBusy
            spacing: 10

            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: content.sheet.warning
                wrapMode: Text.Wrap
            }
            SettingsSection {
                footer: content.sheet.timingNote
                RowLayout {
                    Layout.fillWidth: true
                    Label { textFormat: Text.PlainText; text: content.sheet.timingLabel; Layout.fillWidth: true; wrapMode: Text.Wrap }
                    LabelledComboBox {
                        objectName: "delete-account-timing"
                        model: content.sheet.timingOptions
                        currentIndex: 0
                        Accessible.name: content.sheet.timingLabel
                    }
                }
            }
            SettingsSection {
                header: content.sheet.feedbackHeader
                ScrollView {
                    Layout.fillWidth: true
                    // Two lines at first, growing to five.
                    Layout.preferredHeight: Math.min(Math.max(feedback.implicitHeight,
                                                              feedback.font.pixelSize * 2 * 1.4 + 12),
                                                     feedback.font.pixelSize * 5 * 1.4 + 12)
                    TextArea {
                        id: feedback
                        objectName: "delete-account-feedback"
                        textFormat: TextEdit.PlainText
                        placeholderText: content.sheet.feedbackPlaceholder
                        text: content.sheet.feedback
                        wrapMode: TextEdit.Wrap
                        Accessible.name: content.sheet.feedbackHeader
                        onTextChanged: content.sheet.feedback = text
                    }
                }
            }
            SettingsSection {
                footer: content.sheet.errorMessage
                footerName: "delete-account-error"
                TextField {
                    objectName: "delete-account-confirm-text"
                    Layout.fillWidth: true
                    placeholderText: content.sheet.confirmLabel
                    text: content.sheet.confirmText
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    Accessible.name: content.sheet.confirmLabel
                    onTextEdited: content.sheet.confirmText = text
                }
            }
        }

        ColumnLayout {
            objectName: "delete-account-outcome"
            Layout.fillWidth: true
            visible: content.sheet.hasOutcome
            spacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: content.sheet.outcomeTitle + " " + content.sheet.outcomeMessage + " "
                             + content.sheet.signedOutNote

            SymbolIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "checkmark.circle"
                size: 34
                color: content.ink
                opacity: 0.6
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: content.sheet.outcomeTitle
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
                text: content.sheet.outcomeMessage
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: content.sheet.signedOutNote
                wrapMode: Text.Wrap
                opacity: 0.7
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            Button {
                objectName: "delete-account-cancel"
                visible: !content.sheet.hasOutcome
                text: content.sheet.cancelTitle
                enabled: content.sheet.canCancel
                Accessible.name: text
                onClicked: content.closeRequested()
            }
            BusyIndicator {
                objectName: "delete-account-progress"
                visible: !content.sheet.hasOutcome && content.sheet.isBusy
                running: visible
                implicitWidth: 24
                implicitHeight: 24
            }
            Button {
                objectName: "delete-account-submit"
                visible: !content.sheet.hasOutcome && !content.sheet.isBusy
                text: content.sheet.submitTitle
                enabled: content.sheet.canSubmit
                palette.buttonText: "#d70015"
                Accessible.name: text
                onClicked: content.sheet.startSubmit()
            }
            Button {
                objectName: "delete-account-done"
                visible: content.sheet.hasOutcome
                text: content.sheet.doneTitle
                highlighted: true
                Accessible.name: text
                onClicked: content.closeRequested()
            }
        }
    }
}
