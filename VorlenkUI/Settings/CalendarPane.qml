// The Calendar pane: the events switch, the denied note, and the calendars grouped by account with a
// switch each. Layout and bindings only; texts, groups and states are the pane model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Settings

Pane {
    id: root
    required property CalendarPaneModel pane
    objectName: "settings-calendar"
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        SettingsSection {
            footer: root.pane.hint
            footerName: "settings-calendar-hint"
            Switch {
                objectName: "settings-calendar-toggle"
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
                objectName: "settings-calendar-denied"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.pane.deniedNote
                wrapMode: Text.Wrap
                opacity: 0.7
                Accessible.name: text
            }
            Button {
                objectName: "settings-calendar-system-settings"
                visible: root.pane.showsOpenSettings
                text: root.pane.openSettingsTitle
                Accessible.name: text
                onClicked: root.pane.openSystemSettings()
            }
        }

        Repeater {
            model: root.pane.showsCalendars ? root.pane.sections : []

            delegate: SettingsSection {
                id: group
                required property var modelData
                header: group.modelData.title

                Repeater {
                    model: group.modelData.calendars

                    delegate: Switch {
                        id: row
                        required property var modelData
                        objectName: row.modelData.name
                        Layout.fillWidth: true
                        text: row.modelData.title
                        checked: root.pane.shownVersion >= 0 && root.pane.isShown(row.modelData.id)
                        Accessible.name: text
                        onToggled: {
                            root.pane.setShown(row.modelData.id, checked)
                            checked = Qt.binding(() => root.pane.shownVersion >= 0
                                                 && root.pane.isShown(row.modelData.id))
                        }
                        contentItem: RowLayout {
                            spacing: 6
                            Rectangle {
                                Layout.leftMargin: row.indicator.width + row.spacing
                                implicitWidth: 10
                                implicitHeight: 10
                                radius: 5
                                color: row.modelData.color
                            }
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: row.text
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
