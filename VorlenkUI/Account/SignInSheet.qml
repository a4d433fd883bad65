// The sign-in sheet: the form of the sign-in model's step (title, notice, fields, error, links, Cancel and
// the submit button), over the window while the account store asks for it. Layout and bindings only:
// every text, field list, link and enabled state comes from the model.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

Popup {
    id: sheet
    required property SignInModel model

    objectName: "sign-in-sheet"
    modal: true
    focus: true
    width: 360
    padding: 20
    closePolicy: Popup.CloseOnEscape
    onClosed: {
        if (sheet.model)
            sheet.model.cancel()
    }
    onOpened: sheet.focusFirstField()
    // Made each time the account store asks for the sheet, it opens as it is made.
    anchors.centerIn: Overlay.overlay
    Component.onCompleted: open()

    // The field the model names takes the keys: the code in the steps that ask for one, else the e-mail,
    // or the password when the address is there already.
    function focusFirstField() {
        const first = fieldRepeater.itemAt(sheet.model.firstFieldToType())
        if (first)
            first.forceActiveFocus()
    }
    Connections {
        target: sheet.model
        property string lastStep: sheet.model.step
        function onChanged() {
            if (sheet.model.step !== lastStep) {
                lastStep = sheet.model.step
                // The linter of Qt 6.4 takes Qt.callLater for a value, not a method.
                // qmllint disable
                Qt.callLater(sheet.focusFirstField)
                // qmllint enable
            }
        }
    }

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: 14
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.model.title

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            BrandMark {
                objectName: "sign-in-brand-mark"
                Layout.preferredWidth: 26
                Layout.preferredHeight: 26
                Layout.alignment: Qt.AlignVCenter
                dark: sheet.palette.window.hslLightness < 0.5
            }
            Label {
                objectName: "sign-in-title"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                text: sheet.model.title
                font.pixelSize: 20
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
        Label {
            objectName: "sign-in-notice"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: sheet.model.notice !== ""
            text: sheet.model.notice
            wrapMode: Text.Wrap
            opacity: 0.7
        }
        Repeater {
            id: fieldRepeater
            model: sheet.model.fields

            delegate: TextField {
                required property var modelData
                objectName: modelData.id
                Layout.fillWidth: true
                placeholderText: modelData.placeholder
                echoMode: modelData.secure ? TextInput.Password : TextInput.Normal
                inputMethodHints: Qt.ImhNoPredictiveText | (modelData.secure ? Qt.ImhSensitiveData | Qt.ImhHiddenText : 0)
                text: sheet.model[modelData.property]
                activeFocusOnTab: true
                Accessible.name: modelData.placeholder
                onTextEdited: sheet.model[modelData.property] = text
                onAccepted: sheet.model.startSubmit()
            }
        }
        CheckBox {
            id: terms
            objectName: "signin-terms"
            Layout.fillWidth: true
            visible: sheet.model.step === "createAccount"
            text: sheet.model.termsText
            checked: sheet.model.termsAccepted
            Accessible.name: text
            onToggled: sheet.model.termsAccepted = checked
            // A press on the link opens the terms; anywhere else on the label it toggles the box.
            contentItem: Label {
                objectName: "signin-terms-label"
                leftPadding: terms.indicator.width + terms.spacing
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: sheet.model.termsLabel
                linkColor: sheet.model.linkColor(sheet.palette.window.hslLightness < 0.5)
                font.underline: termsLink.activeFocus
                onLinkActivated: (link) => sheet.model.openTermsLink(link)
                // The link as a control of its own for the keys and assistive technology: after the box,
                // Return or Space opens the terms. It takes no pointer presses; the label's link does.
                Item {
                    id: termsLink
                    objectName: "signin-terms-link"
                    anchors.fill: parent
                    visible: sheet.model.termsLinked
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Link
                    Accessible.name: sheet.model.termsLinkText
                    Accessible.focusable: true
                    Accessible.onPressAction: sheet.model.openTermsLink(sheet.model.termsURL)
                    Keys.onReturnPressed: sheet.model.openTermsLink(sheet.model.termsURL)
                    Keys.onEnterPressed: sheet.model.openTermsLink(sheet.model.termsURL)
                    Keys.onSpacePressed: sheet.model.openTermsLink(sheet.model.termsURL)
                }
                HoverHandler {
                    cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
        }
        Label {
            objectName: "sign-in-error"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: sheet.model.lastError !== ""
            text: sheet.model.lastError
            wrapMode: Text.Wrap
            color: sheet.model.errorColor
            Accessible.role: Accessible.AlertMessage
        }
        RowLayout {
            spacing: 12
            Repeater {
                model: sheet.model.links
                delegate: Button {
                    required property var modelData
                    objectName: modelData.id
                    flat: true
                    text: modelData.title
                    Accessible.name: text
                    onClicked: sheet.model.follow(modelData.target)
                }
            }
        }
        RowLayout {
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "signin-cancel"
                text: sheet.model.cancelTitle
                Accessible.name: text
                onClicked: sheet.close()
            }
            Button {
                objectName: "signin-submit"
                text: sheet.model.submitLabel
                highlighted: true
                enabled: sheet.model.canSubmit
                Accessible.name: text
                onClicked: sheet.model.startSubmit()
            }
        }
    }
    // qmllint enable deferred-property-id
}
