// The edited task's attachments under its notes, whose tiles are the editor's fields too. Made by the
// editor only while the task has attachments to show.
import QtQuick
import Vorlenk.Attachments
import Vorlenk.TaskEditor

FocusScope {
    id: root
    required property TaskEditor editor
    required property AttachmentStrip strip

    implicitHeight: attachmentStrip.implicitHeight
    onActiveFocusChanged: activeFocus ? root.editor.focusGained("attachments") : root.editor.focusLost("attachments")
    AttachmentStripView {
        id: attachmentStrip
        width: root.width
        strip: root.strip
    }
}
