// The Attachments pane: storage amounts, the cache limit, prefetching, Download All and Clear Cache.
// Layout and bindings only; texts, options and enabled states are the pane model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import QtQuick.Layouts
import Vorlenk.Settings

Pane {
    id: root
    required property AttachmentsPaneModel pane
    objectName: "settings-attachments"
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    // Each showing measures the storage again.
    Component.onCompleted: root.pane.appeared()
    onVisibleChanged: if (visible) root.pane.appeared()

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        SettingsSection {
            header: root.pane.storageHeader
            footer: root.pane.storageFooter
            Repeater {
                model: root.pane.storageRows
                delegate: RowLayout {
                    id: storageRow
                    required property var modelData
                    Layout.fillWidth: true
                    Label { textFormat: Text.PlainText; text: storageRow.modelData.label; Layout.fillWidth: true }
                    Label {
                        objectName: storageRow.modelData.id
                        textFormat: Text.PlainText
                        text: storageRow.modelData.value
                        Accessible.name: storageRow.modelData.label + " " + text
                    }
                }
            }
            Label {
                objectName: "settings-attachments-over-budget"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: root.pane.showsOverBudget
                text: root.pane.overBudgetText
                wrapMode: Text.WordWrap
                opacity: 0.7
                Accessible.name: text
            }
        }

        SettingsSection {
            footer: root.pane.limitFooter
            RowLayout {
                Layout.fillWidth: true
                Label { textFormat: Text.PlainText; text: root.pane.limitLabel; Layout.fillWidth: true }
                LabelledComboBox {
                    objectName: "settings-attachments-budget"
                    model: root.pane.limitOptions
                    currentIndex: root.pane.selectedLimit
                    Accessible.name: root.pane.limitLabel
                    onActivated: (option) => root.pane.chooseLimit(option)
                }
            }
            Switch {
                objectName: "settings-attachments-prefetch"
                Layout.fillWidth: true
                text: root.pane.prefetchLabel
                checked: root.pane.prefetch
                enabled: root.pane.canDownload
                Accessible.name: text
                onToggled: {
                    root.pane.prefetch = checked
                    checked = Qt.binding(() => root.pane.prefetch)
                }
            }
        }

        SettingsSection {
            Button {
                objectName: "settings-attachments-download-all"
                leftPadding: Chrome.buttonPaddingH
                rightPadding: Chrome.buttonPaddingH
                visible: root.pane.canDownload
                text: root.pane.downloadAllTitle
                enabled: root.pane.downloadAllEnabled
                Accessible.name: text
                onClicked: root.pane.downloadAll()
            }
            Label {
                objectName: "settings-attachments-waiting-wifi"
                textFormat: Text.PlainText
                visible: root.pane.canDownload && root.pane.waitingForWifi
                text: root.pane.waitingForWifiText
                opacity: 0.7
                Accessible.name: text
            }
            Button {
                objectName: "settings-attachments-clear"
                leftPadding: Chrome.buttonPaddingH
                rightPadding: Chrome.buttonPaddingH
                text: root.pane.clearTitle
                enabled: root.pane.clearEnabled
                palette.buttonText: "#d70015"
                Accessible.name: text
                onClicked: root.pane.clearCache()
            }
        }
    }
}
