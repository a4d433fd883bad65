// The tag shortcut leader's section of the General pane: the leader field under its header, a refusal
// or a failed save in red under the field, and the footnote under the section, which stays. Layout and
// bindings only; the draft, the message and the commits are the section model's.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Tags

SettingsSection {
    id: section
    required property TagShortcutLeaderSection leader
    Component.onCompleted: section.leader.sectionShown()
    header: section.leader.header
    footer: section.leader.footer
    footerName: "settings-tag-shortcut-leader-hint"
    RowLayout {
        Layout.fillWidth: true
        Label { textFormat: Text.PlainText; text: section.leader.label; Layout.fillWidth: true }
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
    Label {
        objectName: "settings-tag-shortcut-leader-message"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        visible: text.length > 0
        text: section.leader.message
        font: section.leader.messageFont
        color: "#c62828"
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }
}
