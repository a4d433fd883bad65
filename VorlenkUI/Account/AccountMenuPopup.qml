// The account menu's popup over its button: the model's entries (sections, the status line, buttons
// and the sweep options), read only while it is open. Made the first time the button opens it; layout
// and bindings only, its texts, order and enabled states are the account menu model's.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vorlenk.Account
import Vorlenk.Design

Popup {
    id: popup
    required property AccountMenuModel menu
    // The button's item the popup stands over, and whose palette it takes.
    required property Item owner
    parent: owner
    objectName: "account-menu-popup"
    y: -implicitHeight - 4
    padding: 6
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // The window's palette, which follows the appearance; a popup's own may lag behind it.
    palette: popup.owner.palette
    // Heard by the button's name as it opens, on its first entry; Tab and Shift+Tab go round the entries.
    PopoverKeys {
        popup: popup
        name: popup.menu.accessibleName
    }
    background: Rectangle {
        color: popup.owner.palette.window
        border.color: popup.owner.palette.mid
        radius: 6
    }

    // The ids inside make this content built at once rather than deferred, as it always was.
    // qmllint disable deferred-property-id
    // A column, not a layout: the entries go when the popup closes, and a layout keeps what a
    // repeater let go while hidden and lays it out again when the popup next opens.
    contentItem: Column {
        id: entries
        spacing: 0

        Repeater {
            // Read only while open: the entries weigh the whole workspace after every commit.
            model: popup.visible ? popup.menu.entries : []

            delegate: ColumnLayout {
                id: entry
                required property var modelData
                required property int index
                width: Math.max(implicitWidth, entries.width)
                spacing: 0

                // A section: a rule before every one but the first, and its title when it has one.
                MenuSeparator {
                    Layout.fillWidth: true
                    visible: entry.modelData.kind === "section" && entry.index > 0
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.leftMargin: 8
                    visible: entry.modelData.kind === "section" && entry.modelData.title !== ""
                    text: entry.modelData.title
                    font.bold: true
                    color: popup.owner.palette.windowText
                    opacity: 0.7
                }
                // The status line: shown, never run.
                Row {
                    objectName: entry.modelData.kind === "status" ? entry.modelData.id : ""
                    Layout.leftMargin: 8
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    visible: entry.modelData.kind === "status"
                    spacing: 8
                    Accessible.role: Accessible.StaticText
                    Accessible.name: entry.modelData.title
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.kind === "status" ? entry.modelData.symbol : ""
                        size: 14
                        color: popup.owner.palette.windowText
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: entry.modelData.title
                        color: popup.owner.palette.windowText
                    }
                }
                EntryButton {
                    visible: entry.modelData.kind === "button" || entry.modelData.kind === "submenu"
                    data_: entry.modelData
                    indent: 0
                }
                // The submenu's entries follow it, indented.
                Repeater {
                    model: entry.modelData.children
                    delegate: EntryButton {
                        required property var modelData
                        data_: modelData
                        indent: 16
                    }
                }
            }
        }
    }
    // qmllint enable deferred-property-id

component EntryButton: ItemDelegate {
    id: item
    property var data_
    property real indent: 0
    Layout.fillWidth: true
    Layout.minimumWidth: 240
    objectName: data_.id
    enabled: data_.enabled && data_.kind === "button"
    activeFocusOnTab: true
    leftPadding: 8 + indent
    background: Rectangle {
        color: item.highlighted || item.hovered || item.visualFocus ? popup.owner.palette.highlight : "transparent"
        opacity: 0.35
        radius: 4
    }
    Accessible.role: Accessible.MenuItem
    Accessible.name: data_.title
    contentItem: Row {
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: item.data_.symbol
            size: 14
            color: item.data_.destructive ? popup.menu.destructiveColor : popup.owner.palette.windowText
            opacity: item.enabled || item.data_.kind === "submenu" ? 1 : 0.4
        }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: item.data_.title
            color: item.data_.destructive ? popup.menu.destructiveColor : popup.owner.palette.windowText
            opacity: item.enabled || item.data_.kind === "submenu" ? 1 : 0.4
        }
    }
    function run() {
        if (!item.enabled)
            return
        popup.close()
        popup.menu.trigger(data_.id)
    }
    onClicked: run()
    Keys.onReturnPressed: run()
    Keys.onEnterPressed: run()
    Keys.onSpacePressed: run()
}
}
