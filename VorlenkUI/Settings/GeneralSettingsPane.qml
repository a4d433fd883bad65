// The General pane: the environment row, then one section per picker (and the tag shortcut leader).
// Layout and bindings only; options, choices and texts are the pane model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Pane {
    id: root
    required property QtObject pane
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
                Label { text: root.pane.environmentLabel; Layout.fillWidth: true }
                Label {
                    objectName: "settings-environment"
                    text: root.pane.environmentValue
                    Accessible.name: root.pane.environmentLabel + " " + text
                }
            }
        }

        Repeater {
            model: root.pane.sections
            delegate: Loader {
                id: entry
                required property var modelData
                required property int index
                Layout.fillWidth: true
                sourceComponent: modelData.kind === "tagShortcutLeader" ? leaderSection : pickerSection

                Component {
                    id: pickerSection
                    SettingsSection {
                        footer: entry.modelData.footer
                        RowLayout {
                            Layout.fillWidth: true
                            Label { text: entry.modelData.label; Layout.fillWidth: true }
                            ComboBox {
                                objectName: entry.modelData.accessibilityId
                                model: entry.modelData.options
                                currentIndex: entry.modelData.selected
                                Accessible.name: entry.modelData.label
                                onActivated: (option) => root.pane.choose(entry.index, option)
                            }
                        }
                    }
                }
                Component {
                    id: leaderSection
                    SettingsSection {
                        readonly property QtObject leader: root.pane.tagShortcutLeader
                        Component.onCompleted: leader.sectionShown()
                        header: leader.header
                        footer: leader.message.length > 0 ? leader.message : leader.footer
                        RowLayout {
                            Layout.fillWidth: true
                            Label { text: leader.label; Layout.fillWidth: true }
                            TextField {
                                objectName: "settings-tag-shortcut-leader"
                                text: leader.draft
                                placeholderText: leader.placeholder
                                Accessible.name: leader.label
                                // The field stays bound to the draft, so a leader from elsewhere shows.
                                onTextEdited: leader.edit(text)
                                onActiveFocusChanged: leader.setFocused(activeFocus)
                                onAccepted: leader.commitLater()
                                onEditingFinished: leader.commitLater()
                            }
                        }
                    }
                }
            }
        }
    }
}
