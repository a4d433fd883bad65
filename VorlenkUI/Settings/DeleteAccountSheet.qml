// The delete-account sheet: the warning, the timing, feedback and the confirmation word, or the
// outcome once the deletion was accepted. Layout and bindings only; texts and states are the sheet
// model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design

Popup {
    id: popup
    required property QtObject sheet
    objectName: "delete-account-sheet"
    modal: true
    visible: true
    anchors.centerIn: parent
    width: parent ? parent.width - 16 : 444
    padding: 16
    closePolicy: popup.sheet.isDismissible ? Popup.CloseOnEscape : Popup.NoAutoClose

    contentItem: ColumnLayout {
        spacing: 12

        Label {
            text: popup.sheet.title
            font.bold: true
            font.pointSize: Application.font.pointSize * 1.2
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: !popup.sheet.hasOutcome
            enabled: !popup.sheet.isBusy
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: popup.sheet.warning
                wrapMode: Text.Wrap
            }
            SettingsSection {
                footer: popup.sheet.timingNote
                RowLayout {
                    Layout.fillWidth: true
                    Label { text: popup.sheet.timingLabel; Layout.fillWidth: true; wrapMode: Text.Wrap }
                    ComboBox {
                        objectName: "delete-account-timing"
                        model: popup.sheet.timingOptions
                        currentIndex: 0
                        Accessible.name: popup.sheet.timingLabel
                    }
                }
            }
            SettingsSection {
                header: popup.sheet.feedbackHeader
                ScrollView {
                    Layout.fillWidth: true
                    // Two lines at first, growing to five.
                    Layout.preferredHeight: Math.min(Math.max(feedback.implicitHeight,
                                                              feedback.font.pixelSize * 2 * 1.4 + 12),
                                                     feedback.font.pixelSize * 5 * 1.4 + 12)
                    TextArea {
                        id: feedback
                        objectName: "delete-account-feedback"
                        placeholderText: popup.sheet.feedbackPlaceholder
                        text: popup.sheet.feedback
                        wrapMode: TextEdit.Wrap
                        Accessible.name: popup.sheet.feedbackHeader
                        onTextChanged: popup.sheet.feedback = text
                    }
                }
            }
            SettingsSection {
                footer: popup.sheet.errorMessage
                footerName: "delete-account-error"
                TextField {
                    objectName: "delete-account-confirm-text"
                    Layout.fillWidth: true
                    placeholderText: popup.sheet.confirmLabel
                    text: popup.sheet.confirmText
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    Accessible.name: popup.sheet.confirmLabel
                    onTextEdited: popup.sheet.confirmText = text
                }
            }
        }

        ColumnLayout {
            objectName: "delete-account-outcome"
            Layout.fillWidth: true
            visible: popup.sheet.hasOutcome
            spacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: popup.sheet.outcomeTitle + " " + popup.sheet.outcomeMessage + " "
                             + popup.sheet.signedOutNote

            SymbolIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "checkmark.circle"
                size: 34
                color: popup.palette.windowText
                opacity: 0.6
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: popup.sheet.outcomeTitle
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                visible: text.length > 0
                text: popup.sheet.outcomeMessage
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: popup.sheet.signedOutNote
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
                visible: !popup.sheet.hasOutcome
                text: popup.sheet.cancelTitle
                enabled: popup.sheet.canCancel
                Accessible.name: text
                onClicked: popup.close()
            }
            BusyIndicator {
                objectName: "delete-account-progress"
                visible: !popup.sheet.hasOutcome && popup.sheet.isBusy
                running: visible
                implicitWidth: 24
                implicitHeight: 24
            }
            Button {
                objectName: "delete-account-submit"
                visible: !popup.sheet.hasOutcome && !popup.sheet.isBusy
                text: popup.sheet.submitTitle
                enabled: popup.sheet.canSubmit
                palette.buttonText: "#d70015"
                Accessible.name: text
                onClicked: popup.sheet.startSubmit()
            }
            Button {
                objectName: "delete-account-done"
                visible: popup.sheet.hasOutcome
                text: popup.sheet.doneTitle
                highlighted: true
                Accessible.name: text
                onClicked: popup.close()
            }
        }
    }
}
