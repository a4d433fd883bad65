// The Reminders Import pane: the import switch, the denied note, the list and what happens after an
// import. Layout and bindings only; texts, options and states are the pane model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vorlenk.Design
import QtQuick.Layouts
import Vorlenk.Settings

Pane {
    id: root
    required property RemindersImportPaneModel pane
    objectName: "settings-reminders-import"
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding
    Component.onCompleted: root.pane.paneShown()

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        SettingsSection {
            footer: root.pane.hint
            Switch {
                objectName: "settings-reminders-import-toggle"
                Layout.fillWidth: true
                text: root.pane.toggleTitle
                checked: root.pane.toggleOn
                Accessible.name: text
                onToggled: {
                    root.pane.toggleOn = checked
                    // The switch shows what the setting holds until the answer arrives.
                    checked = Qt.binding(() => root.pane.toggleOn)
                }
            }
        }

        SettingsSection {
            visible: root.pane.showsDenied
            Label {
                objectName: "settings-reminders-import-denied"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.pane.deniedNote
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            Button {
                objectName: "settings-reminders-import-system-settings"
                visible: root.pane.showsOpenSettings
                text: root.pane.openSettingsTitle
                Accessible.name: text
                onClicked: root.pane.openSystemSettings()
            }
        }

        SettingsSection {
            visible: root.pane.showsListSections
            footer: root.pane.listFooter
            RowLayout {
                Layout.fillWidth: true
                Label { textFormat: Text.PlainText; text: root.pane.listLabel; Layout.fillWidth: true }
                LabelledComboBox {
                    objectName: "settings-reminders-import-list"
                    Layout.preferredWidth: 220
                    model: root.pane.listOptions
                    currentIndex: root.pane.selectedList
                    Accessible.name: root.pane.listLabel
                    onActivated: (option) => root.pane.startChooseList(option)
                }
            }
            Button {
                objectName: "settings-reminders-import-create-list"
                visible: root.pane.showsCreateList
                text: root.pane.createListTitle
                Accessible.name: text
                onClicked: root.pane.startCreateList()
            }
            Label {
                objectName: "settings-reminders-import-error"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.pane.failureMessage
                wrapMode: Text.Wrap
                opacity: 0.7
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }

        SettingsSection {
            visible: root.pane.showsListSections
            footer: root.pane.afterImportFooter
            RowLayout {
                Layout.fillWidth: true
                Label { textFormat: Text.PlainText; text: root.pane.afterImportLabel; Layout.fillWidth: true }
                LabelledComboBox {
                    objectName: "settings-reminders-import-after"
                    model: root.pane.afterImportOptions
                    currentIndex: root.pane.selectedAfterImport
                    Accessible.name: root.pane.afterImportLabel
                    onActivated: (option) => root.pane.chooseAfterImport(option)
                }
            }
        }
    }
}
