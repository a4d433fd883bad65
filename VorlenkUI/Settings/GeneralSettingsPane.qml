// The General pane: the environment row, then one section per picker (and the tag shortcut leader).
// Layout and bindings only; options, choices and texts are the pane model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Settings

Pane {
    id: root
    required property GeneralSettingsPaneModel pane
    objectName: "settings-general"
    padding: 16
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 14

        SettingsSection {
            visible: root.pane.showsEnvironment
            RowLayout {
                Layout.fillWidth: true
                Label { textFormat: Text.PlainText; text: root.pane.environmentLabel; Layout.fillWidth: true }
                Label {
                    objectName: "settings-environment"
                    textFormat: Text.PlainText
                    text: root.pane.environmentValue
                    Accessible.name: root.pane.environmentLabel + " " + text
                }
            }
        }

        // By count, not by entries: a choice gives new entries, and views made anew would take the
        // keyboard's focus from the picker just used.
        Repeater {
            model: root.pane.sections.length
            delegate: Loader {
                id: entry
                required property int index
                Layout.fillWidth: true
                // Each section's view is made from its file and reads its entry there: a loader of Qt 6.4
                // cannot make a component bound to this file.
                Component.onCompleted: {
                    if (root.pane.sections[entry.index].kind === "tagShortcutLeader")
                        setSource("LeaderSettingsSection.qml", { leader: root.pane.tagShortcutLeader })
                    else
                        setSource("PickerSettingsSection.qml", { index: entry.index, pane: root.pane })
                }
            }
        }
    }
}
