// The Keyboard Shortcuts sheet: every menu command with a shortcut, section by section, and Done.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Dialog {
    id: sheet
    required property QtObject model
    objectName: "keyboard-shortcuts-sheet"
    modal: true
    title: sheet.model.title
    width: Math.max(sheet.model.minimumWidth, Math.min(sheet.model.idealWidth, parent ? parent.width - 32 : sheet.model.idealWidth))
    height: Math.max(sheet.model.minimumHeight, Math.min(sheet.model.idealHeight, parent ? parent.height - 32 : sheet.model.idealHeight))
    closePolicy: Popup.CloseOnEscape
    onClosed: sheet.model.dismiss()

    contentItem: ListView {
        id: list
        objectName: "shortcuts-list"
        clip: true
        activeFocusOnTab: true
        keyNavigationEnabled: true
        model: sheet.model.sections
        spacing: 12
        Accessible.role: Accessible.List
        Accessible.name: sheet.title

        delegate: ColumnLayout {
            required property var modelData
            width: ListView.view.width
            spacing: 2

            Label {
                text: modelData.title
                font.bold: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: modelData.rows

                delegate: RowLayout {
                    required property var modelData
                    objectName: modelData.id
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Row
                    Accessible.name: modelData.title + ", " + modelData.shortcut

                    Label {
                        Layout.fillWidth: true
                        text: modelData.title
                        elide: Text.ElideRight
                    }
                    Label {
                        text: modelData.shortcut
                        font.family: "monospace"
                        opacity: 0.6
                    }
                }
            }
        }
    }

    footer: DialogButtonBox {
        Button {
            objectName: "shortcuts-done"
            text: sheet.model.doneTitle
            Accessible.name: text
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
