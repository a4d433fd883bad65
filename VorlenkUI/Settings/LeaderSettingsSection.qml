// The tag shortcut leader's section of the General pane: the leader field under its header, and the
// store's refusal or the footnote under it. Layout and bindings only; the draft and the commits are the
// section model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Tags

SettingsSection {
    id: section
    required property TagShortcutLeaderSection leader
    Component.onCompleted: section.leader.sectionShown()
    header: section.leader.header
    footer: section.leader.message.length > 0 ? section.leader.message : section.leader.footer
    RowLayout {
        Layout.fillWidth: true
        Label { text: section.leader.label; Layout.fillWidth: true }
        TextField {
            objectName: "settings-tag-shortcut-leader"
            text: section.leader.draft
            placeholderText: section.leader.placeholder
            Accessible.name: section.leader.label
            // The field stays bound to the draft, so a leader from elsewhere shows.
            onTextEdited: section.leader.edit(text)
            onActiveFocusChanged: section.leader.setFocused(activeFocus)
            onAccepted: section.leader.commitLater()
            onEditingFinished: section.leader.commitLater()
        }
    }
}
