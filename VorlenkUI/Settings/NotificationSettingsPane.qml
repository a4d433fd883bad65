// The Notifications pane: the due-date alert switch and time, and whether the desktop shows our
// notifications. Layout and bindings only; texts and states are the pane model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Settings

Pane {
    id: root
    required property NotificationSettingsPaneModel pane
    objectName: "settings-notifications"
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
                objectName: "settings-notifications-due-alerts"
                Layout.fillWidth: true
                text: root.pane.dueAlertsLabel
                checked: root.pane.dueAlerts
                Accessible.name: text
                onToggled: root.pane.dueAlerts = checked
            }
            RowLayout {
                objectName: "settings-notifications-alert-time"
                Layout.fillWidth: true
                spacing: 4
                Label { textFormat: Text.PlainText; text: root.pane.alertTimeLabel; Layout.fillWidth: true }
                SpinBox {
                    objectName: "settings-notifications-alert-hour"
                    from: 0
                    to: 23
                    editable: true
                    value: root.pane.alertHour
                    // The hour on the region's clock ("3 PM", "15").
                    textFromValue: (value) => root.pane.hourText(value)
                    // A text that names no hour keeps the stored one.
                    valueFromText: (text) => {
                        const hour = root.pane.hourFromText(text);
                        return hour < 0 ? root.pane.alertHour : hour;
                    }
                    validator: AlertHourValidator { storedHour: root.pane.alertHour }
                    Accessible.name: root.pane.alertTimeLabel
                    onValueModified: root.pane.setAlertTime(value, root.pane.alertMinute)
                }
                Label { textFormat: Text.PlainText; text: ":" }
                SpinBox {
                    objectName: "settings-notifications-alert-minute"
                    from: 0
                    to: 59
                    editable: true
                    value: root.pane.alertMinute
                    textFromValue: (value) => String(value).padStart(2, "0")
                    Accessible.name: root.pane.alertTimeLabel
                    onValueModified: root.pane.setAlertTime(root.pane.alertHour, value)
                }
            }
        }

        SettingsSection {
            RowLayout {
                Layout.fillWidth: true
                Label { textFormat: Text.PlainText; text: root.pane.permissionLabel; Layout.fillWidth: true }
                Label {
                    objectName: "settings-notifications-status"
                    textFormat: Text.PlainText
                    text: root.pane.statusText
                    Accessible.name: root.pane.permissionLabel + " " + text
                }
            }
            Label {
                objectName: "settings-notifications-denied-hint"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: root.pane.showsDeniedHint
                text: root.pane.deniedHint
                wrapMode: Text.Wrap
                opacity: 0.7
            }
            Button {
                objectName: "settings-notifications-system-settings"
                visible: root.pane.showsOpenSettings
                text: root.pane.openSettingsTitle
                Accessible.name: text
                onClicked: root.pane.openSystemSettings()
            }
        }
    }
}
