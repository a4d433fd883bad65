// The Keyboard Shortcuts sheet: every menu command with a shortcut, section by section, and Done.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Design
import Vorlenk.Shell

Dialog {
    id: sheet
    required property KeyboardShortcutsSheet model
    objectName: "keyboard-shortcuts-sheet"
    anchors.centerIn: parent
    modal: true
    title: sheet.model.title
    width: Math.max(sheet.model.minimumWidth, Math.min(sheet.model.idealWidth, parent ? parent.width - 32 : sheet.model.idealWidth))
    height: Math.max(sheet.model.minimumHeight, Math.min(sheet.model.idealHeight, parent ? parent.height - 32 : sheet.model.idealHeight))
    closePolicy: Popup.CloseOnEscape
    onClosed: sheet.model.dismiss()

    // The sheet takes the keyboard as it opens, in its list, so the keys scroll it at once.
    focus: true
    onOpened: list.forceActiveFocus()
    // Heard by its title as it opens, on its list; Tab and Shift+Tab go between the list and Done.
    PopoverKeys {
        popup: sheet
    }

    // The keys move the list by lines and pages, as the model reckons them.
    // The id inside makes this content built at once rather than deferred.
    // qmllint disable deferred-property-id
    contentItem: ListView {
        id: list
        objectName: "shortcuts-list"
        clip: true
        focus: true
        activeFocusOnTab: true
        keyNavigationEnabled: false
        // No current section: a current one would take the keys from the list, and a screen reader hears
        // no section, which has no name, so the sheet would open unheard.
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.model.sections
        spacing: 12
        Accessible.role: Accessible.List
        Accessible.name: sheet.title
        // The wheel moves the list by the desktop's step, as every list's does.
        ScrollBar.vertical: ListScrollBar {
            objectName: "shortcuts-scroll-bar"
            Accessible.name: sheet.title
        }
        Keys.onPressed: (event) => {
            if (!sheet.model.scrollsOn(event.key))
                return
            list.contentY = sheet.model.keyScrolledY(event.key, list.contentY, list.originY, list.height,
                                                     list.contentHeight, lineMetrics.height)
            event.accepted = true
        }
        FontMetrics {
            id: lineMetrics
            font: sheet.font
        }

        delegate: ShortcutSection {}
    }
    // qmllint enable deferred-property-id

    footer: DialogButtonBox {
        Button {
            objectName: "shortcuts-done"
            text: sheet.model.doneTitle
            Accessible.name: text
            // The linter of Qt 6.4 does not see the roles the box takes from its extension namespace.
            // qmllint disable
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            // qmllint enable
        }
    }

    // One section: its heading and its commands, each with its shortcut.
    component ShortcutSection: ColumnLayout {
        id: section
        required property var modelData
        // Beside the scroll bar, which would otherwise cover the shortcuts' last letters.
        readonly property Item bar: ListView.view.ScrollBar.vertical
        width: ListView.view.width - (section.bar && section.bar.visible ? section.bar.width : 0)
        spacing: 2

        Label {
            textFormat: Text.PlainText
            text: section.modelData.title
            font.bold: true
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: section.modelData.rows

            delegate: RowLayout {
                id: shortcutRow
                required property var modelData
                objectName: modelData.id
                Layout.fillWidth: true
                Accessible.role: Accessible.Row
                Accessible.name: modelData.title + ", " + modelData.shortcut

                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: shortcutRow.modelData.title
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    text: shortcutRow.modelData.shortcut
                    font.family: "monospace"
                    opacity: 0.6
                }
            }
        }
    }
}
