// The download sheet: over the window exactly while the attachments store runs a download the user
// asked for. Cancel and Escape cancel the run; the sheet stays, with the last progress, until the run
// has ended. Layout and bindings only; texts and values are the sheet model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Attachments
import Vorlenk.Design

Popup {
    id: root
    required property AttachmentTransferSheetModel sheet

    objectName: "attachment-transfer-popup"
    modal: true
    visible: root.sheet !== null && root.sheet.presented
    focus: true
    anchors.centerIn: Overlay.overlay
    width: 360 + 2 * 20
    padding: 20
    closePolicy: Popup.NoAutoClose

    Shortcut {
        sequence: "Escape"
        enabled: root.visible
        onActivated: root.sheet.cancel()
    }

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        objectName: "attachment-transfer-sheet"
        spacing: 12
        focus: true
        Keys.onEscapePressed: root.sheet.cancel()
        Accessible.role: Accessible.Dialog
        Accessible.name: root.sheet ? root.sheet.title : ""

        Label {
            objectName: "attachment-transfer-title"
            textFormat: Text.PlainText
            text: root.sheet ? root.sheet.title : ""
            font.weight: Font.DemiBold
        }
        ProgressBar {
            id: bar
            objectName: "attachment-transfer-progress"
            Layout.fillWidth: true
            from: 0
            to: root.sheet ? root.sheet.progressTotal : 1
            value: root.sheet ? root.sheet.progressValue : 0
            Accessible.name: root.sheet ? root.sheet.countText : ""
            Behavior on value {
                enabled: root.sheet !== null && !root.sheet.reduceMotion
                NumberAnimation { duration: 200 }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                objectName: "attachment-transfer-filename"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.sheet ? root.sheet.filename : ""
                elide: Text.ElideMiddle
                maximumLineCount: 1
                opacity: 0.7
                font.pixelSize: Chrome.caption.pixelSize
            }
            Label {
                objectName: "attachment-transfer-count"
                textFormat: Text.PlainText
                text: root.sheet ? root.sheet.countText : ""
                opacity: 0.7
                font.pixelSize: Chrome.caption.pixelSize
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "attachment-transfer-cancel"
                text: root.sheet ? root.sheet.cancelTitle : ""
                Accessible.name: text
                onClicked: root.sheet.cancel()
            }
        }
    }
    // qmllint enable deferred-property-id
}
